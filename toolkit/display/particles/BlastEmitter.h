#pragma once

#include <cstdint>

#include "toolkit/display/particles/ParticleEmitter.h"

namespace toolkit {

// Throws a burst of glowing dots out of its origin: each flies to a random place within about
// five radii around it in under a second, fades out in 0.3 s and is gone; less than 1.3 s after
// a burst nothing of it remains.
class BlastEmitter : public platform::Classed<BlastEmitter, ParticleEmitter> {
 public:
  explicit BlastEmitter(double particleRadius, int numParticles = 100, std::uint32_t color = 0,
                        int blur = 0);

  static const platform::ClassInfo& staticClassInfo();

  // One dot, centred on the origin and sent on its way.
  std::shared_ptr<Particle> emit() override;
  // Ends the burst before (its dots vanish at once) and starts a new one.
  void blast();

 private:
  void finalizeParticle(const std::shared_ptr<Particle>& particle);

  // Whole points: the start and target positions use the radius without its fraction.
  int particleRadius_;
  int numParticles_;
};

}  // namespace toolkit
