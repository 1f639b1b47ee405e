/*
 * Checks where the course's menu buttons lead, what they show and how they come in. CourseMenuTest
 * builds menus directly: open() sets the current movie's path and hands the buttons over, and
 * expectButtons() compares them with a list before and after their entrance. CourseMenuRoadTest
 * and LessonMenuTest instead write small movies as JSON, register the classes these name and open
 * them in a master container, so that real clicks lead from movie to movie. In both ways a
 * button's target follows from its place in display order, counted from the bottom.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/menus/activitybook/ActivityBookMenu.h"
#include "course/containers/menus/activitybook/ActivityMenuButton.h"
#include "course/containers/menus/dictionary/DictionaryMenu.h"
#include "course/containers/menus/dictionary/DictionaryMenuButton.h"
#include "course/containers/menus/home/HomeMenu.h"
#include "course/containers/menus/home/HomeMenuActivity.h"
#include "course/containers/menus/home/HomeNaviButton.h"
#include "course/containers/menus/home/HomeUnitButton.h"
#include "course/containers/menus/lesson/LessonMenu.h"
#include "course/containers/menus/lesson/LessonNaviButton.h"
#include "course/containers/menus/letswrite/LetsWriteMenu.h"
#include "course/containers/menus/letswrite/LetsWriteMenuButton.h"
#include "course/containers/menus/review/ReviewMenu.h"
#include "course/containers/menus/song/SongMenuButton.h"
#include "course/containers/menus/song/SongsMenu.h"
#include "course/containers/menus/storytime/StorytimeMenu.h"
#include "course/containers/menus/unit/UnitMenu.h"
#include "course/containers/menus/unit/UnitNaviButton.h"
#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/utils/VisualUtil.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/containers/MasterContainer.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/tests/EngineTestSheet.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {
namespace {

using platform::DisplayObject;
using platform::Factory;
using Objects = std::vector<std::shared_ptr<DisplayObject>>;

// A button that still shows this text was not labelled by its menu or by itself, so the tests can
// tell a kept text from a written one.
constexpr const char* kDrawn = "drawn";
constexpr std::uint32_t kCourseColor = 0xFFA621;

std::shared_ptr<platform::TextField> label(const std::string& text) {
  auto field = Factory::make<platform::TextField>();
  field->setText(text);
  return field;
}

// A button's drawing of 100 by 100: `frames` frames, with one text field saying "drawn" above.
std::shared_ptr<const platform::Timeline> buttonArt(int frames = 1) {
  platform::TimelineBuilder builder;
  // Frames are numbered from 1, and the label is placed in each of them, so the text field can be
  // found whichever frame a button shows.
  for (int frame = 1; frame <= frames; ++frame) {
    builder.frame()
        .place(1, "face" + std::to_string(frame),
               [] { return platform::testing::box(0, 0, 100, 100); })
        .place(2, "label", [] { return label(kDrawn); });
  }
  return builder.build();
}

template <class Button>
Objects drawnButtons(int count, int frames = 1) {
  // The buttons are kept as plain display objects so that one list can hold several kinds, as the
  // home menus need.
  Objects buttons;
  for (int i = 0; i < count; ++i)
    buttons.push_back(Factory::makeWithTimeline<Button>(buttonArt(frames)));
  return buttons;
}

// Both ends are included: "Lesson " with 1 and 3 gives Lesson 1, Lesson 2 and Lesson 3. A first
// number above the last gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n)
    names.push_back(prefix + std::to_string(n));
  return names;
}

// The standard vectors have no + of their own. The first list is taken by value and extended, so
// neither of the caller's lists changes.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The position gives the letter folder: index 4, "E", belongs to Letter 5. The pairs below keep
// the same order.
const std::vector<std::string> kCapitals = {"A", "B", "C", "D", "E", "F", "G",
                                            "H", "I", "J", "K", "L", "M"};
const std::vector<std::string> kPairs = {"Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg",
                                         "Hh", "Ii", "Jj", "Kk", "Ll", "Mm"};

// How a button stands before its turn: a fade leaves it transparent, a scale shrunk to nothing.
enum class ComesIn { Unchanged, Fading, Growing };

// What one button should show and where it should lead.
struct Expected {
  std::string folder;  // beside the menu's movie
  std::string text;    // of its first text field
  int frame = 1;
  ComesIn comesIn = ComesIn::Unchanged;
};

// Menus made directly, on a stage of their own, in the movie of a given folder.
class CourseMenuTest : public ::testing::Test {
 public:
  CourseMenuTest() { vellin::testing::EngineTestSheet::install(); }

  static std::string movieIn(const std::string& folder) {
    // The home movie has no folder of its own, so "" gives externalSWF/root.movie without a
    // doubled slash.
    return "externalSWF/" + (folder.empty() ? "" : folder + "/") + "root.movie";
  }

  // Shows the menu in the movie of `folder` ("" for the home movie) and hands it the buttons.
  template <class Menu>
  void open(const std::string& folder, const Objects& buttons) {
    // Remembered for expectButtons(), which builds the expected targets from the same folder. A
    // test must therefore call open() first, and again for each further menu.
    folder_ = folder;
    // The path is set before the menu is made and given its buttons, since the expected targets
    // lie beside this movie.
    vellin::AppPropsManager::setProp(vellin::CommonProps::CURRENT_SWF_PATH, movieIn(folder));
    auto menu = Factory::make<Menu>();
    host.stage().addChild(menu);
    // The order of the list becomes the display order, which decides what each button leads to.
    // The first button is the lowest.
    menu->addChildren(buttons);
  }

  // Checks every button, bottom first, before its turn and once all have come in.
  void expectButtons(const Objects& buttons, const std::vector<Expected>& expected) {
    // Ends this helper at once when the lengths differ, so that expected[i] below is not read past
    // its end. The calling test goes on.
    ASSERT_EQ(buttons.size(), expected.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE(i);
      // A cast to a reference throws if the object is of another type, so a wrong kind of button
      // ends the test here instead of being skipped.
      const auto& button = dynamic_cast<const toolkit::CoreMC&>(*buttons[i]);
      const auto& want = expected[i];
      // For the folder "{Review}" and the entry "Review 2" the target is
      // externalSWF/{Review}/Review 2/root.movie.
      EXPECT_EQ(
          dynamic_cast<const vellin::INavigationButton&>(button).pathToNavigate(),
          "externalSWF/" + (folder_.empty() ? "" : folder_ + "/") + want.folder + "/root.movie");
      EXPECT_EQ(button.getFirstChildOfType<platform::TextField>()->text(), want.text);
      EXPECT_EQ(button.currentFrame(), want.frame);
      // The clock has not moved since open(). Both alpha and scale are checked for each button, so
      // one that fades where it should grow fails, and so does one that stays hidden where it
      // should stand unchanged.
      EXPECT_DOUBLE_EQ(button.alpha(), want.comesIn == ComesIn::Fading ? 0 : 1);
      EXPECT_DOUBLE_EQ(button.scaleX(), want.comesIn == ComesIn::Growing ? 0 : 1);
    }
    // Allows 200 ms for each button's turn and one second for the last to finish: 4400 ms for the
    // 17 buttons of a home menu.
    host.advanceBy(200.0 * static_cast<double>(buttons.size()) + 1000);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_DOUBLE_EQ(buttons[i]->alpha(), 1) << i;
      EXPECT_DOUBLE_EQ(buttons[i]->scaleX(), 1) << i;
      EXPECT_DOUBLE_EQ(buttons[i]->scaleY(), 1) << i;
    }
  }

  platform::HeadlessHost host;
  std::string folder_;
};

// The thirteen unit buttons of a home menu, which show their number, and its section buttons.
Objects homeButtons(int sections) {
  // Thirteen frames let each unit button show the frame of its own number.
  auto buttons = drawnButtons<HomeUnitButton>(13, 13);
  // Section buttons get nine frames because one home menu uses frames 6 to 9 and the other 1 to 5.
  // They come after the units, so the first section has index 13.
  for (auto& section : drawnButtons<HomeNaviButton>(sections, 9))
    buttons.push_back(section);
  return buttons;
}
std::vector<Expected> homeExpected(const std::vector<std::string>& sectionFolders,
                                   int firstSectionFrame) {
  std::vector<Expected> expected;
  // Unit 7 is expected to lead to "{Unit 7}", show the text "7" and stand on frame 7.
  for (int unit = 1; unit <= 13; ++unit)
    expected.push_back(
        {"{Unit " + std::to_string(unit) + "}", std::to_string(unit), unit, ComesIn::Growing});
  // The frame rises by one with each section: starting from 6, four folders get 6, 7, 8 and 9.
  int frame = firstSectionFrame;
  for (const auto& folder : sectionFolders)
    expected.push_back({folder, kDrawn, frame++, ComesIn::Fading});
  return expected;
}

using HomeMenuActivityTest = CourseMenuTest;
// The alias gives this group of tests the menu's name in the results while it runs on the shared
// fixture. The groups below do the same.
TEST_F(HomeMenuActivityTest,
       LeadsToTheUnitsReviewsAndLetterWritingShowingFramesOneToThirteenThenSixToNine) {
  const auto buttons = homeButtons(4);
  open<HomeMenuActivity>("", buttons);
  expectButtons(buttons,
                homeExpected({"{Review 1}", "{Review 2}", "{Review 3}", "{Let's Write}"}, 6));
}

using HomeMenuTest = CourseMenuTest;
TEST_F(HomeMenuTest, LeadsToTheUnitsAndFiveSectionsShowingFramesOneToThirteenThenOneToFive) {
  const auto buttons = homeButtons(5);
  open<HomeMenu>("", buttons);
  expectButtons(buttons, homeExpected({"{Storytime}", "{Review}", "{Extra Check}", "{The Alphabet}",
                                       "{Activity Book}"},
                                      1));
}

// Buttons of one kind that lead to the folders and show the texts.
std::vector<Expected> sameKind(const std::vector<std::string>& folders,
                               const std::vector<std::string>& texts, ComesIn comesIn) {
  std::vector<Expected> expected;
  // The folders set the length, so there must be at least as many texts. The frame is 1
  // throughout, which suits drawings of a single frame.
  for (std::size_t i = 0; i < folders.size(); ++i)
    expected.push_back({folders[i], texts[i], 1, comesIn});
  return expected;
}

using LetsWriteMenuTest = CourseMenuTest;
TEST_F(LetsWriteMenuTest, ButtonNLeadsToLetterFolderNAndShowsItsCapital) {
  const auto buttons = drawnButtons<LetsWriteMenuButton>(13);
  open<LetsWriteMenu>("{Let's Write}", buttons);
  // The fifth: "E", to "{Let's Write}/Letter 5"; the thirteenth to "Letter 13".
  expectButtons(buttons, sameKind(numbered("Letter ", 1, 13), kCapitals, ComesIn::Fading));
}

using DictionaryMenuTest = CourseMenuTest;
TEST_F(DictionaryMenuTest, ButtonNLeadsToLetterFolderNAndShowsItsLetterPair) {
  const auto buttons = drawnButtons<DictionaryMenuButton>(13);
  open<DictionaryMenu>("{Dictionary}", buttons);
  expectButtons(buttons, sameKind(numbered("Letter ", 1, 13), kPairs, ComesIn::Growing));
}

using ActivityBookMenuTest = CourseMenuTest;
TEST_F(ActivityBookMenuTest, EachButtonWritesTheNameOfItsUnitOrReviewFolder) {
  const auto buttons = drawnButtons<ActivityMenuButton>(16);
  open<ActivityBookMenu>("{Activity Book}", buttons);
  // Button 13 leads to Unit 13 and button 14 to Review 1. The list serves as both folders and
  // texts, since the buttons write their folder's name.
  const auto folders = numbered("Unit ", 1, 13) + numbered("Review ", 1, 3);
  expectButtons(buttons, sameKind(folders, folders, ComesIn::Growing));
}

using SongsMenuTest = CourseMenuTest;
TEST_F(SongsMenuTest, LabelsEverySongButTheAlphabetAndButtonsWithoutALabelKeepTheirOwn) {
  // The alphabet comes fourteenth, after the thirteen letter pairs, and it is the one folder the
  // menu leaves without a label.
  const auto folders = kPairs + std::vector<std::string>{"The Alphabet"};
  {
    SCOPED_TRACE("buttons that take a label");
    const auto buttons = drawnButtons<DictionaryMenuButton>(14);
    open<SongsMenu>("{Songs}", buttons);
    // The last text expected is the drawn one: the menu skips the alphabet's button, and this kind
    // of button does not write its folder's name itself.
    expectButtons(buttons,
                  sameKind(folders, kPairs + std::vector<std::string>{kDrawn}, ComesIn::Growing));
  }
  {
    SCOPED_TRACE("song buttons, which write their folder's name themselves");
    // The first menu is still on the stage, but this block checks only its own new buttons. Here
    // the fourteenth shows "The Alphabet" as well.
    const auto buttons = drawnButtons<SongMenuButton>(14);
    open<SongsMenu>("{Songs}", buttons);
    expectButtons(buttons, sameKind(folders, folders, ComesIn::Growing));
  }
}

TEST_F(CourseMenuTest, NumberedFolderMenusLeadButtonNToTheirNthFolder) {
  struct Case {
    const char* folder;
    // The menu's type is a template argument and cannot stand in a table as data, so each case
    // wraps its own call. These functions reach open() through a reference to the base fixture,
    // which is why that fixture's members are public and not protected.
    std::function<void(CourseMenuTest&, const Objects&)> open;
    const char* prefix;
  };
  const Case cases[] = {
      {"{Review}", [](CourseMenuTest& t, const Objects& b) { t.open<ReviewMenu>("{Review}", b); },
       "Review "},
      {"{Storytime}",
       [](CourseMenuTest& t, const Objects& b) { t.open<StorytimeMenu>("{Storytime}", b); },
       "Storytime "},
      {"{Unit 2}", [](CourseMenuTest& t, const Objects& b) { t.open<UnitMenu>("{Unit 2}", b); },
       "Lesson "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const auto buttons = drawnButtons<vellin::NavigationButton>(3);
    c.open(*this, buttons);
    // Plain navigation buttons keep their drawn text, and these menus show them opaque and in full
    // size from the start.
    expectButtons(buttons,
                  sameKind(numbered(c.prefix, 1, 3), {kDrawn, kDrawn, kDrawn}, ComesIn::Unchanged));
  }
}

// The outline the course frames menu pictures with, w by h from the origin.
void expectCourseBorder(const DisplayObject& border, double w, double h) {
  const auto* shape = dynamic_cast<const platform::Shape*>(&border);
  // A failed assertion returns from this helper before the null pointer is used below.
  ASSERT_NE(shape, nullptr) << "no border on top";
  // Compares the recorded drawing with a border freshly made for the expected size, so a
  // difference in size, line or colour shows up here.
  EXPECT_EQ(shape->graphics().readBack(),
            toolkit::VisualUtil::getBorder(w, h, 1, kCourseColor)->graphics().readBack());
  EXPECT_DOUBLE_EQ(border.x(), 0);
  EXPECT_DOUBLE_EQ(border.y(), 0);
}

using UnitNaviButtonTest = CourseMenuTest;
TEST_F(UnitNaviButtonTest, FramesItsContentWithABorderOfItsLowestChildAndFadesIn) {
  const Objects buttons{Factory::make<UnitNaviButton>(), Factory::make<UnitNaviButton>()};
  for (const auto& button : buttons) {
    // The box goes in first and is thus the lowest child, whose 240 by 160 the border must take.
    // The label above it must not affect that size.
    std::dynamic_pointer_cast<UnitNaviButton>(button)->addChildren(
        {platform::testing::box(0, 0, 240, 160), label(kDrawn)});
  }
  open<UnitMenu>("{Unit 4}", buttons);
  for (const auto& button : buttons) {
    const auto& clip = dynamic_cast<const platform::Container&>(*button);
    // The two children added by hand and the border, which must lie on top of them at index 2.
    ASSERT_EQ(clip.numChildren(), 3);
    expectCourseBorder(*clip.childAt(2), 240, 160);
  }
  expectButtons(buttons, sameKind(numbered("Lesson ", 1, 2), {kDrawn, kDrawn}, ComesIn::Fading));
}

// Ready-made buttons drawn into a menu's placeholder symbol, 100 by 100 each, nine to a row.
std::string drawnIntoPlaceholder(const std::string& kind, const std::vector<std::string>& buttons) {
  std::string placed;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Depth 1 is taken by the placeholder's rectangle, so buttons start at 2. The thirteenth, with
    // i = 12, gets depth 14, x 330 and y 110. Nine in a row end at 980, inside the width of 1000.
    placed += R"(, {"depth": )" + std::to_string(i + 2) + R"(, "symbol": ")" + buttons[i] +
              R"(", "x": )" + std::to_string(110 * (i % 9)) + R"(, "y": )" +
              std::to_string(110 * (i / 9)) + "}";
  }
  return R"({"class": "vellin.library.Placeholder", "frames": [{"place": [{"depth": 1, "shape": )" +
         vellin::testing::rectangle(1000, 600) + "}" + placed +
         R"(], "script": [{"call": "setup", "kind": ")" + kind + R"(", "isController": true}]}]})";
}

// A symbol that is an instance of a library class, with the class's drawing.
template <class Component>
std::string instanceOf() {
  // Uses the same full name under which the class is registered and its drawing linked. If the two
  // differed, the symbol would not find its class.
  return R"({"class": ")" + Component::staticClassInfo().fullName() + R"("})";
}

// The course's road from the home movie through its menus, in a master container: the home
// movie, the three section movies its last four buttons lead to, and the letter movies.
class CourseMenuRoadTest : public vellin::testing::CourseTreeTest {
 protected:
  static constexpr const char* kLetsWrite = "externalSWF/{Let's Write}/root.movie";

  void SetUp() override {
    CourseTreeTest::SetUp();
    // Classes and drawings are registered before the container opens, since the movies written
    // below refer to them by name.
    registry_.registerByOwnNames<HomeMenuActivity, HomeUnitButton, HomeNaviButton, LetsWriteMenu,
                                 LetsWriteMenuButton>();
    registry_.linkTimeline(HomeUnitButton::staticClassInfo().fullName(), buttonArt(13));
    registry_.linkTimeline(HomeNaviButton::staticClassInfo().fullName(), buttonArt(9));
    registry_.linkTimeline(LetsWriteMenuButton::staticClassInfo().fullName(), buttonArt());

    std::vector<std::string> homeButtons(13, "Unit");
    // Growing the list from 13 to 17 fills only the four new places with "Section", so the units
    // keep the first thirteen.
    homeButtons.resize(17, "Section");
    writeMovie(
        "",
        vellin::testing::contentMovie(
            1, vellin::testing::disabling({"homeDisabled", "backDisabled", "refreshDisabled"}),
            R"(, {"depth": 2, "symbol": "PHHomeMenuActivity"})",
            R"(, "PHHomeMenuActivity": )" +
                drawnIntoPlaceholder(Library::HOME_MENU_ACTIVITY, homeButtons) + R"(, "Unit": )" +
                instanceOf<HomeUnitButton>() + R"(, "Section": )" + instanceOf<HomeNaviButton>()));
    writeMovie("{Let's Write}",
               vellin::testing::contentMovie(
                   1, vellin::testing::disabling({"backDisabled", "refreshDisabled"}),
                   R"(, {"depth": 2, "symbol": "PHLetsWriteMenu"})",
                   R"(, "PHLetsWriteMenu": )" +
                       drawnIntoPlaceholder(Library::LETS_WRITE_MENU,
                                            std::vector<std::string>(13, "Letter")) +
                       R"(, "Letter": )" + instanceOf<LetsWriteMenuButton>()));
    // Only the movies that the test's clicks lead to are written, besides the home movie and the
    // letter menu above.
    for (const auto* folder : {"{Unit 13}", "{Review 1}", "{Let's Write}/Letter 5"})
      writeMovie(folder, vellin::testing::contentMovie(1));
    openContainer<vellin::MasterContainer>();
  }

  // The buttons of the shown movie's menu, bottom first.
  template <class Menu>
  std::vector<std::shared_ptr<vellin::NavigationButton>> menuButtons() {
    std::vector<std::shared_ptr<vellin::NavigationButton>> buttons;
    // The menu lies somewhere below the shown movie, so the whole subtree is searched. The result
    // is empty if no such menu is there, which is why the tests check the size before they index
    // it.
    for (const auto& object : platform::subtreeOf(shown())) {
      if (auto menu = std::dynamic_pointer_cast<Menu>(object))
        menu->collectChildrenToVector(buttons);
    }
    return buttons;
  }

  void click(const DisplayObject& button) {
    // The middle of the 100 by 100 drawing in the button's own coordinates. Converting it at the
    // moment of the click takes in the button's current place and scale.
    const auto at = button.localToGlobal({50, 50});
    host_->pointerDown(at);
    host_->pointerUp(at);
    // Lets the change of movie finish before the caller reads shownPath().
    host_->settle();
  }
};

TEST_F(CourseMenuRoadTest, HomeButtonsOpenTheirSectionsAndTheLetterWritingMenuItsLetters) {
  struct Case {
    std::size_t button;  // in display order, from 0
    int frame;
    const char* target;
  };
  // Index 12 is the last unit, 13 the first section and 16 the last. The case for the letter menu
  // must stay last, because the checks after the loop start from the movie it opens.
  for (const auto& c :
       {Case{12, 13, "externalSWF/{Unit 13}/root.movie"},
        Case{13, 6, "externalSWF/{Review 1}/root.movie"}, Case{16, 9, kLetsWrite}}) {
    SCOPED_TRACE(c.target);
    // Each case begins on the home movie again, and its buttons are collected anew, because the
    // click before has led to another movie.
    go(kHome);
    const auto buttons = menuButtons<HomeMenuActivity>();
    ASSERT_EQ(buttons.size(), 17u);
    EXPECT_EQ(buttons[c.button]->currentFrame(), c.frame);
    // One millisecond before the button's turn: for index 12 that is 200 * 13 - 1 = 2599 ms. The
    // click must then do nothing, and 100 ms later the same click must work.
    host_->advanceBy(200.0 * static_cast<double>(c.button + 1) - 1);
    click(*buttons[c.button]);
    EXPECT_EQ(shownPath(), kHome) << "not yet its turn";
    host_->advanceBy(100);  // a unit button has then grown enough to be hit
    click(*buttons[c.button]);
    EXPECT_EQ(shownPath(), c.target);
  }

  const auto letters = menuButtons<LetsWriteMenu>();
  ASSERT_EQ(letters.size(), 13u);
  EXPECT_EQ(letters[4]->getFirstChildOfType<platform::TextField>()->text(), "E");
  // The fifth button's turn comes at 5 * 200 = 1000 ms.
  host_->advanceBy(1000);
  click(*letters[4]);
  EXPECT_EQ(shownPath(), "externalSWF/{Let's Write}/Letter 5/root.movie");
  // The part after << runs only when the check fails, and the list then has a first entry to
  // print.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// The lesson menu of unit 7 as its movie places it: a picture of 600 by 400, and four buttons
// placed as nested placeholders of 120 by 90 over the library's drawing of 100 by 100.
class LessonMenuTest : public vellin::testing::CourseTreeTest {
 protected:
  static constexpr const char* kUnit7 = "externalSWF/{Unit 7}/root.movie";

  void SetUp() override {
    CourseTreeTest::SetUp();
    // The names registered here are the same constants that the placeholders give as their kind
    // below, and the menu and its buttons are made through them.
    registry_.registerClass<LessonMenu>(Library::LESSON_MENU);
    registry_.registerClass<LessonNaviButton>(Library::LESSON_NAVI_BUTTON);
    registry_.linkTimeline(Library::LESSON_NAVI_BUTTON, buttonArt());
    std::string buttons;
    for (int i = 0; i < 4; ++i) {
      // The four placeholders take depths 2 to 5 and x 20, 160, 300 and 440. The last one ends at
      // 560, inside the picture's 600.
      buttons += R"(, {"depth": )" + std::to_string(i + 2) +
                 R"(, "symbol": "PHLessonNaviButton", "y": 100, "x": )" +
                 std::to_string(20 + 140 * i) + "}";
    }
    // The menu's placeholder contains the placeholders of its buttons, so both levels must be
    // replaced before the menu has buttons to bring in. The test for the size relies on the inner
    // rectangles of 120 by 90.
    writeMovie("{Unit 7}",
               vellin::testing::contentMovie(
                   1, "", R"(, {"depth": 2, "symbol": "PHLessonMenu", "x": 100, "y": 80})",
                   std::string(R"(, "PHLessonMenu": {"class": "vellin.library.Placeholder",
                       "frames": [{"place": [{"depth": 1, "shape": )") +
                       vellin::testing::rectangle(600, 400) + "}" + buttons +
                       R"(], "script": [{"call": "setup", "kind": ")" + Library::LESSON_MENU +
                       R"(", "isController": true}]}]},
                     "PHLessonNaviButton": {"class": "vellin.library.Placeholder",
                       "frames": [{"place": [{"depth": 1, "shape": )" +
                       vellin::testing::rectangle(120, 90) +
                       R"(}], "script": [{"call": "setup", "kind": ")" +
                       Library::LESSON_NAVI_BUTTON + R"("}]}]})"));
    writeMovie("{Unit 7}/Activity 2", vellin::testing::contentMovie(1));
    openContainer<vellin::MasterContainer>();
    go(kHome);
    go(kUnit7);
    for (const auto& object : platform::subtreeOf(shown())) {
      if (auto menu = std::dynamic_pointer_cast<LessonMenu>(object))
        menu_ = menu;
    }
    // A fatal failure in SetUp() keeps the test's body from running, so the tests can use menu_
    // without checking it.
    ASSERT_TRUE(menu_) << "no menu on the page";
    menu_->collectChildrenToVector(buttons_);
  }

  // How many buttons have begun to come in.
  int comingIn() const {
    // A button that waits for its turn has scale 0, so a scale above 0 means that its entrance has
    // begun, not that it has ended.
    int count = 0;
    for (const auto& button : buttons_)
      count += button->scaleX() > 0 ? 1 : 0;
    return count;
  }

  std::shared_ptr<LessonMenu> menu_;
  std::vector<std::shared_ptr<LessonNaviButton>> buttons_;
};

TEST_F(LessonMenuTest, ButtonsComeInOneEvery200MsAndGrowToTheirPlaceholdersSize) {
  ASSERT_EQ(buttons_.size(), 4u);
  for (const auto& button : buttons_) {
    ASSERT_EQ(button->filters().size(), 1u);
    EXPECT_EQ(button->filters()[0], toolkit::VisualUtil::DSF);
  }
  // Times are counted from here because opening the movies may already have moved the clock.
  const double start = host_->nowMs();
  // Turns come at 200, 400, 600 and 800 ms, and each sample is taken 50 ms to one side of a turn:
  // none has begun at 150, one at 250 and all four at 850.
  for (const auto& [at, count] :
       {std::pair{150.0, 0}, {250.0, 1}, {450.0, 2}, {650.0, 3}, {850.0, 4}}) {
    host_->advanceBy(start + at - host_->nowMs());
    EXPECT_EQ(comingIn(), count) << at << " ms";
  }
  host_->advanceBy(1000);
  for (const auto& button : buttons_) {
    // The drawing of 100 by 100 ends at 120 by 90, a scale of 1.2 across and 0.9 down, so the full
    // size is the placeholder's and not scale 1.
    EXPECT_NEAR(button->width(), 120, 1e-9);
    EXPECT_NEAR(button->height(), 90, 1e-9);
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(LessonMenuTest, FramesItsPictureAndTheSecondButtonLeadsToTheUnitsSecondActivity) {
  // The border must be the topmost child, above the buttons, and have the size of the menu's
  // picture.
  expectCourseBorder(*menu_->childAt(menu_->numChildren() - 1), 600, 400);
  // The second button's turn comes at 400 ms, so by now it has grown enough to be hit.
  host_->advanceBy(1000);
  // The point is given in the drawing's coordinates, so it is the middle of the button although it
  // is shown 120 by 90.
  const auto at = buttons_[1]->localToGlobal({50, 50});
  host_->pointerDown(at);
  host_->pointerUp(at);
  host_->settle();
  EXPECT_EQ(shownPath(), "externalSWF/{Unit 7}/Activity 2/root.movie");
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace tiravo
