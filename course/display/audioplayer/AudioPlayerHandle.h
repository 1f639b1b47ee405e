#pragma once

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The knob of the seek bar: frame 1 when idle, frame 2 while held. A press grows it and sends
// DRAG_STARTED; the release that follows, over the knob or anywhere else, shrinks it back and
// sends the platform's completion event.
class AudioPlayerHandle : public platform::Classed<AudioPlayerHandle, toolkit::CoreMC> {
 public:
  static constexpr const char* DRAG_STARTED = "dragStarted";

  // Stands on frame 1; the knob as a whole takes the pointer.
  AudioPlayerHandle();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the hand cursor and listens for a press.
  void activate() override;
  // Listens for nothing and drops the hand cursor. A knob held at that moment goes back to its
  // idle look without sending the end of the drag.
  void deactivate() override;

  bool isHeld() const { return held_; }

 private:
  void pressed(platform::Event& event);
  void released(platform::Event& event);
  // Listens for the press (idle) or for both releases (held), never for both kinds at once.
  void listen(platform::Listening forPress, platform::Listening forReleases);
  // Frame 2 and scale 1.5 while held, frame 1 and scale 1 when idle.
  void showHeld(bool held);

  bool held_ = false;
};

}  // namespace tiravo
