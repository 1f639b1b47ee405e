#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Classed.h"

namespace toolkit {

// A particle of a burst: a picture that flies and fades.
class Particle : public platform::Classed<Particle, platform::Bitmap> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Stops its tweens where they stand, without their callbacks, frees its pixels and takes it
  // off its parent.
  void destroy();
};

}  // namespace toolkit
