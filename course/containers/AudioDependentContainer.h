#pragma once

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// Content that stays hidden until the page audio first starts playing, and stays shown from
// then on, whatever the audio does next and across refreshes. It follows the audio player's
// "startedPlaying"; while another component holds that subscription it hears nothing.
class AudioDependentContainer
    : public platform::Classed<AudioDependentContainer, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Drops the subscription, then empties the clip.
  void destroy() override;

 protected:
  // Hides itself until the audio player starts.
  void initWithComponents() override;

 private:
  void audioPlayerPlaying(platform::Event& event);
  // Follows the player's start, or stops following it; nothing without a player.
  void listenToPlayer(platform::Listening listen);
};

}  // namespace tiravo
