/*
 * Fires bursts on a headless host, whose clock moves only when a test advances it, and checks
 * where the particles fly, how a dot is painted and when a particle leaves both the live list and
 * the display. An emitter subclass opens the live list and destroyParticle to the tests. Where
 * exact values or times matter the runtime's random generator is seeded first, so a run repeats
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "platform/runtime/Random.h"
#include "toolkit/display/particles/BlastEmitter.h"
#include "toolkit/display/particles/FireflyParticle.h"

namespace toolkit {
namespace {

using platform::Factory;

// An emitter whose particles can be destroyed from outside, as a subclass may.
class OpenEmitter : public platform::Classed<OpenEmitter, BlastEmitter> {
 public:
  using Classed::Classed;
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.OpenEmitter", &BlastEmitter::staticClassInfo());
    return info;
  }
  using BlastEmitter::destroyParticle;
  const std::vector<std::shared_ptr<Particle>>& live() const { return particles; }
};

class ParticleTest : public ::testing::Test {
 protected:
  // A colour of 0 asks for a random one. The emitter stands at (500, 400), while the particles'
  // own positions are relative to it.
  std::shared_ptr<OpenEmitter> emitterOnStage(double radius, int count, std::uint32_t color = 0) {
    auto emitter = Factory::make<OpenEmitter>(radius, count, color);
    emitter->setX(500);
    emitter->setY(400);
    host.stage().addChild(emitter);
    return emitter;
  }
  // The top byte holds the alpha: 0x80 there gives 128 / 255, about 0.5.
  static double alphaOf(std::uint32_t argb) { return (argb >> 24) / 255.0; }

  platform::HeadlessHost host;
};

TEST_F(ParticleTest, EachParticleDrawsItsTargetThenItsColourThenItsFlightTime) {
  host.runtime().random().seed(42);
  // Seeded like the runtime's generator, this one foretells its draws as long as both are asked in
  // the same order and equally often.
  platform::Random expected(42);
  for (std::uint32_t color : {0x00FF00u, 0u}) {
    SCOPED_TRACE(color);
    auto emitter = emitterOnStage(12.7, 3, color);
    // Taken before the blast, so that the elapsed time below covers the whole flight so far.
    const double start = host.nowMs();
    emitter->blast();
    struct Draws {
      double x, y, flight;
      std::uint32_t color;
    };
    std::vector<Draws> draws;
    for (int i = 0; i < 3; ++i) {
      Draws d{};
      // The draw places the dot's left edge from -72 up to 48, which puts its centre within 60 of
      // the origin.
      d.x = expected.next() * 120 - 72;  // r = 12: the radius's whole part
      d.y = expected.next() * 120 - 72;
      // A given colour costs no draw. Drawing one here regardless would shift every later expected
      // value by one.
      d.color = color ? color : static_cast<std::uint32_t>(expected.next() * 0xFFFFFF);
      d.flight = expected.next();
      draws.push_back(d);
    }
    for (const auto& particle : emitter->live())
      EXPECT_EQ(particle->x(), -12) << "the dot's centre starts on the origin";
    // One frame is enough to compare positions: the flight has begun and no particle has left the
    // live list yet.
    host.advanceFrames(1);
    const double elapsed = (host.nowMs() - start) / 1000;
    ASSERT_EQ(emitter->live().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const auto& particle = *emitter->live()[static_cast<std::size_t>(i)];
      const auto& d = draws[static_cast<std::size_t>(i)];
      // The flight time is in seconds. With 0.5 drawn and 0.04 elapsed t is 0.08; a flight shorter
      // than the frame is held at 1, its end.
      const double t = std::min(1.0, elapsed / d.flight);
      // An exponential ease-out: at t = 0.1 half of the way is done. The curve itself stops just
      // short of 1, so the end is set apart.
      const double eased = t >= 1 ? 1 : 1 - std::exp2(-10 * t);
      EXPECT_NEAR(particle.x(), -12 + (d.x + 12) * eased, 1e-9);
      EXPECT_NEAR(particle.y(), -12 + (d.y + 12) * eased, 1e-9);
      EXPECT_EQ(dynamic_cast<const FireflyParticle&>(particle).color(), d.color);
    }
    // Clears this burst, tweens included, before the next colour starts a burst of its own.
    emitter->reset();
  }
}

TEST_F(ParticleTest, ADotIsOpaqueToItsBlurRatioAndFadesToNothingAtItsRadius) {
  auto soft = Factory::make<FireflyParticle>(10, 0xFF8000, 0);
  ASSERT_EQ(soft->pixels()->width(), 20);
  ASSERT_EQ(soft->pixels()->height(), 20);
  // Four pixels meet at the middle of a 20 by 20 picture. This one's centre lies about 0.7 from
  // it, hence a bound below full alpha.
  const auto centre = soft->pixels()->getPixel32(10, 10);
  EXPECT_GT(alphaOf(centre), 0.85);
  EXPECT_EQ(centre & 0xFFFFFF, 0xFF8000u) << "one colour throughout";
  EXPECT_NEAR(alphaOf(soft->pixels()->getPixel32(15, 10)), 0.5, 0.1) << "half way out";
  EXPECT_LT(alphaOf(soft->pixels()->getPixel32(19, 10)), 0.15);
  EXPECT_EQ(soft->pixels()->getPixel32(0, 0), 0u) << "outside the circle";

  auto hard = Factory::make<FireflyParticle>(10, 0x0000FF, 255);
  EXPECT_EQ(hard->pixels()->getPixel32(10, 10), 0xFF0000FFu);
  EXPECT_EQ(hard->pixels()->getPixel32(17, 10), 0xFF0000FFu) << "opaque to the edge";
  // This pixel's centre is 8.5 from the middle on both axes, about 12 in all, and so beyond the
  // radius of 10.
  EXPECT_EQ(hard->pixels()->getPixel32(1, 1), 0u);

  auto cut = Factory::make<FireflyParticle>(12.7, 0xFFFFFF, 0);
  EXPECT_EQ(cut->pixels()->width(), 25) << "2r = 25.4, in whole pixels";
}

TEST_F(ParticleTest, ARandomColourIsDrawnForEachParticle) {
  auto emitter = emitterOnStage(5, 20);
  emitter->blast();
  std::set<std::uint32_t> colours;
  for (const auto& particle : emitter->live())
    colours.insert(dynamic_cast<const FireflyParticle&>(*particle).color());
  // Leaves room for a few chance repeats among the 20 draws, since the generator is not seeded
  // here.
  EXPECT_GT(colours.size(), 15u);
}

TEST_F(ParticleTest, NothingOfABurstRemainsAfterOnePointThreeSeconds) {
  host.runtime().random().seed(3);
  auto emitter = emitterOnStage(6, 50);
  emitter->blast();
  EXPECT_EQ(emitter->numChildren(), 50);
  // The longest flight and fade end by 1.3 s; their completions land on the next frame.
  host.advanceBy(1300 + 1000.0 / 24);
  EXPECT_TRUE(emitter->live().empty());
  EXPECT_EQ(emitter->numChildren(), 0);
  EXPECT_EQ(emitter->parent(), &host.stage());
  EXPECT_EQ(emitter->x(), 500);
}

TEST_F(ParticleTest, ANewBurstEndsTheOneStillFlying) {
  auto emitter = emitterOnStage(6, 30);
  emitter->blast();
  host.advanceBy(100);
  // A copy of the pointer, not a reference into the live list, so the particle can still be
  // examined after the second blast has dropped it.
  const auto earlier = emitter->live().front();
  emitter->blast();
  EXPECT_EQ(earlier->parent(), nullptr);
  EXPECT_EQ(earlier->pixels()->width(), 0) << "its pixels are freed";
  EXPECT_EQ(emitter->live().size(), 30u);
  EXPECT_EQ(emitter->numChildren(), 30);
  for (const auto& particle : emitter->live())
    EXPECT_EQ(particle->x(), -6);
}

TEST_F(ParticleTest, DestroyingAParticleThatIsNotLiveDoesNothing) {
  auto emitter = emitterOnStage(6, 2);
  emitter->blast();
  auto stranger = Factory::make<FireflyParticle>(6, 0xFF0000, 0);
  host.stage().addChild(stranger);
  // The stranger is not on the live list, so the call returns before it touches the particle,
  // which stays on the stage.
  emitter->destroyParticle(stranger);
  EXPECT_EQ(stranger->parent(), &host.stage());
  EXPECT_EQ(emitter->live().size(), 2u);
}

TEST_F(ParticleTest, ParticlesOfADestroyedEmitterFinishOffTheDisplay) {
  host.runtime().random().seed(7);
  auto emitter = emitterOnStage(6, 10);
  emitter->blast();
  host.advanceBy(100);
  emitter->destroy();
  EXPECT_EQ(emitter->numChildren(), 0);
  // Destroying the emitter empties its children but not its live list, through which the test goes
  // on watching the flights.
  ASSERT_EQ(emitter->live().size(), 10u);
  std::vector<double> before;
  // Position and alpha are added into one number, so that a change shows whether the particle is
  // still flying or already fading.
  for (const auto& particle : emitter->live())
    before.push_back(particle->x() + particle->alpha());
  host.advanceBy(100);
  int moving = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    moving += emitter->live()[i]->x() + emitter->live()[i]->alpha() != before[i];
  EXPECT_EQ(moving, 10) << "every particle still flies or fades";
  // With the two steps of 100 ms before it this makes 1.3 s, the longest that a burst lasts.
  host.advanceBy(1100);
  EXPECT_TRUE(emitter->live().empty());
}

TEST_F(ParticleTest, ABurstNeverTakesThePointer) {
  auto beneath = platform::testing::boxed(1024, 768, "beneath");
  // Put at index 0, the box lies under the emitter that is added after it.
  host.stage().addChildAt(beneath, 0);
  auto emitter = emitterOnStage(20, 40);
  emitter->blast();
  // The point is the emitter's origin, where the dots start and are thickest, and no time has
  // passed since the blast.
  EXPECT_EQ(host.stage().pointer().targetAt({500, 400}), beneath);
}

}  // namespace
}  // namespace toolkit
