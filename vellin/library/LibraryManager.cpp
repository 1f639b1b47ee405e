/*
 * Holds the component catalogue for the running course and passes requests for components on to
 * it. loadLibrary starts the loader, whose answer arrives in libraryLoadResult; there the loaded
 * content is kept as the catalogue and the stored callback runs. getObject needs that to have
 * happened first.
 */
#include "vellin/library/LibraryManager.h"

#include <cassert>
#include <stdexcept>

#include "platform/runtime/Runtime.h"
#include "toolkit/utils/Logger.h"
#include "toolkit/utils/SWFLoader.h"

namespace vellin {

struct LibraryManager::Fields {
  std::unique_ptr<toolkit::SWFLoader> loader;
  std::shared_ptr<ILibrary> library;
  platform::Callback<void()> _resultCallBack;
};

LibraryManager::Fields& LibraryManager::fields() {
  return platform::currentState<Fields>();
}

void LibraryManager::loadLibrary(const std::string& path,
                                 platform::Callback<void()> resultCallBack) {
  auto& f = fields();
  // The new callback is dropped too, not called, when a catalogue is already held.
  if (f.library)
    return;
  f._resultCallBack = std::move(resultCallBack);
  f.loader = std::make_unique<toolkit::SWFLoader>();
  f.loader->loadSWF(
      path, [](bool success) { libraryLoadResult(success); }, true);
}

void LibraryManager::libraryLoadResult(bool success) {
  // This runs inside the loader's own answer, so the loader is let go in a later turn.
  auto& f = fields();
  // Shared ownership lets the posted task hold the loader. It is posted before the check below, so
  // a failed load lets go of its loader as well.
  std::shared_ptr<toolkit::SWFLoader> loader = std::move(f.loader);
  platform::Runtime::current().tasks().post([loader] { loader->unload(); });
  // A failed load and content of another type both end as null here.
  f.library = std::dynamic_pointer_cast<ILibrary>(success ? loader->content() : nullptr);
  if (!f.library) {
    // The error says only that start-up cannot go on; the log says which file and why.
    toolkit::Logger::msg(
        "[class LibraryManager]",
        success ? "The library file " + loader->movie()->address() + " holds no catalogue"
                : "The library could not be loaded: " + loader->error());
    throw std::runtime_error("Library not loaded");
  }
  f._resultCallBack();
}

std::shared_ptr<ILibraryComponent> LibraryManager::getObject(const std::string& className,
                                                             bool isUnique) {
  const auto& library = fields().library;
  assert(library && "components are asked for only once the library has loaded");
  return library->objectRequest(className, isUnique);
}

}  // namespace vellin
