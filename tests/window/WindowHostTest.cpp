#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/display/Factory.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/sdl/SdlHost.h"

namespace platform {
namespace {

// The host in a real window, on a virtual clock the test steps.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("TIRAVO_NO_DISPLAY_TESTS"))
      GTEST_SKIP() << "TIRAVO_NO_DISPLAY_TESTS is set";
    // The software renderer draws into the window's own surface, which stays readable after
    // presenting; without a graphics library behind it, nothing it loads outlives the test.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  ::testing::AssertionResult open(SdlSize size, DeviceSettings device = {}) {
    auto opened = SdlHost::open({.windowSize = size, .device = device, .clock = &clock});
    if (!opened)
      return ::testing::AssertionFailure()
             << "no display could be opened (" << opened.error()
             << "); set TIRAVO_NO_DISPLAY_TESTS to skip the window tests";
    host = std::move(*opened);
    // The system's pointer rests in the middle of the screen. Away from it, only the test's
    // own input moves over the stage; the turn takes the pointer's leaving.
    SDL_SetWindowPosition(host->window().handle(), 0, 0);
    host->runOnce();
    return ::testing::AssertionSuccess();
  }

  // Turns the loop until `done` holds, for a bounded number of turns.
  bool turnUntil(const std::function<bool()>& done) {
    for (int turn = 0; turn < 20 && !done(); ++turn)
      host->runOnce();
    return done();
  }

  // Runs the next frame, stepping the clock to it.
  void nextFrame() {
    const auto frames = host->loop().framesRun();
    clock.advanceTo(std::max(clock.nowMs(), host->loop().nextWakeMs()));
    ASSERT_TRUE(turnUntil([&] { return host->loop().framesRun() > frames; }));
  }

  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  void pushMouse(std::uint32_t type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = host->window().id();
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.windowID = host->window().id();
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = x;
      event.button.y = y;
    }
    push(event);
  }

  // The colour the window shows at a pixel, as 0xRRGGBB.
  std::uint32_t shownAt(int x, int y) {
    const SDL_Rect pixel{x, y, 1, 1};
    std::uint32_t argb = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(host->window().handle()), &pixel, SDL_PIXELFORMAT_ARGB8888,
                         &argb, sizeof argb);
    return argb & 0xFFFFFF;
  }

  // A filled rectangle in a container, which takes pointer input.
  std::shared_ptr<Container> button(Rect area, std::uint32_t color = 0xCC3333) {
    auto art = Factory::make<Shape>();
    art->graphics().beginFill(color);
    art->graphics().drawRect(0, 0, area.width, area.height);
    art->graphics().endFill();
    auto container = Factory::make<Container>();
    container->addChild(art);
    container->setX(area.x);
    container->setY(area.y);
    host->stage().addChild(container);
    return container;
  }

  VirtualClock clock;
  std::unique_ptr<SdlHost> host;
};

struct ClickCase {
  const char* name;
  SdlSize window;
  // Where the stage point (400, 250) lies in the window.
  int x, y;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
  *out << c.name;
}

class WindowClick : public WindowTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(WindowClick, AClickThroughTheEventQueueArrivesAtTheStagePointUnderIt) {
  const auto& c = GetParam();
  ASSERT_TRUE(open(c.window));
  ASSERT_EQ(host->window().pixelSize(), c.window);
  auto target = button({350, 200, 100, 100});
  std::optional<Point> clickedAt;
  target->addEventListener(PointerEvent::CLICK, Listener::function([&](Event& e) {
                             clickedAt = static_cast<PointerEvent&>(e).stagePoint();
                           }));
  pushMouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
  pushMouse(SDL_MOUSEBUTTONUP, c.x, c.y);
  ASSERT_TRUE(turnUntil([&] { return clickedAt.has_value(); }));
  EXPECT_DOUBLE_EQ(clickedAt->x, 400);
  EXPECT_DOUBLE_EQ(clickedAt->y, 250);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowClick,
                         ::testing::Values(ClickCase{"HalfSize", {512, 384}, 200, 125},
                                           // Half size with bars of 144 points at the sides.
                                           ClickCase{"Letterboxed", {800, 384}, 144 + 200, 125}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, TheWindowShowsTheStageAndThenOnlyWhatChanged) {
  ASSERT_TRUE(open({800, 384}));
  host->stage().setColor(0x3366CC);
  auto box = button({0, 0, 100, 100}, 0xFF0000);
  nextFrame();
  EXPECT_EQ(shownAt(144 + 25, 25), 0xFF0000u);
  EXPECT_EQ(shownAt(144 + 75, 75), 0x3366CCu);
  EXPECT_EQ(shownAt(10, 10), 0x3366CCu) << "the bars show the stage colour";
  EXPECT_EQ(shownAt(790, 370), 0x3366CCu);

  box->setX(600);
  nextFrame();
  EXPECT_EQ(shownAt(144 + 25, 25), 0x3366CCu);
  EXPECT_EQ(shownAt(144 + 300 + 25, 25), 0xFF0000u);
}

TEST_F(WindowTest, TheHandShowsOverObjectsThatAskForIt) {
  ASSERT_TRUE(open({512, 384}));
  button({0, 0, 100, 100})->setHandCursor(true);
  SDL_Cursor* arrow = SDL_GetCursor();
  pushMouse(SDL_MOUSEMOTION, 25, 25);
  host->runOnce();
  EXPECT_NE(SDL_GetCursor(), arrow);
  pushMouse(SDL_MOUSEMOTION, 300, 300);
  host->runOnce();
  EXPECT_EQ(SDL_GetCursor(), arrow);
}

TEST_F(WindowTest, TheSystemsQuitEndsTheRun) {
  ASSERT_TRUE(open({512, 384}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  host->run();  // returns once it has taken the event
  EXPECT_TRUE(host->services().quitRequested());
}

TEST_F(WindowTest, TheProgramsQuitEndsTheRun) {
  ASSERT_TRUE(open({512, 384}));
  host->runtime().timers().setTimeout(
      0, Callback<void()>::function([this] { host->services().quit(); }));
  host->run();  // returns once the timer has asked to quit
  EXPECT_TRUE(host->services().quitRequested());
}

TEST_F(WindowTest, EscapeLeavesFullScreen) {
  ASSERT_TRUE(open({512, 384}));
  host->services().setFullScreen(true);
  ASSERT_TRUE(host->services().isFullScreen());
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.windowID = host->window().id();
  escape.key.keysym.sym = SDLK_ESCAPE;
  push(escape);
  host->runOnce();
  EXPECT_FALSE(host->services().isFullScreen());
}

TEST_F(WindowTest, AWindowedRunRefusesFullScreen) {
  ASSERT_TRUE(open({512, 384}, {.windowed = true}));
  host->services().setFullScreen(true);
  EXPECT_FALSE(host->services().isFullScreen());
}

TEST_F(WindowTest, GoingToTheBackgroundSendsOneDeactivatedNotice) {
  ASSERT_TRUE(open({512, 384}));
  int notices = 0;
  host->services().onDeactivated([&] { ++notices; });
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  push(background);
  push(background);
  host->runOnce();
  EXPECT_EQ(notices, 1);
  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;
  push(foreground);
  push(background);
  host->runOnce();
  EXPECT_EQ(notices, 2);
}

TEST_F(WindowTest, TheCommandLineOverridesTheDeviceAnswers) {
  ASSERT_TRUE(open({512, 384}, {.touchScreen = true, .physicalKeyboard = false}));
  EXPECT_TRUE(host->services().hasTouchScreen());
  EXPECT_FALSE(host->services().hasPhysicalKeyboard());
  EXPECT_NE(host->services().osDescription().find("Linux"), std::string::npos);
  EXPECT_GT(host->services().pixelDensity(), 0);
}

}  // namespace
}  // namespace platform
