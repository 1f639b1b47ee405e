#pragma once

#include "toolkit/Forward.h"

namespace toolkit {

// A frame-based button as containers and screens handle it, whatever its class.
class IButton {
 public:
  virtual ~IButton() = default;

  // The current state (its value is the frame shown), or null before the button first reached
  // the stage.
  virtual const ButtonState* state() const = 0;
  virtual void setState(const ButtonState& state) = 0;
  // A toggle flips its state on each press; a plain button clicks on each release.
  virtual bool isToggle() const = 0;
};

}  // namespace toolkit
