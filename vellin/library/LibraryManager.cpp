#include "vellin/library/LibraryManager.h"

#include <cassert>
#include <stdexcept>

#include "platform/runtime/Runtime.h"
#include "toolkit/utils/Logger.h"
#include "toolkit/utils/SWFLoader.h"

namespace vellin {

std::unique_ptr<toolkit::SWFLoader> LibraryManager::loader_;
std::shared_ptr<ILibrary> LibraryManager::library_;
platform::Callback<void()> LibraryManager::resultCallBack_;

void LibraryManager::loadLibrary(const std::string& path,
                                 platform::Callback<void()> resultCallBack) {
  if (library_)
    return;
  resultCallBack_ = std::move(resultCallBack);
  loader_ = std::make_unique<toolkit::SWFLoader>();
  loader_->loadSWF(
      path, [](bool success) { libraryLoadResult(success); }, true);
}

void LibraryManager::libraryLoadResult(bool success) {
  // This runs inside the loader's own answer, so the loader is let go in a later turn.
  std::shared_ptr<toolkit::SWFLoader> loader = std::move(loader_);
  platform::Runtime::current().tasks().post([loader] { loader->unload(); });
  library_ = std::dynamic_pointer_cast<ILibrary>(success ? loader->content() : nullptr);
  if (!library_) {
    // The error says only that start-up cannot go on; the log says which file and why.
    toolkit::Logger::msg(
        "[class LibraryManager]",
        success ? "The library file " + loader->movie()->address() + " holds no catalogue"
                : "The library could not be loaded: " + loader->error());
    throw std::runtime_error("Library not loaded");
  }
  resultCallBack_();
}

std::shared_ptr<ILibraryComponent> LibraryManager::getObject(const std::string& className,
                                                             bool isUnique) {
  assert(library_ && "components are asked for only once the library has loaded");
  return library_->objectRequest(className, isUnique);
}

}  // namespace vellin
