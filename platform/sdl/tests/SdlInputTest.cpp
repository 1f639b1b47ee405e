/*
 * Checks how SDL mouse and finger events become inputs in stage coordinates. Each test sets a
 * window size in points and an output size in pixels, builds events by hand and passes them to one
 * SdlInput, which reads the scale and letterbox from the renderer. The expected numbers rest on a
 * stage of 1024 by 768 that keeps its proportions and is centred in the output. Finger numbers
 * carry over from one call to the next within a test, so the order of calls there is part of what
 * is checked.
 */
#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlInput.h"

namespace platform {
namespace {

// The default mouse id 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID marks the event as one
// SDL made from a touch.
SDL_Event mouseButton(std::uint32_t type, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT,
                      std::uint32_t mouse = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = mouse;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event mouseMotion(int x, int y, std::uint32_t mouse = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = mouse;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Unlike the mouse helpers, x and y are fractions of the window, not points. The default device
// only has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event finger(std::uint32_t type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Where an input lands on the stage, whatever its kind.
Point pointOf(const InputQueue::Input& input) {
  // Compiles only while every alternative of the input variant has a member `at`.
  return std::visit([](const auto& e) { return e.at; }, input);
}

class SdlInputTest : public ::testing::Test {
 protected:
  // A window of `points` drawn at `pixels`.
  void windowOf(SdlSize points, SdlSize pixels) {
    // The point size is only stored here, and each test must hand it to translate itself; the
    // pixel size goes to the renderer.
    windowSize = points;
    renderer.setOutputSize(pixels.width, pixels.height);
  }

  // The order of these members matters: the renderer is built on the host's stage, and the input
  // on the renderer.
  HeadlessHost host;
  Renderer renderer{host.stage()};
  SdlInput input{renderer};
  SdlSize windowSize;
};

struct MouseCase {
  const char* name;
  SdlSize points;
  SdlSize pixels;
  int x, y;
  Point stage;
};

TEST_F(SdlInputTest, MousePointsReachTheStageThroughDensityAndLetterbox) {
  // In the wide window the scale is 384 / 768 = 0.5, so x = 244 gives (244 - 144) * 2 = 200, and x
  // = 72 in the bar gives -144: points outside the stage are not clamped. In the tall one the
  // scale is 800 / 1024 = 0.78125; y = 225 points is 450 pixels, less the bar of 300 leaves 150,
  // and 150 / 0.78125 = 192.
  const MouseCase cases[] = {
      {"half size", {512, 384}, {512, 384}, 128, 96, {256, 192}},
      {"half size on a double-density screen", {512, 384}, {1024, 768}, 128, 96, {256, 192}},
      // Stage 512 wide in the middle of 800: bars of 144 at both sides.
      {"wide window", {800, 384}, {800, 384}, 144 + 100, 50, {200, 100}},
      {"left bar", {800, 384}, {800, 384}, 72, 50, {-144, 100}},
      // Stage 600 high in the middle of 1200 pixels: bars of 300 pixels, 150 points.
      {"tall window, double density", {400, 600}, {800, 1200}, 200, 150 + 75, {512, 192}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    windowOf(c.points, c.pixels);
    const auto down = input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), windowSize);
    // An assertion rather than an expectation, since the lines below dereference the result.
    ASSERT_TRUE(down && std::holds_alternative<InputQueue::PointerDown>(*down));
    EXPECT_DOUBLE_EQ(pointOf(*down).x, c.stage.x);
    EXPECT_DOUBLE_EQ(pointOf(*down).y, c.stage.y);
  }
}

TEST_F(SdlInputTest, PressMoveAndReleaseBecomeThePointersOwnInputs) {
  windowOf({1024, 768}, {1024, 768});
  const auto down = input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 2), windowSize);
  const auto move = input.translate(mouseMotion(3, 4), windowSize);
  const auto up = input.translate(mouseButton(SDL_MOUSEBUTTONUP, 5, 6), windowSize);
  ASSERT_TRUE(down && move && up);
  EXPECT_TRUE(std::holds_alternative<InputQueue::PointerDown>(*down));
  EXPECT_TRUE(std::holds_alternative<InputQueue::PointerMove>(*move));
  EXPECT_TRUE(std::holds_alternative<InputQueue::PointerUp>(*up));
  EXPECT_EQ(pointOf(*move), (Point{3, 4}));
  EXPECT_EQ(pointOf(*up), (Point{5, 6}));
}

TEST_F(SdlInputTest, TouchPositionsAreFractionsOfTheWindow) {
  windowOf({400, 192}, {800, 384});  // the stage at half size, 144-pixel bars at the sides
  // Half of 800 pixels is 400; less the bar of 144 that is 256, which doubles to 512.
  const auto begin = input.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), windowSize);
  ASSERT_TRUE(begin && std::holds_alternative<InputQueue::TouchBegin>(*begin));
  EXPECT_EQ(pointOf(*begin), (Point{512, 384}));
  // 0.18 of 800 pixels is 144, the stage's left edge. 0.18f is not exact, so x is compared with a
  // tolerance.
  const auto end = input.translate(finger(SDL_FINGERUP, 1, 0.18f, 0.0f), windowSize);
  ASSERT_TRUE(end && std::holds_alternative<InputQueue::TouchEnd>(*end));
  EXPECT_NEAR(pointOf(*end).x, 0, 1e-3);
  EXPECT_EQ(pointOf(*end).y, 0);
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeNumberWhileTheyAreDown) {
  windowOf({1024, 768}, {1024, 768});
  // Gives the finger number in the translated input. An event that yields no input and an input
  // without an `id` both come back as nullopt.
  auto number = [&](std::uint32_t type, SDL_FingerID id) -> std::optional<int> {
    auto result = input.translate(finger(type, id, 0.5f, 0.5f), windowSize);
    if (!result)
      return std::nullopt;
    return std::visit(
        [](const auto& e) -> std::optional<int> {
          if constexpr (requires { e.id; })
            return e.id;
          return std::nullopt;
        },
        *result);
  };
  // The system's ids may be large (addresses on some systems).
  EXPECT_EQ(number(SDL_FINGERDOWN, 0x7f00aa000010), 0);
  EXPECT_EQ(number(SDL_FINGERDOWN, 0x7f00aa000020), 1);
  EXPECT_EQ(number(SDL_FINGERMOTION, 0x7f00aa000010), 0);
  // The release still reports the finger's number, and only then is it free: the next finger down
  // takes 0 while the other keeps 1.
  EXPECT_EQ(number(SDL_FINGERUP, 0x7f00aa000010), 0);
  EXPECT_EQ(number(SDL_FINGERDOWN, 0x7f00aa000030), 0);
  EXPECT_EQ(number(SDL_FINGERMOTION, 0x7f00aa000020), 1);
  // A finger that went down before the window saw it has no sequence.
  EXPECT_EQ(number(SDL_FINGERMOTION, 99), std::nullopt);
  EXPECT_EQ(number(SDL_FINGERUP, 99), std::nullopt);
}

TEST_F(SdlInputTest, MadeUpAndUnusedEventsGiveNoInput) {
  windowOf({1024, 768}, {1024, 768});
  struct Case {
    const char* name;
    SDL_Event event;
  };
  SDL_Event keyDown{};
  keyDown.type = SDL_KEYDOWN;
  const Case cases[] = {
      {"mouse press made from a touch",
       mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
      {"mouse release made from a touch",
       mouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
      {"mouse move made from a touch", mouseMotion(1, 1, SDL_TOUCH_MOUSEID)},
      {"touch made from the mouse", finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
      {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)},
      {"key", keyDown},
  };
  // The key event is zeroed apart from its type; the others differ from accepted events only in
  // their source id or button.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(input.translate(c.event, windowSize));
  }
}

}  // namespace
}  // namespace platform
