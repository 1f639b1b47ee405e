#include "platform/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/tests/TestSounds.h"
#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

// A real device on SDL's dummy driver, whose thread pulls samples in real time: the test waits
// on the mixer's condition for the sound to be consumed, never on the clock.
TEST(SoundDevice, PlaysASoundToItsEndNoticeThroughTheAudioCallback) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  HeadlessHost host;
  Mixer mixer(host.runtime().tasks());
  std::string error;
  auto output = SdlAudioOutput::open(mixer, error);
  ASSERT_TRUE(output) << error;
  EXPECT_GT(output->bufferFrames(), 0);
  EXPECT_LE(output->bufferFrames(), SdlAudioOutput::kMaxBufferFrames);

  const auto fiftyMs = mixer.format().framesForMs(50);
  auto channel = mixer.play(constantSound(mixer.format(), fiftyMs, 1000), 0, 1);
  int endNotices = 0;
  channel->addEventListener(Event::SOUND_COMPLETE,
                            Listener::function([&](Event&) { ++endNotices; }));

  ASSERT_TRUE(mixer.waitUntilConsumed(std::chrono::seconds(5)));
  EXPECT_EQ(endNotices, 0);
  host.runtime().tasks().runTurn();
  EXPECT_EQ(endNotices, 1);
  EXPECT_DOUBLE_EQ(channel->position(), 50);
  EXPECT_GE(mixer.mixedFrames(), fiftyMs);
  // What is heard trails what is mixed, never runs ahead of it.
  EXPECT_LE(output->heardFrame(), mixer.mixedFrames());

  host.runtime().tasks().runTurn();
  EXPECT_EQ(endNotices, 1);
}

}  // namespace
}  // namespace platform
