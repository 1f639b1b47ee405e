#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/base/Result.h"
#include "platform/time/ClockDriven.h"
#include "platform/time/DecoderPacing.h"

namespace platform {

class Clock;
class TaskQueue;

// Decodes sound files on a thread of its own, so that a long sound never holds up the frame
// it was asked for in. Each answer comes back on the main thread, through the task queue, in
// a later turn than the request and in the order of the requests. Under the real clock a turn
// hands over what is finished; under a virtual clock a turn waits for every decode asked for,
// so the headless host plays the same whatever the machine's speed.
class SoundDecodeQueue final : public ClockDriven {
 public:
  using Decoded = Result<std::shared_ptr<const SoundData>>;
  using Done = std::function<void(Decoded)>;
  // The decoding itself; SoundDecoder::decode unless a test holds it back.
  using Decode =
      std::function<Decoded(std::span<const std::uint8_t>, std::string_view, const AudioFormat&)>;

  // Decodes into `format`; answers go to `tasks`. All must outlive the queue.
  SoundDecodeQueue(TaskQueue& tasks, const Clock& clock, AudioFormat format,
                   Decode decode = &SoundDecoder::decode);
  // Lets the decode under way finish, then stops; answers not yet handed over are dropped.
  ~SoundDecodeQueue() override;
  SoundDecodeQueue(const SoundDecodeQueue&) = delete;
  SoundDecodeQueue& operator=(const SoundDecodeQueue&) = delete;

  // Main thread. Decodes the bytes of the file at address `name` (named in a failure's
  // message) and answers `done` in a later turn.
  void decode(std::vector<std::uint8_t> bytes, std::string name, Done done);
  // Main thread. Requests not yet handed over to the task queue.
  int pendingCount() const;
  // Main thread. Waits until every request is decoded, then hands the answers over.
  void finish();

  void advanceTo(double nowMs) override;
  std::optional<double> nextWakeMs() const override;

 private:
  struct Job {
    std::vector<std::uint8_t> bytes;
    std::string name;
    Done done;
    std::optional<Decoded> decoded;
  };

  void run();
  // Hands the finished answers at the front of the line to the task queue; under the lock.
  void handOver();

  TaskQueue& tasks_;
  const Clock& clock_;
  const AudioFormat format_;
  const DecoderPacing pacing_;
  const Decode decode_;

  mutable std::mutex mutex_;
  // The thread waits on `wanted_`, the main thread on `decoded_`.
  std::condition_variable wanted_;
  std::condition_variable decoded_;
  // Every request not handed over, in order; the thread decodes the first without an answer.
  std::deque<std::shared_ptr<Job>> jobs_;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace platform
