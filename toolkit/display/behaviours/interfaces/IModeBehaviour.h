#pragma once

#include <any>

#include "platform/display/Forward.h"

namespace toolkit {

// A strategy that restyles its owner clip when applied.
class IModeBehaviour {
 public:
  virtual ~IModeBehaviour() = default;

  virtual void apply() = 0;
  virtual void setOwner(platform::DisplayObject* owner) = 0;
  // What the mode needs to restyle its owner, such as a text to show.
  virtual void setData(std::any data) = 0;
};

}  // namespace toolkit
