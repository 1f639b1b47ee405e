/*
 * Starts the course's main class on a test stage and follows its start-up through a journal that
 * TestMain's overrides write to. The start-up falls into three stretches: start() covers
 * everything up to the system's own step, settling the host brings in the library and then the
 * intro, and the intro's COMPLETE event leads to the controls. Other tests look at uncaught
 * errors, a missing library, bitmap caching, full-screen video and quitting.
 */
#include "vellin/swf/MainSWF.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "toolkit/display/video/VideoManager.h"
#include "toolkit/utils/DeviceInfo.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {
namespace {

using testing::journal;

class TestIntro : public VellinIntro {
 public:
  // Ends the intro at a moment the test picks, by sending the event the start-up waits for.
  void finish() {
    platform::Event complete(platform::Event::COMPLETE);
    dispatchEvent(complete);
  }
};

// The course's main class as the tests have it: each step of the start-up it takes part in
// goes to the journal.
class TestMain : public platform::Classed<TestMain, MainSWF> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Main", &MainSWF::staticClassInfo());
    return info;
  }
  // The cast is unchecked, so call this only once initIntro() has run and put a TestIntro in
  // place.
  TestIntro& theIntro() const { return static_cast<TestIntro&>(*intro); }

 protected:
  void checkOS() override {
    // The child count ties this entry to its place in the order: 2 means the mask and the border
    // are already there.
    journal().push_back("checkOS after " + std::to_string(numChildren()) + " children");
    MainSWF::checkOS();
  }
  void handleDesktop() override {
    journal().push_back("desktop");
    MainSWF::handleDesktop();
  }
  void handleIOS() override {
    journal().push_back("iOS");
    MainSWF::handleIOS();
  }
  void handleAndroid() override {
    journal().push_back("android");
    MainSWF::handleAndroid();
  }
  void initIntro() override {
    journal().push_back("intro");
    // Set before the base step runs, so that what the base does with the intro is done to this one
    // and finish() can drive it.
    intro = std::make_shared<TestIntro>();
    MainSWF::initIntro();
  }
  // The base is not called, so the start-up ends here with an entry in the journal.
  void initControls() override { journal().push_back("controls"); }
};

class MainSWFTest : public testing::LibraryTest {
 protected:
  std::shared_ptr<TestMain> start() {
    journal().clear();
    return platform::Factory::makeOnStage<TestMain>(stage(), nullptr);
  }
};

TEST_F(MainSWFTest, TheStartUpRunsInOrderUpToTheControls) {
  auto main = start();
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::STAGE_REF).asObject().get(), &stage());
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::PATH_TO_ROOT).asText(), "app:");
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::MAIN).asObject(), main);
  EXPECT_EQ(stage().frameRate(), 24);
  EXPECT_EQ(stage().color(), 0xDDFAFBu);
  EXPECT_FALSE(main->tabChildren());
  ASSERT_TRUE(main->mask());
  EXPECT_EQ(main->mask()->width(), 1024);
  EXPECT_EQ(main->mask()->height(), 768);
  ASSERT_EQ(main->numChildren(), 2);
  EXPECT_NE(main->childAt(1), main->mask()) << "the border lies above the mask";
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(main->childAt(1)));
  EXPECT_EQ(journal(), std::vector<std::string>{"checkOS after 2 children"})
      << "the system's steps come after the border, the intro after the library";
  EXPECT_FALSE(AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool());

  host_->settle();
  EXPECT_EQ(journal(), (std::vector<std::string>{"checkOS after 2 children", "intro"}));
  main->theIntro().finish();
  EXPECT_EQ(journal(), (std::vector<std::string>{"checkOS after 2 children", "intro", "controls"}));
}

TEST_F(MainSWFTest, AnUncaughtErrorIsLoggedAndSuppressedAndTheProgramGoesOn) {
  auto main = start();
  bool later = false;
  // The second task is queued behind the throwing one, so it shows that the loop carries on after
  // the error.
  host_->runtime().tasks().post([] { throw std::runtime_error("A frame script failed"); });
  host_->runtime().tasks().post([&later] { later = true; });
  ::testing::internal::CaptureStderr();
  host_->settle();
  const auto log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, "MESSAGE FROM: [object Main]\nA frame script failed\n\n");
  EXPECT_TRUE(later);
}

TEST_F(MainSWFTest, WithoutTheLibraryTheStartUpStopsAfterTheBorder) {
  // Removed before the start-up begins, so that the load fails when the host settles.
  std::filesystem::remove(root_ / "library.movie");
  auto main = start();
  ::testing::internal::CaptureStderr();
  host_->settle();
  // The reason first, then the error that stops the start-up.
  const auto log = ::testing::internal::GetCapturedStderr();
  // Only the two ends of the log are compared; the text between them is left open.
  EXPECT_TRUE(
      log.starts_with("MESSAGE FROM: [class LibraryManager]\nThe library could not be "
                      "loaded: Cannot read \"library.movie\": no such file "))
      << log;
  EXPECT_TRUE(log.ends_with("\n\nMESSAGE FROM: [object Main]\nLibrary not loaded\n\n")) << log;
  EXPECT_EQ(journal(), std::vector<std::string>{"checkOS after 2 children"})
      << "no intro, no controls";
  EXPECT_EQ(main->numChildren(), 2) << "the mask and the border";
  EXPECT_EQ(stage().color(), 0xDDFAFBu);
}

struct SystemCase {
  const char* description;
  const char* step;  // the system's own step, or "" for none
  bool fullScreen;
  bool quitsInTheBackground;
};

class MainSWFSystemTest : public MainSWFTest, public ::testing::WithParamInterface<SystemCase> {};

TEST_P(MainSWFSystemTest, EachSystemTakesItsOwnStep) {
  const auto& system = GetParam();
  host_->services().os = system.description;
  // The steps are wrapped in std::string so that the comparison is of text and not of pointers.
  // The two touch systems get no keyboard, which is expected to read back below as having a touch
  // screen.
  host_->services().keyboard =
      std::string(system.step) != "android" && std::string(system.step) != "iOS";
  auto main = start();
  std::vector<std::string> expected{"checkOS after 2 children"};
  // An empty step, as in the Linux row, leaves checkOS as the one entry, and the OS property is
  // then expected to be unset.
  if (*system.step)
    expected.push_back(system.step);
  EXPECT_EQ(journal(), expected);
  EXPECT_EQ(host_->services().isFullScreen(), system.fullScreen);
  const auto os = AppPropsManager::getProp(CommonProps::OS);
  if (*system.step)
    EXPECT_EQ(os.asText(), toolkit::DeviceInfo::os());
  else
    EXPECT_TRUE(os.isNone());
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool(),
            !host_->services().keyboard);
  host_->services().deactivate();
  EXPECT_EQ(host_->services().quitRequested(), system.quitsInTheBackground);
}

INSTANTIATE_TEST_SUITE_P(Systems, MainSWFSystemTest,
                         ::testing::Values(SystemCase{"Windows 10", "desktop", true, false},
                                           SystemCase{"Macintosh 14.2", "desktop", true, false},
                                           SystemCase{"iOS 17.1", "iOS", false, false},
                                           SystemCase{"Android 14", "android", false, true},
                                           SystemCase{"Linux 6.1", "", false, false}),
                         [](const auto& info) {
                           // Takes the description up to its first space, so "Windows 10" becomes
                           // "Windows". GoogleTest allows no spaces or dots in these names and
                           // wants them unique, so two rows must not share a first word.
                           std::string name;
                           for (const char* c = info.param.description; *c && *c != ' '; ++c)
                             name += *c;
                           return name;
                         });

TEST_F(MainSWFTest, CachingDrawsAnObjectWithItsTransformOnTheStage) {
  auto main = start();
  // The holder shifts x by 100 and doubles it, the box adds 5 to y. Seen from main that is an x
  // scale of 2 and a shift of (100, 5), while the box's own matrix holds only the 5, so the last
  // check can tell the two apart.
  auto holder = platform::Factory::make<platform::Container>();
  holder->setX(100);
  holder->setScaleX(2);
  auto object = platform::testing::box(0, 0, 10, 10);
  object->setY(5);
  holder->addChild(object);
  main->addChild(holder);
  main->cacheObjectAsBmpMatrix(*object);
  EXPECT_TRUE(object->cacheAsBitmap());
  ASSERT_TRUE(object->cacheMatrix());
  EXPECT_EQ(*object->cacheMatrix(), object->concatenatedMatrix());
}

TEST_F(MainSWFTest, AFullScreenVideoHidesTheApplicationUntilItIsTakenAway) {
  auto main = start();
  host_->settle();
  // The same 1024 by 768 as the application's mask, so the video covers everything; the 320 by 240
  // one further down does not.
  const platform::Rect wholeStage{0, 0, 1024, 768};
  toolkit::VideoManager::loadVideo("assets/videos/intro.mp4", wholeStage, true, true);
  EXPECT_FALSE(main->visible());
  toolkit::VideoManager::reset();
  EXPECT_TRUE(main->visible());

  toolkit::VideoManager::loadVideo("assets/videos/intro.mp4", {0, 0, 320, 240});
  EXPECT_TRUE(main->visible()) << "a video in a part of the stage hides nothing";
}

TEST_F(MainSWFTest, QuitEndsTheProgram) {
  auto main = start();
  main->quit();
  EXPECT_TRUE(host_->services().quitRequested());
}

}  // namespace
}  // namespace vellin
