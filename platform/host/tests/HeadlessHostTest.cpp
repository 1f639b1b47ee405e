/*
 * Tests the event loop through a headless host: the order within a turn, the times of timers and
 * frames, error handling and the system services. Time is virtual, so the expected times are exact
 * and do not depend on the machine's speed. Work registered by a test runs once settle() or
 * advanceBy() turns the loop.
 */
#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

TEST(HeadlessHost, OneTurnRunsInputThenTimersThenFrameNoticesThenTweens) {
  HeadlessHost host;
  std::vector<std::string> order;
  auto target = Factory::make<Container>();
  // The container draws nothing itself; the shape gives the press at 1,1 something to hit.
  auto art = Factory::make<Shape>();
  art->graphics().beginFill(0);
  art->graphics().drawRect(0, 0, 10, 10);
  target->addChild(art);
  host.stage().addChild(target);
  target->addEventListener(PointerEvent::PRESS,
                           Listener::function([&](Event&) { order.push_back("input"); }));
  host.runtime().timers().setTimeout(0,
                                     Callback<void()>::function([&] { order.push_back("timer"); }));
  host.stage().addEventListener(Event::FRAME,
                                Listener::function([&](Event&) { order.push_back("frame"); }));
  // With no duration the tween completes at its first update, in the same frame as the notice
  // before it.
  host.runtime().tweens().to(
      target, 0, {{"x", 5}},
      {.onComplete = Callback<void()>::function([&] { order.push_back("tween"); })});
  // Replaces the hook the host set for its own drawing, so this host's frames draw nothing.
  host.loop().setRenderHook([&] { order.push_back("render"); });
  host.pointerDown({1, 1});
  host.settle();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "frame", "tween", "render"}));
}

TEST(HeadlessHost, TimersFireAtTheirOwnMillisecondsBetweenFrames) {
  HeadlessHost host;
  std::vector<double> ticks;
  host.runtime().timers().setInterval(
      32, Callback<void()>::function([&] { ticks.push_back(host.nowMs()); }));
  host.advanceBy(128);
  // The tick at 128 counts because advanceBy settles once more on reaching its target time.
  EXPECT_EQ(ticks, (std::vector<double>{32, 64, 96, 128}));
}

TEST(HeadlessHost, FramesComeAtTheStageFrameRate) {
  HeadlessHost host;
  int frames = 0;
  host.stage().addEventListener(Event::FRAME, Listener::function([&](Event&) { ++frames; }));
  host.advanceBy(1000);
  EXPECT_EQ(frames, 25);  // at 0 ms and 24 more within the second
  host.stage().setFrameRate(12);
  host.advanceBy(1000);
  // The second stretch has no extra frame at its start, so the new rate adds just 12 to the 25.
  EXPECT_EQ(frames, 37);
}

TEST(HeadlessHost, AZeroDelayRunsOnALaterTurnAtTheSameTime) {
  HeadlessHost host;
  bool ran = false;
  host.runtime().timers().setTimeout(0, Callback<void()>::function([&] { ran = true; }));
  // Setting a timer does not call it, even with no delay; a turn of the loop has to.
  EXPECT_FALSE(ran);
  host.settle();
  EXPECT_TRUE(ran);
  EXPECT_EQ(host.nowMs(), 0);
}

TEST(HeadlessHost, AnExceptionInACallbackReachesTheHandlerAndTheRunGoesOn) {
  HeadlessHost host;
  std::vector<std::string> errors;
  host.stage().setUncaughtErrorHandler([&](std::exception_ptr e) {
    errors.push_back(describeException(e));
    return true;
  });
  int frames = 0;
  host.stage().addEventListener(Event::FRAME, Listener::function([&](Event&) {
                                  if (++frames == 1)
                                    throw std::runtime_error("first frame fails");
                                }));
  host.runtime().timers().setTimeout(
      10, Callback<void()>::function([] { throw std::runtime_error("timer fails"); }));
  host.advanceBy(100);
  // The frame at 0 ms fails before the timer at 10 ms, and neither failure stops the later frames
  // counted below.
  EXPECT_EQ(errors, (std::vector<std::string>{"first frame fails", "timer fails"}));
  EXPECT_GT(frames, 2);
}

TEST(HeadlessHost, ApplicationServicesAnswerWhatTheTestSets) {
  HeadlessHost host;
  host.services().os = "iOS 17";
  host.services().touchScreen = true;
  bool deactivated = false;
  host.runtime().services().onDeactivated([&] { deactivated = true; });
  // The runtime holds a pointer to the host's own services object, so fields set through the host
  // are seen at once, and quit() below comes back as a flag.
  EXPECT_EQ(host.runtime().services().osDescription(), "iOS 17");
  EXPECT_TRUE(host.runtime().services().hasTouchScreen());
  host.services().deactivate();
  EXPECT_TRUE(deactivated);
  host.runtime().services().quit();
  EXPECT_TRUE(host.services().quitRequested());
}

}  // namespace
}  // namespace platform
