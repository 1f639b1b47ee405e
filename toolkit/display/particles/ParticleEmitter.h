#pragma once

#include <memory>
#include <vector>

#include "toolkit/display/core/CoreMC.h"
#include "toolkit/display/particles/IParticleFactory.h"
#include "toolkit/display/particles/Particle.h"

namespace toolkit {

// A clip that shows particles from its factory, in the order emitted. Neither it nor its
// particles ever take pointer input, so a burst never stands between the pointer and what lies
// beneath. Destroying it takes the particles off the display; those still on their way finish
// their tweens off the display and are destroyed as usual.
class ParticleEmitter : public platform::Classed<ParticleEmitter, CoreMC> {
 public:
  ParticleEmitter();

  static const platform::ClassInfo& staticClassInfo();

  // A new particle from the factory, on top of the emitter's children.
  virtual std::shared_ptr<Particle> emit();
  // Destroys every live particle.
  void reset();

 protected:
  // Removes the particle from the live ones and destroys it; nothing for one that is not live.
  void destroyParticle(const std::shared_ptr<Particle>& particle);

  std::shared_ptr<IParticleFactory> factory;
  std::vector<std::shared_ptr<Particle>> particles;
};

}  // namespace toolkit
