#include "platform/audio/SoundDecodeQueue.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/tests/TestSounds.h"
#include "platform/time/Clock.h"
#include "platform/time/TaskQueue.h"

namespace platform {
namespace {

// A decoder held back until the test lets it go, which makes a sound of as many milliseconds
// as its name says. Run on the main thread it answers at once with a failure, so that a queue
// decoding in the caller's turn fails instead of hanging; each test lets it go before its queue
// is destroyed, and checks nothing with ASSERT while it is held, so a failure never hangs.
class HeldDecoder {
 public:
  SoundDecodeQueue::Decode decode() {
    return [this](std::span<const std::uint8_t>, std::string_view name,
                  const AudioFormat& format) -> SoundDecodeQueue::Decoded {
      if (std::this_thread::get_id() == main_)
        return Failure{"decoded on the main thread"};
      released_.wait();
      return constantSound(format, format.framesForMs(std::stod(std::string(name))), 1);
    };
  }
  void release() { release_.set_value(); }

 private:
  const std::thread::id main_ = std::this_thread::get_id();
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

class SoundDecodeQueueTest : public ::testing::Test {
 protected:
  SoundDecodeQueue::Done answer() {
    return [this](SoundDecodeQueue::Decoded sound) {
      answers.push_back(sound ? std::to_string(static_cast<int>((*sound)->lengthMs()))
                              : sound.error());
    };
  }

  TaskQueue tasks{nullptr};
  AudioFormat format{1000, 1};
  HeldDecoder held;
  std::vector<std::string> answers;
};

// The course's frame loop: a turn hands over what is finished and goes on, never waiting for
// a sound still being decoded.
TEST_F(SoundDecodeQueueTest, UnderTheRealClockATurnGoesOnWhileASoundIsDecoded) {
  SystemClock clock;
  SoundDecodeQueue queue(tasks, clock, format, held.decode());
  queue.decode({}, "900000", answer());
  for (int turn = 0; turn < 3; ++turn) {
    queue.advanceTo(clock.nowMs());
    tasks.runTurn();
  }
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(queue.pendingCount(), 1);
  EXPECT_GT(queue.nextWakeMs().value_or(0), clock.nowMs()) << "the loop looks again later";

  held.release();
  queue.finish();
  EXPECT_TRUE(answers.empty()) << "the answer waits for the next turn";
  tasks.runTurn();
  EXPECT_EQ(answers, std::vector<std::string>{"900000"});
  EXPECT_EQ(queue.pendingCount(), 0);
  EXPECT_FALSE(queue.nextWakeMs());
}

// The headless host: a turn waits for every decode asked for, and the answers come in the
// next turn in the order of the requests.
TEST_F(SoundDecodeQueueTest, UnderAVirtualClockTheAnswersComeInTheNextTurnInRequestOrder) {
  VirtualClock clock;
  SoundDecodeQueue queue(tasks, clock, format, held.decode());
  for (const char* length : {"300", "100", "200"})
    queue.decode({}, length, answer());
  EXPECT_EQ(queue.nextWakeMs(), clock.nowMs()) << "the loop turns again at once";
  held.release();
  queue.advanceTo(clock.nowMs());
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(queue.pendingCount(), 0);
  tasks.runTurn();
  EXPECT_EQ(answers, (std::vector<std::string>{"300", "100", "200"}));
}

TEST_F(SoundDecodeQueueTest, AQueueGoneBeforeItsAnswersDropsThem) {
  VirtualClock clock;
  {
    SoundDecodeQueue queue(tasks, clock, format, held.decode());
    queue.decode({}, "100", answer());
    held.release();
  }
  tasks.runTurn();
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace platform
