/*
 * Drives a headless host with pointer and touch input and checks which display objects are hit and
 * which events they hear. Tests place named containers on the host's stage, register the shared
 * log as a listener, feed in input and let the host settle before comparing the log. Entries have
 * the form "name:type", so one comparison covers receiver, event and order. The stage is never
 * named and so appears with nothing before the colon.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

using testing::box;
using testing::boxed;
using testing::EventLog;

// GoogleTest builds a new fixture for each test, so the stage and the log start out empty every
// time.
class PointerInputTest : public ::testing::Test {
 protected:
  // A button-like container of 100 x 100 at (x, 0).
  std::shared_ptr<Container> button(const std::string& name, double x) {
    auto b = boxed(100, 100, name);
    b->setX(x);
    host.stage().addChild(b);
    return b;
  }
  // Presses and releases at separate points, so a caller can express a plain click as well as a
  // drag off the object. It settles the host, so the log can be read straight afterwards.
  void tap(Point down, Point up) {
    host.pointerDown(down);
    host.pointerUp(up);
    host.settle();
  }
  // The result is dereferenced at once, which relies on targetAt() answering with the stage where
  // no other object is hit.
  std::string targetName(Point p) { return host.stage().pointer().targetAt(p)->name(); }

  HeadlessHost host;
  EventLog log;
};

TEST_F(PointerInputTest, ReleaseOutsideGoesToThePressedObjectAndReleaseOverToTheOneBeneath) {
  auto a = button("a", 0);
  auto b = button("b", 200);
  for (auto* o : {a.get(), b.get()}) {
    log.listen(*o, PointerEvent::RELEASE);
    log.listen(*o, PointerEvent::RELEASE_OUTSIDE);
    log.listen(*o, PointerEvent::CLICK);
  }
  // The press lands on a, which covers x 0 to 100, and the release on b, which covers 200 to 300.
  // Neither object saw both, so the log must hold no click, and the release over b is reported
  // before the one to a.
  tap({50, 50}, {250, 50});
  EXPECT_EQ(log.entries, (std::vector<std::string>{"b:pointerRelease", "a:pointerReleaseOutside"}));
}

TEST_F(PointerInputTest, AClickNeedsPressAndReleaseOnOneTargetAndBubbles) {
  auto panel = boxed(300, 300, "panel");
  host.stage().addChild(panel);
  auto left = boxed(100, 100, "left");
  auto right = boxed(100, 100, "right");
  right->setX(150);
  panel->addChild(left);
  panel->addChild(right);
  log.listen(*panel, PointerEvent::CLICK);
  log.listen(host.stage(), PointerEvent::CLICK);

  // The left child covers x 0 to 100 and the right one 150 to 250. Both points lie within the
  // panel, but sharing an ancestor is not enough to make a click.
  tap({10, 10}, {160, 10});  // press on one child, release on another
  EXPECT_TRUE(log.entries.empty());
  tap({10, 10}, {20, 20});
  // The click's target is left, which has no listener. The entries therefore show the event rising
  // from it to the panel and then to the stage.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"panel:click", ":click"}));
}

TEST_F(PointerInputTest, ThePlatformsOwnEventsDoNotBubble) {
  auto parent = boxed(10, 10, "parent");
  host.stage().addChild(parent);
  auto child = boxed(10, 10, "child");
  // The parent is already on the stage when it starts listening, so its own notices are not in the
  // log. Anything recorded later could only have come up from the child.
  log.listen(*parent, Event::ADDED_TO_STAGE);
  log.listen(*parent, Event::ADDED);
  parent->addChild(child);
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(PointerInputTest, HitTestsFollowOpacityVisibilityScaleAndMasks) {
  auto below = button("below", 0);
  auto top = button("top", 0);
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* expected;
  };
  std::vector<Case> cases = {
      {"opacity 0 still hits", [&] { top->setAlpha(0); }, "top"},
      {"hidden does not", [&] { top->setVisible(false); }, "below"},
      {"scale 0 does not", [&] { top->setScaleX(0); }, "below"},
      {"outside its mask does not", [&] { top->setMask(host.stage().addChild(box(0, 0, 10, 10))); },
       "below"},
  };
  for (const auto& c : cases) {
    // Every case starts from the same visible, unscaled and unmasked state, so one change cannot
    // affect the next. The state is not reset after the last case, and the checks below the loop
    // depend on its mask still being in place.
    top->setAlpha(1), top->setVisible(true), top->setScaleX(1), top->setMask(nullptr);
    c.change();
    EXPECT_EQ(targetName({50, 50}), c.expected) << c.what;
  }
  // Inside the mask the masked object hits again, and the mask itself never does.
  EXPECT_EQ(targetName({5, 5}), "top");
  EXPECT_EQ(targetName({500, 500}), "");  // nothing there: the stage
}

TEST_F(PointerInputTest, HitsFollowTheDrawnGeometryNotTheBoundingBox) {
  auto ring = Factory::make<Container>();
  ring->setName("ring");
  auto shape = Factory::make<Shape>();
  shape->graphics().lineStyle(10, 0x000000);
  shape->graphics().moveTo(0, 0);
  shape->graphics().lineTo(100, 100);
  ring->addChild(shape);
  host.stage().addChild(ring);
  // The line runs along the diagonal with 5 to each side of it. The point (50, 52) is about 1.4
  // away and hits, while (90, 10) is about 57 away and falls through to the stage.
  EXPECT_EQ(targetName({50, 52}), "ring");  // within the stroke's width
  EXPECT_EQ(targetName({90, 10}), "");      // inside the box, off the line
}

TEST_F(PointerInputTest, InputSwitchesRedirectOrLetThePointerThrough) {
  auto below = button("below", 0);
  auto group = button("group", 0);
  auto inner = boxed(50, 50, "inner");
  group->addChild(inner);
  EXPECT_EQ(targetName({10, 10}), "inner");
  // With its children switched off, the group takes the hits that would have gone to inner.
  // Switching off its own input as well removes the whole group from hit testing, so the object
  // beneath it is found.
  group->setChildrenInputEnabled(false);
  EXPECT_EQ(targetName({10, 10}), "group");
  group->setInputEnabled(false);
  EXPECT_EQ(targetName({10, 10}), "below");
}

TEST_F(PointerInputTest, LeavingMeansLeavingTheWholeSubtree) {
  auto segment = boxed(100, 100, "segment");
  auto marker = boxed(20, 20, "marker");
  marker->setX(80);
  segment->addChild(marker);
  host.stage().addChild(segment);
  log.listen(*segment, PointerEvent::LEAVE);
  std::vector<Point> moves;
  // The moves are made over marker, so they reach this listener on segment by bubbling. The event
  // is cast to PointerEvent to get at its position, and the point is stored for counting.
  segment->addEventListener(PointerEvent::MOVE, Listener::function([&](Event& e) {
                              moves.push_back(static_cast<PointerEvent&>(e).stagePoint());
                            }));
  host.pointerDown({10, 10});
  host.pointerMove({85, 5});  // onto the child marker: still inside
  host.pointerMove({86, 6});
  host.settle();
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(moves.size(), 2u);  // every move arrives, none merged
  // This point is outside both segment and marker, so the pointer now leaves the subtree, and a
  // single notice is expected.
  host.pointerMove({150, 150});
  host.settle();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"segment:pointerLeave"}));
}

TEST_F(PointerInputTest, PointerPositionIsReadableInAnyObjectsCoordinates) {
  auto zoomed = boxed(100, 100, "zoomed");
  zoomed->setScaleX(2);
  zoomed->setScaleY(2);
  zoomed->setX(100);
  host.stage().addChild(zoomed);
  host.pointerMove({300, 40});
  host.settle();
  // Undoing the offset and then the scale gives ((300 - 100) / 2, 40 / 2) = (100, 20).
  EXPECT_EQ(zoomed->pointerPosition(), (Point{100, 20}));
}

TEST_F(PointerInputTest, HandCursorShowsOverObjectsThatAskForIt) {
  auto b = button("b", 0);
  b->setHandCursor(true);
  host.pointerMove({10, 10});
  host.settle();
  EXPECT_EQ(host.stage().pointer().cursor(), Cursor::Hand);
  // Moving off the object has to bring the arrow back, so the cursor follows the current target
  // and does not stick.
  host.pointerMove({500, 500});
  host.settle();
  EXPECT_EQ(host.stage().pointer().cursor(), Cursor::Arrow);
}

TEST_F(PointerInputTest, TheFirstTouchIsThePointerAndOtherFingersAreNot) {
  auto b = button("b", 0);
  log.listen(*b, PointerEvent::PRESS);
  log.listen(*b, PointerEvent::RELEASE_OUTSIDE);
  log.listen(*b, PointerEvent::CLICK);
  int observed = 0;
  // An observer is told about every finger, not just the one acting as the pointer. Two begins and
  // two ends make the four calls expected below.
  host.stage().pointer().addTouchObserver(PointerInput::TouchObserver::function(
      [&](PointerInput::TouchPhase, int, Point) { ++observed; }));
  host.touchBegin(1, {10, 10});
  host.touchBegin(2, {20, 20});
  host.touchEnd(2, {20, 20});
  host.touchEnd(1, {10, 10});
  host.settle();
  // The second finger makes a gesture of it: the press is called off, nothing clicks.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"b:pointerPress", "b:pointerReleaseOutside"}));
  EXPECT_EQ(observed, 4);
}

TEST_F(PointerInputTest, TouchObserversCanBeRemovedAndThoseOfDestroyedObjectsAreDropped) {
  // Deriving from Lifetime is what ties a bound observer to its object, so that the call can be
  // dropped once the object is gone.
  struct Watcher : Lifetime {
    int touches = 0;
    void touched(PointerInput::TouchPhase, int, Point) { ++touches; }
  };
  auto kept = std::make_unique<Watcher>();
  auto gone = std::make_unique<Watcher>();
  auto removed = std::make_unique<Watcher>();
  auto& pointer = host.stage().pointer();
  for (auto* watcher : {kept.get(), gone.get(), removed.get()}) {
    pointer.addTouchObserver(PointerInput::TouchObserver::bind(watcher, &Watcher::touched));
  }
  // The observer passed here is a new one, so removal must match it by object and method and not
  // by identity.
  pointer.removeTouchObserver(PointerInput::TouchObserver::bind(removed.get(), &Watcher::touched));
  gone.reset();  // the sanitizer build proves nothing freed is reached
  host.touchBegin(1, {10, 10});
  host.touchEnd(1, {10, 10});
  host.settle();
  // The remaining watcher hears the begin and the end of the touch, which makes two.
  EXPECT_EQ(kept->touches, 2);
  EXPECT_EQ(removed->touches, 0);
}

TEST_F(PointerInputTest, AnErrorInAHandlerReachesTheHandlerHookAndInputGoesOn) {
  auto b = button("b", 0);
  int errors = 0;
  // Returning true reports the error as handled. The counter shows that the hook ran exactly once
  // for the one failing press.
  host.stage().setUncaughtErrorHandler([&](std::exception_ptr) {
    ++errors;
    return true;
  });
  b->addEventListener(PointerEvent::PRESS,
                      Listener::function([](Event&) { throw std::runtime_error("handler"); }));
  log.listen(*b, PointerEvent::CLICK);
  tap({10, 10}, {10, 10});
  EXPECT_EQ(errors, 1);
  // The press handler threw, yet the press still has to count as the first half of the click, or
  // the release would not complete one.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"b:click"}));
}

}  // namespace
}  // namespace platform
