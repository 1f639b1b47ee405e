#pragma once

#include <any>
#include <memory>

#include "toolkit/display/behaviours/interfaces/IModeBehaviour.h"

namespace vellin {

// Picks the look of a title bar from what it knows of its movie.
class IModeResolver {
 public:
  virtual ~IModeResolver() = default;

  // A new mode for the data (a title bar passes its movie's path as a text).
  virtual std::shared_ptr<toolkit::IModeBehaviour> resolveModeFromData(const std::any& data) = 0;
};

}  // namespace vellin
