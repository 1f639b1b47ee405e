/*
 * Runs a song with its music box and theme animation under an audio player and checks the frame,
 * play state and alpha of the parts. Clicks on the player's buttons reach the song through the
 * player's events, and the song moves both parts. The music box leads: at its frame 61 the theme
 * fades in, and it comes to rest on its next to last frame while the theme loops. Time is steered
 * by frames for the animations and by milliseconds for the fades. MusicBox and AnimatingSongMC are
 * also tested without a song.
 */
#include "course/containers/activities/song/Song.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "course/containers/activities/song/AnimatingSongMC.h"
#include "course/containers/activities/song/MusicBox.h"
#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "course/tests/AudioPlayerTestSupport.h"
#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using platform::Clip;
using platform::Factory;

// Longer than the 61 frames the theme waits for; the box is expected to come to rest on frame 79.
constexpr int kBoxFrames = 80;
constexpr int kThemeFrames = 20;

// An animation of `frames` frames holding, on every frame, a looping clip of 10 frames (the
// notes).
std::shared_ptr<Clip> animationWithNotes(int frames) {
  // One frame repeated nine times gives the 10 frames. Being a clip of its own inside the
  // animation, it shows whether a pause also reaches nested clips.
  auto notes = platform::TimelineBuilder()
                   .frame()
                   .place(1, "note", [] { return platform::testing::box(0, 0, 10, 10); })
                   .repeatFrame(9)
                   .build();
  auto timeline = platform::TimelineBuilder()
                      .frame()
                      .place(1, "face", [] { return platform::testing::box(0, 0, 100, 100); })
                      .place(2, "notes", [notes] { return Factory::makeWithTimeline<Clip>(notes); })
                      .repeatFrame(frames - 1)
                      .build();
  return Factory::makeWithTimeline<Clip>(timeline);
}

// A part made ready as its placeholder would make it.
template <class T>
std::shared_ptr<T> part(int frames) {
  auto component = Factory::make<T>();
  component->addChildren({animationWithNotes(frames)});
  return component;
}

Clip& animationOf(const AnimatingMC& component) {
  return *component.getFirstChildOfType<Clip>();
}
Clip& notesOf(const AnimatingMC& component) {
  for (const auto& child : animationOf(component).children()) {
    if (auto* notes = dynamic_cast<Clip*>(child.get()))
      return *notes;
  }
  throw std::logic_error("the animation holds no notes");
}
int frame(const AnimatingMC& component) {
  return animationOf(component).currentFrame();
}

// The open audio player with a long song as the page audio; the host's animation registry starts
// empty. The fixture's notes of the player's events are dropped, so that the song can follow them.
class SongFixture : public testing::AudioPlayerFixture {
 protected:
  SongFixture() {
    playerObject()->removeListeners();
    writeSound(std::string(kActivityFolder) + "song.mp3", 60000);
    player().setSource("song.mp3");
    player().activate();
    host().settle();
    host().advanceBy(400);
  }

  // A song on the stage with its music box and theme animation, just ready.
  void makeSong() {
    song = Factory::make<Song>();
    host().stage().addChild(song);
    box = part<MusicBox>(kBoxFrames);
    theme = part<AnimatingSongMC>(kThemeFrames);
    song->addChildren({box, theme});
  }
  // The song ready and its music box faded in.
  void makeShownSong() {
    makeSong();
    // Covers the delay of 100 ms and the fade that follows it.
    host().advanceBy(1200);
  }
  void playOrPause() { click(*player().playButton()); }
  void stop() { click(*player().stopButton()); }
  // Plays until the music box stands at its end and the theme animation is shown.
  void playToTheEnd() {
    playOrPause();
    // The box needs 59 frames from frame 2 to frame 61, which leaves 130 - 59 = 71 frames for the
    // rest of its run and the theme's fade.
    host().advanceFrames(kBoxFrames + 50);
  }

  std::vector<const AnimatingMC*> parts() const { return {box.get(), theme.get()}; }

  std::shared_ptr<Song> song;
  std::shared_ptr<MusicBox> box;
  std::shared_ptr<AnimatingSongMC> theme;
};

using SongTest = SongFixture;
using MusicBoxTest = SongFixture;
using AnimatingSongMCTest = SongFixture;

TEST_F(SongTest, WhenReadyTheMusicBoxFadesInAfterATenthOfASecondAndTheThemeStaysHidden) {
  makeSong();
  EXPECT_TRUE(AnimatingMCManager::allowSimultaneousAnimations());
  EXPECT_EQ(box->alpha(), 0);
  EXPECT_EQ(theme->alpha(), 0);
  host().advanceBy(90);
  EXPECT_EQ(box->alpha(), 0);
  host().advanceBy(300);
  EXPECT_GT(box->alpha(), 0);
  host().advanceBy(1000);
  EXPECT_EQ(box->alpha(), 1);
  EXPECT_EQ(theme->alpha(), 0);
  // Ready parts stand still on frame 2, which is where the frame counts of the other tests begin.
  for (const AnimatingMC* p : parts()) {
    EXPECT_EQ(frame(*p), 2);
    EXPECT_FALSE(animationOf(*p).isPlaying());
  }
}

TEST_F(SongTest, PlayRunsBothAndTheThemeFadesInWhenTheBoxReachesFrame61) {
  makeShownSong();
  playOrPause();
  // 58 frames on from frame 2 is frame 60, one short of the trigger for the theme's fade.
  host().advanceFrames(58);
  EXPECT_EQ(frame(*box), 60);
  EXPECT_GT(frame(*theme), 2);
  EXPECT_EQ(theme->alpha(), 0) << "the theme waits for frame 61";
  host().advanceFrames(1);
  EXPECT_EQ(frame(*box), 61);
  host().advanceBy(2100);
  EXPECT_EQ(theme->alpha(), 1);
}

TEST_F(SongTest, AtItsEndTheBoxStandsOnItsNextToLastFrameWhileNotesAndThemePlayOn) {
  makeShownSong();
  playToTheEnd();
  EXPECT_EQ(frame(*box), kBoxFrames - 1);
  EXPECT_FALSE(animationOf(*box).isPlaying());
  EXPECT_TRUE(notesOf(*box).isPlaying());
  EXPECT_TRUE(animationOf(*theme).isPlaying()) << "the theme loops";
  EXPECT_EQ(theme->alpha(), 1);
}

TEST_F(SongTest, PauseBeforeFrame61HoldsEverythingAndPlayGoesOnFromThere) {
  makeShownSong();
  playOrPause();
  host().advanceFrames(30);
  const int boxFrame = frame(*box);
  const int themeFrame = frame(*theme);
  playOrPause();
  host().advanceFrames(50);
  EXPECT_EQ(frame(*box), boxFrame);
  EXPECT_EQ(frame(*theme), themeFrame);
  for (const AnimatingMC* p : parts())
    EXPECT_FALSE(notesOf(*p).isPlaying());
  EXPECT_EQ(theme->alpha(), 0);

  playOrPause();
  EXPECT_TRUE(notesOf(*box).isPlaying());
  EXPECT_TRUE(notesOf(*theme).isPlaying());
  host().advanceFrames(1);
  EXPECT_EQ(frame(*box), boxFrame + 1);
  // With 30 frames played boxFrame is 32; one more makes 33, and 60 - 32 = 28 further frames end
  // on 61.
  host().advanceFrames(60 - boxFrame);
  EXPECT_EQ(frame(*box), 61);
  host().advanceBy(2100);
  EXPECT_EQ(theme->alpha(), 1);
}

TEST_F(SongTest, PlayAfterAPauseAtTheEndKeepsTheBoxOnItsNextToLastFrame) {
  makeShownSong();
  playToTheEnd();
  playOrPause();
  EXPECT_FALSE(notesOf(*box).isPlaying());
  playOrPause();
  EXPECT_TRUE(notesOf(*box).isPlaying());
  // Checked frame by frame, since a box that ran on for a moment could be back on the right frame
  // by a single later check.
  for (int i = 0; i < 5; ++i) {
    host().advanceFrames(1);
    EXPECT_EQ(frame(*box), kBoxFrames - 1);
  }
}

TEST_F(SongTest, StopAndRefreshSendBothBackAndTheNextPlayBehavesAsTheFirst) {
  struct Case {
    const char* name;
    bool refresh;
  };
  // Both cases share the fixture's player but make a song of their own, so the end of the loop
  // stops the player and destroys the song before the next one follows it.
  for (const Case& c : {Case{"stop button", false}, Case{"refresh button", true}}) {
    SCOPED_TRACE(c.name);
    makeShownSong();
    playToTheEnd();
    if (c.refresh)
      vellin::RefreshManager::refreshRequest();
    else
      stop();
    // The jump back to frame 2 is immediate; only the theme's fade takes time.
    EXPECT_EQ(frame(*box), 2);
    EXPECT_EQ(frame(*theme), 2);
    EXPECT_FALSE(animationOf(*box).isPlaying());
    EXPECT_FALSE(animationOf(*theme).isPlaying());
    host().advanceBy(1000);
    EXPECT_GT(theme->alpha(), 0) << "the theme fades out over 2 s";
    EXPECT_LT(theme->alpha(), 1);
    host().advanceBy(1100);
    EXPECT_EQ(theme->alpha(), 0);
    EXPECT_EQ(box->alpha(), 1) << "the music box stays visible";

    // Both frame callbacks of the music box are still there.
    playOrPause();
    host().advanceFrames(1);
    EXPECT_EQ(frame(*box), 3);
    EXPECT_EQ(frame(*theme), 3);
    // Together with the single frame above this makes 59 frames, from 2 to 61, so the theme's fade
    // is triggered again.
    host().advanceFrames(58);
    host().advanceBy(2100);
    EXPECT_EQ(theme->alpha(), 1);
    host().advanceFrames(kBoxFrames);
    EXPECT_EQ(frame(*box), kBoxFrames - 1);

    stop();
    song->destroy();
    host().stage().removeChild(*song);
  }
}

TEST_F(SongTest, WhileTheSongLivesAnimatingClipsPlaySideBySideEvenOffTheStage) {
  makeShownSong();
  // Its movie left the stage but stays in the load cache.
  host().stage().removeChild(*song);
  // These two belong to no song and are not on the stage. They may play together because the
  // permission is held statically by AnimatingMCManager for as long as the song lives.
  auto first = part<AnimatingMC>(30);
  auto second = part<AnimatingMC>(30);
  first->playAnimation();
  second->playAnimation();
  EXPECT_TRUE(first->isAnimating());

  song->destroy();
  // Starting one animation now ends the other, the rule that holds without a living song.
  first->playAnimation();
  EXPECT_FALSE(second->isAnimating()) << "destroyed, the song no longer allows it";
}

TEST_F(SongTest, DestroyedItNeitherFadesInNorFollowsThePlayer) {
  makeSong();
  // Destroyed before its 100 ms have passed, so the fade in is still pending and must be dropped.
  song->destroy();
  host().stage().removeChild(*song);
  host().advanceBy(1500);
  EXPECT_EQ(box->alpha(), 0);

  // The player's events are free for another component.
  int starts = 0;
  playerObject()->addEventListener(
      toolkit::MediaPlayerEvent::STARTED_PLAYING,
      platform::Listener::function([&](platform::Event&) { ++starts; }));
  playOrPause();
  EXPECT_EQ(starts, 1);
}

TEST_F(MusicBoxTest, ResetKeepsItsFadeAndItsFrameCallbacks) {
  box = part<MusicBox>(kBoxFrames);
  host().stage().addChild(box);
  int themeCalls = 0;
  box->addCallbackOnFrame(platform::Callback<void()>::function([&] { ++themeCalls; }), 60);
  box->animationInit();
  box->playAnimation(true);
  // 30 frames stop short of frame 60, so the callback has not run when reset comes, and the one
  // call counted below belongs to the second run.
  host().advanceFrames(30);
  box->reset();
  EXPECT_EQ(frame(*box), 2);
  EXPECT_FALSE(box->isAnimating());
  host().advanceBy(1000);
  EXPECT_EQ(box->alpha(), 1);

  box->playAnimation(true);
  host().advanceFrames(kBoxFrames + 10);
  EXPECT_EQ(themeCalls, 1);
  EXPECT_EQ(frame(*box), kBoxFrames - 1);
  // isAnimating stays true while the clip itself is held on frame 79, so it does not tell whether
  // frames still move.
  EXPECT_TRUE(box->isAnimating());
}

TEST_F(AnimatingSongMCTest, ContinueLoopsWhateverIsAskedAndItsOwnRefreshLeavesItAlone) {
  theme = part<AnimatingSongMC>(kThemeFrames);
  host().stage().addChild(theme);
  theme->animationInit();
  theme->playAnimation(true);
  host().advanceFrames(5);
  theme->pauseAnimation();
  EXPECT_FALSE(notesOf(*theme).isPlaying());

  theme->continueAnimation(false);
  EXPECT_TRUE(notesOf(*theme).isPlaying());
  // The 5 frames played from frame 2 led to 7, and a full loop of 20 leads back to 7; without
  // looping the theme would have stopped at its end.
  host().advanceFrames(kThemeFrames);
  EXPECT_TRUE(theme->isAnimating());
  EXPECT_EQ(frame(*theme), 7) << "it wrapped past its last frame";

  theme->refresh();
  host().advanceBy(2500);
  EXPECT_EQ(theme->alpha(), 1);
  EXPECT_TRUE(theme->isAnimating());
}

}  // namespace
}  // namespace tiravo
