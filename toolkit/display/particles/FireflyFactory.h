#pragma once

#include <cstdint>

#include "toolkit/display/particles/IParticleFactory.h"

namespace toolkit {

// Makes glowing dots of one radius and blur, in one colour or, for colour 0, each in a colour
// of its own drawn at random (any but pure white; pure black cannot be asked for).
class FireflyFactory : public IParticleFactory {
 public:
  FireflyFactory(double radius, std::uint32_t color, int blur)
      : radius_(radius), color_(color), blur_(blur) {}

  std::shared_ptr<Particle> getParticle() override;

 private:
  double radius_;
  std::uint32_t color_;
  int blur_;
};

}  // namespace toolkit
