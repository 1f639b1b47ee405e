#pragma once

#include <memory>

#include "vellin/interfaces/IExternalSWF.h"

namespace vellin {

// Where the navigation shows the content movies, one at a time.
class IMasterContainer {
 public:
  virtual ~IMasterContainer() = default;

  // Shows a delivered movie.
  virtual void setSWF(std::shared_ptr<IExternalSWF> value) = 0;
  // Takes the shown movie away; nothing when none is shown.
  virtual void removeSWF() = 0;
};

}  // namespace vellin
