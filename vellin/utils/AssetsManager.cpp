/*
 * Serves asset requests one at a time, with an occupied flag and a queue in the runtime's current
 * state. A request either waits in the queue or takes the flag, stores its callback and starts a
 * load; the load's completion handler answers or logs, then releases the flag and takes the next
 * request. Every path through a served request has to end in that release, or the queue stands
 * still.
 */
#include "vellin/utils/AssetsManager.h"

#include <cassert>
#include <utility>

#include "platform/render/ImageLoader.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/utils/Logger.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/misc/PropText.h"

namespace vellin {

AssetsManager::Fields& AssetsManager::fields() {
  return platform::currentState<Fields>();
}

void AssetsManager::init() {
  auto& f = fields();
  std::string root = propText(CommonProps::PATH_TO_ROOT);
  // Only the four characters of "app:" are cut out, so "app:/course/" becomes "/course/".
  if (const auto scheme = root.find("app:"); scheme != std::string::npos)
    root.erase(scheme, 4);
  f.mainPath = root + ASSETS;
  f.requestQueue.clear();
}

std::string AssetsManager::resolveRelativePath() {
  const std::string path = propText(CommonProps::CURRENT_SWF_PATH);
  // Between the first "/" (after the content folder) and the last (before the file name).
  const auto first = path.find('/');
  const auto last = path.rfind('/');
  if (first == std::string::npos || first == last)
    return "/";
  // For "content/a/b/x.movie" the slashes are at 7 and 11, so the three characters from 8 on,
  // "a/b", are taken and the result is "a/b/". With a single slash or none there is no folder
  // between, and "/" is returned above.
  return path.substr(first + 1, last - first - 1) + "/";
}

void AssetsManager::assetRequest(AssetRequest request) {
  auto& f = fields();
  if (!f.mainPath)
    init();
  if (f._isOccupied) {
    f.requestQueue.push_back(std::move(request));
    return;
  }
  f._isOccupied = true;
  f._callback = std::move(request.callback);
  const std::string& mainPath = *f.mainPath;
  const std::string below = request.isGlobal ? request.name : resolveRelativePath() + request.name;
  if (request.type == toolkit::AssetType::SOUND) {
    f.sound = std::make_shared<platform::Sound>();
    f.sound->load(mainPath + SOUNDS + below,
                  platform::Sound::LoadDone::function(&AssetsManager::soundLoaded));
  } else if (request.type == toolkit::AssetType::IMAGE) {
    platform::ImageLoader::load(platform::Runtime::current().files(), mainPath + IMAGES + below,
                                &AssetsManager::imageLoaded);
  } else {
    assert(request.type == toolkit::AssetType::SVIDEO && "an asset request of an unknown kind");
    // The flag is still set while the callback runs, so a request made from within it is queued
    // and not started in the middle of this one.
    f._callback(Asset(mainPath + VIDEOS + below));
    checkQueueAndRelease();
  }
}

void AssetsManager::soundLoaded(const std::optional<std::string>& error) {
  auto& f = fields();
  if (error) {
    logFailure(*error);
  } else {
    f._callback(Asset(f.sound));
  }
  // Dropped before the release, because the next request may store its own sound in the same
  // field.
  f.sound.reset();
  checkQueueAndRelease();
}

void AssetsManager::imageLoaded(std::shared_ptr<platform::PixelBlock> image,
                                const std::string& error) {
  if (image) {
    fields()._callback(Asset(std::move(image)));
  } else {
    logFailure(error);
  }
  checkQueueAndRelease();
}

void AssetsManager::checkQueueAndRelease() {
  auto& f = fields();
  // Cleared before the next request is passed on; otherwise assetRequest would put that request
  // back at the end of the queue.
  f._isOccupied = false;
  f._callback = {};
  if (f.requestQueue.empty())
    return;
  // Taken out of the queue before it is served, since a video is answered within the call and
  // comes back here for the request after it.
  AssetRequest next = std::move(f.requestQueue.front());
  f.requestQueue.pop_front();
  assetRequest(std::move(next));
}

void AssetsManager::logFailure(const std::string& error) {
  toolkit::Logger::msg("[class AssetsManager]", error);
}

}  // namespace vellin
