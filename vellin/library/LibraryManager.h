#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"
#include "toolkit/Forward.h"
#include "vellin/interfaces/ILibrary.h"

namespace vellin {

// Loads the component library file once into the program's own domain, which makes every
// class it links available by name, and hands out components through its catalogue.
class LibraryManager {
 public:
  LibraryManager() = delete;

  // Loads the library file at `path` and calls `resultCallBack` in a later turn once it is
  // there. Does nothing when a library is loaded already. A file that cannot be loaded raises
  // "Library not loaded" in that later turn, and the callback is never called.
  static void loadLibrary(const std::string& path, platform::Callback<void()> resultCallBack);
  // A component of the class named `className`, from the loaded library. Throws what the
  // catalogue throws for a class it cannot make.
  static std::shared_ptr<ILibraryComponent> getObject(const std::string& className,
                                                      bool isUnique = false);

 private:
  static void libraryLoadResult(bool success);

  // The manager's fields, kept for the running course.
  struct Fields;
  static Fields& fields();
};

}  // namespace vellin
