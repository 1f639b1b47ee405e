/*
 * Runs the intro as a chain of callbacks: the constructor requests the video path and registers as
 * an observer, the path's arrival starts playback, and the first interaction or finish event ends
 * it. The video layer is reset before COMPLETE goes out, so listeners find it already cleared.
 */
#include "course/display/misc/TiravoIntro.h"

#include "platform/events/Event.h"
#include "toolkit/display/video/VidEvent.h"
#include "toolkit/display/video/VideoManager.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AssetsManager.h"

namespace tiravo {

using toolkit::VideoManager;
using vellin::AppPropsManager;
using vellin::CommonProps;

TiravoIntro::TiravoIntro() {
  vellin::AssetsManager::assetRequest(vellin::AssetRequest(
      "intro.mp4", toolkit::AssetType::SVIDEO,
      vellin::AssetRequest::Callback::owned(
          *this,
          [this](const vellin::Asset& path) { videoPathReady(std::get<std::string>(path)); }),
      /*isGlobal=*/true));
  VideoManager::registerObserver(*this);
}

void TiravoIntro::videoPathReady(const std::string& path) {
  // The viewport is read when the path arrives, not at construction, and covers the application's
  // width and height from the origin.
  const platform::Rect viewport{0, 0, AppPropsManager::getProp(CommonProps::WIDTH).asNumber(),
                                AppPropsManager::getProp(CommonProps::HEIGHT).asNumber()};
  VideoManager::loadVideo(path, viewport, /*enableInteraction=*/true, /*isFullScreen=*/true);
  VideoManager::playVideo();
}

void TiravoIntro::notifyForVidEvent(const std::string& event) {
  if (event != toolkit::VidEvent::INTERACTION && event != toolkit::VidEvent::FINISHED)
    return;
  // No longer listening, the intro cannot end a second time.
  VideoManager::unregisterObserver(*this);
  VideoManager::reset();
  platform::Event complete(platform::Event::COMPLETE);
  // Dispatched last, so no member is touched after listeners have reacted to the end.
  dispatchEvent(complete);
}

}  // namespace tiravo
