#pragma once

#include <cstdint>

#include "toolkit/display/particles/Particle.h"

namespace toolkit {

// A soft glowing dot of one colour: fully opaque from its centre out to blur/255 of its radius,
// fading evenly to nothing at the radius. Its picture is 2r by 2r whole pixels with the dot's
// centre at (r, r), drawn once when it is made.
class FireflyParticle : public platform::Classed<FireflyParticle, Particle> {
 public:
  // `blur` from 0 (the fade starts at the centre) to 255 (a hard-edged disc).
  FireflyParticle(double radius, std::uint32_t color, int blur);

  static const platform::ClassInfo& staticClassInfo();

  double radius() const { return radius_; }
  std::uint32_t color() const { return color_; }
  int blur() const { return blur_; }

 private:
  double radius_;
  std::uint32_t color_;
  int blur_;
};

}  // namespace toolkit
