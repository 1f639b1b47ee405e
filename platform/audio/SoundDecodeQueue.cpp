/*
 * Passes decode jobs between the main thread and one worker through a single ordered list guarded
 * by `mutex_`. The worker fills in a job's answer but leaves the job in the list; the main thread
 * removes answered jobs from the front and posts their callbacks. The destructor stops and joins
 * the worker.
 */
#include "platform/audio/SoundDecodeQueue.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/time/Clock.h"
#include "platform/time/TaskQueue.h"

namespace platform {

namespace {

// How often the real clock's loop looks for a finished decode.
constexpr double kPollMs = 10;

}  // namespace

SoundDecodeQueue::SoundDecodeQueue(TaskQueue& tasks, const Clock& clock, AudioFormat format,
                                   Decode decode)
    : tasks_(tasks),
      clock_(clock),
      format_(format),
      pacing_(pacingFor(clock)),
      decode_(std::move(decode)),
      thread_([this] { run(); }) {}

SoundDecodeQueue::~SoundDecodeQueue() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot test the flag, miss the notice and then sleep for
    // good.
    stopping_ = true;
  }
  wanted_.notify_one();
  thread_.join();
}

void SoundDecodeQueue::decode(std::vector<std::uint8_t> bytes, std::string name, Done done) {
  assert(done && "a decode needs a callback for its answer");
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::make_shared<Job>(
        Job{std::move(bytes), std::move(name), std::move(done), std::nullopt}));
  }
  wanted_.notify_one();
}

int SoundDecodeQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size());
}

void SoundDecodeQueue::finish() {
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [this] {
    return std::all_of(jobs_.begin(), jobs_.end(),
                       [](const auto& job) { return job->decoded.has_value(); });
  });
  handOver();
}

void SoundDecodeQueue::advanceTo(double) {
  if (pacing_ == DecoderPacing::WaitForDecoder) {
    finish();
    return;
  }
  std::lock_guard lock(mutex_);
  handOver();
}

std::optional<double> SoundDecodeQueue::nextWakeMs() const {
  std::lock_guard lock(mutex_);
  if (jobs_.empty())
    return std::nullopt;
  const double now = clock_.nowMs();
  // With requests waiting at 200 ms, the real clock's loop wakes at 210 unless the first is
  // already decoded, when it wakes at once.
  return pacing_ == DecoderPacing::WaitForDecoder || jobs_.front()->decoded.has_value()
             ? now
             : now + kPollMs;
}

void SoundDecodeQueue::handOver() {
  while (!jobs_.empty() && jobs_.front()->decoded.has_value()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // The task shares the job, so the callback and its answer live on after leaving the list.
    tasks_.post([job] { job->done(std::move(*job->decoded)); });
  }
}

void SoundDecodeQueue::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::shared_ptr<Job> job;
    // The predicate also picks the job: the first without an answer, which keeps decoding in
    // request order.
    wanted_.wait(lock, [&] {
      auto next = std::find_if(jobs_.begin(), jobs_.end(),
                               [](const auto& waiting) { return !waiting->decoded.has_value(); });
      if (next != jobs_.end())
        job = *next;
      return stopping_ || job != nullptr;
    });
    if (stopping_)
      return;
    // Unlocked while decoding, so the main thread can add and count requests meanwhile.
    lock.unlock();
    auto decoded = decode_(job->bytes, job->name, format_);
    lock.lock();
    job->decoded.emplace(std::move(decoded));
    // Only the answer is still needed, so the file's bytes are freed early.
    job->bytes = {};
    decoded_.notify_all();
  }
}

}  // namespace platform
