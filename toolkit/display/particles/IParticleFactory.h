#pragma once

#include <memory>

#include "toolkit/Forward.h"

namespace toolkit {

// Makes the particles of an emitter.
class IParticleFactory {
 public:
  virtual ~IParticleFactory() = default;

  virtual std::shared_ptr<Particle> getParticle() = 0;
};

}  // namespace toolkit
