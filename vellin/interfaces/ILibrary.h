#pragma once

#include <memory>
#include <string>

#include "vellin/interfaces/ILibraryComponent.h"

namespace vellin {

// The component library: it builds components by the full names of their classes.
class ILibrary {
 public:
  virtual ~ILibrary() = default;

  // A new component of the class named `className`; with `isUnique`, the one component kept
  // for that name, made on the first such request. Throws when the library has no class of
  // that name, or when the class is no library component.
  virtual std::shared_ptr<ILibraryComponent> objectRequest(const std::string& className,
                                                           bool isUnique) = 0;

 protected:
  ILibrary() = default;
  ILibrary(const ILibrary&) = default;
  ILibrary& operator=(const ILibrary&) = default;
};

}  // namespace vellin
