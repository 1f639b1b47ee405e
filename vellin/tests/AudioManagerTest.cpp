/*
 * Checks how sounds are named, loaded, played, stopped and dropped, using files of known length
 * and a clock that the tests move by hand. Settling the host finishes pending loads without using
 * up play time; advancing it lets the sounds run. The results are read from the mixer's count of
 * playing channels, from callback counters and from the manager's list. Being listed and being
 * heard are separate states: a stopped or paused sound can stay listed, and music can play on
 * after it has left the list.
 */
#include "vellin/utils/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/Mixer.h"
#include "vellin/tests/SoundTestSupport.h"

namespace vellin {
namespace {

using testing::CountingPlayer;

// Sounds of the shown activity and global ones, each of its own length, so a length tells
// which file was read.
class AudioManagerTest : public testing::SoundFixture {
 protected:
  // a.mp3 exists twice, with 100 ms in the activity's folder and 300 ms in the shared one, so a
  // read from the wrong folder shows in the length.
  AudioManagerTest() {
    writeSound(std::string(kActivityFolder) + "a.mp3", 100);
    writeSound(std::string(kActivityFolder) + "b.mp3", 200);
    writeSound(std::string(kActivityFolder) + "page.mp3", 1000);
    writeSound(std::string(kActivityFolder) + "music.mp3", 400);
    writeSound("assets/sounds/a.mp3", 300);
    writeSound("assets/sounds/correct.mp3", 150);
    writeSound("assets/sounds/music.mp3", 400);
  }

  // A callback that counts its calls.
  AudioManager::Completion counting(int& calls) {
    // The counter is held by reference and has to outlive the stored callback, which can stay with
    // a sound after it was stopped.
    return AudioManager::Completion::function([&calls] { ++calls; });
  }

  // The shown movie's sound, loaded as a tap on a component loads it, with a callback.
  void tap(const std::string& name, AudioManager::Completion callback = {}) {
    // The four flags say, in order, that the sound stops the others, plays once loaded, is global,
    // and belongs to the player.
    AudioManager::loadSound(name, true, true, false, false, std::move(callback));
    host().settle();
  }

  static double position(const std::string& name) { return AudioManager::getPositionOfSound(name); }
  static bool listed(const std::string& name) { return AudioManager::getSound(name) != nullptr; }
};

TEST_F(AudioManagerTest, SoundIDsNameTheMovieShownUnlessTheSoundIsGlobal) {
  struct Case {
    const char* movie;
    const char* name;
    bool isGlobal;
    const char* id;
  };
  // A local ID is the movie's address, an underscore and the name; a global ID is the bare name.
  // The two a.mp3 rows of the home movie therefore stay apart.
  const Case cases[] = {
      {kActivity, "a.mp3", false, "externalSWF/{Unit 3}/Activity 3/root.movie_a.mp3"},
      {kActivity, "correct.mp3", true, "correct.mp3"},
      {kHome, "a.mp3", false, "externalSWF/root.movie_a.mp3"},
      {kHome, "a.mp3", true, "a.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.movie) + " " + c.name);
    showMovie(c.movie);
    EXPECT_EQ(SoundObject::makeID(c.name, c.isGlobal), c.id);
  }
}

TEST_F(AudioManagerTest, SoundsAreReadFromTheirMoviesFoldersOrTheSharedFolder) {
  // In the home movie the local folder is empty: "assets/sounds/" + "/" + the name.
  writeSound("assets/sounds/home.mp3", 250);
  struct Case {
    const char* movie;
    const char* name;
    bool isGlobal;
    double ms;
  };
  const Case cases[] = {
      {kActivity, "a.mp3", false, 100},
      {kActivity, "correct.mp3", true, 150},
      {kHome, "home.mp3", false, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    showMovie(c.movie);
    AudioManager::loadSound(c.name, true, false, c.isGlobal);
    host().settle();
    AudioManager::play(c.name, 1, c.isGlobal);
    EXPECT_EQ(mixer().playingCount(), 1);
    // The length is tested from both sides. For a.mp3, 99 ms leave it playing and 1 more ends it;
    // the shared file of 300 ms would still be playing then.
    host().advanceBy(c.ms - 1);
    EXPECT_EQ(mixer().playingCount(), 1) << "the sound of " << c.ms << " ms is read";
    host().advanceBy(1);
    EXPECT_EQ(mixer().playingCount(), 0);
  }
}

TEST_F(AudioManagerTest, OneNameInTwoMoviesIsTwoSoundsReadFromTheTwoFolders) {
  const char* other = "externalSWF/{Unit 4}/Activity 1/root.movie";
  writeSound("assets/sounds/{Unit 4}/Activity 1/b.mp3", 500);
  // Both loads are under way before the host settles, and each must keep the folder of the movie
  // shown when it was asked for.
  AudioManager::loadSound("b.mp3", true, false);
  showMovie(other);
  AudioManager::loadSound("b.mp3", true, false);
  host().settle();
  EXPECT_EQ(AudioManager::getDurationOfSound("b.mp3"), 500);
  // Nothing is loaded again: the same name now finds the other entry, because the lookup uses the
  // movie shown at the time of the question.
  showMovie(kActivity);
  EXPECT_EQ(AudioManager::getDurationOfSound("b.mp3"), 200);
}

TEST_F(AudioManagerTest, NaturalEndCallsBackOnceWithTheSoundStillListedThenDropsIt) {
  int calls = 0;
  bool listedInCallback = false;
  tap("a.mp3", AudioManager::Completion::function([&] {
        ++calls;
        listedInCallback = listed("a.mp3");
      }));
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceBy(99);
  EXPECT_EQ(calls, 0);
  host().advanceBy(1);
  EXPECT_EQ(calls, 1);
  // The entry is dropped only after the callback has returned, so a callback can still look up its
  // own sound.
  EXPECT_TRUE(listedInCallback);
  EXPECT_FALSE(listed("a.mp3"));

  // Loaded again, the one-shot reads its file again.
  writeSound(std::string(kActivityFolder) + "a.mp3", 120);
  tap("a.mp3");
  EXPECT_EQ(AudioManager::getDurationOfSound("a.mp3"), 120);
  host().advanceBy(500);
  // The second run was loaded without a callback, and the first one's callback left with the
  // dropped entry.
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, ATapStopsTheSoundPlayingWithoutItsCallbackWhichWaitsForTheNextEnd) {
  int calls = 0;
  tap("a.mp3", counting(calls));
  host().advanceBy(50);
  tap("b.mp3");
  EXPECT_EQ(mixer().playingCount(), 1);
  // Long enough for a.mp3 to have ended had it played on, and for b.mp3 with its 200 ms to end.
  host().advanceBy(500);
  EXPECT_EQ(calls, 0) << "a stopped sound never calls back";
  ASSERT_TRUE(listed("a.mp3")) << "stopAll keeps it listed";

  // Loaded again without a callback, it plays from the start without reading its file, and
  // its natural end calls the callback stored earlier.
  std::filesystem::remove(root() / kActivityFolder / "a.mp3");
  tap("a.mp3");
  host().advanceBy(10);
  // It was stopped at 50 ms, so a position of 10 shows a start from 0. The next 90 ms complete its
  // 100 ms and bring the natural end.
  EXPECT_DOUBLE_EQ(position("a.mp3"), 10);
  host().advanceBy(90);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, PlayingASoundThatPlaysNeitherRestartsItNorReplacesItsCallback) {
  int first = 0;
  int second = 0;
  AudioManager::loadSound("b.mp3", false, true, false, false, counting(first));
  host().advanceBy(50);
  AudioManager::play("b.mp3", 1, false, counting(second));
  host().advanceBy(10);
  // 50 + 10 = 60, where a restart by the second play would give 10. Another 140 ms reach the end
  // at 200 ms, and the callback given first is the one that runs.
  EXPECT_DOUBLE_EQ(position("b.mp3"), 60);
  host().advanceBy(140);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(AudioManagerTest, StopByNameDropsAnAutoPlaySoundWithoutCallingBack) {
  int calls = 0;
  tap("a.mp3", counting(calls));
  AudioManager::stop("a.mp3");
  // Stopping by name takes this sound off the list, whereas stopAll leaves it there.
  EXPECT_FALSE(listed("a.mp3"));
  EXPECT_EQ(mixer().playingCount(), 0);
  host().advanceBy(500);
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioManagerTest, StopAndPlayAddressGlobalSoundsByTheirFlag) {
  AudioManager::loadSound("a.mp3", false, true, true);
  host().settle();
  AudioManager::stop("a.mp3");
  EXPECT_EQ(mixer().playingCount(), 1) << "the local a.mp3 is not listed";
  // With the flag the ID is the bare name, under which this sound is listed; without it the ID
  // begins with the movie's address.
  AudioManager::stop("a.mp3", true);
  EXPECT_EQ(mixer().playingCount(), 0);
}

TEST_F(AudioManagerTest, PlayerSoundResumesWherePausedWhileASuppressingSoundStartsOver) {
  auto player = std::make_shared<CountingPlayer>();
  AudioManager::setAudioPlayer(player);
  AudioManager::loadSound("page.mp3", true, false, false, true);
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 0) << "the player's sound waits for play";
  AudioManager::play("page.mp3");
  host().advanceBy(300);
  AudioManager::pause("page.mp3");
  AudioManager::loadSound("page.mp3", true, false, false, true);
  // These 100 ms pass while the sound is paused and must not count towards its position.
  host().advanceBy(100);
  EXPECT_EQ(mixer().playingCount(), 0) << "loaded again without auto-play, it stays paused";
  AudioManager::play("page.mp3");
  host().advanceBy(10);
  // 300 ms before the pause and 10 after it; the paused time is left out.
  EXPECT_DOUBLE_EQ(position("page.mp3"), 310);
  EXPECT_EQ(player->stops, 0) << "the player's own sound does not stop the player";

  tap("a.mp3");
  host().advanceBy(50);
  AudioManager::pause("a.mp3");
  AudioManager::play("a.mp3");
  host().advanceBy(10);
  // It was paused at 50 ms, but a sound that stops the others starts at 0 again, which gives 10
  // and not 60.
  EXPECT_DOUBLE_EQ(position("a.mp3"), 10);
  // One stop comes from the tap and one from the play after the pause.
  EXPECT_EQ(player->stops, 2) << "each start of the suppressing sound stops the player";
}

TEST_F(AudioManagerTest, PositionSetterRestartsAPlayingSoundAndMovesTheStartOfAPausedOne) {
  AudioManager::loadSound("page.mp3", true, false, false, true);
  host().settle();
  AudioManager::play("page.mp3");
  // The sound goes on from 600 ms without another call to play, so 10 ms later it stands at 610.
  AudioManager::setPositionOfSound("page.mp3", 600);
  host().advanceBy(10);
  EXPECT_DOUBLE_EQ(position("page.mp3"), 610);
  AudioManager::pause("page.mp3");
  // While paused, the new value replaces the place where the pause left off, and the next play
  // starts from it: 200 + 10 = 210.
  AudioManager::setPositionOfSound("page.mp3", 200);
  AudioManager::play("page.mp3");
  host().advanceBy(10);
  EXPECT_DOUBLE_EQ(position("page.mp3"), 210);
}

TEST_F(AudioManagerTest, PlayerSoundEndingByItselfStopsThePlayerAndStaysListed) {
  auto player = std::make_shared<CountingPlayer>();
  AudioManager::setAudioPlayer(player);
  AudioManager::loadSound("page.mp3", true, false, false, true);
  host().settle();
  AudioManager::play("page.mp3");
  AudioManager::play("page.mp3");
  host().advanceBy(1000);
  // The single stop comes from the natural end at 1000 ms; neither call to play adds one.
  EXPECT_EQ(player->stops, 1);
  EXPECT_TRUE(listed("page.mp3"));
}

TEST_F(AudioManagerTest, StopAllSparesThePlayerOrTheMusicAsItsFlagsSay) {
  struct Case {
    const char* call;
    bool ignorePlayer;
    bool ignoreBackgroundMusic;
    int playerStops;
    // Still playing afterwards: the page sound, the music, an effect, a channel nobody lists.
    int playing;
  };
  // Four channels play before each call. By default the page sound and b.mp3 stop, which leaves
  // the music and the unlisted channel. Sparing the player leaves the page sound too, which makes
  // three. With both flags false even the unlisted channel stops.
  const Case cases[] = {
      {"stopAll()", false, true, 1, 2},
      {"stopAll(true)", true, true, 0, 3},
      {"stopAll(false, false)", false, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    auto player = std::make_shared<CountingPlayer>();
    AudioManager::setAudioPlayer(player);
    AudioManager::loadSound("page.mp3", true, false, false, true);
    host().settle();
    AudioManager::play("page.mp3");
    AudioManager::loadSound("music.mp3", false, true, true, false, {}, true);
    AudioManager::loadSound("b.mp3", false, true);
    // Loaded without the manager, so its list knows nothing of this sound.
    platform::Sound unlisted;
    unlisted.load("assets/sounds/correct.mp3", {});
    host().settle();
    unlisted.play();
    ASSERT_EQ(mixer().playingCount(), 4);

    AudioManager::stopAll(c.ignorePlayer, c.ignoreBackgroundMusic);
    EXPECT_EQ(player->stops, c.playerStops);
    EXPECT_EQ(mixer().playingCount(), c.playing);
    EXPECT_TRUE(listed("b.mp3")) << "stopAll takes nothing out of the list";
    // Clearing lets music that is playing run to its end, so the mixer is emptied as well;
    // otherwise the next case would count more than four channels.
    AudioManager::clear();
    mixer().stopAll();
  }
}

TEST_F(AudioManagerTest, ClearEmptiesTheListAndLetsPlayingMusicEndWithoutLooping) {
  auto player = std::make_shared<CountingPlayer>();
  AudioManager::setAudioPlayer(player);
  AudioManager::loadSound("music.mp3", false, true, false, false, {}, true);
  AudioManager::loadSound("page.mp3", true, false, false, true);
  for (const char* name : {"a.mp3", "b.mp3"})
    AudioManager::loadSound(name, false, false);
  AudioManager::loadSound("correct.mp3", false, false, true);
  host().settle();
  host().advanceBy(100);
  // Held elsewhere, the music is still destroyed.
  const auto music = AudioManager::getSound("music.mp3");

  AudioManager::clear();
  // The page sound was loaded but never played, and the player is still told to stop.
  EXPECT_EQ(player->stops, 1);
  for (const char* name : {"music.mp3", "page.mp3", "a.mp3", "b.mp3"})
    EXPECT_FALSE(listed(name)) << name;
  // correct.mp3 was loaded before the clear, so a surviving entry would start a second channel
  // here.
  AudioManager::play("correct.mp3", 1, true);
  EXPECT_EQ(mixer().playingCount(), 1) << "only the music plays on";
  // 100 ms had passed before the clear, so 300 more reach the end of the 400 ms music. The further
  // 1000 ms would reveal a new round.
  host().advanceBy(300);
  EXPECT_EQ(mixer().playingCount(), 0);
  host().advanceBy(1000);
  EXPECT_EQ(mixer().playingCount(), 0) << "destroyed music does not start again";
}

TEST_F(AudioManagerTest, BackgroundMusicLoopsByReadingItsFileAgainWithoutCallingBack) {
  int calls = 0;
  int completions = 0;
  AudioManager::loadSound("music.mp3", false, true, false, false, counting(calls), true);
  host().settle();
  // A listener on the sound object itself, beside the callback, shows that the end of a round is
  // not announced by either way.
  AudioManager::getSound("music.mp3")
      ->addEventListener(platform::Event::COMPLETE,
                         platform::Listener::function([&](platform::Event&) { ++completions; }));
  writeSound(std::string(kActivityFolder) + "music.mp3", 250);
  // The round under way keeps its 400 ms although the file has changed. At its end the new file of
  // 250 ms is read and started within the same advance, hence one channel at position 0.
  host().advanceBy(400);
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_DOUBLE_EQ(position("music.mp3"), 0);
  EXPECT_EQ(AudioManager::getDurationOfSound("music.mp3"), 250) << "the file is read again";
  // Ends the second round too, so the loop is seen to go on past its first repeat.
  host().advanceBy(250);
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(AudioManagerTest, AFileThatCannotBePlayedCallsNothingBackAndBlocksNothing) {
  write(std::string(kActivityFolder) + "text.mp3", "not a sound\n");
  int calls = 0;
  for (const char* name : {"missing.mp3", "", "text.mp3"})
    AudioManager::loadSound(name, false, true, false, false, counting(calls));
  AudioManager::loadSound("b.mp3", false, true);
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 1) << "only b.mp3 plays";
  host().advanceBy(1000);
  // The counter belongs to the three files that fail; b.mp3 was loaded without a callback, so its
  // own end adds nothing.
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioManagerTest, ASecondTapBeforeTheFileArrivesStartsTheSoundOnce) {
  int calls = 0;
  AudioManager::loadSound("a.mp3", true, true, false, false, counting(calls));
  // Comes before the host settles, while the file is still on its way. It brings no callback, and
  // the one from the first call has to survive it.
  AudioManager::loadSound("a.mp3");
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceBy(100);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(listed("a.mp3"));
}

TEST_F(AudioManagerTest, ACallbackThatStartsItsOwnSoundAgainKeepsItPlayingAndListed) {
  int second = 0;
  // The callback loads the same name while the ended sound is still listed. The drop that follows
  // a natural end must notice the new start, or it would take a playing sound off the list.
  tap("a.mp3", AudioManager::Completion::function([&] { tap("a.mp3", counting(second)); }));
  host().advanceBy(100);
  EXPECT_TRUE(listed("a.mp3"));
  EXPECT_EQ(mixer().playingCount(), 1);
  // The second run ends after its own 100 ms; its callback starts nothing, so this time the entry
  // is dropped.
  host().advanceBy(100);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(listed("a.mp3"));
}

TEST_F(AudioManagerTest, ASoundClearedBeforeItsFileArrivesNeverPlays) {
  AudioManager::loadSound("a.mp3");
  // Holding the object keeps it reachable after the clear, so its duration can show that the
  // file's sound never reached it.
  const auto held = AudioManager::getSound("a.mp3");
  AudioManager::clear();
  host().advanceBy(10);
  EXPECT_EQ(mixer().playingCount(), 0);
  EXPECT_EQ(held->duration(), 0);
}

TEST_F(AudioManagerTest, OperationsOnASoundThatIsNotListedDoNothing) {
  // a.mp3 lies in the activity's folder but was not loaded, and none of these calls may load it on
  // its own.
  AudioManager::play("a.mp3");
  AudioManager::pause("a.mp3");
  AudioManager::stop("a.mp3");
  AudioManager::setPositionOfSound("a.mp3", 50);
  AudioManager::setVolumeOfSound("a.mp3", 0.5);
  // Gives a load begun by one of the calls above the time to finish, so a count of zero means that
  // none was started.
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 0);
  EXPECT_EQ(position("a.mp3"), 0);
  EXPECT_EQ(AudioManager::getDurationOfSound("a.mp3"), 0);
  EXPECT_FALSE(listed("a.mp3"));
}

}  // namespace
}  // namespace vellin
