#pragma once

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// One step of the volume control: frame 1 off, frame 2 on. A click turns it on and sends the
// selection event ("selected") to its control.
class AudioPlayerVolumeIndicator
    : public platform::Classed<AudioPlayerVolumeIndicator, toolkit::CoreMC> {
 public:
  // Off; the step as a whole takes the pointer.
  AudioPlayerVolumeIndicator();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the hand cursor and listens for clicks.
  void activate() override;
  void deactivate() override;

  void setState(bool on);
  bool isON() const { return _isON; }

 private:
  void selected(platform::Event& event);

  bool _isON = false;
};

}  // namespace tiravo
