#pragma once

#include <cstdint>

#include "toolkit/interfaces/ICoreMC.h"

namespace tiravo {

// A button of a colouring palette: it stands for one colour and can be switched off and on
// (`deactivate`, `activate`).
class IColorButton : public virtual toolkit::ICoreMC {
 public:
  // 0xRRGGBB, one of the course's six colours.
  virtual std::uint32_t color() const = 0;
  virtual void setColor(std::uint32_t value) = 0;
};

}  // namespace tiravo
