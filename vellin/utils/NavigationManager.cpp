#include "vellin/utils/NavigationManager.h"

#include "vellin/consts/CommonProps.h"
#include "vellin/events/LoadEvent.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {

void NavigationManager::initWith(IMasterContainer& container, std::weak_ptr<const void> alive) {
  _container = &container;
  containerAlive = std::move(alive);
  swfManager = std::make_shared<SWFLoadManager>();
}

IMasterContainer* NavigationManager::container() {
  return containerAlive.expired() ? nullptr : _container;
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
  return AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText() + "/" +
         AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
}

void NavigationManager::commonLocationRequest(int locationID) {
  std::string path;
  switch (locationID) {
    case LOCATION_HOME:
      path = homePath();
      break;
    case LOCATION_BACK:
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
  if (loadedSWF && loadedSWF->path() == path)
    return;
  if (!swfManager || swfManager->loading())
    return;
  fallbacks.clear();
  for (const auto& fallback : {loadedSWF ? loadedSWF->path() : "", homePath()}) {
    if (!fallback.empty() && fallback != path &&
        (fallbacks.empty() || fallbacks.back() != fallback))
      fallbacks.push_back(fallback);
  }
  if (auto* shown = container())
    shown->removeSWF();
  request(path);
}

void NavigationManager::request(const std::string& path) {
  swfManager->addEventListener(LoadEvent::IS_LOADED, resultListener());
  swfManager->addEventListener(LoadEvent::COMPLETE, resultListener());
  swfManager->addEventListener(LoadEvent::FAILED, failureListener());
  swfManager->swfRequest(path);
}

void NavigationManager::stopListening() {
  swfManager->removeEventListener(LoadEvent::IS_LOADED, resultListener());
  swfManager->removeEventListener(LoadEvent::COMPLETE, resultListener());
  swfManager->removeEventListener(LoadEvent::FAILED, failureListener());
}

void NavigationManager::loadResult(platform::Event& event) {
  auto movie = static_cast<LoadEvent&>(event).swf();
  // Listening on while the movie sets itself up: should it fail there, the load manager
  // answers "failed" from within and the fallbacks are tried.
  if (auto* shown = container())
    shown->setSWF(movie);
  stopListening();
  loadedSWF = std::move(movie);
  fallbacks.clear();
}

void NavigationManager::loadFailed(platform::Event&) {
  stopListening();
  // What a movie that failed while setting itself up left in the container goes.
  if (auto* shown = container())
    shown->removeSWF();
  if (fallbacks.empty())
    return;
  const auto next = fallbacks.front();
  fallbacks.erase(fallbacks.begin());
  request(next);
}

}  // namespace vellin
