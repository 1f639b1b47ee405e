/*
 * Loads the library movie that the build writes, takes the course's button bar from it by name and
 * checks how the bar follows the movie it is given. The first fixture puts the bar alone on the
 * stage and hands it a plain Movie through setupWithSWF(); the second runs the master container
 * with small movies written to disk. In both, the library and props sheet must be in place before
 * the bar is made. The one audio player is shared between the bar and AudioManager, and the tests
 * reach it through the manager because it is not always a child of the bar. Buttons grow, shrink
 * and slide over time, so most steps wait 450 ms before looking.
 */
#include "course/display/buttonbar/TiravoButtonBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/containers/TiravoMasterContainer.h"
#include "course/display/audioplayer/TiravoAudioPlayer.h"
#include "course/display/buttonbar/buttons/ButtonBarNaviButton.h"
#include "course/display/buttonbar/buttons/SubMenuButton.h"
#include "course/display/buttonbar/buttons/TiravoButtonBarButton.h"
#include "course/display/components/buttons/ReturnButton.h"
#include "course/display/components/buttons/SolutionButton.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/library/CourseClasses.h"
#include "course/library/Library.h"
#include "course/props/TiravoProps1a.h"
#include "platform/display/Factory.h"
#include "platform/display/Filters.h"
#include "platform/display/Stage.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/display/components/buttons/misc/ButtonIcon.h"
#include "vellin/events/ButtonBarEvent.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/library/LibraryManager.h"
#include "vellin/swf/ExternalSWF.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

using vellin::AppPropsManager;
using vellin::AudioManager;
using vellin::LibraryManager;
using vellin::PropValue;
using B = vellin::ButtonBarButtons;

// The course's sheet, but with the section sub-menu switched on.
class SheetWithSubMenu final : public vellin::IProps {
 public:
  // This one key is answered before the course's sheet is asked, so a value set for it through
  // setProp() is kept in that sheet but not returned here.
  PropValue getProp(const std::string& prop) const override {
    return prop == "BUTTONBAR_SUBMENU_DISABLED" ? PropValue(false) : course_.getProp(prop);
  }
  void setProp(const std::string& prop, PropValue value) override {
    course_.setProp(prop, std::move(value));
  }

 private:
  TiravoProps1a course_;
};

// A content movie as the bar sees it: home and back apply, no siblings, one page.
struct Movie final : vellin::IExternalSWF {
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}
  // A path below the course's root, with a parent, gives home and back something to lead to. The
  // empty neighbours and the single page go with the lists expected below, which hold no previous
  // or next button of either kind.
  std::string path() const override { return "externalSWF/{Unit 1}/root.movie"; }
  std::string pathToParent() const override { return "externalSWF/root.movie"; }
  std::string pathToPrevious() const override { return ""; }
  std::string pathToNext() const override { return ""; }
  int numPages() const override { return 1; }
  int currentPage() const override { return 1; }
  bool isFirst() const override { return true; }
  bool isLast() const override { return true; }
  // A missing prop gives an empty PropValue and not an error, so a Movie with nothing in `props`
  // is one without page audio.
  PropValue getProp(const std::string& prop) const override {
    const auto found = props.find(prop);
    return found == props.end() ? PropValue() : found->second;
  }
  void gotoPage(int) override {}

  std::map<std::string, PropValue> props;
};

// The content movies' document class in these tests: the engine's, with no title bar.
class BarTestMovie : public platform::Classed<BarTestMovie, vellin::ExternalSWF> {
 public:
  // The name must be the one movieFile() writes into the movies and SetUp() registers, or the
  // document could not be made from it. The info is a function-local static, so each call returns
  // the same object.
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.BarMovie", &vellin::ExternalSWF::staticClassInfo());
    return info;
  }
};

// A content movie of `pages` pages with the given props calls, of the test document class.
std::string movieFile(int pages, const std::string& propsCalls = "") {
  // Takes the fixture's ready-made movie and swaps the name of its document class. Only the first
  // occurrence is replaced, and if the name were absent, find() would return npos and replace()
  // would throw.
  auto movie = vellin::testing::contentMovie(pages, propsCalls);
  movie.replace(movie.find("test.SWF"), std::string_view("test.SWF").size(), "test.BarMovie");
  return movie;
}

// The audio prop is a list even for a single sound, the same shape as the PropValue::List given to
// Movie below.
constexpr const char* kWithAudio = R"({"call": "setProp", "key": "audio", "value": ["page.mp3"]})";

// Where the bar's drawing puts things, in the bar's coordinates: the bar buttons' middles in
// identifier order, the sub-menu button's and the section buttons' (below the stage's edge
// until the bar rises).
const std::vector<double> kButtonX = {58, 136, 888, 966, 512, 392, 632, 750};
constexpr double kButtonY = 62;
constexpr platform::Point kSubMenuButton{264, 62};
// Position 2 gives x = 58 + 468 + 105 = 631. With y = 160 the button lies at 645 + 160 = 805 on
// the stage while the bar rests and at 725 once it has risen to 565.
platform::Point sectionButton(int position) {
  return {58 + 234.0 * position + 105, 160};
}

// The course's classes and the library file the build writes, loaded as the application loads
// it, with the course's sheet (or one with the sub-menu on).
class TiravoButtonBarTest : public platform::CourseFolderTest {
 protected:
  // The base class has to run first, because the host is built on the folder root_. That is also
  // why host_ is an optional and not a plain member. The classes are registered before any movie
  // is loaded, since the movies ask for them by name.
  void SetUp() override {
    CourseFolderTest::SetUp();
    host_.emplace(root_);
    auto& classes = host_->classes();
    vellin::registerEngineClasses(classes);
    registerCourseClasses(classes);
    classes.registerClass<vellin::testing::MovieProps>("test.MovieProps");
    classes.registerClass<BarTestMovie>(BarTestMovie::staticClassInfo().fullName());
    // The library file with the pictures it draws from, beside it in the install tree.
    const std::filesystem::path library = TIRAVO_LIBRARY_MOVIE;
    // The library is copied with its pictures because it is loaded from the test's own folder.
    // Files of other kinds are left behind, and copy_file() throws if a file of that name is
    // already there.
    for (const auto& entry : std::filesystem::directory_iterator(library.parent_path())) {
      if (entry.path() == library || entry.path().extension() == ".png")
        std::filesystem::copy_file(entry.path(), root_ / entry.path().filename());
    }
  }

  // The sheet is a parameter so that a test can switch the sub-menu on; it is set before the
  // library loads, so the bar finds it when it is made.
  void loadLibrary(std::shared_ptr<vellin::IProps> sheet = std::make_shared<TiravoProps1a>()) {
    AppPropsManager::setPropsObject(std::move(sheet));
    AppPropsManager::setProp(vellin::CommonProps::PATH_TO_ROOT, "app:");
    // The callback writes to this local by reference, so it has to run before the function
    // returns; settle() sees to that. A failed ASSERT leaves only this helper and not the test,
    // which is why the tests check the bar again.
    bool loaded = false;
    LibraryManager::loadLibrary("library.movie",
                                platform::Callback<void()>::function([&loaded] { loaded = true; }));
    host_->settle();
    ASSERT_TRUE(loaded);
  }
  // The bar as the master container makes it, on the stage.
  std::shared_ptr<TiravoButtonBar> placeBar() {
    // The result is null if the name gives nothing or an object of another class. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value, so callers assert on the bar
    // themselves.
    auto bar =
        std::dynamic_pointer_cast<TiravoButtonBar>(LibraryManager::getObject(Library::BUTTONBAR));
    EXPECT_TRUE(bar);
    if (bar)
      host_->stage().addChild(bar);
    host_->settle();
    return bar;
  }

  void clickAt(platform::Point at) {
    // Settling between press and release lets the bar handle the press first, and the second
    // settle lets the effects of the click happen before the caller looks.
    host_->pointerDown(at);
    host_->settle();
    host_->pointerUp(at);
    host_->settle();
  }
  // A click on the point of the bar's drawing, wherever the bar stands.
  void clickOn(const TiravoButtonBar& bar, platform::Point inBar) {
    // Converted at the time of the click, because the bar moves: the sub-menu button at y = 62 is
    // at 707 on the stage while the bar rests and at 627 when it is raised.
    clickAt(bar.localToGlobal(inBar));
  }
  // An identifier is directly the index into kButtonX, except for the audio player's, whose button
  // is the eighth. AUDIOPLAYER therefore becomes index 7 and the click goes to x = 750.
  void clickButton(const TiravoButtonBar& bar, std::int32_t id) {
    clickOn(bar, {kButtonX[static_cast<std::size_t>(id == B::AUDIOPLAYER ? 7 : id)], kButtonY});
  }

  static std::vector<std::shared_ptr<TiravoButtonBarButton>> barButtons(
      const TiravoButtonBar& bar) {
    std::vector<std::shared_ptr<TiravoButtonBarButton>> buttons;
    bar.collectChildrenToVector(buttons);
    return buttons;
  }
  // The identifiers of the buttons at full size, in identifier order.
  static std::vector<std::int32_t> grownButtons(const TiravoButtonBar& bar) {
    // Pairs the n-th button among the bar's children with the n-th identifier of `order`, so it
    // holds only while the library places the buttons in that order.
    const auto buttons = barButtons(bar);
    const std::vector<std::int32_t> order = {B::HOME,    B::BACK,     B::PREV,     B::NEXT,
                                             B::REFRESH, B::INT_PREV, B::INT_NEXT, B::AUDIOPLAYER};
    std::vector<std::int32_t> grown;
    for (std::size_t i = 0; i < buttons.size() && i < order.size(); ++i) {
      // An exact comparison, so a button still growing or shrinking does not count; callers let
      // the animation end first.
      if (buttons[i]->scaleX() == 1 && buttons[i]->scaleY() == 1)
        grown.push_back(order[i]);
    }
    return grown;
  }
  // Asks the sound manager and not the bar, so the player is found while it is outside the display
  // list as well. Null if there is no player or one of another class.
  static std::shared_ptr<TiravoAudioPlayer> player() {
    return std::dynamic_pointer_cast<TiravoAudioPlayer>(AudioManager::audioPlayer());
  }

  std::optional<platform::HeadlessHost> host_;
};

TEST_F(TiravoButtonBarTest, MadeByNameFromTheLibraryItHasItsButtonsShrunkAndItsPlayerApart) {
  loadLibrary();
  auto bar = placeBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->y(), 645);

  const auto buttons = barButtons(*bar);
  ASSERT_EQ(buttons.size(), 8u);
  for (const auto& button : buttons) {
    // The buttons start at scale 0 and are brought in by growing, so a bar that has not been set
    // up shows none of them.
    EXPECT_EQ(button->scaleX(), 0);
    EXPECT_EQ(button->scaleY(), 0);
    ASSERT_EQ(button->filters().size(), 1u);
    // Filters are held by their base class; the cast both checks the kind and gives access to the
    // shadow's values.
    const auto* shadow =
        dynamic_cast<const platform::DropShadowFilter*>(button->filters().front().get());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->color, 0xFFA621u);
    EXPECT_EQ(shadow->distance, 8);
    EXPECT_EQ(shadow->angle, 20);
    EXPECT_EQ(shadow->alpha, 1);
    EXPECT_EQ(shadow->blurX, 14);
    EXPECT_EQ(shadow->blurY, 14);
    EXPECT_EQ(shadow->strength, 1);
    EXPECT_EQ(shadow->quality, 1);
    EXPECT_FALSE(shadow->inner || shadow->knockout || shadow->hideObject);
  }
  EXPECT_TRUE(bar->getFirstChildOfType<SubMenuButton>());
  std::vector<std::shared_ptr<ButtonBarNaviButton>> sections;
  bar->collectChildrenToVector(sections);
  EXPECT_EQ(sections.size(), 4u);

  // The one player is the sound manager's, and not yet in the bar.
  EXPECT_TRUE(player());
  EXPECT_FALSE(bar->getFirstChildOfType<TiravoAudioPlayer>());

  // Each identifier has its button: the audio-player one is the eighth.
  for (const std::int32_t id : {B::HOME, B::INT_NEXT, B::AUDIOPLAYER}) {
    SCOPED_TRACE(id);
    bar->activateButtonWithID(id);
    host_->advanceBy(450);
    EXPECT_EQ(grownButtons(*bar), std::vector<std::int32_t>{id});
    bar->deactivateButtonWithID(id);
    host_->advanceBy(450);
  }
}

TEST_F(TiravoButtonBarTest, PageAudioBringsTheClosedPlayerInWhichItsButtonOpensAndCloses) {
  loadLibrary();
  auto bar = placeBar();
  ASSERT_TRUE(bar);
  std::vector<vellin::ButtonBarEvent::Interaction> sent;
  // Collects what the bar reports to the outside. One click must give one event, although the bar
  // opens and closes the player by itself.
  bar->addEventListener(vellin::ButtonBarEvent::BUTTON_INTERACTION,
                        platform::Listener::function([&sent](platform::Event& event) {
                          const auto& used = static_cast<vellin::ButtonBarEvent&>(event);
                          sent.push_back({used.button(), used.isDown()});
                        }));
  int stops = 0;
  player()->addEventListener(toolkit::MediaPlayerEvent::STOPPED_PLAYING,
                             platform::Listener::function([&stops](platform::Event&) { ++stops; }));

  Movie withAudio;
  withAudio.props[vellin::CommonProps::AUDIO] = PropValue::List{PropValue("page.mp3")};
  // The result names the buttons that apply to the movie, and the grown buttons must match it once
  // the animation is over. The audio player's button is there only because of the audio prop.
  EXPECT_EQ(bar->setupWithSWF(withAudio),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::REFRESH, B::AUDIOPLAYER}));
  host_->advanceBy(450);
  EXPECT_EQ(grownButtons(*bar),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::REFRESH, B::AUDIOPLAYER}));
  // The player is now a child of the bar but still closed: page audio brings it in, and only its
  // button opens it.
  const auto slot = bar->getFirstChildOfType<TiravoAudioPlayer>();
  ASSERT_TRUE(slot);
  EXPECT_EQ(bar->childIndex(*slot), bar->numChildren() - 1) << "on top";
  // Compares owners and not addresses: two shared pointers share one control block exactly when
  // neither is ordered before the other. The bar's pointer and the manager's differ in type, and a
  // second control block for the same object would delete it twice.
  const auto held = AudioManager::audioPlayer();
  EXPECT_FALSE(held.owner_before(slot) || slot.owner_before(held))
      << "the sound manager follows the bar's own player, not a pointer made inside it";
  EXPECT_FALSE(player()->isActivated());
  EXPECT_FALSE(player()->visible());

  clickButton(*bar, B::AUDIOPLAYER);
  host_->advanceBy(450);
  EXPECT_TRUE(player()->isActivated());
  EXPECT_TRUE(player()->visible());
  // The bar rests at y = 645 and the opened player stands 65 above the bar's origin, hence 580.
  EXPECT_EQ(player()->localToGlobal({0, 0}), (platform::Point{605, 580}));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].button, B::AUDIOPLAYER);

  clickButton(*bar, B::AUDIOPLAYER);
  host_->advanceBy(450);
  EXPECT_FALSE(player()->isActivated());
  EXPECT_FALSE(player()->visible());
  EXPECT_EQ(stops, 1) << "closing stops its sound";
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].button, B::AUDIOPLAYER);

  // Opened again, then a movie without page audio: closed, silenced and out of the bar.
  clickButton(*bar, B::AUDIOPLAYER);
  host_->advanceBy(450);
  // Set back to zero so that the count below covers only the stop caused by the change of movie.
  stops = 0;
  Movie withoutAudio;
  EXPECT_EQ(bar->setupWithSWF(withoutAudio),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::REFRESH}));
  host_->advanceBy(450);
  EXPECT_FALSE(player()->isActivated());
  EXPECT_EQ(stops, 1);
  // Without a parent the player is out of the bar, yet player() still finds it, so it stays ready
  // for the next movie with audio.
  EXPECT_EQ(player()->parent(), nullptr);
  EXPECT_EQ(grownButtons(*bar), (std::vector<std::int32_t>{B::HOME, B::BACK, B::REFRESH}));
  // The player has already left the bar when this third call comes, so it must not try to remove
  // it again.
  EXPECT_NO_FATAL_FAILURE(bar->setupWithSWF(withoutAudio)) << "taken out only once";
}

TEST_F(TiravoButtonBarTest, WithTheCourseSheetTheSubMenuButtonDoesNothing) {
  loadLibrary();
  auto bar = placeBar();
  ASSERT_TRUE(bar);
  bar->setupWithSWF(Movie{});
  host_->advanceBy(450);
  auto subMenu = bar->getFirstChildOfType<SubMenuButton>();
  EXPECT_FALSE(subMenu->isActivated());
  EXPECT_EQ(subMenu->currentFrame(), 1) << "drawn up";
  EXPECT_FALSE(subMenu->handCursor());

  // An active sub-menu button would raise the bar to 565 and hide the other buttons; here both
  // stay as they were.
  clickOn(*bar, kSubMenuButton);
  host_->advanceBy(450);
  EXPECT_EQ(bar->y(), 645);
  for (const auto& button : barButtons(*bar))
    EXPECT_TRUE(button->visible());
}

// The course in small: the master container with the bar from the catalogue, a home movie
// with page audio, and the home movie of the section "{Letter Sounds}".
class TiravoButtonBarInCourseTest : public TiravoButtonBarTest {
 protected:
  // The movies are written before the container exists, because it opens the home movie by itself,
  // and the library is loaded before it, because the container takes its bar from there. The last
  // wait lets the buttons grow to full size.
  void open(std::shared_ptr<vellin::IProps> sheet) {
    write("course/externalSWF/root.movie", movieFile(1, kWithAudio));
    write("course/externalSWF/{Letter Sounds}/root.movie", movieFile(1));
    loadLibrary(std::move(sheet));
    container_ = platform::Factory::make<TiravoMasterContainer>();
    host_->stage().addChild(container_);
    host_->settle();
    host_->advanceBy(450);
  }
  std::shared_ptr<TiravoButtonBar> bar() const {
    return container_->getLastChildOfType<TiravoButtonBar>();
  }
  // Returns a text in place of a missing movie, so a failed comparison prints something readable
  // and no null is dereferenced.
  std::string shownPath() const {
    auto movie = container_->getFirstChildOfType<BarTestMovie>();
    return movie ? movie->path() : "(none)";
  }

  std::shared_ptr<TiravoMasterContainer> container_;
};

TEST_F(TiravoButtonBarInCourseTest, TheMasterContainerSetsTheBarUpAndItsPlayerFollowsThePage) {
  open(std::make_shared<TiravoProps1a>());
  ASSERT_EQ(shownPath(), "externalSWF/root.movie");
  auto shownBar = bar();
  ASSERT_TRUE(shownBar);
  // Being the last child keeps the bar drawn above the content movie.
  EXPECT_EQ(container_->childIndex(*shownBar), container_->numChildren() - 1);
  EXPECT_EQ(grownButtons(*shownBar),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::REFRESH, B::AUDIOPLAYER}));
  EXPECT_EQ(player()->parent(), shownBar.get());

  // The bar opens the player without help. The container hears of the click as well but must not
  // answer it by changing the movie.
  clickButton(*shownBar, B::AUDIOPLAYER);
  host_->advanceBy(450);
  EXPECT_TRUE(player()->isActivated());
  EXPECT_EQ(shownPath(), "externalSWF/root.movie") << "the container does nothing further";
}

TEST_F(TiravoButtonBarInCourseTest, AnOpenSubMenuRaisesTheBarAndASectionButtonLeadsToItsSection) {
  open(std::make_shared<SheetWithSubMenu>());
  auto shownBar = bar();
  ASSERT_TRUE(shownBar);
  // The player is opened first so that raising the bar has an open player to hide, and lowering it
  // one to bring back.
  clickButton(*shownBar, B::AUDIOPLAYER);
  host_->advanceBy(450);
  ASSERT_TRUE(player()->isActivated());

  clickOn(*shownBar, kSubMenuButton);
  // The bar climbs 80 points, from 645 to 565. At 200 ms it must be above 600, which is more than
  // half of the way, but not yet at the end; another 250 ms finish the move.
  host_->advanceBy(200);
  EXPECT_LT(shownBar->y(), 600) << "the default ease is fast at first";
  EXPECT_GT(shownBar->y(), 565);
  host_->advanceBy(250);
  EXPECT_EQ(shownBar->y(), 565);
  for (const auto& button : barButtons(*shownBar))
    EXPECT_FALSE(button->visible());
  EXPECT_FALSE(player()->visible()) << "an open player goes too";

  // The same button lowers the bar again. What was hidden returns, the open player included, so
  // raising the bar does not close it.
  clickOn(*shownBar, kSubMenuButton);
  host_->advanceBy(450);
  EXPECT_EQ(shownBar->y(), 645);
  for (const auto& button : barButtons(*shownBar))
    EXPECT_TRUE(button->visible());
  EXPECT_TRUE(player()->visible());

  clickOn(*shownBar, kSubMenuButton);
  host_->advanceBy(450);
  // Position 2 is the section whose movie open() wrote. The bar must be fully raised first, since
  // at rest the section buttons lie below the stage's edge.
  clickOn(*shownBar, sectionButton(2));
  host_->settle();
  host_->advanceBy(450);
  EXPECT_EQ(shownPath(), "externalSWF/{Letter Sounds}/root.movie");
  // Choosing a section also lowers the bar. The new movie is added to the container after the bar
  // was, so the check that follows shows that the bar is brought back to the top.
  EXPECT_EQ(shownBar->y(), 645);
  EXPECT_EQ(container_->childIndex(*shownBar), container_->numChildren() - 1);
}

TEST_F(TiravoButtonBarTest, TheLibraryDrawsTheSmallButtonsWithTheirIconsAndLooks) {
  loadLibrary();
  struct Case {
    const char* kind;
    int frames;
    int iconFrame;  // 0: no icon
  };
  // The solution and return buttons share one kind of icon and differ in its frame, 1 and 2, while
  // the sound button must have no icon at all.
  for (const Case c : {Case{Library::SOLUTION_BUTTON, 3, 1}, Case{Library::RETURN_BUTTON, 3, 2},
                       Case{Library::SOUND_BUTTON, 2, 0}}) {
    SCOPED_TRACE(c.kind);
    auto button = std::dynamic_pointer_cast<toolkit::CoreMC>(LibraryManager::getObject(c.kind));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->numFrames(), c.frames);
    host_->stage().addChild(button);
    host_->settle();
    const auto icon = button->getFirstChildOfType<vellin::ButtonIcon>();
    EXPECT_EQ(icon != nullptr, c.iconFrame != 0);
    if (icon) {
      EXPECT_EQ(icon->currentFrame(), c.iconFrame);
    }
    // A button without its drawing would have no extent, so a size beyond 40 shows that the art
    // came along with the class.
    EXPECT_GT(button->width(), 40);
    EXPECT_GT(button->height(), 40);
  }
}

}  // namespace
}  // namespace tiravo
