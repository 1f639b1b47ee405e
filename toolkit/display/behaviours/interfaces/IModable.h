#pragma once

#include <memory>

#include "toolkit/display/behaviours/interfaces/IModeBehaviour.h"

namespace toolkit {

// A clip that takes its look from a mode: it keeps the mode, makes itself its owner and
// applies it.
class IModable {
 public:
  virtual ~IModable() = default;

  virtual void setMode(std::shared_ptr<IModeBehaviour> mode) = 0;
};

}  // namespace toolkit
