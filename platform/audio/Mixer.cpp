/*
 * Sums the playing voices into 16-bit buffers while the main thread starts, stops and collects
 * them. Starting, stopping and collecting change the playing list and then publish a fresh
 * snapshot of it; mix reads the current snapshot, flags the voices it has carried to their end and
 * advances the timeline. collectEnded later turns those flags into end notices. Stops, start
 * frames and volumes cross the threads as atomics, so a running mix can see a stop although it
 * still reads an older snapshot.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/Voice.h"
#include "platform/time/TaskQueue.h"

namespace platform {

namespace {

// Sums are kept in floats on the stack, one chunk at a time, so a mix of any length needs no
// memory of its own.
constexpr int kChunkFrames = 256;
// Bounds the stack buffer in mix, which is why the constructor asserts the channel count against
// it.
constexpr int kMaxChannels = 8;

}  // namespace

// The first snapshot is empty rather than null, so mix can read it before anything has played.
Mixer::Mixer(TaskQueue& tasks, AudioFormat format)
    : tasks_(tasks), format_(format), snapshot_(std::make_shared<Snapshot>()) {
  assert(format.rate > 0 && format.channels > 0 && format.channels <= kMaxChannels &&
         "the mixer needs a positive rate and 1 to 8 channels");
}

Mixer::~Mixer() {
  assert(!output_ && "the audio output must be closed before its mixer");
  for (const auto& playing : playing_) {
    if (auto channel = playing.channel.lock())
      channel->finish(positionMs(*playing.voice));
  }
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const SoundData> sound, double startMs,
                                          double volume) {
  assert(sound && sound->format == format_ && "play needs a sound decoded for this mixer");
  // A negative start plays from the beginning. One past the end leaves no frames to play, so the
  // next mix that reaches the voice's start flags it as consumed.
  const auto startFrame =
      std::clamp(format_.framesForMs(startMs), std::int64_t{0}, sound->frames());
  // The silent output's clock is ahead of what it has mixed; the device has mixed ahead of
  // what is heard. A new voice starts at the later of the two.
  const auto timelineStart = std::max(mixedFrames(), heardFrame());
  const double clamped = std::clamp(volume, 0.0, 1.0);
  auto voice = std::make_shared<Voice>(std::move(sound), startFrame, timelineStart,
                                       static_cast<float>(clamped));
  auto channel = std::make_shared<SoundChannel>(*this, voice, clamped, SoundChannel::Key());
  playing_.push_back({voice, channel});
  publish();
  return channel;
}

void Mixer::stopAll() {
  if (playing_.empty())
    return;
  for (const auto& playing : playing_)
    stopPlaying(playing);
  playing_.clear();
  publish();
}

void Mixer::stop(const Voice& voice) {
  auto found = std::find_if(playing_.begin(), playing_.end(),
                            [&](const Playing& playing) { return playing.voice.get() == &voice; });
  assert(found != playing_.end() && "a playing channel's voice is in the mixer");
  // Must come before the erase, which invalidates `found`.
  stopPlaying(*found);
  playing_.erase(found);
  publish();
}

void Mixer::stopPlaying(const Playing& playing) {
  // Reaches a mix still working on an older snapshot, which then skips the voice from its next
  // chunk on.
  playing.voice->stopped.store(true, std::memory_order_release);
  if (auto channel = playing.channel.lock())
    channel->finish(positionMs(*playing.voice));
}

void Mixer::mix(std::int16_t* out, int frames) {
  const Snapshot* snapshot;
  std::uint64_t serial;
  {
    // The raw pointer outlives the lock because publish keeps a replaced snapshot in `retired_`
    // until the mix with this serial has finished. Copying the shared_ptr instead could leave the
    // last reference, and so the freeing, to the mixing side.
    std::lock_guard lock(mutex_);
    snapshot = snapshot_.get();
    serial = ++takenSerial_;
  }
  const std::int64_t start = mixedFrames_.load(std::memory_order_relaxed);
  for (const auto& voice : snapshot->voices) {
    // On a voice's first mix, a start that has already gone by moves up to this buffer. A voice
    // made for frame 1,000 but first seen by a mix starting at 1,024 begins at 1,024, so its first
    // 24 frames are not lost.
    if (!voice->seen) {
      voice->seen = true;
      if (voice->timelineStart.load(std::memory_order_relaxed) < start)
        voice->timelineStart.store(start, std::memory_order_release);
    }
  }

  const int channels = format_.channels;
  std::array<float, kChunkFrames * kMaxChannels> sums;
  for (int done = 0; done < frames; done += kChunkFrames) {
    const int count = std::min(kChunkFrames, frames - done);
    std::fill_n(sums.begin(), count * channels, 0.0f);
    for (const auto& voice : snapshot->voices)
      mixVoice(*voice, start + done, count, sums.data());
    std::int16_t* target = out + static_cast<std::ptrdiff_t>(done) * channels;
    // Clamping makes loud sums saturate instead of wrapping: 20,000 + 20,000 gives 32,767.
    for (int i = 0; i < count * channels; ++i)
      target[i] = static_cast<std::int16_t>(std::clamp(sums[i], -32768.0f, 32767.0f));
  }

  const std::int64_t end = start + frames;
  bool consumedAny = false;
  for (const auto& voice : snapshot->voices) {
    if (!voice->consumed.load(std::memory_order_relaxed) && voice->timelineEnd() <= end) {
      voice->consumed.store(true, std::memory_order_release);
      consumedAny = true;
    }
  }
  mixedFrames_.store(end, std::memory_order_release);
  {
    // Taken after the consumed flags are set and before the notify, so waitUntilConsumed cannot
    // test the flags, miss the change and then sleep through the wake-up.
    std::lock_guard lock(mutex_);
    finishedSerial_ = serial;
  }
  if (consumedAny)
    consumedChanged_.notify_all();
}

void Mixer::mixVoice(Voice& voice, std::int64_t chunkStart, int frames, float* sums) const {
  if (voice.stopped.load(std::memory_order_acquire))
    return;
  const std::int64_t voiceStart = voice.timelineStart.load(std::memory_order_relaxed);
  // Only the overlap of chunk and voice is mixed. For a chunk at 896 and a voice starting at 1,000
  // from its sound's frame 50, `from` is 1,000: source frame 50 goes to frame 104 of the chunk.
  const std::int64_t from = std::max(chunkStart, voiceStart);
  const std::int64_t to = std::min(chunkStart + frames, voice.timelineEnd());
  if (from >= to)
    return;
  const int channels = format_.channels;
  const float volume = voice.volume.load(std::memory_order_relaxed);
  const std::int16_t* source =
      voice.sound->samples.data() + (voice.startFrame + from - voiceStart) * channels;
  float* target = sums + (from - chunkStart) * channels;
  const auto count = (to - from) * channels;
  for (std::int64_t i = 0; i < count; ++i)
    target[i] += static_cast<float>(source[i]) * volume;
}

void Mixer::collectEnded() {
  releaseRetired();
  // Stable, so channels that ended together are given their notices in the order they started.
  const auto ended = std::stable_partition(playing_.begin(), playing_.end(), [](const Playing& p) {
    return !p.voice->consumed.load(std::memory_order_acquire);
  });
  if (ended == playing_.end())
    return;
  for (auto it = ended; it != playing_.end(); ++it) {
    auto channel = it->channel.lock();
    if (!channel)
      continue;
    // The sound's full length, not positionMs: the device mixes ahead of what is heard, so the
    // heard position may still be short of the end.
    channel->finish(it->voice->sound->lengthMs());
    // Held weakly, so a channel released before that turn gets no notice and is not kept alive for
    // it.
    tasks_.post([weak = std::weak_ptr<SoundChannel>(channel)] {
      if (auto channel = weak.lock()) {
        Event notice(Event::SOUND_COMPLETE);
        channel->dispatchEvent(notice);
      }
    });
  }
  playing_.erase(ended, playing_.end());
  publish();
}

std::optional<std::int64_t> Mixer::nextEndFrame() const {
  std::optional<std::int64_t> soonest;
  for (const auto& playing : playing_) {
    const auto end = playing.voice->timelineEnd();
    if (!soonest || end < *soonest)
      soonest = end;
  }
  return soonest;
}

bool Mixer::waitUntilConsumed(std::chrono::milliseconds timeout) {
  bool consumed;
  {
    std::unique_lock lock(mutex_);
    // With no voices the test holds at once, so an idle mixer does not wait.
    consumed = consumedChanged_.wait_for(lock, timeout, [this] {
      return std::all_of(snapshot_->voices.begin(), snapshot_->voices.end(), [](const auto& voice) {
        return voice->consumed.load(std::memory_order_acquire);
      });
    });
  }
  collectEnded();
  return consumed;
}

void Mixer::attach(AudioOutput& output) {
  assert(!output_ && "a mixer feeds one output at a time");
  output_ = &output;
}

void Mixer::detach([[maybe_unused]] AudioOutput& output) {
  assert(output_ == &output && "only the attached output can detach");
  output_ = nullptr;
}

double Mixer::positionMs(const Voice& voice) const {
  // Zero until the voice's start is heard, and never past the sound's end. At 44,100 Hz, a voice
  // begun at frame 4,410 and heard for 2,205 frames is at frame 6,615, or 150 ms.
  const std::int64_t played =
      std::clamp(heardFrame() - voice.timelineStart.load(std::memory_order_acquire),
                 std::int64_t{0}, voice.sound->frames() - voice.startFrame);
  return format_.msForFrames(voice.startFrame + played);
}

std::int64_t Mixer::heardFrame() const {
  return output_ ? output_->heardFrame() : mixedFrames();
}

void Mixer::publish() {
  auto next = std::make_shared<Snapshot>();
  next->voices.reserve(playing_.size());
  for (const auto& playing : playing_)
    next->voices.push_back(playing.voice);
  std::shared_ptr<const Snapshot> previous;
  std::uint64_t serial;
  {
    // The swap and the serial must share one lock; otherwise a mix could take the old snapshot
    // under a serial higher than the one recorded, and the snapshot would be freed too early.
    std::lock_guard lock(mutex_);
    previous = std::exchange(snapshot_, std::move(next));
    serial = takenSerial_;
  }
  // Mixes up to `serial` may still be reading the previous snapshot; later ones take the new.
  retired_.push_back({serial, std::move(previous)});
  releaseRetired();
}

void Mixer::releaseRetired() {
  std::uint64_t finished;
  {
    std::lock_guard lock(mutex_);
    finished = finishedSerial_;
  }
  // A snapshot retired at serial 7 while mix 7 runs stays until `finishedSerial_` reaches 7; with
  // no mix running it goes at once.
  std::erase_if(retired_, [finished](const Retired& r) { return r.serial <= finished; });
}

}  // namespace platform
