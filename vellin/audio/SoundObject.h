#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/base/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Listening.h"
#include "vellin/utils/misc/AssetRequest.h"

namespace vellin {

// One sound of the sound manager: it reads its file through the asset manager, plays, pauses
// and stops it, and calls back once when the sound has played to its end by itself, never when
// it was stopped. It sends the platform's completion event after each natural end and, for an
// auto-play sound, on a stop. Background music plays again from the start at each end, reading
// its file again. Made with std::make_shared: it keeps itself alive while it sends its event.
class SoundObject : public platform::EventDispatcher,
                    public std::enable_shared_from_this<SoundObject> {
 public:
  using Completion = platform::Callback<void()>;

  // Asks for the sound's file at once; an auto-play sound starts as soon as it has arrived.
  // `supress`: starting it stops the other sounds; `belongsToPlayer`: the audio player's sound.
  SoundObject(const std::string& name, bool supress, bool autoPlay, bool isGlobal,
              bool belongsToPlayer, Completion callbackOnComplete, bool isBackground = false);

  // The ID of a sound of that name in the sound manager: the name itself for a global sound,
  // else the shown movie's path, "_" and the name.
  static std::string makeID(const std::string& name, bool isGlobal);

  // Starts the sound on a new channel at `startPosition` milliseconds, or where it was paused
  // when that is -1. A given callback replaces the stored one. A sound that plays already goes
  // on untouched, keeping its callback; one whose data has not arrived does not start.
  void play(std::int32_t startPosition = -1, Completion callbackOnComplete = {});
  // Only while playing: stops, remembering the position for the next start.
  void pause();
  // Stops and goes back to the start; the stored callback stays for the next natural end.
  void stop();

  // 0 to 1; heard at once on the channel playing.
  void setVolume(double value);
  // Milliseconds; 0 before the data has arrived.
  double duration() const;
  // Milliseconds into the latest channel; 0 if the sound never started.
  double position() const;
  // A playing sound starts again from `value`; otherwise its next start begins there.
  void setPosition(double value);

  const std::string& ID() const { return _ID; }
  bool autoPlay() const { return _autoPlay; }
  bool supressSounds() const { return _supress; }
  bool isBackground() const { return _isBackground; }
  bool belongsToPlayer() const { return _belongsToPlayer; }

  // Lets go of the channel and the data without stopping what plays: it plays on to its end
  // and then falls silent. A file arriving afterwards is ignored.
  void destroy();

 private:
  static constexpr std::int32_t IS_PLAYING = 1;
  static constexpr std::int32_t IS_STOPPED = 2;
  static constexpr std::int32_t IS_PAUSED = 3;

  void soundLoaded(const Asset& sound);
  // The channel played to the end of the sound.
  void soundFinishedPlaying(platform::Event& event);
  void listenToChannel(platform::Listening listen);
  void sendCompletion();

  std::shared_ptr<platform::SoundChannel> channel_;
  double sndTransform_ = 1;
  std::int32_t state_ = IS_STOPPED;
  double pausePosition_ = 0;
  std::shared_ptr<platform::Sound> _sound;
  bool _supress;
  bool _autoPlay;
  bool _belongsToPlayer;
  Completion _callbackOnComplete;
  bool _isBackground;
  std::string _ID;
  // Asked again for every repetition of background music.
  AssetRequest fileRequest_;
  bool destroyed_ = false;
};

}  // namespace vellin
