#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/Sound.h"
#include "platform/display/PixelBlock.h"
#include "vellin/utils/misc/AssetRequest.h"

namespace vellin {

// Reads the course's sounds and images from the asset folder and forms the paths of its
// videos, one request at a time in the order the requests arrive. Global assets lie directly in
// their kind's folder, a movie's own below the movie's folders under the content folder.
class AssetsManager {
 public:
  AssetsManager() = delete;

  // Serves the request now when no read is under way, else after every request queued before
  // it. A video's path is answered at once; a sound or image in a later turn. A file that
  // cannot be read is logged and never answered, and the next request is served all the same.
  static void assetRequest(AssetRequest request);

 private:
  // At the first request: the asset root, fixed from then on.
  static void init();
  // The shown movie's folders below the content folder, and "/".
  static std::string resolveRelativePath();
  static void soundLoaded(const std::optional<std::string>& error);
  static void imageLoaded(std::shared_ptr<platform::PixelBlock> image, const std::string& error);
  // Frees the manager and serves the next waiting request.
  static void checkQueueAndRelease();
  static void logFailure(const std::string& error);

  static constexpr const char* ASSETS = "assets/";
  static constexpr const char* SOUNDS = "sounds/";
  static constexpr const char* IMAGES = "images/";
  static constexpr const char* VIDEOS = "videos/";

  // The manager's fields, kept for the running course.
  struct Fields {
    std::optional<std::string> mainPath;
    AssetRequest::Callback _callback;
    bool _isOccupied = false;
    std::shared_ptr<platform::Sound> sound;
    std::deque<AssetRequest> requestQueue;
  };
  static Fields& fields();
};

}  // namespace vellin
