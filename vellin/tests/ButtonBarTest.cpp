/*
 * Runs a button bar with a symbol built in code on a headless stage and checks which button
 * answers to which identifier. Clicks enter through the host's pointer and come back as
 * BUTTON_INTERACTION events, which the fixture stores as pairs of identifier and down state. The
 * buttons' animations write to one shared log, so a test can see which buttons the bar switched
 * and in what order. Both records grow until they are emptied: `played` takes the log and leaves
 * it empty, while `interactions` keeps its entries unless a test clears it.
 */
#include "vellin/display/buttonbar/ButtonBar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/consts/ButtonBarButtons.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/display/buttonbar/buttons/ButtonBarButton.h"
#include "vellin/events/ButtonBarEvent.h"

namespace vellin {
namespace {

using platform::Factory;
using B = ButtonBarButtons;

// What the buttons' animations did, as "name in" and "name out".
std::vector<std::string>& animationLog() {
  // One list serves the animations of all the buttons, so the order of its entries is the order in
  // which the bar switched them. It outlives a single test, which is why the fixture has to clear
  // it.
  static std::vector<std::string> log;
  return log;
}

// Holds a reference to the button that owns it, so it must not be used after that button is gone.
// The name is read at each call and not at construction, because the button creates its animation
// in its own constructor, before its placement on the bar has given it a name.
class RecordingAnimation final : public toolkit::IAnimationBehaviour {
 public:
  explicit RecordingAnimation(const platform::DisplayObject& owner) : owner_(owner) {}
  void animateIn() override { animationLog().push_back(owner_.name() + " in"); }
  void animateOut() override { animationLog().push_back(owner_.name() + " out"); }
  void reset() override {}

 private:
  const platform::DisplayObject& owner_;
};

// The smallest concrete bar button. It differs from its base only in the animation, through which
// the bar's switching becomes visible to the tests.
class PlainBarButton : public platform::Classed<PlainBarButton, ButtonBarButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.PlainBarButton",
                                          &ButtonBarButton::staticClassInfo());
    return info;
  }
  PlainBarButton() { animation = std::make_shared<RecordingAnimation>(*this); }
};

class ToggleBarButton : public platform::Classed<ToggleBarButton, PlainBarButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.ToggleBarButton",
                                          &PlainBarButton::staticClassInfo());
    return info;
  }
  // Runs after the PlainBarButton constructor, so a toggle has the recording animation as well.
  ToggleBarButton() { _isToggle = true; }
};

// A button that is not a bar button.
class OtherButton : public platform::Classed<OtherButton, toolkit::CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.OtherButton", &CoreButton::staticClassInfo());
    return info;
  }
};

class TestBar : public platform::Classed<TestBar, ButtonBar> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.TestBar", &ButtonBar::staticClassInfo());
    return info;
  }
  // The count is taken in the initialiser list, when the ButtonBar part is complete and the body
  // of this constructor has not yet run.
  TestBar() : buttonsAtConstruction(buttons.size()) {}

  using ButtonBar::setActiveButtons;
  const std::size_t buttonsAtConstruction;
};

// A content movie as the bar sees it.
struct FakeMovie final : IExternalSWF {
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}
  std::string path() const override { return "externalSWF/{Unit 1}/Activity 2/root.movie"; }
  std::string pathToParent() const override { return "externalSWF/{Unit 1}/root.movie"; }
  std::string pathToPrevious() const override { return previous; }
  std::string pathToNext() const override { return next; }
  int numPages() const override { return pages; }
  int currentPage() const override { return 1; }
  // First and last follow from the sibling paths, so a test changes the movie's place in the
  // sequence by changing a path alone. With the default paths the movie has a sibling on both
  // sides.
  bool isFirst() const override { return previous.empty(); }
  bool isLast() const override { return next.empty(); }
  // A prop that was not set gives a default PropValue, which is a different case from a stored
  // false; the setup test covers both.
  PropValue getProp(const std::string& prop) const override {
    const auto found = props.find(prop);
    return found == props.end() ? PropValue() : found->second;
  }
  void gotoPage(int) override {}

  std::map<std::string, PropValue> props;
  std::string previous = "externalSWF/{Unit 1}/Activity 1/root.movie";
  std::string next = "externalSWF/{Unit 1}/Activity 3/root.movie";
  int pages = 1;
};

// Indexed by button identifier, so the order here must follow the constants from HOME to INT_NEXT.
// A swapped pair would give two buttons the wrong names and the expected log entries would no
// longer match.
const std::vector<std::string> kNames = {"home",    "back",    "prev",   "next",
                                         "refresh", "intPrev", "intNext"};

// Three frames (up, down, disabled) of a 50 x 50 box.
std::shared_ptr<const platform::Timeline> buttonArt() {
  return platform::TimelineBuilder()
      .frame()
      .place(1, "face", [] { return platform::testing::boxed(50, 50); })
      .repeatFrame(2)
      .build();
}

// Where the button of the identifier stands: bar buttons at depths 2 to 8, a button that is
// not a bar button between home and back, a picture beneath them all.
platform::Point spotOf(std::int32_t id) {
  // Depth 3 is left to the button that is no bar button. HOME, 0, gets depth 2 and x 145;
  // identifier 1 gets depth 4 and x 265; identifier 6 gets depth 9 and x 565. Faces 50 wide at
  // steps of 60 leave a gap of 10, so a click on a spot meets one button.
  const int depth = id == 0 ? 2 : id + 3;
  return {60.0 * depth + 25, 25};
}
constexpr platform::Point kOtherButtonSpot{60.0 * 3 + 25, 25};

// The bar's symbol, its buttons placed out of stacking order: the stacking pairs them.
std::shared_ptr<const platform::Timeline> barArt(std::int32_t toggleId) {
  platform::TimelineBuilder art;
  art.frame();
  // Counts down, so intNext is placed first and home last. A bar that paired by order of placement
  // would give HOME to intNext and fail the pairing test. The counter must be signed, as it passes
  // zero to end the loop.
  for (std::int32_t id = B::INT_NEXT; id >= B::HOME; --id) {
    const auto at = spotOf(id);
    platform::PlacementLook look;
    // The spot is the middle of the face, so half its width is taken off to get the left edge: 145
    // - 25 = 120 for home.
    look.matrix = platform::Matrix::translation(at.x - 25, 0);
    // Captures by value, because the maker can be called when the symbol is built, after the loop
    // variable is gone.
    auto make = [id, toggleId]() -> std::shared_ptr<platform::DisplayObject> {
      if (id == toggleId)
        return Factory::makeWithTimeline<ToggleBarButton>(buttonArt());
      return Factory::makeWithTimeline<PlainBarButton>(buttonArt());
    };
    art.place(id == 0 ? 2 : id + 3, "button", make, kNames[static_cast<std::size_t>(id)], look);
  }
  // This button stands between home and back. If the bar counted it, each identifier from BACK on
  // would move by one button.
  platform::PlacementLook otherLook;
  otherLook.matrix = platform::Matrix::translation(kOtherButtonSpot.x - 25, 0);
  art.place(
      3, "other", [] { return Factory::makeWithTimeline<OtherButton>(buttonArt()); }, "other",
      otherLook);
  art.place(1, "picture", [] { return platform::testing::box(0, 0, 600, 50); });
  return art.build();
}

class ButtonBarTest : public ::testing::Test {
 protected:
  // The default of -1 equals no identifier, so `barArt` then makes every bar button a plain one.
  explicit ButtonBarTest(std::int32_t toggleId = -1)
      : bar(Factory::makeWithTimeline<TestBar>(barArt(toggleId))) {
    host.stage().addChild(bar);
    bar->addEventListener(ButtonBarEvent::BUTTON_INTERACTION,
                          platform::Listener::function([this](platform::Event& e) {
                            const auto& sent = static_cast<ButtonBarEvent&>(e);
                            interactions.push_back({sent.button(), sent.isDown()});
                          }));
    // Comes after the bar is built and on the stage, so anything logged on the way there is
    // dropped and a test starts from an empty log.
    animationLog().clear();
  }

  // Settles after the press as well as after the release, so that the effects of the press are
  // complete before the button is let go. The toggle test depends on this, as a toggle is heard on
  // its press.
  void click(platform::Point at) {
    host.pointerDown(at);
    host.settle();
    host.pointerUp(at);
    host.settle();
  }
  // The animations played since the last call.
  static std::vector<std::string> played() { return std::exchange(animationLog(), {}); }

  // Declared before the bar, so the host already exists when the initialiser list makes the bar.
  platform::HeadlessHost host;
  std::shared_ptr<TestBar> bar;
  std::vector<std::pair<std::int32_t, bool>> interactions;
};

// The refusal to make a ButtonBar directly is why the fixture works with the subclass TestBar.
TEST_F(ButtonBarTest, TheBareBarCannotBeMade) {
  EXPECT_THROW(Factory::make<ButtonBar>(), platform::AbstractClassError);
}

// The symbol holds eight buttons, and seven are expected because the OtherButton is left out.
TEST_F(ButtonBarTest, ButtonsAreCollectedBeforeTheSubclassConstructorBodyRuns) {
  EXPECT_EQ(bar->buttonsAtConstruction, 7u);
}

TEST_F(ButtonBarTest, ButtonsPairWithTheIdentifiersInStackingOrder) {
  for (std::int32_t id = B::HOME; id <= B::INT_NEXT; ++id) {
    SCOPED_TRACE(kNames[static_cast<std::size_t>(id)]);
    // Emptied for each identifier, so the sizes and lists below speak of this button alone.
    interactions.clear();
    bar->activateButtonWithID(id);
    EXPECT_EQ(played(), std::vector<std::string>{kNames[static_cast<std::size_t>(id)] + " in"});
    click(spotOf(id));
    EXPECT_EQ(interactions, (std::vector<std::pair<std::int32_t, bool>>{{id, false}}));
    bar->deactivateButtonWithID(id);
    EXPECT_EQ(played(), std::vector<std::string>{kNames[static_cast<std::size_t>(id)] + " out"});
    click(spotOf(id));
    EXPECT_EQ(interactions.size(), 1u) << "a button switched off is not heard";
  }
  // The last turn of the loop left one entry, that of INT_NEXT, so a size still at 1 means that
  // this click added nothing.
  click(kOtherButtonSpot);
  EXPECT_EQ(interactions.size(), 1u) << "a child that is no bar button has no identifier";
}

// Activation is not skipped for a button that is already on: the animation runs again, but a
// second listener must not be added, or one click would be reported twice.
TEST_F(ButtonBarTest, SwitchingOnTwicePlaysTheAnimationAgainButHearsTheButtonOnce) {
  bar->activateButtonWithID(B::HOME);
  bar->activateButtonWithID(B::HOME);
  EXPECT_EQ(played(), (std::vector<std::string>{"home in", "home in"}));
  click(spotOf(B::HOME));
  EXPECT_EQ(interactions.size(), 1u);
}

// Covers identifiers that have a constant but no button on this bar, and a plain number. The empty
// log shows that neither an entry nor an exit was played.
TEST_F(ButtonBarTest, IdentifiersWithoutAButtonChangeNothing) {
  for (std::int32_t id : {B::WORDLIST, B::AUDIOPLAYER, 42}) {
    bar->activateButtonWithID(id);
    bar->deactivateButtonWithID(id);
  }
  EXPECT_TRUE(played().empty());
}

TEST_F(ButtonBarTest, SetActiveButtonsSwitchesEveryButtonOnceInOrder) {
  // NEXT is given before HOME, yet home is logged first: the bar walks its own buttons and looks
  // each one up in the list. Each button gets either an entry or an exit, and WORDLIST, which has
  // no button here, leaves no trace.
  bar->setActiveButtons({B::NEXT, B::HOME, B::WORDLIST});
  EXPECT_EQ(played(), (std::vector<std::string>{"home in", "back out", "prev out", "next in",
                                                "refresh out", "intPrev out", "intNext out"}));
  click(spotOf(B::BACK));
  click(spotOf(B::NEXT));
  EXPECT_EQ(interactions, (std::vector<std::pair<std::int32_t, bool>>{{B::NEXT, false}}));
}

TEST_F(ButtonBarTest, DeactivateAllButtonsOnButtonsAlreadyOffOnlyRepeatsTheirExit) {
  // The buttons have not been switched on, and still all seven exits are played: switching off
  // does not check the present state first.
  bar->deactivateAllButtons();
  EXPECT_EQ(played(), (std::vector<std::string>{"home out", "back out", "prev out", "next out",
                                                "refresh out", "intPrev out", "intNext out"}));
  EXPECT_TRUE(interactions.empty());
}

TEST_F(ButtonBarTest, PageButtonsFollowThePageShown) {
  FakeMovie movie;
  movie.pages = 3;
  // `setupWithSWF` only returns the list, so it is passed on to switch the buttons. Three pages
  // put both page buttons on it, and they are on before the updates below.
  bar->setActiveButtons(bar->setupWithSWF(movie));
  played();
  // The first flag is for intPrev and the second for intNext. The other five buttons are left as
  // they are, so two entries are logged.
  bar->updateInternalNaviButtons(false, true);
  EXPECT_EQ(played(), (std::vector<std::string>{"intPrev out", "intNext in"}));
  bar->updateInternalNaviButtons(true, false);
  EXPECT_EQ(played(), (std::vector<std::string>{"intPrev in", "intNext out"}));
  click(spotOf(B::INT_NEXT));
  click(spotOf(B::INT_PREV));
  EXPECT_EQ(interactions, (std::vector<std::pair<std::int32_t, bool>>{{B::INT_PREV, false}}));
}

// Home, back and refresh are offered unless their flag is true, so a flag stored as false counts
// like one not set. Prev and next need a sibling on that side. The page buttons come as a pair
// once there is more than one page: the three-page case reports page 1 and still gets INT_PREV.
TEST_F(ButtonBarTest, SetupWithSWFOffersTheButtonsThatApplyToTheMovie) {
  struct Case {
    const char* movie;
    std::map<std::string, PropValue> props;
    bool hasPrevious;
    bool hasNext;
    int pages;
    std::vector<std::int32_t> buttons;
  };
  const std::vector<Case> cases = {
      {"activity of one page, both siblings",
       {},
       true,
       true,
       1,
       {B::HOME, B::BACK, B::PREV, B::NEXT, B::REFRESH}},
      {"first activity of three pages",
       {},
       false,
       true,
       3,
       {B::HOME, B::BACK, B::NEXT, B::REFRESH, B::INT_PREV, B::INT_NEXT}},
      {"last activity, flags set to false",
       {{CommonProps::HOME_DISABLED, false},
        {CommonProps::BACK_DISABLED, false},
        {CommonProps::REFRESH_DISABLED, false}},
       true,
       false,
       1,
       {B::HOME, B::BACK, B::PREV, B::REFRESH}},
      {"home menu",
       {{CommonProps::HOME_DISABLED, true},
        {CommonProps::BACK_DISABLED, true},
        {CommonProps::REFRESH_DISABLED, true}},
       false,
       false,
       1,
       {}},
      {"home menu of two pages",
       {{CommonProps::HOME_DISABLED, true},
        {CommonProps::BACK_DISABLED, true},
        {CommonProps::REFRESH_DISABLED, true}},
       false,
       false,
       2,
       {B::INT_PREV, B::INT_NEXT}},
      {"letter-writing menu",
       {{CommonProps::BACK_DISABLED, true}, {CommonProps::REFRESH_DISABLED, true}},
       false,
       false,
       1,
       {B::HOME}},
      {"lesson menu", {{CommonProps::REFRESH_DISABLED, true}}, false, false, 1, {B::HOME, B::BACK}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.movie);
    FakeMovie movie;
    movie.props = c.props;
    movie.previous = c.hasPrevious ? movie.previous : "";
    movie.next = c.hasNext ? movie.next : "";
    movie.pages = c.pages;
    EXPECT_EQ(bar->setupWithSWF(movie), c.buttons);
    // Asked a second time, the bar must give the same list; one that added to the previous result
    // would return each button twice.
    EXPECT_EQ(bar->setupWithSWF(movie), c.buttons);
  }
  EXPECT_TRUE(played().empty()) << "the base bar switches no button";
}

class ToggleButtonBarTest : public ButtonBarTest {
 protected:
  // Makes refresh the toggle; the other six buttons stay plain, so HOME can serve as the
  // comparison.
  ToggleButtonBarTest() : ButtonBarTest(B::REFRESH) {}
};

TEST_F(ToggleButtonBarTest, AToggleIsHeardOnItsPressAndReportsWhetherItIsDown) {
  bar->activateButtonWithID(B::REFRESH);
  bar->activateButtonWithID(B::HOME);
  // The first click puts the toggle down and reports true, the second brings it up and reports
  // false. HOME is no toggle and reports false for its click.
  click(spotOf(B::REFRESH));
  click(spotOf(B::REFRESH));
  click(spotOf(B::HOME));
  EXPECT_EQ(interactions, (std::vector<std::pair<std::int32_t, bool>>{
                              {B::REFRESH, true}, {B::REFRESH, false}, {B::HOME, false}}));
  bar->deactivateButtonWithID(B::REFRESH);
  click(spotOf(B::REFRESH));
  EXPECT_EQ(interactions.size(), 3u);
}

}  // namespace
}  // namespace vellin
