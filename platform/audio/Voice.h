#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/audio/SoundData.h"

namespace platform {

// One playing sound as the mixer sees it. The main thread makes it and publishes it to the
// mixing side in a snapshot; what changes after that is atomic. Positions are on the mixer's
// timeline: the count of frames mixed since the mixer started.
struct Voice {
  Voice(std::shared_ptr<const SoundData> sound, std::int64_t startFrame, std::int64_t timelineStart,
        float volume)
      : sound(std::move(sound)),
        startFrame(startFrame),
        timelineStart(timelineStart),
        volume(volume) {}

  // The timeline frame just past its last frame.
  std::int64_t timelineEnd() const {
    return timelineStart.load(std::memory_order_acquire) + sound->frames() - startFrame;
  }

  const std::shared_ptr<const SoundData> sound;
  // The frame of the sound the voice starts from.
  const std::int64_t startFrame;
  // Where on the timeline `startFrame` plays. The mixing side moves it later when the voice
  // arrives in a mix that began after it (the audio device was already mixing ahead).
  std::atomic<std::int64_t> timelineStart;
  std::atomic<float> volume;
  // Set by the main thread: mix no more of it.
  std::atomic<bool> stopped{false};
  // Set by the mixing side once its last frame is mixed.
  std::atomic<bool> consumed{false};
  // Mixing side only: whether a mix has seen the voice yet.
  bool seen = false;
};

}  // namespace platform
