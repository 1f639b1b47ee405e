#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "vellin/audio/SoundObject.h"
#include "vellin/interfaces/IAudioPlayer.h"

namespace vellin {

// Plays every sound of the course by its file name. A sound is the shown movie's own unless
// it is global; the manager keeps one sound object per sound, in order of creation. Auto-play
// sounds are one-shots: once they end by themselves or are stopped by name they are dropped,
// and the next load reads the file again. A sound's callback runs only when it ends by itself.
class AudioManager {
 public:
  AudioManager() = delete;

  using Completion = SoundObject::Completion;

  // The course's page-audio player, once it has put itself here; null before, or once it is
  // gone.
  static std::shared_ptr<IAudioPlayer> audioPlayer();
  // Held without keeping the player alive.
  static void setAudioPlayer(std::weak_ptr<IAudioPlayer> player);

  // Makes and lists the sound unless it is listed already; an auto-play sound starts when its
  // file has arrived, or at once from the start when it was listed. A suppressing auto-play
  // sound first stops the others (`stopAll` with its defaults).
  static void loadSound(const std::string& name, bool supressSounds = true, bool autoPlay = true,
                        bool isGlobal = false, bool belongsToPlayer = false,
                        Completion callbackOnComplete = {}, bool isBackground = false);
  // Starts a listed sound at `volume`; nothing for a sound that is not listed. A suppressing
  // sound stops every other sound first, and the audio player too unless it is the player's.
  static void play(const std::string& name, double volume = 1, bool isGlobal = false,
                   Completion callbackOnComplete = {});
  // Pauses the shown movie's sound of that name.
  static void pause(const std::string& name);
  static void stop(const std::string& name, bool isGlobal = false);
  // Stops every listed sound without calling back, keeping them listed: the audio player is
  // asked to stop unless `ignorePlayer`, and background music is spared while
  // `ignoreBackgroundMusic`. With both false every sound the platform plays stops as well.
  static void stopAll(bool ignorePlayer = false, bool ignoreBackgroundMusic = true);
  // `stopAll` with its defaults, then every sound is destroyed and unlisted; background music
  // that plays goes on to the end of its file and falls silent.
  static void clear();

  // These address the shown movie's own sound of that name; 0 or null when none is listed.
  static double getPositionOfSound(const std::string& name);
  static void setPositionOfSound(const std::string& name, double value);
  static double getDurationOfSound(const std::string& name);
  static void setVolumeOfSound(const std::string& name, double value);
  static std::shared_ptr<SoundObject> getSound(const std::string& name);

 private:
  static void saveSound(std::shared_ptr<SoundObject> sound);
  static std::shared_ptr<SoundObject> getSoundWithID(const std::string& ID);
  static bool soundExists(const std::string& name, bool isGlobal);
  static void removeSoundAtIndex(std::size_t i);
  // A listed sound sent its completion event.
  static void soundFinished(platform::Event& event);
  // The one listener the manager puts on its sounds, so that it can take it off again.
  static const platform::Listener& finishedListener();

  // The manager's fields, kept for the running course.
  struct Fields {
    std::weak_ptr<IAudioPlayer> audioPlayer;
    std::vector<std::shared_ptr<SoundObject>> sounds;
  };
  static Fields& fields();
};

}  // namespace vellin
