#include "vellin/utils/SWFLoadManager.h"

#include <algorithm>

#include "platform/base/ErrorSink.h"
#include "toolkit/consts/OS.h"
#include "toolkit/utils/Logger.h"
#include "toolkit/utils/SWFLoader.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/events/LoadEvent.h"
#include "vellin/swf/ExternalSWF.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

SWFLoadManager::SWFLoadManager() : cachingEnabled(keepsMovies()) {}

bool SWFLoadManager::keepsMovies() {
  const auto os = AppPropsManager::getProp(CommonProps::OS);
  return os.isText() && os.asText() == toolkit::OS::IOS;
}

SWFLoadManager::~SWFLoadManager() = default;

void SWFLoadManager::send(const char* type, std::shared_ptr<IExternalSWF> movie) {
  LoadEvent event(type, movie ? std::any(LoadEvent::Data{std::move(movie)}) : std::any());
  dispatchEvent(event);
}

void SWFLoadManager::swfRequest(const std::string& path) {
  if (cachingEnabled) {
    if (const auto index = swfCachedIndex(path); index >= 0) {
      send(LoadEvent::IS_LOADED, cachedSWFs[static_cast<std::size_t>(index)]);
      return;
    }
  }
  send(LoadEvent::IS_LOADING);
  loadSWF(path);
}

void SWFLoadManager::loadSWF(const std::string& path) {
  if (isLoading)
    return;
  isLoading = true;
  loadingPath = path;
  loader = std::make_unique<toolkit::SWFLoader>();
  loader->loadSWF(
      path,
      [this, alive = lifetimeToken()](bool success) {
        if (auto keep = alive.lock())
          loadComplete(success);
      },
      cachingEnabled);
}

void SWFLoadManager::loadComplete(bool success) {
  // The loader is dropped here but lives to the end of its own callback.
  const auto done = std::move(loader);
  auto movie = success ? std::dynamic_pointer_cast<IExternalSWF>(done->content()) : nullptr;
  if (!movie) {
    loadFailed(success ? "it is no content movie" : done->error());
    return;
  }
  if (auto* content = dynamic_cast<ExternalSWF*>(movie.get()))
    content->setLoaderURL(done->movie()->address());
  // Still loading while the movie is delivered: requests made meanwhile are dropped. A movie
  // that throws while it sets itself up on delivery has failed to load like an unreadable one.
  try {
    send(LoadEvent::COMPLETE, movie);
  } catch (...) {
    loadFailed(platform::describeException(std::current_exception()));
    return;
  }
  if (cachingEnabled)
    cacheSWF(std::move(movie));
  isLoading = false;
}

void SWFLoadManager::loadFailed(const std::string& reason) {
  toolkit::Logger::msg(*this, "The movie " + loadingPath + " could not be loaded: " + reason);
  // Free before the answer, which asks for the movie to fall back on.
  isLoading = false;
  send(LoadEvent::FAILED);
}

void SWFLoadManager::cacheSWF(std::shared_ptr<IExternalSWF> movie) {
  cachedSWFs.push_back(std::move(movie));
}

int SWFLoadManager::swfCachedIndex(const std::string& path) const {
  const auto found = std::find_if(cachedSWFs.begin(), cachedSWFs.end(),
                                  [&](const auto& movie) { return movie->path() == path; });
  return found == cachedSWFs.end() ? -1 : static_cast<int>(found - cachedSWFs.begin());
}

}  // namespace vellin
