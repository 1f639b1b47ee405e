/*
 * Tests menus whose buttons take their turns 200 ms apart and lead to other movies when clicked.
 * One fixture writes a menu into a course movie and clicks it through the host, from movie file to
 * navigation. The other builds menus in code on a bare host and steps its clock, to read scales
 * and timers directly. In both, LessonMenu gives the buttons their folders and then starts the
 * sequence. A GrowingButton stays at scale 0 until its turn, while plain buttons are visible at
 * once but ignore clicks until then.
 */
#include "vellin/containers/menus/NavigationMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/containers/MasterContainer.h"
#include "vellin/containers/menus/buttons/NaviButtonWithContent.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {
namespace {

using platform::Factory;

// A lesson menu: its buttons lead, bottom first, to the folders "Activity 1", "Activity 2", ...
// beside its movie.
class LessonMenu : public platform::Classed<LessonMenu, NavigationMenu> {
 public:
  static constexpr const char* kClass = "test.LessonMenu";
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info(kClass, &NavigationMenu::staticClassInfo());
    return info;
  }
  const std::vector<std::shared_ptr<INavigationButton>>& menuButtons() const { return buttons; }

 protected:
  // Targets are given before the sequence starts, so a button knows where it leads by the time it
  // takes clicks. The button at index 0 gets "Activity 1".
  void setButtonPaths() override {
    for (std::size_t i = 0; i < buttons.size(); ++i)
      buttons[i]->setPathToNavigate("Activity " + std::to_string(i + 1));
    startButtonsAnimation();
  }
};

// A navigation button that grows in from nothing over 100 ms, as the course's menus have them.
class GrowingButton : public platform::Classed<GrowingButton, NavigationButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.GrowingButton",
                                          &NavigationButton::staticClassInfo());
    return info;
  }
  // Virtual calls made while the base is being constructed do not reach this class, so the
  // animation has to be set here.
  GrowingButton() { GrowingButton::setAnimation(); }

 protected:
  void setAnimation() override {
    // The duration is in seconds, while the tests step the clock in milliseconds: 0.1 here is 100
    // there.
    animation = std::make_shared<toolkit::AnimationScale>(*this, 0.1, platform::Easing::linear());
  }
};

// The lesson menu of unit 3 as its movie places it: four buttons of 100 by 100 in a row,
// 150 apart, the third one made of content, drawn into the menu's placeholder.
std::string lessonMenuPage() {
  const auto button = [](const char* cls) {
    return std::string(R"({"class": ")") + cls +
           R"(", "frames": [{"place": [{"depth": 1, "shape": )" + testing::rectangle(100, 100) +
           "}]}]}";
  };
  std::string buttons;
  // Depth 1 belongs to the menu's own rectangle, so the buttons start at 2. For i = 2 this places
  // a ContentButton at depth 4 and x = 300. Each piece begins with a comma because it follows
  // another entry in the list.
  for (int i = 0; i < 4; ++i) {
    buttons += R"(, {"depth": )" + std::to_string(i + 2) + R"(, "symbol": ")" +
               (i == 2 ? "ContentButton" : "Button") + R"(", "x": )" + std::to_string(150 * i) +
               "}";
  }
  // Begins with a comma because it is spliced in after other symbols of the movie. "Button" and
  // "ContentButton" must match the names placed above, and the kind must match LessonMenu::kClass,
  // under which the class is registered.
  return R"(, "Menu": {"class": "vellin.library.Placeholder", "frames": [{"place": [{"depth": 1, "shape": )" +
         testing::rectangle(600, 100) + "}" + buttons +
         R"(], "script": [{"call": "setup", "kind": "test.LessonMenu", "isController": true}]}]},
         "Button": )" +
         button("vellin.containers.menus.buttons.NavigationButton") + R"(, "ContentButton": )" +
         button("vellin.containers.menus.buttons.NaviButtonWithContent");
}

class NavigationMenuTest : public testing::CourseTreeTest {
 protected:
  void SetUp() override {
    CourseTreeTest::SetUp();
    // The movie names its classes as text, so each is registered under that same name before the
    // movie is loaded.
    registry_.registerClass<LessonMenu>(LessonMenu::kClass);
    registry_.registerClass<NavigationButton>(NavigationButton::staticClassInfo().fullName());
    registry_.registerClass<NaviButtonWithContent>(
        NaviButtonWithContent::staticClassInfo().fullName());
    writeMovie("{Unit 3}", testing::contentMovie(1, "", R"(, {"depth": 2, "symbol": "Menu"})",
                                                 lessonMenuPage()));
    openContainer<MasterContainer>();
  }

  // Shows the lesson menu afresh; its buttons start coming in from now.
  std::shared_ptr<LessonMenu> openLessonMenu() {
    // Goes home first, because a request for the movie already shown does nothing, and the unit
    // has to be shown anew for the sequence to begin at zero.
    go(kHome);
    go(kUnit);
    for (const auto& object : platform::subtreeOf(shown())) {
      if (auto menu = std::dynamic_pointer_cast<LessonMenu>(object))
        return menu;
    }
    ADD_FAILURE() << "no menu on the page";
    return nullptr;
  }
  void click(const INavigationButton& button) {
    // The middle of a 100 by 100 button in its own coordinates, turned into a stage position for
    // the pointer.
    const auto at = dynamic_cast<const platform::DisplayObject&>(button).localToGlobal({50, 50});
    host_->pointerDown(at);
    host_->pointerUp(at);
    host_->settle();
  }
};

TEST_F(NavigationMenuTest, EachButtonLeadsToItsFolderFromItsTurnOnTwoHundredMillisecondsApart) {
  struct Case {
    std::size_t button;
    double ignoredAt;
    double takenAt;
  };
  // Turns fall at 200 * (index + 1), so at 200, 400, 600 and 800 ms. Buttons 0 and 3 are tried 1
  // ms early and exactly on time; button 2, due at 600, is tried at 500 and 650.
  for (const auto& c : {Case{0, 199, 200}, Case{2, 500, 650}, Case{3, 799, 800}}) {
    SCOPED_TRACE(c.button);
    auto menu = openLessonMenu();
    ASSERT_EQ(menu->menuButtons().size(), 4u);
    const auto button = menu->menuButtons()[c.button];
    host_->advanceBy(c.ignoredAt);
    click(*button);
    EXPECT_EQ(shownPath(), kUnit) << "not yet its turn";
    // Only the rest is added, since the clock already stands at ignoredAt: for button 2 that is
    // 650 - 500 = 150.
    host_->advanceBy(c.takenAt - c.ignoredAt);
    click(*button);
    EXPECT_EQ(shownPath(), activity(static_cast<int>(c.button) + 1));
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(NavigationMenuTest, TheButtonsAreThoseOfTheMenuInDisplayOrderAndVisibleFromTheStart) {
  auto menu = openLessonMenu();
  std::vector<std::string> classes;
  for (const auto& button : menu->menuButtons()) {
    const auto& object = dynamic_cast<const platform::DisplayObject&>(*button);
    classes.push_back(object.classInfo().fullName());
    EXPECT_TRUE(object.visible());
    EXPECT_DOUBLE_EQ(object.scaleX(), 1);
    EXPECT_DOUBLE_EQ(object.alpha(), 1);
  }
  const std::string plain = "vellin.containers.menus.buttons.NavigationButton";
  EXPECT_EQ(classes,
            (std::vector<std::string>{
                plain, plain, "vellin.containers.menus.buttons.NaviButtonWithContent", plain}));
}

// Menus made directly, on a stage of their own.
class NavigationMenuSequenceTest : public ::testing::Test {
 protected:
  // The host is a member, so it already exists when this body installs the sheet, and the sheet
  // must be there before a property is set.
  NavigationMenuSequenceTest() {
    testing::EngineTestSheet::install();
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/{Unit 3}/root.movie");
  }

  std::shared_ptr<LessonMenu> menuOf(int count) {
    auto menu = Factory::make<LessonMenu>();
    std::vector<std::shared_ptr<platform::DisplayObject>> children;
    for (int i = 0; i < count; ++i)
      children.push_back(platform::testing::boxed<GrowingButton>(100, 100));
    host.stage().addChild(menu);
    menu->addChildren(children);
    return menu;
  }
  // The buttons' horizontal scales, bottom first.
  static std::vector<double> scales(const LessonMenu& menu) {
    std::vector<double> found;
    for (const auto& button : menu.menuButtons())
      found.push_back(dynamic_cast<const platform::DisplayObject&>(*button).scaleX());
    return found;
  }
  bool timerPending() { return host.runtime().timers().nextDueMs().has_value(); }

  platform::HeadlessHost host;
};

TEST_F(NavigationMenuSequenceTest, AButtonWithABehaviourStaysHiddenUntilItsTurn) {
  auto menu = menuOf(3);
  EXPECT_EQ(scales(*menu), (std::vector<double>{0, 0, 0}));
  host.advanceBy(199);
  EXPECT_EQ(scales(*menu), (std::vector<double>{0, 0, 0}));
  // This brings the clock to 399. The first button began at 200 and was full size at 300; the
  // second begins only at 400.
  host.advanceBy(200);
  EXPECT_EQ(scales(*menu), (std::vector<double>{1, 0, 0}));
  // At 799 the second button has grown from 400 to 500 and the third from 600 to 700.
  host.advanceBy(400);
  EXPECT_EQ(scales(*menu), (std::vector<double>{1, 1, 1}));
  EXPECT_FALSE(timerPending()) << "the timer stops after the last button";
}

TEST_F(NavigationMenuSequenceTest, AMenuWithoutButtonsOrDestroyedStopsBringingButtonsIn) {
  menuOf(0);
  EXPECT_FALSE(timerPending());

  auto menu = menuOf(4);
  // A moment between turns: the first button had its turn at 200 and the second is due at 400.
  host.advanceBy(300);
  // A copy of the list keeps the buttons alive after destroy(), so their scales can still be read.
  const auto buttons = menu->menuButtons();
  menu->destroy();
  EXPECT_FALSE(timerPending());
  host.advanceBy(1000);
  // Starts at 1 because button 0 has already come in. The clock is at 1300, well past the last
  // turn at 800, so a sequence still running would have brought the others to full size.
  for (std::size_t i = 1; i < buttons.size(); ++i)
    EXPECT_DOUBLE_EQ(dynamic_cast<platform::DisplayObject&>(*buttons[i]).scaleX(), 0) << i;
}

// Both kinds of navigation button take their target the same way.
TEST_F(NavigationMenuSequenceTest, ARelativeNameLeadsToTheDefaultMovieOfAFolderBesideTheShownOne) {
  struct Case {
    const char* shown;
    const char* name;
    bool relative;
    const char* target;
  };
  // A relative name goes between the shown movie's folder and the default file name:
  // "externalSWF/{Unit 3}/", "Activity 2" and "/root.movie". With relative false the name is taken
  // whole and the shown path plays no part.
  const Case cases[] = {
      {"externalSWF/root.movie", "{Unit 3}", true, "externalSWF/{Unit 3}/root.movie"},
      {"externalSWF/{Unit 3}/root.movie", "Activity 2", true,
       "externalSWF/{Unit 3}/Activity 2/root.movie"},
      {"externalSWF/{Let's Write}/root.movie", "Letter 5", true,
       "externalSWF/{Let's Write}/Letter 5/root.movie"},
      {"externalSWF/{Let's Write}/root.movie", "{Unit 1}/Activity 1/other.movie", false,
       "{Unit 1}/Activity 1/other.movie"},
  };
  const std::vector<std::function<std::shared_ptr<INavigationButton>()>> kinds{
      [] { return Factory::make<NavigationButton>(); },
      [] { return Factory::make<NaviButtonWithContent>(); }};
  for (const auto& make : kinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Set before the button gets its name, because a relative target is worked out from the path
      // of the shown movie.
      AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, c.shown);
      auto button = make();
      button->setPathToNavigate(c.name, c.relative);
      EXPECT_EQ(button->pathToNavigate(), c.target);
    }
  }
}

}  // namespace
}  // namespace vellin
