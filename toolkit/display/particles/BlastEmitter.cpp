/*
 * Sends particles out in a burst, each on two tweens in a row. blast clears the emitter and calls
 * emit once per particle; emit flies the particle to a random target, then finalizeParticle fades
 * it and hands it to destroyParticle.
 */
#include "toolkit/display/particles/BlastEmitter.h"

#include "platform/runtime/Runtime.h"
#include "toolkit/display/particles/FireflyFactory.h"

namespace toolkit {

using platform::Runtime;

BlastEmitter::BlastEmitter(double particleRadius, int numParticles, std::uint32_t color, int blur)
    : particleRadius_(static_cast<int>(particleRadius)), numParticles_(numParticles) {
  // The factory gets the radius with its fraction: 4.8 stays 4.8 here, while the positions use 4.
  factory = std::make_shared<FireflyFactory>(particleRadius, color, blur);
}

const platform::ClassInfo& BlastEmitter::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.particles.BlastEmitter",
                                        &ParticleEmitter::staticClassInfo());
  return info;
}

void BlastEmitter::blast() {
  reset();
  for (int i = 0; i < numParticles_; ++i)
    emit();
}

std::shared_ptr<Particle> BlastEmitter::emit() {
  auto& random = Runtime::current().random();
  const double r = particleRadius_;
  // The draws come in this order for each particle: the target, then (inside the factory)
  // the colour when there is none, then the flight time.
  const double targetX = random.next() * 10 * r - 6 * r;
  const double targetY = random.next() * 10 * r - 6 * r;
  auto particle = ParticleEmitter::emit();
  particle->setX(-r);
  particle->setY(-r);
  const double flight = random.next();
  // Held weakly, so a particle that is gone before its flight ends skips the fade.
  std::weak_ptr<Particle> flying = particle;
  Runtime::current().tweens().to(
      particle, flight, {{"x", targetX}, {"y", targetY}},
      {.onComplete = platform::Callback<void()>::owned(*this, [this, flying] {
         if (auto landed = flying.lock())
           finalizeParticle(landed);
       })});
  return particle;
}

void BlastEmitter::finalizeParticle(const std::shared_ptr<Particle>& particle) {
  std::weak_ptr<Particle> fading = particle;
  Runtime::current().tweens().to(
      particle, 0.3, {{"alpha", 0}},
      {.onComplete = platform::Callback<void()>::owned(*this, [this, fading] {
         if (auto faded = fading.lock())
           destroyParticle(faded);
       })});
}

}  // namespace toolkit
