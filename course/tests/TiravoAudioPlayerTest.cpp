/*
 * Clicks, drags and steps time on the course's audio player and checks its controls, the sound it
 * plays and the events it sends. Most tests start with openWithPageSound() and then work the
 * controls through the host's pointer, as a learner would. Three views of the same state are
 * compared: the player's progress in milliseconds, the knob's place on the track and the events
 * collected in `sent`. With a sound of 800 ms on a track of 200 points, one point stands for 4 ms
 * throughout.
 */
#include "course/display/audioplayer/TiravoAudioPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "course/tests/AudioPlayerTestSupport.h"
#include "toolkit/enum/states/ButtonState.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using toolkit::MediaPlayerEvent;
using vellin::AudioManager;
using Sent = std::vector<std::string>;

class TiravoAudioPlayerTest : public testing::AudioPlayerFixture {};

TEST_F(TiravoAudioPlayerTest, ItIsTheSoundManagersPlayerAndStandsHiddenUntilActivated) {
  // The cast turns the player into the interface's address first, since the interface need not lie
  // at the start of the object.
  EXPECT_EQ(AudioManager::audioPlayer().get(), static_cast<vellin::IAudioPlayer*>(&player()));
  EXPECT_EQ(player().x(), 605);
  EXPECT_EQ(player().y(), -45);
  EXPECT_EQ(player().alpha(), 0);
  EXPECT_FALSE(player().visible());

  player().activate();
  // At 100 ms the 0.4 s fade is a quarter through in time. The 320 ms that follow bring it to 420
  // ms, past its end, where the player has risen 20 points from -45 to -65.
  host().advanceBy(100);
  EXPECT_TRUE(player().visible());
  EXPECT_GT(player().alpha(), 0.5) << "the default ease is fast at first";
  host().advanceBy(320);
  EXPECT_EQ(player().y(), -65);
  EXPECT_EQ(player().alpha(), 1);

  // The fade ends in 0.4 s, on the first frame from then on.
  player().deactivate();
  // Being hidden only comes with the end of the fade: at 380 ms the player is still visible, and
  // at 420 ms it is back at -45 and hidden.
  host().advanceBy(380);
  EXPECT_TRUE(player().visible());
  host().advanceBy(40);
  EXPECT_EQ(player().y(), -45);
  EXPECT_FALSE(player().visible());
}

TEST_F(TiravoAudioPlayerTest, TheSlotsLetGoOfAPlayerThatIsGone) {
  // Making a second player takes the sound manager's place over from the fixture's own.
  auto made = platform::Factory::makeWithTimeline<TiravoAudioPlayer>(testing::playerArt());
  EXPECT_EQ(AudioManager::audioPlayer().get(), static_cast<vellin::IAudioPlayer*>(made.get()));
  // This was the only owner, so the manager answering null afterwards shows that it keeps no
  // player alive.
  made.reset();
  EXPECT_EQ(AudioManager::audioPlayer(), nullptr);
  // Nothing is expected after this call; the check is that the refresh no longer reaches the
  // destroyed player.
  vellin::RefreshManager::refreshRequest();
}

TEST_F(TiravoAudioPlayerTest, ATouchScreenHidesTheVolumeControlAndLowersTheSeekBar) {
  struct Case {
    bool touch;
    bool volumeShown;
    double seekY;
  };
  // The property is set before each player is made, because the layout is looked at straight after
  // construction with no further step.
  for (const Case c : {Case{false, true, 10}, Case{true, false, 39}}) {
    SCOPED_TRACE(c.touch);
    vellin::AppPropsManager::setProp(vellin::CommonProps::HAS_TOUCHSCREEN, c.touch);
    auto made = platform::Factory::makeWithTimeline<TiravoAudioPlayer>(testing::playerArt());
    EXPECT_EQ(made->volumeControl()->visible(), c.volumeShown);
    EXPECT_EQ(made->progressControl()->y(), c.seekY);
    EXPECT_EQ(made->volumeControl()->volume(), 1);
  }
  // The property is shared by the whole program and not held by the player, so it is put back for
  // the tests that follow.
  vellin::AppPropsManager::setProp(vellin::CommonProps::HAS_TOUCHSCREEN, false);
}

TEST_F(TiravoAudioPlayerTest, PlayPausesAndResumesWhereItWasPaused) {
  openWithPageSound();
  click(*player().playButton());
  EXPECT_EQ(playFrame(), 2);
  EXPECT_EQ(sent, Sent{MediaPlayerEvent::STARTED_PLAYING});
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceBy(300);

  click(*player().playButton());
  EXPECT_EQ(playFrame(), 1);
  EXPECT_EQ(sent, (Sent{MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::PAUSED}));
  EXPECT_EQ(mixer().playingCount(), 0);
  // Time spent paused must not count: 300 ms before the pause and 100 ms after it give 400,
  // whereas counting these 200 would give 600.
  host().advanceBy(200);

  click(*player().playButton());
  host().advanceBy(100);
  EXPECT_NEAR(player().progress(), 400, 1);
  EXPECT_EQ(sent.back(), MediaPlayerEvent::STARTED_PLAYING);
}

TEST_F(TiravoAudioPlayerTest, TheSeekBarFollowsThePlayingSoundOnEveryFrame) {
  openWithPageSound();
  click(*player().playButton());
  host().advanceBy(400);
  // The knob moves on frames, so one more frame brings it level with the sound. The tolerance of
  // 0.5 points below equals 2 ms.
  host().advanceFrames(1);
  // Track 200 wide, sound 800 ms: a quarter of a point per millisecond.
  EXPECT_NEAR(handleX(), player().progress() / 4.0, 0.5);
  EXPECT_DOUBLE_EQ(player().progressControl()->progressBar()->width(), handleX());
}

TEST_F(TiravoAudioPlayerTest, EveryWayOfStoppingResetsTheControlsAndTheNextPlayStartsFromZero) {
  // Each case is one way of ending a sound that has been playing for over 300 ms; the checks after
  // it are the same for all of them.
  struct Case {
    const char* how;
    std::function<void()> stop;
  };
  // The tapped sound stops the player by being loaded, and the last case sets the very source that
  // is already there, which still counts as a stop.
  const std::vector<Case> cases{
      {"stop button", [this] { click(*player().stopButton()); }},
      {"stop while paused",
       [this] {
         click(*player().playButton());
         click(*player().stopButton());
       }},
      {"refresh", [] { vellin::RefreshManager::refreshRequest(); }},
      {"a tapped sound",
       [this] {
         AudioManager::loadSound("tap.mp3");
         host().settle();
       }},
      {"the sound ends", [this] { host().advanceBy(kPageMs); }},
      {"a new source", [this] { player().setSource("page.mp3"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    openWithPageSound();
    click(*player().playButton());
    host().advanceBy(300);
    host().advanceFrames(1);
    // Makes sure the knob has left the start; otherwise the zero expected after the stop would
    // prove nothing.
    ASSERT_GT(handleX(), 0);
    c.stop();
    host().advanceFrames(1);
    EXPECT_EQ(sent.back(), MediaPlayerEvent::STOPPED_PLAYING);
    EXPECT_EQ(playFrame(), 1);
    EXPECT_EQ(handleX(), 0);
    EXPECT_EQ(player().progressControl()->progressBar()->width(), 0);

    // Only one case loads this sound, but it would go on into the next rounds if it were left
    // playing.
    AudioManager::stop("tap.mp3");
    sent.clear();
    click(*player().playButton());
    host().advanceBy(50);
    // A sound resumed at its old place would stand beyond 350 ms here, so 50 means that it began
    // again.
    EXPECT_NEAR(player().progress(), 50, 1);
    player().stopAudio();
  }
}

TEST_F(TiravoAudioPlayerTest, ShowingAPositionAndDraggingTheKnobAreTheSameScale) {
  openWithPageSound();
  click(*player().playButton());
  click(*player().playButton());  // paused: the duration of 800 ms is known now
  auto& seek = *player().progressControl();
  // 200 ms of 800 is a quarter of the track: 200 / 800 * 200 = 50. The drag further down runs the
  // same scale backwards, from 150 points to 600 ms.
  seek.setProgress(200);
  EXPECT_EQ(handleX(), 50);

  // The press has to land where the knob now stands, which setProgress() has just put at 50.
  host().pointerDown(onTrack(50));
  host().settle();
  EXPECT_EQ(seek.handle()->currentFrame(), 2);
  host().advanceBy(320);
  EXPECT_DOUBLE_EQ(seek.handle()->scaleX(), 1.5);
  host().pointerMove(onTrack(150));
  host().advanceFrames(1);
  EXPECT_EQ(handleX(), 150);
  EXPECT_EQ(seek.progressBar()->width(), 150);
  host().pointerUp(onTrack(150));
  host().settle();
  EXPECT_EQ(seek.handle()->currentFrame(), 1);
  EXPECT_EQ(seek.progress(), 600);
  host().advanceBy(400);
  EXPECT_DOUBLE_EQ(seek.handle()->scaleX(), 1);

  // Paused, the sound goes on from the place dragged to.
  click(*player().playButton());
  host().advanceBy(100);
  EXPECT_NEAR(player().progress(), 700, 1);
}

// The knob is taken at 0 right after the start, dragged to 160 and then on to 260, beyond the
// track's 200 points. The last place on the track counts, 160 * 4 = 640 ms, and not the track's
// end.
TEST_F(TiravoAudioPlayerTest, ADragPastTheTrackKeepsTheLastPlaceAndThePlayingSoundDoesNotMoveIt) {
  openWithPageSound();
  click(*player().playButton());
  host().pointerDown(onTrack(0));
  host().settle();
  host().pointerMove(onTrack(160));
  host().advanceFrames(1);
  host().pointerMove(onTrack(260));
  // The sound runs on during these 200 ms, so a knob that still followed it would have left 160.
  host().advanceBy(200);
  EXPECT_EQ(handleX(), 160) << "neither the pointer off the track nor the sound moves it";
  host().pointerUp(onTrack(260));
  host().settle();
  EXPECT_EQ(player().progressControl()->progress(), 640);
  host().advanceBy(80);
  // Letting go moves the sound: 640 + 80 = 720 ms. That is 180 points, and the tolerance of 5
  // points below allows for the 20 ms a frame may add.
  EXPECT_NEAR(player().progress(), 720, 1);
  host().advanceFrames(1);
  EXPECT_NEAR(handleX(), 180, 5);
}

// The duration is known only after a first play. Until then half the track is half of nothing, so
// the drag to 100 gives 0 and the sound starts at its beginning.
TEST_F(TiravoAudioPlayerTest, BeforeAnyPlayEveryPlaceOnTheTrackMeansTheStart) {
  openWithPageSound();
  host().pointerDown(onTrack(0));
  host().settle();
  host().pointerMove(onTrack(100));
  host().advanceFrames(1);
  host().pointerUp(onTrack(100));
  host().settle();
  EXPECT_EQ(player().progressControl()->progress(), 0);
  click(*player().playButton());
  host().advanceBy(40);
  EXPECT_NEAR(player().progress(), 40, 1);
}

TEST_F(TiravoAudioPlayerTest, StepsAndMuteSetTheVolume) {
  // `step` is the number of lit indicators expected after the clicks; a muted control counts as
  // step 0.
  struct Case {
    const char* how;
    std::vector<int> clicks;  // 1 to 5: a step; 0: the mute button
    int step;
    bool muted;
  };
  const std::vector<Case> cases{
      {"a step", {2}, 2, false},
      {"mute", {3, 0}, 0, true},
      {"mute, then unmute", {3, 0, 0}, 3, false},
      {"mute, then a step", {3, 0, 5}, 5, false},
      {"a step after a lifted mute", {3, 0, 5, 0, 0}, 5, false},
  };
  openWithPageSound();
  auto& volume = *player().volumeControl();
  // All cases share one control, so each must leave it unmuted, or the next one's first click on
  // the mute button would lift a mute instead of setting it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    for (int target : c.clicks) {
      if (target == 0) {
        click(*volume.volumeButton());
      } else {
        click(*volume.indicators()[static_cast<std::size_t>(target - 1)]);
      }
    }
    // Step 3 of 5 is a volume of 0.6. In the last case step 5 is chosen while muted, which lifts
    // the mute, so muting and unmuting afterwards returns to 5 and not to the earlier 3.
    EXPECT_DOUBLE_EQ(volume.volume(), c.step / 5.0);
    EXPECT_EQ(volume.volumeButton()->currentFrame(), c.muted ? 2 : 1);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(volume.indicators()[static_cast<std::size_t>(i)]->isON(), i < c.step) << i;
      EXPECT_EQ(volume.indicators()[static_cast<std::size_t>(i)]->currentFrame(),
                i < c.step ? 2 : 1);
    }
    if (c.muted)
      click(*volume.volumeButton());
  }
}

TEST_F(TiravoAudioPlayerTest, DeactivatingWhilePlayingStopsAndLeavesTheControlsDead) {
  openWithPageSound();
  click(*player().playButton());
  host().advanceBy(100);
  // The fade out has only begun when the clicks follow, so the player is still visible and it is
  // the deactivation that keeps the controls from answering.
  player().deactivate();
  EXPECT_EQ(sent.back(), MediaPlayerEvent::STOPPED_PLAYING);
  EXPECT_EQ(mixer().playingCount(), 0);
  sent.clear();
  click(*player().playButton());
  // The first step would set the volume to 0.2 if it were taken, so the 1 below shows that the
  // click was ignored.
  click(*player().volumeControl()->indicators()[0]);
  EXPECT_EQ(sent, Sent{});
  EXPECT_EQ(playFrame(), 1);
  EXPECT_EQ(player().volumeControl()->volume(), 1);
}

TEST_F(TiravoAudioPlayerTest, DeactivatingDuringADragEndsItWithoutSeeking) {
  openWithPageSound();
  click(*player().playButton());
  host().advanceBy(200);
  // After 200 ms the sound is at 200 / 4 = 50 points, which is where the knob has to be taken.
  host().pointerDown(onTrack(50));
  host().settle();
  host().pointerMove(onTrack(150));
  host().advanceFrames(1);
  player().deactivate();
  EXPECT_EQ(player().progressControl()->handle()->currentFrame(), 1);
  EXPECT_EQ(handleX(), 0);
  // The release comes after the drag was already ended and must not seek. Had it done so, the play
  // below would stand near 630 ms instead of 30.
  host().pointerUp(onTrack(150));
  host().settle();
  click(*player().playButton());
  player().activate();
  click(*player().playButton());
  host().advanceBy(30);
  EXPECT_NEAR(player().progress(), 30, 1);
}

TEST_F(TiravoAudioPlayerTest, WithoutAPlayableSoundPlayDoesNothing) {
  player().activate();
  host().advanceBy(400);
  player().playAudio();
  EXPECT_EQ(sent, Sent{}) << "no source";

  player().setSource("page.mp3");
  // Setting a source sends a stop event of its own, which is dropped here so that only the failed
  // play is looked at.
  sent.clear();
  // playAudio() is called directly, without a click, so the button is put down by hand to show
  // that a play that cannot start lets it up again.
  player().playButton()->setState(toolkit::ButtonState::DOWN);
  player().playAudio();
  EXPECT_EQ(sent, Sent{}) << "the file has not arrived yet";
  EXPECT_EQ(playFrame(), 1);
  // Lets the file arrive; the same click that had no effect before now starts the sound.
  host().settle();
  click(*player().playButton());
  EXPECT_EQ(sent, Sent{MediaPlayerEvent::STARTED_PLAYING});
}

TEST_F(TiravoAudioPlayerTest, ASourceIsLoadedOnceAsTheMoviesOwnPlayerSound) {
  player().setSource("page.mp3");
  // The stop event is sent even though nothing was playing, so listeners must be ready for a stop
  // without a start.
  EXPECT_EQ(sent, Sent{MediaPlayerEvent::STOPPED_PLAYING});
  host().settle();
  const auto sound = AudioManager::getSound("page.mp3");
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->belongsToPlayer());
  EXPECT_FALSE(sound->autoPlay());
  EXPECT_EQ(mixer().playingCount(), 0);
  player().setSource("page.mp3");
  // The same object and not merely an equal one, so naming the source again does not load it a
  // second time.
  EXPECT_EQ(AudioManager::getSound("page.mp3"), sound);
}

}  // namespace
}  // namespace tiravo
