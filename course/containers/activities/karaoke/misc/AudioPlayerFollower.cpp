/*
 * Starts and stops a ticker from the events of the audio player. follow() takes the manager's
 * player and subscribes, audioPlayerChange() turns each event into a ticker call, and release()
 * undoes both. The player is held weakly, so it may vanish at any time and each use locks it
 * first.
 */
#include "course/containers/activities/karaoke/misc/AudioPlayerFollower.h"

#include <string_view>

#include "toolkit/display/core/CoreMC.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

using toolkit::MediaPlayerEvent;

constexpr const char* kTypes[] = {MediaPlayerEvent::STARTED_PLAYING,
                                  MediaPlayerEvent::STOPPED_PLAYING, MediaPlayerEvent::PAUSED};

}  // namespace

void AudioPlayerFollower::follow(toolkit::Ticker& ticker, platform::Callback<void()> stopped) {
  // Following again gives up the earlier subscriptions while the old player can still be reached.
  release();
  ticker_ = &ticker;
  stopped_ = std::move(stopped);
  audioPlayer_ = vellin::AudioManager::audioPlayer();
  listen(platform::Listening::On);
}

void AudioPlayerFollower::release() {
  // This comes before the reset because listen() finds the player through audioPlayer_.
  listen(platform::Listening::Off);
  audioPlayer_.reset();
  ticker_ = nullptr;
  stopped_ = {};
}

std::int32_t AudioPlayerFollower::progress() const {
  const auto player = audioPlayer_.lock();
  return player ? player->progress() : 0;
}

void AudioPlayerFollower::listen(platform::Listening listening) {
  // A player that is not a CoreMC gets no subscription, though progress() still reads its
  // position.
  const auto player = std::dynamic_pointer_cast<toolkit::CoreMC>(audioPlayer_.lock());
  if (!player)
    return;
  const auto listener = platform::Listener::bind(this, &AudioPlayerFollower::audioPlayerChange);
  for (const char* type : kTypes) {
    if (listening == platform::Listening::On) {
      player->addEventListener(type, listener);
    } else {
      player->removeEventListener(type, listener);
    }
  }
}

void AudioPlayerFollower::audioPlayerChange(platform::Event& event) {
  // ticker_ is null before follow() and after release().
  if (!ticker_)
    return;
  const std::string_view type = event.type();
  if (type == MediaPlayerEvent::STARTED_PLAYING) {
    ticker_->start();
  } else if (type == MediaPlayerEvent::STOPPED_PLAYING) {
    stopped_();
    ticker_->stop();
  } else if (type == MediaPlayerEvent::PAUSED) {
    ticker_->stop();
  }
}

}  // namespace tiravo
