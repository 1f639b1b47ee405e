/*
 * Builds library components from their full class names and hands back one shared object per name
 * for unique requests. objectRequest looks in the map first, then has the current runtime's
 * registry make the object, checks its type and only then keeps it.
 */
#include "course/library/Library.h"

#include <stdexcept>

#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

const platform::ClassInfo& Library::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.library.Library",
                                        &toolkit::CoreMC::staticClassInfo(),
                                        {"vellin.interfaces.ILibrary"});
  return info;
}

std::shared_ptr<vellin::ILibraryComponent> Library::objectRequest(const std::string& className,
                                                                  bool isUnique) {
  if (isUnique) {
    if (auto kept = uniqueObjects_.find(className); kept != uniqueObjects_.end())
      return kept->second;
  }
  // A class that is no ILibraryComponent turns into null here, as does a null from make; both end
  // in the exception below.
  auto component = std::dynamic_pointer_cast<vellin::ILibraryComponent>(
      platform::Runtime::current().classes().make(className));
  if (!component)
    throw std::runtime_error("The class \"" + className + "\" is no library component");
  // Keeping comes after the check, so a failed request leaves no entry and the next one tries
  // again. A request that is not unique neither reads nor fills the map.
  if (isUnique)
    uniqueObjects_.emplace(className, component);
  return component;
}

}  // namespace tiravo
