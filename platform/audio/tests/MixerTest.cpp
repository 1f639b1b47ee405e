/*
 * Drives a mixer by hand on one thread, comparing the samples it writes with sums worked out in
 * advance, and then runs it from a second thread under constant change. Most tests start constant
 * sounds through the fixture's helpers, pull a few frames and read sums, volumes and end positions
 * straight off the buffer. Mixed frames carry over from one pull to the next, so the order of
 * pulls, volume changes and stops inside a test is part of what it checks.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/SoundChannel.h"
#include "platform/audio/tests/TestSounds.h"
#include "platform/time/TaskQueue.h"

namespace platform {
namespace {

// Mixes pulled by hand, with no output: the timeline moves only by what a test mixes. One
// mono frame a millisecond keeps frames and milliseconds the same numbers.
class MixerTest : public ::testing::Test {
 protected:
  std::vector<std::int16_t> mix(int frames) {
    // Filled with -1 so that an expected 0 proves the mixer wrote silence and did not merely leave
    // the buffer alone.
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames * format.channels), -1);
    mixer.mix(out.data(), frames);
    return out;
  }
  std::shared_ptr<const SoundData> constant(std::int64_t frames, std::int16_t value) {
    return constantSound(format, frames, value);
  }

  // The mixer's initializer uses both the format and the task queue, and members are built in
  // declaration order, so these two must stay above it.
  AudioFormat format{1000, 1};
  TaskQueue tasks{nullptr};
  Mixer mixer{tasks, format};
};

TEST_F(MixerTest, SilenceWhenNothingPlays) {
  EXPECT_EQ(mix(4), std::vector<std::int16_t>(4, 0));
}

TEST_F(MixerTest, OverlappingSoundsAddUp) {
  mixer.play(constant(4, 1000), 0, 1);
  mixer.play(constant(2, 2000), 0, 1);
  // Both sounds cover frames 0 and 1 (1000 + 2000), the longer one alone covers 2 and 3, and the
  // last two frames are silence.
  EXPECT_EQ(mix(6), (std::vector<std::int16_t>{3000, 3000, 1000, 1000, 0, 0}));
}

TEST_F(MixerTest, AnyNumberOfChannelsAddUp) {
  for (int i = 0; i < 300; ++i)
    mixer.play(constant(1, 100), 0, 1);
  EXPECT_EQ(mixer.playingCount(), 300);
  // 300 channels of 100 make 30000, still below the 16-bit limit of 32767, so a dropped channel
  // would show in the sum.
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{30000});
}

struct SumCase {
  std::int16_t first;
  std::int16_t second;
  std::int16_t sum;
};

class MixerSaturation : public MixerTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(MixerSaturation, SumsSaturateInsteadOfWrappingAround) {
  mixer.play(constant(1, GetParam().first), 0, 1);
  mixer.play(constant(1, GetParam().second), 0, 1);
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{GetParam().sum});
}

// Covers both ends of the 16-bit range: 60000 is held at 32767 and -60000 at -32768, one step past
// either limit stays at it, and 15000, which fits, comes through unchanged.
INSTANTIATE_TEST_SUITE_P(MixerSums, MixerSaturation,
                         ::testing::Values(SumCase{30000, 30000, 32767},
                                           SumCase{-30000, -30000, -32768},
                                           SumCase{32767, 1, 32767}, SumCase{-32768, -1, -32768},
                                           SumCase{20000, -5000, 15000}));

TEST_F(MixerTest, EachChannelPlaysAtItsOwnVolume) {
  mixer.play(constant(2, 1000), 0, 0.5);
  mixer.play(constant(2, 1000), 0, 0.25);
  // 1000 * 0.5 + 1000 * 0.25 = 750.
  EXPECT_EQ(mix(2), (std::vector<std::int16_t>{750, 750}));
}

TEST_F(MixerTest, VolumeChangeIsHeardFromTheNextSampleMixed) {
  auto channel = mixer.play(constant(4, 1000), 0, 1);
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{1000});
  channel->setVolume(0.5);
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{500});
  channel->setVolume(0);
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{0});
  // A volume above 1 is heard as full volume: the sample comes out as 1000, not 3000. This takes
  // the last of the sound's four frames.
  channel->setVolume(3);
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{1000});
}

TEST_F(MixerTest, StoppedChannelIsSilentFromTheNextMix) {
  auto channel = mixer.play(constant(4, 1000), 0, 1);
  mixer.play(constant(4, 10), 0, 1);
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{1010});
  channel->stop();
  // The second channel's 10 is still there, so the stop silenced only its own channel.
  EXPECT_EQ(mix(1), std::vector<std::int16_t>{10});
}

TEST_F(MixerTest, PlaysFromItsStartPosition) {
  auto ramp = std::make_shared<SoundData>();
  ramp->format = format;
  for (std::int16_t i = 0; i < 10; ++i)
    ramp->samples.push_back(i);
  // At 1000 frames a second a start of 6 ms is frame 6, leaving samples 6 to 9 and then silence.
  mixer.play(ramp, 6, 1);
  EXPECT_EQ(mix(5), (std::vector<std::int16_t>{6, 7, 8, 9, 0}));
}

TEST_F(MixerTest, ChannelStartedBetweenMixesStartsAtTheNextOne) {
  mix(3);
  auto channel = mixer.play(constant(2, 1000), 0, 1);
  EXPECT_EQ(channel->position(), 0);
  EXPECT_EQ(mix(3), (std::vector<std::int16_t>{1000, 1000, 0}));
  // Counted on the mixer's timeline, not within the sound: 3 frames mixed before the start plus 2
  // of sound give 5.
  EXPECT_EQ(mixer.nextEndFrame(), 5);
}

TEST_F(MixerTest, LayoutsInterleaveTheirChannels) {
  AudioFormat stereo{1000, 2};
  Mixer twoChannels(tasks, stereo);
  auto sound = std::make_shared<SoundData>();
  sound->format = stereo;
  sound->samples = {100, -100, 200, -200};
  twoChannels.play(sound, 0, 1);
  twoChannels.play(sound, 1, 0.5);
  std::vector<std::int16_t> out(6);
  twoChannels.mix(out.data(), 3);
  // The second channel starts at frame 1, where 200 and -200 at half volume add 100 and -100 to
  // the first channel's opening frame. The first channel then plays its second frame alone.
  EXPECT_EQ(out, (std::vector<std::int16_t>{200, -200, 200, -200, 0, 0}));
}

// The audio device's thread mixes all along while the main thread starts, stops and collects
// channels; the sanitizer build checks that no snapshot is freed under a running mix. The main
// thread waits for a fresh mix every so often, so the two always overlap however the threads
// are scheduled.
TEST_F(MixerTest, MixingThreadSurvivesChannelsComingAndGoing) {
  constexpr int kIterations = 3000;
  constexpr int kIterationsPerMix = 100;
  std::atomic<bool> done{false};
  std::atomic<int> mixes{0};
  std::thread device([&] {
    std::vector<std::int16_t> buffer(64);
    while (!done.load()) {
      mixer.mix(buffer.data(), 64);
      mixes.fetch_add(1);
      mixes.notify_all();
    }
  });
  auto waitForAMix = [&] {
    // The count is read before waiting, so a mix that finishes in between makes the wait return at
    // once instead of being missed.
    const int seen = mixes.load();
    mixes.wait(seen);
  };
  auto sound = constant(100, 1);
  for (int i = 0; i < kIterations; ++i) {
    if (i % kIterationsPerMix == 0)
      waitForAMix();
    auto channel = mixer.play(sound, 0, 1);
    // Starting at 50 leaves 50 frames, less than one 64-frame buffer, so these channels can run
    // out within a single mix.
    mixer.play(sound, 50, 1);
    if (i % 3 == 0)
      channel->stop();
    if (i % 7 == 0)
      mixer.stopAll();
    mixer.collectEnded();
  }
  // Must come before the flag is set: once the device thread has left its loop nothing raises the
  // count, and this wait could hang.
  waitForAMix();
  done = true;
  device.join();
  mixer.stopAll();
  // 3000 / 100 gives 30 waits in the loop and one more after it, each needing a new mix, so at
  // least 31.
  EXPECT_GE(mixes.load(), kIterations / kIterationsPerMix + 1);
  EXPECT_GT(mixer.mixedFrames(), 0);
  EXPECT_EQ(mixer.playingCount(), 0);
}

}  // namespace
}  // namespace platform
