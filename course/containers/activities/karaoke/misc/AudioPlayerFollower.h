#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "toolkit/utils/Ticker.h"
#include "vellin/interfaces/IAudioPlayer.h"

namespace tiravo {

// Keeps a component's ticker in step with the page audio player: the ticker runs while the
// player plays ("startedPlaying"), stops on "paused", and on "stoppedPlaying" stops after the
// component has gone back to its idle look. The player keeps one listener per event type, so
// a follower hears only the events no earlier subscriber on the page holds.
class AudioPlayerFollower : public platform::Lifetime {
 public:
  AudioPlayerFollower() = default;
  AudioPlayerFollower(const AudioPlayerFollower&) = delete;
  AudioPlayerFollower& operator=(const AudioPlayerFollower&) = delete;

  // Takes the sound manager's audio player and subscribes to its three events; without a
  // player nothing is followed. The ticker must outlive the following (see release()).
  void follow(toolkit::Ticker& ticker, platform::Callback<void()> stopped);
  // Removes the three subscriptions and drops the player, the ticker and the callback.
  void release();
  // The page sound's position in milliseconds; 0 without a player.
  std::int32_t progress() const;

 private:
  void audioPlayerChange(platform::Event& event);
  // Subscribes to, or unsubscribes from, the three events; nothing once the player is gone.
  void listen(platform::Listening listening);

  std::weak_ptr<vellin::IAudioPlayer> audioPlayer_;
  toolkit::Ticker* ticker_ = nullptr;
  platform::Callback<void()> stopped_;
};

}  // namespace tiravo
