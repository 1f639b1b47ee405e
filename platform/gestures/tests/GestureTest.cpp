/*
 * Tests zoom and pan recognisers side by side on one object, with touches sent through a headless
 * host's input queue. The fixture writes each notice of either recogniser as a line of text with
 * the values read at that moment, so a test compares whole sequences. Zoom is created before pan,
 * and where one move starts both, the tests expect the zoom notice first.
 */
#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/gestures/GestureEvent.h"
#include "platform/gestures/PanGesture.h"
#include "platform/gestures/ZoomGesture.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content = testing::boxed(1024, 768, "content");
    host.stage().addChild(content);
    zoom = std::make_unique<ZoomGesture>(content);
    pan = std::make_unique<PanGesture>(content);
    record(*zoom, "zoom", [this] {
      return describe(zoom->scaleX()) + " at " + describe(zoom->location().x) + "," +
             describe(zoom->location().y);
    });
    record(*pan, "pan",
           [this] { return describe(pan->offsetX()) + "," + describe(pan->offsetY()); });
  }
  void record(TouchGesture& gesture, std::string name, std::function<std::string()> values) {
    for (const char* type :
         {GestureEvent::GESTURE_BEGIN, GestureEvent::GESTURE_CHANGE, GestureEvent::GESTURE_END}) {
      // The name and the value reader are captured by copy, because the listener outlives this
      // call. The reader runs inside the notice, while the recogniser still holds the values of
      // that step.
      gesture.addEventListener(type, Listener::function([=, this](Event& e) {
                                 notices.push_back(name + " " + e.type() + " " + values());
                               }));
    }
  }
  static std::string describe(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  // Settling after each input delivers it before the next one is queued, so a test can check the
  // notices between two touches.
  void down(int id, Point at) { host.touchBegin(id, at), host.settle(); }
  void move(int id, Point at) { host.touchMove(id, at), host.settle(); }
  void up(int id, Point at) { host.touchEnd(id, at), host.settle(); }

  HeadlessHost host;
  std::shared_ptr<Container> content;
  std::unique_ptr<ZoomGesture> zoom;
  std::unique_ptr<PanGesture> pan;
  std::vector<std::string> notices;
};

// The spread starts at 200. At 210 the change is exactly 10, which is not more than the threshold;
// at 215 the step is 215 / 200 = 1.075. The centre strays at most 2.5 points from x = 500, so no
// pan notice mixes in.
TEST_F(GestureTest, APinchBeginsOnlyOnceTheSpreadHasChangedByMoreThanTenPoints) {
  down(1, {400, 300});
  down(2, {600, 300});
  move(2, {605, 300});
  move(1, {395, 300});  // spread 210: no zoom yet, and the centre has hardly moved
  EXPECT_TRUE(notices.empty());
  move(2, {610, 300});  // spread 215: the step covers the whole change
  move(1, {390, 300});  // 220 / 215
  up(2, {610, 300});
  EXPECT_EQ(notices, (std::vector<std::string>{"zoom gestureBegin 1.075 at 502.5,300",
                                               "zoom gestureChange 1.02326 at 500,300",
                                               "zoom gestureEnd 1 at 500,300"}));
}

// The centre starts at 450,300 and reaches 455,302.5, about 5.6 points away, so the pan begins
// with 5,2.5; the next centre, 459,305, adds 4,2.5. The spread goes from 100 to about 106 at most,
// within the zoom's threshold of 10.
TEST_F(GestureTest, ASteadyTwoFingerDragPansWithoutZooming) {
  down(1, {400, 300});
  down(2, {500, 300});
  move(1, {402, 301});  // the centre moved by about 1: not yet a pan
  move(2, {508, 304});
  move(1, {410, 306});
  up(1, {410, 306});
  EXPECT_EQ(notices, (std::vector<std::string>{"pan gestureBegin 5,2.5", "pan gestureChange 4,2.5",
                                               "pan gestureEnd 0,0"}));
}

TEST_F(GestureTest, OneFingerStaysThePointerAndMakesNoGesture) {
  int presses = 0;
  content->addEventListener(PointerEvent::PRESS, Listener::function([&](Event&) { ++presses; }));
  down(1, {100, 100});
  move(1, {300, 300});
  // The second finger completes a pair, but neither finger moves after that, so nothing is
  // recognised and lifting them sends no end notice.
  down(2, {600, 300});
  up(1, {300, 300});
  up(2, {600, 300});
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(notices.empty());
}

TEST_F(GestureTest, OnlyTheFirstTwoFingersOnTheTargetAreFollowed) {
  content->setScaleX(0.5);  // the content now covers x from 0 to 512
  down(1, {700, 300});      // beside the content
  down(2, {100, 300});
  down(3, {300, 300});
  down(4, {200, 300});  // a third finger on the content
  move(4, {500, 300});
  move(1, {900, 300});
  EXPECT_TRUE(notices.empty());
  // Fingers 2 and 3 are the followed pair: their spread grows from 200 to 240, a step of 1.2,
  // about the centre x = 220. The centre also moved 20 points, so a pan begins on the same move;
  // hence only the first notice is compared.
  move(3, {340, 300});
  EXPECT_EQ(notices.front(), "zoom gestureBegin 1.2 at 220,300");
}

TEST_F(GestureTest, APinchBeginningOnABarDrawnAboveTheContentIsTheBarsAndClicksNothing) {
  // A button bar across the bottom of the stage, drawn above the content.
  auto bar = testing::boxed<Clip>(1024, 100, "bar");
  bar->setY(668);
  host.stage().addChild(bar);
  int clicks = 0;
  bar->addEventListener(PointerEvent::CLICK, Listener::function([&](Event&) { ++clicks; }));
  struct Case {
    double y;
    bool zooms;
  };
  // The bar covers y from 668 to 768, so 700 lies on it and 300 on the bare content. The spread
  // grows by 60 in both cases; only where the fingers begin makes the difference.
  for (const auto& c : {Case{700, false}, Case{300, true}}) {
    SCOPED_TRACE(c.y);
    notices.clear();
    down(1, {400, c.y});
    down(2, {500, c.y});
    move(2, {560, c.y});
    up(2, {560, c.y});
    // Finger 1 lifts where it came down, yet a touch with two fingers must not count as a click on
    // the bar.
    up(1, {400, c.y});
    EXPECT_EQ(!notices.empty() && notices.front().starts_with("zoom gestureBegin"), c.zooms);
    if (!c.zooms) {
      // The message is evaluated only if the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(notices.empty()) << notices.front();
    }
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(GestureTest, ResetDropsTheFingersDownAndNewOnesStartAfresh) {
  down(1, {400, 300});
  down(2, {600, 300});
  move(2, {700, 300});
  ASSERT_FALSE(notices.empty());
  notices.clear();
  zoom->reset();
  pan->reset();
  // Finger 2 is still down but no longer followed, so its move and both lifts find no touch to act
  // on.
  move(2, {800, 300});
  up(2, {800, 300});
  up(1, {400, 300});
  EXPECT_TRUE(notices.empty()) << "no end notice after a reset";
  EXPECT_FALSE(zoom->isRecognized());

  down(3, {100, 100});
  down(4, {200, 100});
  // The centre moves 4 points, enough for a pan, while the spread changes by 8, too little for a
  // zoom. A start left over from the earlier fingers would give other numbers.
  move(4, {208, 100});
  EXPECT_EQ(notices, std::vector<std::string>{"pan gestureBegin 4,0"});
}

TEST_F(GestureTest, ADisposedOrVanishedRecogniserHearsNothing) {
  zoom->dispose();
  // This is the smart pointer's reset, which destroys the recogniser, unlike pan->reset() above;
  // the zoom stays alive but disposed. The two ways of going silent are thus tested together.
  pan.reset();
  down(1, {400, 300});
  down(2, {600, 300});
  move(2, {700, 300});
  EXPECT_TRUE(notices.empty());
}

TEST_F(GestureTest, StepsAppliedAboutTheCentreZoomTheContentUnderTheFingers) {
  // What the zoom of a content movie does with each notice.
  auto applyStep = Listener::function([&](Event&) {
    const Point at = content->parent()->globalToLocal(zoom->location());
    // Read from right to left: the content's own matrix, then the centre moved to the origin, the
    // scaling, and the move back. The centre must be in the parent's coordinates, because that is
    // where the content's matrix leads.
    content->setMatrix(Matrix::translation(at.x, at.y) *
                       Matrix::scaling(zoom->scaleX(), zoom->scaleY()) *
                       Matrix::translation(-at.x, -at.y) * content->matrix());
  });
  zoom->addEventListener(GestureEvent::GESTURE_BEGIN, applyStep);
  zoom->addEventListener(GestureEvent::GESTURE_CHANGE, applyStep);
  // Fingers one above the other: their centre stays on x = 500 throughout.
  down(1, {500, 200});
  down(2, {500, 400});
  move(2, {500, 420});
  move(2, {500, 480});
  up(2, {500, 480});
  // The steps multiply: 220 / 200 = 1.1, then 280 / 220, together 280 / 200 = 1.4.
  EXPECT_NEAR(content->scaleX(), 1.4, 1e-12) << "the spread grew from 200 to 280";
  EXPECT_NEAR(content->scaleY(), 1.4, 1e-12);
  EXPECT_NEAR(content->localToGlobal({500, 0}).x, 500, 1e-9);
}

TEST_F(GestureTest, AnErrorInAHandlerReachesTheUncaughtErrorHandlerAndTouchesGoOn) {
  int reported = 0;
  host.runtime().setUncaughtErrorHandler([&](std::exception_ptr) { return ++reported, true; });
  pan->addEventListener(GestureEvent::GESTURE_BEGIN,
                        Listener::function([](Event&) { throw std::runtime_error("boom"); }));
  down(1, {400, 300});
  down(2, {600, 300});
  move(2, {700, 300});
  // The failed begin notice leaves the pan recognised, because that is set before the notice is
  // sent. This move is therefore a change: the centre goes from 550 to 555.
  move(2, {710, 300});
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(notices.back(), "pan gestureChange 5,0");
}

}  // namespace
}  // namespace platform
