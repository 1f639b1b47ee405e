#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Forward.h"

namespace platform {

class TaskQueue;

// Mixes every playing channel into the output's buffers: any number of channels, each at its
// own volume, summed with saturation. The main thread starts and stops channels; the output
// pulls samples on its own thread (the audio device) or on the main thread (the silent
// output). The two sides meet in a snapshot of the playing voices that the mixing side takes
// under a brief lock; the main thread frees a replaced snapshot only once no mix can still be
// reading it, so the mixing side never allocates, frees or waits for long.
class Mixer {
 public:
  // End notices are posted to `tasks`, so they arrive in a later turn on the main thread.
  explicit Mixer(TaskQueue& tasks, AudioFormat format = {});
  // Lets go of every channel, freezing their positions. The output must be gone first.
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  const AudioFormat& format() const { return format_; }

  // Plays `sound` (in the mixer's format) from `startMs` on a new channel at `volume`
  // (0 to 1). A start at or past the end ends at once, with its end notice.
  std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundData> sound, double startMs,
                                     double volume);
  // Stops every playing channel, including those nobody holds; none sends an end notice.
  void stopAll();
  int playingCount() const { return static_cast<int>(playing_.size()); }

  // The output's side. Fills `frames` frames of interleaved samples. One caller at a time, on
  // any thread; no allocation, and the lock is held only to take and return the snapshot.
  void mix(std::int16_t* out, int frames);
  // The timeline: frames mixed since the mixer started.
  std::int64_t mixedFrames() const { return mixedFrames_.load(std::memory_order_acquire); }
  // Main thread: gives every channel mixed to its end its end notice, in a later turn.
  void collectEnded();
  // The timeline frame at which the soonest playing channel will have been mixed to its end,
  // or nothing while none plays.
  std::optional<std::int64_t> nextEndFrame() const;
  // Main thread: waits until every playing channel has been mixed to its end, then gives them
  // their end notices. False when `timeout` passed first (the device did not pull samples).
  bool waitUntilConsumed(std::chrono::milliseconds timeout);

  // The output calls these as it starts and ends; one output at a time.
  void attach(AudioOutput& output);
  void detach(AudioOutput& output);

 private:
  friend class SoundChannel;

  struct Snapshot {
    std::vector<std::shared_ptr<Voice>> voices;
  };
  struct Retired {
    std::uint64_t serial;
    std::shared_ptr<const Snapshot> snapshot;
  };
  struct Playing {
    std::shared_ptr<Voice> voice;
    std::weak_ptr<SoundChannel> channel;
  };

  // The channel's position now, from what the output has played.
  double positionMs(const Voice& voice) const;
  // A channel stopping itself.
  void stop(const Voice& voice);
  void stopPlaying(const Playing& playing);
  std::int64_t heardFrame() const;
  void mixVoice(Voice& voice, std::int64_t chunkStart, int frames, float* sums) const;
  // Hands the mixing side a snapshot of `playing_`.
  void publish();
  void releaseRetired();

  TaskQueue& tasks_;
  const AudioFormat format_;
  AudioOutput* output_ = nullptr;
  // Main thread only.
  std::vector<Playing> playing_;
  std::vector<Retired> retired_;

  // Shared with the mixing side, under `mutex_`: the current snapshot, the serial of the last
  // mix that took one and of the last mix that finished.
  mutable std::mutex mutex_;
  std::condition_variable consumedChanged_;
  std::shared_ptr<const Snapshot> snapshot_;
  std::uint64_t takenSerial_ = 0;
  std::uint64_t finishedSerial_ = 0;
  std::atomic<std::int64_t> mixedFrames_{0};
};

}  // namespace platform
