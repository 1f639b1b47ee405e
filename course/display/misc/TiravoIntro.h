#pragma once

#include <string>

#include "toolkit/display/video/IVideoObserver.h"
#include "vellin/interfaces/VellinIntro.h"

namespace tiravo {

// The intro: the global video "intro.mp4" full screen, ended by its own end or by a click or
// tap anywhere on the stage, whichever comes first. It then takes the video away and sends
// the completion event, once.
class TiravoIntro final : public vellin::VellinIntro, public toolkit::IVideoObserver {
 public:
  // Asks for the video's path and listens to the video layer.
  TiravoIntro();

  void notifyForVidEvent(const std::string& event) override;

 private:
  void videoPathReady(const std::string& path);
};

}  // namespace tiravo
