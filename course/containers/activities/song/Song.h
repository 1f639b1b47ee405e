#pragma once

#include <memory>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "platform/time/TimerQueue.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/interfaces/IAudioPlayer.h"

namespace tiravo {

class AnimatingMC;
class AnimatingSongMC;
class MusicBox;

// The song page: a music box and a theme animation that follow the page audio of the audio
// player. Play starts both (the theme fades in when the box reaches frame 61), pause holds
// them with everything nested in them, and a stop or a refresh sends both back to their idle
// frame while the theme fades out. While a song lives, animating clips play side by side.
class Song : public platform::Classed<Song, vellin::ControllerWithPH> {
 public:
  // The music box's frame index on whose arrival the theme animation fades in.
  static constexpr int kThemeFrameIndex = 60;
  // The wait after the song is ready before the music box fades in.
  static constexpr double kMusicBoxDelayMs = 100;

  static const platform::ClassInfo& staticClassInfo();

  // Cancels the pending fade-in, drops the player's events and its parts, lets animating
  // clips take over from one another again, then empties the clip.
  void destroy() override;
  // The base refresh, then both parts back to their idle frame and the theme fading out.
  void refresh() override;

 protected:
  // Takes its first music box and last theme animation and the audio player, follows the
  // player, and fades the music box in 100 ms later.
  void initWithComponents() override;

 private:
  void audioPlayerChange(platform::Event& event);
  // Follows the player's three events, or stops following them; nothing without a player.
  void listenToPlayer(platform::Listening listen);
  void fadeInMusicBox();
  void initThemeAnimation();
  void reset();
  // The music box and the theme animation, those that are there.
  std::vector<AnimatingMC*> animations() const;

  std::weak_ptr<vellin::IAudioPlayer> audioPlayer_;
  std::shared_ptr<MusicBox> musicBox_;
  std::shared_ptr<AnimatingSongMC> themeAnimation_;
  bool isPaused_ = false;
  platform::TimerId fadeInTimer_{};
};

}  // namespace tiravo
