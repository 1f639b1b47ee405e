/*
 * Checks a channel's position, volume, stop and end notice as the host's clock is moved by hand.
 * The fixture's sound is one second long, so positions run from 0 to 1000 ms and the expected ends
 * can be worked out exactly. Channels made by the fixture's play add to one count of end notices,
 * while those started straight on the mixer are seen only in its playing count.
 */
#include "platform/audio/SoundChannel.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/Sound.h"
#include "platform/audio/tests/SilentSoundHost.h"
#include "platform/audio/tests/TestSounds.h"

namespace platform {
namespace {

// Positions count whole frames: within one frame of the millisecond asked for.
constexpr double kFrameMs = 1000.0 / 44100;

// A second of sound on the silent output, with the end notices counted.
class ChannelTest : public ::testing::Test {
 protected:
  std::shared_ptr<SoundChannel> play(double startMs = 0) {
    auto channel = sound.mixer.play(second, startMs, 1);
    channel->addEventListener(Event::SOUND_COMPLETE,
                              Listener::function([this](Event&) { ++endNotices; }));
    return channel;
  }

  SilentSoundHost sound{TIRAVO_AUDIO_FIXTURES};
  // As many frames as the rate has in a second, so the sound lasts exactly 1000 ms.
  std::shared_ptr<const SoundData> second =
      constantSound(sound.mixer.format(), sound.mixer.format().rate, 1000);
  int endNotices = 0;
};

struct PositionCase {
  double startMs;
  double elapsedMs;
  double positionMs;
};

class ChannelPosition : public ChannelTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(ChannelPosition, FollowsTheClockFromWhereItStarted) {
  auto channel = play(GetParam().startMs);
  sound.host.advanceBy(GetParam().elapsedMs);
  EXPECT_NEAR(channel->position(), GetParam().positionMs, kFrameMs);
}

// A start of -50 ms counts as 0, so 20 ms later the position is 20. A start at 900 ms with 500 ms
// elapsed stops at the sound's end, 1000, not 1400.
INSTANTIATE_TEST_SUITE_P(ChannelStarts, ChannelPosition,
                         ::testing::Values(PositionCase{0, 0, 0}, PositionCase{0, 1, 1},
                                           PositionCase{0, 10, 10}, PositionCase{0, 250, 250},
                                           PositionCase{200, 100, 300}, PositionCase{-50, 20, 20},
                                           PositionCase{900, 500, 1000}));

// The timer reads the position partway through the 100 ms advance. The channel starts at 5 ms on
// the clock, so the test also shows that the position counts from the channel's start and not from
// the timeline's.
TEST_F(ChannelTest, PositionIsExactWhenReadBetweenTheOutputsTurns) {
  sound.host.advanceBy(5);
  auto channel = play();
  double readByTimer = -1;
  sound.host.runtime().timers().setTimeout(
      64, Callback<void()>::function([&] { readByTimer = channel->position(); }));
  sound.host.advanceBy(100);
  EXPECT_NEAR(readByTimer, 64, kFrameMs);
}

TEST_F(ChannelTest, StopFreezesThePositionAndSendsNoEndNotice) {
  auto channel = play();
  sound.host.advanceBy(120);
  channel->stop();
  EXPECT_FALSE(channel->isPlaying());
  // An exact comparison works because 120 ms is a whole number of frames at 44,100 Hz: 5,292.
  EXPECT_DOUBLE_EQ(channel->position(), 120);

  // Long enough to pass the sound's natural end, so a notice wrongly left pending would show.
  sound.host.advanceBy(2000);
  channel->stop();
  EXPECT_DOUBLE_EQ(channel->position(), 120);
  EXPECT_EQ(endNotices, 0);
  EXPECT_EQ(sound.mixer.playingCount(), 0);
}

TEST_F(ChannelTest, NaturalEndSendsExactlyOneNoticeInALaterTurn) {
  auto channel = play();
  sound.host.advanceBy(999);
  EXPECT_EQ(endNotices, 0);
  EXPECT_TRUE(channel->isPlaying());

  // The output mixes the last frame; the notice waits for the next turn.
  sound.host.clock().advanceTo(1000);
  // Turning the output alone, without the host's loop, shows the state in between: the channel has
  // ended but its listener has not yet run.
  sound.output.advanceTo(1000);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(endNotices, 0);
  sound.host.settle();
  EXPECT_EQ(endNotices, 1);
  EXPECT_DOUBLE_EQ(channel->position(), 1000);

  channel->stop();
  sound.host.advanceBy(1000);
  EXPECT_EQ(endNotices, 1);
  EXPECT_DOUBLE_EQ(channel->position(), 1000);
}

// Started at 600 ms, the sound has 400 ms left, so its end falls at 430 ms on the clock: 399 ms
// later it is still playing, and one more ends it.
TEST_F(ChannelTest, EndsOnTheClockToTheMillisecond) {
  sound.host.advanceBy(30);
  auto channel = play(600);
  sound.host.advanceBy(399);
  EXPECT_EQ(endNotices, 0);
  sound.host.advanceBy(1);
  EXPECT_EQ(endNotices, 1);
}

// No frames are left to play and no time passes, so this relies on the output mixing at least once
// a turn, even with a count of zero.
TEST_F(ChannelTest, StartAtTheEndEndsAtOnceWithItsNotice) {
  auto channel = play(1000);
  sound.host.settle();
  EXPECT_EQ(endNotices, 1);
  EXPECT_DOUBLE_EQ(channel->position(), 1000);
}

TEST_F(ChannelTest, VolumeIsClampedAndKeptAfterTheChannelEnds) {
  auto channel = play();
  channel->setVolume(1.5);
  EXPECT_EQ(channel->volume(), 1);
  channel->setVolume(-0.5);
  EXPECT_EQ(channel->volume(), 0);
  channel->stop();
  // The voice is gone after the stop, so this changes only the channel's own value.
  channel->setVolume(0.4);
  EXPECT_DOUBLE_EQ(channel->volume(), 0.4);
}

TEST_F(ChannelTest, PlaysOnToItsEndAfterItsSoundIsDestroyed) {
  auto tone = std::make_unique<Sound>();
  tone->load("sine.wav", Sound::LoadDone());
  sound.host.settle();
  auto channel = tone->play();
  ASSERT_TRUE(channel);
  channel->addEventListener(Event::SOUND_COMPLETE,
                            Listener::function([this](Event&) { ++endNotices; }));
  // The voice shares the decoded samples, so they outlast the sound that loaded them.
  tone.reset();

  sound.host.advanceBy(250);
  EXPECT_DOUBLE_EQ(channel->position(), 250);
  sound.host.advanceBy(250);
  EXPECT_EQ(endNotices, 1);
  EXPECT_DOUBLE_EQ(channel->position(), 500);
}

TEST_F(ChannelTest, ChannelNobodyHoldsPlaysToItsEnd) {
  sound.mixer.play(second, 0, 1);
  sound.host.advanceBy(999);
  EXPECT_EQ(sound.mixer.playingCount(), 1);
  sound.host.advanceBy(1);
  EXPECT_EQ(sound.mixer.playingCount(), 0);
}

TEST_F(ChannelTest, StopAllReachesEveryChannelHeldOrNotWithoutEndNotices) {
  auto held = play();
  auto later = play(500);
  // Neither held nor listened to, so only the playing count can show that it was stopped.
  sound.mixer.play(second, 0, 1);
  sound.host.advanceBy(300);
  EXPECT_EQ(sound.mixer.playingCount(), 3);

  sound.mixer.stopAll();
  EXPECT_EQ(sound.mixer.playingCount(), 0);
  EXPECT_DOUBLE_EQ(held->position(), 300);
  // Started at 500 ms and played for 300.
  EXPECT_DOUBLE_EQ(later->position(), 800);
  sound.host.advanceBy(2000);
  EXPECT_EQ(endNotices, 0);
}

}  // namespace
}  // namespace platform
