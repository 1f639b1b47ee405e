/*
 * Starts movie loads and passes on only the answer still awaited, told by a counter that both
 * loads and releases advance.
 */
#include "toolkit/utils/SWFLoader.h"

#include "platform/base/Callback.h"
#include "platform/runtime/Runtime.h"

namespace toolkit {

SWFLoader::SWFLoader() : loader_(platform::Runtime::current().movies()) {}

void SWFLoader::loadSWF(const std::string& path, std::function<void(bool)> onLoad,
                        bool inCurrentDomain) {
  onLoadCallback = std::move(onLoad);
  // The callback remembers its own load's number, so a later load or release makes the two differ.
  auto answer = platform::Callback<void(platform::MovieLoadResult&)>::owned(
      *this, [this, load = ++awaited_](platform::MovieLoadResult& result) {
        if (load == awaited_)
          loadCompleted(std::move(result));
      });
  loader_.load(path, inCurrentDomain ? platform::ClassDomain::Program : platform::ClassDomain::Own,
               [answer](platform::MovieLoadResult result) { answer(result); });
}

void SWFLoader::loadCompleted(platform::MovieLoadResult result) {
  release();
  loaded_ = std::move(result);
  // The result is stored first, so onLoad can already read content() and error().
  onLoadCallback(loaded_.ok());
}

void SWFLoader::release() {
  ++awaited_;
}

}  // namespace toolkit
