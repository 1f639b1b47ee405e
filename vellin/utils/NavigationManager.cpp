/*
 * Turns a location or a path into a load and hands the resulting movie to the master container. A
 * request first notes where to fall back, empties the container and asks the load manager; its
 * events then lead to loadResult, or to loadFailed, which asks for the next fallback. Container,
 * load manager, last delivered movie and fallbacks are shared through the runtime's current state,
 * and init has to come before any load.
 */
#include "vellin/utils/NavigationManager.h"

#include "platform/runtime/Runtime.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/events/LoadEvent.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

NavigationManager::Fields& NavigationManager::fields() {
  return platform::currentState<Fields>();
}

void NavigationManager::initWith(IMasterContainer& container, std::weak_ptr<const void> alive) {
  auto& f = fields();
  f._container = &container;
  f.containerAlive_ = std::move(alive);
  f.swfManager = std::make_shared<SWFLoadManager>();
}

IMasterContainer* NavigationManager::container() {
  const auto& f = fields();
  // The raw pointer is given out only while the token is alive; callers test for null and go on
  // without a container.
  return f.containerAlive_.expired() ? nullptr : f._container;
}

const platform::Listener& NavigationManager::resultListener() {
  static const auto listener = platform::Listener::function(&NavigationManager::loadResult);
  return listener;
}

const platform::Listener& NavigationManager::failureListener() {
  static const auto listener = platform::Listener::function(&NavigationManager::loadFailed);
  return listener;
}

std::string NavigationManager::homePath() {
  // The folder "externalSWF" and the name "root.movie" give "externalSWF/root.movie".
  return AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText() + "/" +
         AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
}

void NavigationManager::commonLocationRequest(int locationID) {
  const auto& loadedSWF = fields().loadedSWF;
  std::string path;
  switch (locationID) {
    case LOCATION_HOME:
      path = homePath();
      break;
    case LOCATION_BACK:
      // With no movie delivered yet the path stays empty, and the check after the switch makes the
      // request do nothing.
      path = loadedSWF ? loadedSWF->pathToParent() : "";
      break;
    case LOCATION_PREV:
      path = loadedSWF ? loadedSWF->pathToPrevious() : "";
      break;
    case LOCATION_NEXT:
      path = loadedSWF ? loadedSWF->pathToNext() : "";
      break;
    default:
      break;
  }
  if (!path.empty())
    loadSWFWithPath(path);
}

void NavigationManager::loadSWFWithPath(const std::string& path) {
  auto& f = fields();
  const auto& loadedSWF = f.loadedSWF;
  auto& fallbacks_ = f.fallbacks_;
  if (loadedSWF && loadedSWF->path() == path)
    return;
  // Without a load manager, as before init, the request is ignored just as it is during a load.
  if (!f.swfManager || f.swfManager->loading())
    return;
  fallbacks_.clear();
  // With "c/a" shown and "c/home" as home, a request for "c/b" notes "c/a" and then "c/home". If
  // home itself is shown it is noted once, and a request for home notes only "c/a". The requested
  // path is left out, since it would only fail again.
  for (const auto& fallback : {loadedSWF ? loadedSWF->path() : "", homePath()}) {
    if (!fallback.empty() && fallback != path &&
        (fallbacks_.empty() || fallbacks_.back() != fallback))
      fallbacks_.push_back(fallback);
  }
  // Comes after the early returns, so that an ignored request leaves the shown movie in place.
  if (auto* shown = container())
    shown->removeSWF();
  request(path);
}

void NavigationManager::request(const std::string& path) {
  auto& swfManager = *fields().swfManager;
  // The listeners go on before the request, so that an answer given from within swfRequest is not
  // missed.
  swfManager.addEventListener(LoadEvent::IS_LOADED, resultListener());
  swfManager.addEventListener(LoadEvent::COMPLETE, resultListener());
  swfManager.addEventListener(LoadEvent::FAILED, failureListener());
  swfManager.swfRequest(path);
}

void NavigationManager::stopListening() {
  auto& swfManager = *fields().swfManager;
  swfManager.removeEventListener(LoadEvent::IS_LOADED, resultListener());
  swfManager.removeEventListener(LoadEvent::COMPLETE, resultListener());
  swfManager.removeEventListener(LoadEvent::FAILED, failureListener());
}

void NavigationManager::loadResult(platform::Event& event) {
  auto movie = static_cast<LoadEvent&>(event).swf();
  // Listening on while the movie sets itself up: should it fail there, the load manager
  // answers "failed" from within and the fallbacks are tried.
  if (auto* shown = container())
    shown->setSWF(movie);
  stopListening();
  auto& f = fields();
  f.loadedSWF = std::move(movie);
  f.fallbacks_.clear();
}

void NavigationManager::loadFailed(platform::Event&) {
  stopListening();
  // What a movie that failed while setting itself up left in the container goes.
  if (auto* shown = container())
    shown->removeSWF();
  auto& fallbacks_ = fields().fallbacks_;
  if (fallbacks_.empty())
    return;
  // Copied, because the entry is erased before request reads the path. Erasing it first also means
  // each fallback is tried once: after "c/a" and "c/home" have both failed, the list is empty and
  // the container stays without a movie.
  const auto next = fallbacks_.front();
  fallbacks_.erase(fallbacks_.begin());
  request(next);
}

}  // namespace vellin
