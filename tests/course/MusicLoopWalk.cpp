#include <string>

#include "tests/course/CourseWalk.h"

namespace tiravo::walk {
namespace {

using MusicLoopWalk = CourseWalk;

// Each game's music, started as a game starts it, plays again from its start within one frame
// of its end: the sound manager reads the file anew for every repetition, and the mixer is
// never left without it for longer than that.
TEST_F(MusicLoopWalk, EachGamesMusicStartsAgainWithinAFrameOfItsEnd) {
  reachHome();
  auto& mixer = host_.mixer();
  const auto frameOfStage = mixer.format().framesForMs(1000.0 / 24);
  for (const char* music :
       {"musicFrogLakeGame.mp3", "musicMazeGame.mp3", "musicPuzzleGame.mp3",
        "musicBalloonsGame.mp3", "musicBubblesGame.mp3", "musicToyBox.mp3", "musicPelmanism.mp3"}) {
    SCOPED_TRACE(music);
    vellin::AudioManager::stopAll(false, false);
    vellin::AudioManager::loadSound(music, false, true, true, false, {}, true);
    host_.settle();
    ASSERT_EQ(mixer.playingCount(), 1);
    ASSERT_TRUE(mixer.nextEndFrame());
    const auto length = *mixer.nextEndFrame() - mixer.mixedFrames();
    for (int repetition = 1; repetition <= 2; ++repetition) {
      SCOPED_TRACE(repetition);
      const auto end = *mixer.nextEndFrame();
      host_.advanceBy(mixer.format().msForFrames(end - mixer.mixedFrames()) + 1000.0 / 24);
      ASSERT_EQ(mixer.playingCount(), 1) << "the music is silent a frame after its end";
      const auto restart = *mixer.nextEndFrame() - length;
      EXPECT_GE(restart, end);
      EXPECT_LE(restart - end, frameOfStage);
    }
  }
  vellin::AudioManager::stopAll(false, false);
}

}  // namespace
}  // namespace tiravo::walk
