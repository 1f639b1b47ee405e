/*
 * Drives a BoundIndicator through show, hide, reset and destroy on a headless host and checks its
 * scale at chosen moments. The fixture gives the marker a drawing and a placeholder's bounds, and
 * scaleAt() then moves the host's clock and reads the scale, so a test is a list of times that
 * must not run backwards.
 */
#include "course/containers/activities/interactivetrace/BoundIndicator.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "platform/runtime/Runtime.h"
#include "vellin/tests/EngineTestSheet.h"

namespace tiravo {
namespace {

// A marker drawn 40 wide, fitted to a placeholder 60 wide (full size: scale 1.5), on the stage.
class BoundIndicatorTest : public ::testing::Test {
 protected:
  static constexpr double kFull = 1.5;

  BoundIndicatorTest() {
    vellin::testing::EngineTestSheet::install();
    marker->addChild(platform::testing::box(-20, -20, 40, 40));
    marker->setBounds({100, 100, 60, 60});
    host.stage().addChild(marker);
  }

  // The marker's scale at `ms` on the clock, with every tween brought exactly to that moment.
  double scaleAt(double ms) {
    // The clock takes a step, not a moment, so the target time is turned into the difference from
    // now.
    host.advanceBy(ms - host.nowMs());
    host.runtime().tweens().update();
    EXPECT_DOUBLE_EQ(marker->scaleX(), marker->scaleY());
    return marker->scaleX();
  }

  platform::HeadlessHost host;
  std::shared_ptr<BoundIndicator> marker = platform::Factory::make<BoundIndicator>();
};

TEST_F(BoundIndicatorTest, AMadeMarkerIsVanishedUntilItsPlaceholderSizesIt) {
  EXPECT_EQ(platform::Factory::make<BoundIndicator>()->scaleX(), 0);
  EXPECT_EQ(platform::Factory::make<BoundIndicator>()->scaleY(), 0);
}

TEST_F(BoundIndicatorTest, ShownItBouncesToFullSizeThenPulsesEveryFourSeconds) {
  marker->reset();
  marker->show();
  const struct {
    double ms;
    double scale;
  } timeline[] = {
      {600, kFull},  {3999, kFull},       {4300, 0.6 * kFull}, {4900, kFull},
      {7999, kFull}, {8300, 0.6 * kFull}, {8900, kFull},
  };
  for (const auto& point : timeline) {
    SCOPED_TRACE(point.ms);
    EXPECT_NEAR(scaleAt(point.ms), point.scale, 1e-9);
  }
  // The third shrink starts at 12000, so 150 ms later the marker is between full size and 0.6 of
  // it.
  const double growing = scaleAt(12150);
  EXPECT_GT(growing, 0.6 * kFull);
  EXPECT_LT(growing, kFull) << "shrinking again at 12 s";
}

TEST_F(BoundIndicatorTest, HideAndResetLeaveItVanishedWithNoFurtherPulse) {
  // Hidden while it shrinks: the replaced shrink never bounces back.
  marker->show();
  scaleAt(4150);
  marker->hide();
  // Hiding starts at 4150 and ends at 4450, so 4300 falls halfway.
  EXPECT_GT(scaleAt(4300), 0) << "hiding takes 0.3 s";
  EXPECT_EQ(scaleAt(4450), 0);
  EXPECT_EQ(scaleAt(20000), 0);

  marker->show();
  scaleAt(20300);
  marker->reset();
  EXPECT_EQ(marker->scaleX(), 0) << "at once";
  EXPECT_EQ(scaleAt(30000), 0);
  // No timer may be left waiting, even one whose pulse would not show.
  EXPECT_FALSE(host.runtime().timers().nextDueMs());
}

TEST_F(BoundIndicatorTest, DestroyStopsThePulseAndTheTweensWhereTheyStand) {
  marker->show();
  const double midway = scaleAt(300);
  marker->destroy();
  // 10 s lies past the pulses due at 4 s and 8 s.
  EXPECT_EQ(scaleAt(10000), midway);
  EXPECT_FALSE(host.runtime().timers().nextDueMs());
}

}  // namespace
}  // namespace tiravo
