#pragma once

#include <memory>

#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The drawing of a letter balloon: its body (the lowest plain shape) and the pieces it bursts
// into (the lowest clip), which wait hidden until it bursts.
class Balloon : public platform::Classed<Balloon, toolkit::CoreMC> {
 public:
  // Finds the body and the pieces; whole, ready to burst.
  Balloon();

  static const platform::ClassInfo& staticClassInfo();

  // Whole again: the body shows, the pieces are hidden at scale 0 and full opacity.
  void reset();
  // The body vanishes, and the pieces fly out to 1.5 times their size while fading out over
  // 1 s.
  void burst();
  // Also stops every tween and delayed call of the program.
  void destroy() override;

 private:
  std::shared_ptr<platform::Shape> balloon;
  std::shared_ptr<platform::Clip> pieces;
};

}  // namespace tiravo
