// Plays the showcase as the build installs it: each movie run by itself, headless, with the
// real library art and the sounds the build made, worked by taps as a child gives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CourseWalk.h"
#include "course/containers/activities/karaoke/KaraokeController.h"
#include "course/containers/activities/karaokesong/KaraokeDot.h"
#include "course/containers/activities/karaokesong/KaraokeGuidesGroup.h"
#include "course/containers/activities/listenpointrepeat/AnimatingImage.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLabel.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLetter.h"
#include "course/containers/activities/song/MusicBox.h"
#include "course/containers/activities/story/ImageWithSound.h"
#include "course/containers/activities/story/StoryBubble.h"
#include "course/containers/activities/story/StoryPart.h"
#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "course/containers/games/audiopelmanism/AudioCard.h"
#include "course/containers/games/audiopelmanism/AudioPelmanism.h"
#include "course/containers/games/balloonsgame/LetterBalloon.h"
#include "course/containers/games/froglakegame/FlyWithLetter.h"
#include "course/containers/games/froglakegame/Frog.h"
#include "course/containers/games/froglakegame/misc/FrogState.h"
#include "course/containers/games/letterbubblesgame/LetterBubble.h"
#include "course/containers/games/mazegame/MazeLabel.h"
#include "course/containers/games/mazegame/misc/MazePicture.h"
#include "course/containers/games/misc/Letter.h"
#include "course/containers/games/picturecubesgame/CubeBase.h"
#include "course/containers/games/picturecubesgame/CubesLetterIndicator.h"
#include "course/containers/games/picturecubesgame/PictureCube.h"
#include "course/containers/games/puzzlematch/PuzzlePiece.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesBase.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesStack.h"
#include "course/containers/games/toysboxgame/Toy.h"
#include "course/containers/games/wheelgame/Iguana.h"
#include "course/containers/games/wheelgame/WheelLabel.h"
#include "course/containers/games/wheelgame/misc/WheelPicture.h"
#include "course/containers/picturedictionary/DictionaryItem.h"
#include "course/display/audioplayer/AudioPlayerPlayButton.h"
#include "course/display/audioplayer/TiravoAudioPlayer.h"
#include "course/display/buttonbar/TiravoButtonBar.h"
#include "course/display/buttonbar/buttons/TiravoButtonBarButton.h"
#include "course/display/components/buttons/ReturnButton.h"
#include "vellin/swf/RunMovieByItself.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo::walk {
namespace {

namespace fs = std::filesystem;

class ShowcaseWalk : public ::testing::Test {
 protected:
  ShowcaseWalk() {
    vellin::registerEngineClasses(host_.classes());
    registerCourseClasses(host_.classes());
    ::testing::internal::CaptureStderr();
  }
  ~ShowcaseWalk() override {
    const auto log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "") << "the error log";
  }

  // Runs the showcase movie of that folder by itself and lets its page come in for `ms`.
  void run(const std::string& folder, double ms = 3000) {
    const fs::path root = TIRAVO_SHOWCASE_TREE;
    std::string failure;
    vellin::runMovieByItself(host_.stage(), root, root / "externalSWF" / folder / "root.movie",
                             [&failure](const std::string& error) { failure = error; });
    host_.advanceBy(ms);
    ASSERT_EQ(failure, "");
    // A picture of the page, once, for a person to look at.
    const auto picture = fs::path(TIRAVO_WALK_SNAPSHOTS) / ("Showcase " + folder + ".png");
    if (!fs::exists(picture)) {
      fs::create_directories(picture.parent_path());
      EXPECT_TRUE(host_.writeSnapshot(picture));
    }
  }

  template <class T>
  std::shared_ptr<T> only() {
    auto found = allOf<T>(host_.stage());
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : found.front();
  }

  // A tap where the part draws, then `ms` for what it sets off.
  void tap(const platform::DisplayObject& part, double ms = 0) {
    auto at = pointOn(part, host_.stage());
    ASSERT_TRUE(at) << "the part draws nothing to tap";
    host_.pointerDown(*at);
    host_.pointerUp(*at);
    host_.advanceBy(ms);
  }

  // A tap on a moving part once nothing is drawn over the point tapped, frame by frame for at
  // most 10 s; then `ms` for what it sets off.
  void tapWhenClear(const platform::DisplayObject& part, double ms = 0) {
    for (int frame = 0; frame < 240; ++frame) {
      auto at = pointOn(part, host_.stage());
      if (at && host_.stage().pointer().isTopmostWithin(part, *at))
        return tap(part, ms);
      host_.advanceBy(1000.0 / 24);
    }
    ADD_FAILURE() << "the part stays covered";
  }

  // The instruction card tapped away: it flips out in 0.6 s and the game starts; `ms` for
  // what follows.
  void startGame(double ms = 1500) {
    auto card = only<InfoButton>();
    ASSERT_TRUE(card);
    host_.advanceBy(2000);
    tap(*card, ms);
    EXPECT_TRUE(allOf<InfoButton>(host_.stage()).empty());
  }

  bool wellDoneShown() {
    auto screens = allOf<WellDone>(host_.stage());
    return !screens.empty() && showing(*screens.front());
  }

  // The well-done screen tapped: it goes and the game starts again.
  void restart() {
    ASSERT_TRUE(wellDoneShown());
    tap(*allOf<WellDone>(host_.stage()).front(), 1000);
    EXPECT_FALSE(wellDoneShown());
  }

  // What the course's refresh button does: every sound but the music stops, then every
  // component that takes refreshes restarts.
  void refresh() {
    vellin::AudioManager::stopAll();
    vellin::RefreshManager::refreshRequest();
    host_.settle();
  }

  // Steps the clock until the movie's sound plays (it moves on), at most `ms`; whether it did.
  bool waitForSound(const std::string& name, double ms = 6000) {
    for (double waited = 0; waited < ms; waited += 20) {
      auto sound = vellin::AudioManager::getSound(name);
      const double before = sound ? sound->position() : -1;
      host_.advanceBy(20);
      sound = vellin::AudioManager::getSound(name);
      if (sound && before >= 0 && sound->position() > before)
        return true;
    }
    return false;
  }

  // Steps the clock until one of the movie's sounds plays, at most `ms`; which one, or "".
  std::string soundAmong(const std::vector<std::string>& names, double ms = 6000) {
    for (double waited = 0; waited < ms; waited += 20) {
      std::map<std::string, double> before;
      for (const auto& name : names) {
        if (auto sound = vellin::AudioManager::getSound(name))
          before[name] = sound->position();
      }
      host_.advanceBy(20);
      for (const auto& [name, position] : before) {
        if (vellin::AudioManager::getSound(name)->position() > position)
          return name;
      }
    }
    return "";
  }

  // The page's audio played as a learner plays it: the bar's audio button opens the player,
  // whose play button starts it.
  void playPageAudio() {
    auto buttons = allOf<TiravoButtonBarButton>(*only<TiravoButtonBar>());
    ASSERT_GE(buttons.size(), 8u);
    tap(*buttons[7], 800);  // the audio button, the bar's eighth
    auto player = only<TiravoAudioPlayer>();
    ASSERT_TRUE(player && player->isActivated());
    tap(*player->playButton());
  }

  platform::HeadlessHost host_{TIRAVO_SHOWCASE_TREE};
};

// A part that shows a letter, as the letter games and the frog lake have.
struct LetterPart {
  std::shared_ptr<platform::DisplayObject> object;
  const Letter* letter;
};

template <class Part>
std::vector<LetterPart> letterParts(const platform::DisplayObject& root) {
  std::vector<LetterPart> parts;
  for (const auto& part : allOf<Part>(root))
    parts.push_back({part, part->letter()});
  return parts;
}

// A round of a showcase game as the learner meets it: the letters it shows (each round of a
// movie shows another set), the right one, and the sounds it plays.
struct LetterRound {
  std::vector<const Letter*> shown;
  const Letter* correct;
  std::string sound;
  std::string letterSound;
};

const LetterRound* roundShowing(const std::vector<LetterRound>& rounds,
                                const std::vector<LetterPart>& parts) {
  std::vector<const Letter*> letters;
  for (const auto& part : parts)
    letters.push_back(part.letter);
  std::sort(letters.begin(), letters.end());
  for (const auto& round : rounds) {
    auto shown = round.shown;
    std::sort(shown.begin(), shown.end());
    if (shown == letters)
      return &round;
  }
  return nullptr;
}

const LetterPart& partWith(const std::vector<LetterPart>& parts, const Letter* letter, bool same) {
  return *std::find_if(parts.begin(), parts.end(),
                       [&](const auto& part) { return (part.letter == letter) == same; });
}

// ---------------------------------------------------------------------------------------------
// Audio memory

class AudioMemoryWalk : public ShowcaseWalk {
 protected:
  std::map<int, std::vector<std::shared_ptr<AudioCard>>> pairs() {
    std::map<int, std::vector<std::shared_ptr<AudioCard>>> byId;
    for (const auto& card : allOf<AudioCard>(host_.stage()))
      byId[card->id()].push_back(card);
    return byId;
  }
  // A card turned over; its sound plays out, so it counts as open.
  void turn(const AudioCard& card) { tap(card, 2500); }
  int matched() {
    auto cards = allOf<AudioCard>(host_.stage());
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c->isMatched; }));
  }
};

TEST_F(AudioMemoryWalk, EveryPairFoundByEarEndsTheGameAndTheScreenDealsAnew) {
  run("{Audio Memory}");
  auto cards = allOf<AudioCard>(host_.stage());
  ASSERT_EQ(cards.size(), 8u);
  EXPECT_GT(cards.front()->width(), 50) << "the library draws the cards";
  startGame();
  auto byId = pairs();
  ASSERT_EQ(byId.size(), 4u);
  // A wrong pair turns back after a second.
  turn(*byId[1][0]);
  turn(*byId[2][0]);
  host_.advanceBy(2000);
  EXPECT_EQ(matched(), 0);
  for (const auto& [id, pair] : byId) {
    turn(*pair[0]);
    turn(*pair[1]);
    host_.advanceBy(1000);
  }
  EXPECT_EQ(matched(), 8);
  host_.advanceBy(3500);
  restart();
  EXPECT_EQ(matched(), 0) << "a new deal, every card face down";
}

TEST_F(AudioMemoryWalk, ARefreshWhileACardSpeaksTurnsBackTheOpenCardsAndKeepsThePairsFound) {
  run("{Audio Memory}");
  startGame();
  refresh();  // under no card: nothing to turn back
  auto byId = pairs();
  turn(*byId[1][0]);
  turn(*byId[1][1]);
  host_.advanceBy(1000);
  ASSERT_EQ(matched(), 2);
  // Refreshes while the first card of a pair speaks and while the second one does.
  for (int second : {0, 1}) {
    tap(*byId[2][0], second ? 2500 : 300);
    if (second)
      tap(*byId[2][1], 300);
    refresh();
    host_.advanceBy(1500);
    EXPECT_EQ(matched(), 2) << "the pair found stays";
    EXPECT_FALSE(byId[2][0]->isMatched);
  }
  for (const auto& [id, pair] : pairs()) {
    if (pair[0]->isMatched)
      continue;
    turn(*pair[0]);
    turn(*pair[1]);
    host_.advanceBy(1000);
  }
  EXPECT_EQ(matched(), 8);
  host_.advanceBy(3500);
  refresh();  // under the well-done screen: nothing
  EXPECT_EQ(matched(), 8);
  restart();
}

// ---------------------------------------------------------------------------------------------
// Balloons and letter bubbles: each round a sound, then the part with its letter is tapped.

using L = Letter;

// Where a refresh comes in every round.
enum class RefreshAt { kNowhere, kRoundSound, kFeedback, kLetterSound };

struct LettersGameShowcase {
  const char* folder;
  std::vector<LetterRound> rounds;
  std::vector<LetterPart> (*parts)(const platform::DisplayObject& root);
};

const LettersGameShowcase kBalloons{
    "{Balloons}",
    {{{&L::UPPER_A, &L::LOWER_B, &L::UPPER_C}, &L::UPPER_A, "aAnt.mp3", "a.mp3"},
     {{&L::UPPER_E, &L::LOWER_D, &L::LOWER_F}, &L::LOWER_D, "dDog.mp3", "d.mp3"},
     {{&L::LOWER_H, &L::LOWER_I, &L::UPPER_G}, &L::UPPER_G, "gGoat.mp3", "g.mp3"}},
    letterParts<LetterBalloon>};
const LettersGameShowcase kBubbles{
    "{Letter Bubbles}",
    {{{&L::UPPER_J, &L::LOWER_K, &L::UPPER_L}, &L::UPPER_J, "jJam.mp3", "j.mp3"},
     {{&L::UPPER_A, &L::LOWER_M, &L::LOWER_B}, &L::LOWER_M, "mMoon.mp3", "m.mp3"},
     {{&L::LOWER_C, &L::LOWER_E, &L::UPPER_H}, &L::UPPER_H, "hHat.mp3", "h.mp3"}},
    letterParts<LetterBubble>};

struct LettersGameCase {
  const LettersGameShowcase* game;
  RefreshAt refreshAt;
};

class LettersGameWalk : public ShowcaseWalk,
                        public ::testing::WithParamInterface<LettersGameCase> {};

// Plays the game to its well-done screen with a wrong tap in the first round and a refresh in
// every round where the case says; the rounds won stay won, so three right answers end it.
TEST_P(LettersGameWalk, EveryRoundWonBringsTheWellDoneScreenAndItsTapStartsAgain) {
  const auto& game = *GetParam().game;
  const auto refreshAt = GetParam().refreshAt;
  run(game.folder);
  startGame();
  int answers = 0;
  for (int step = 0; step < 6 && !wellDoneShown(); ++step) {
    host_.advanceBy(2500);  // the parts come in while the round's sound plays
    const auto* round = roundShowing(game.rounds, game.parts(host_.stage()));
    ASSERT_TRUE(round) << "no round shows these parts";
    if (refreshAt == RefreshAt::kRoundSound) {
      refresh();
      EXPECT_TRUE(waitForSound(round->sound)) << "the round's sound again";
      host_.advanceBy(2500);
    }
    auto parts = game.parts(host_.stage());
    if (step == 0) {
      tap(*partWith(parts, round->correct, false).object, 1500);
      EXPECT_EQ(roundShowing(game.rounds, game.parts(host_.stage())), round)
          << "a wrong letter leaves the round in play";
    }
    tap(*partWith(parts, round->correct, true).object);
    ++answers;
    if (refreshAt == RefreshAt::kFeedback) {
      host_.advanceBy(100);  // the cheer for the right answer plays
      refresh();
    }
    if (refreshAt == RefreshAt::kLetterSound) {
      EXPECT_TRUE(waitForSound(round->letterSound));
      refresh();
    }
    host_.advanceBy(4000);
  }
  EXPECT_EQ(answers, 3);
  restart();
  host_.advanceBy(2500);
  EXPECT_TRUE(roundShowing(game.rounds, game.parts(host_.stage()))) << "a round in play again";
}

std::string caseName(const ::testing::TestParamInfo<LettersGameCase>& info) {
  static const char* const kAt[] = {"NoRefresh", "RefreshDuringTheRoundSound",
                                    "RefreshDuringTheFeedback", "RefreshDuringTheLetterSound"};
  return std::string(info.param.game == &kBalloons ? "Balloons" : "LetterBubbles") +
         kAt[static_cast<int>(info.param.refreshAt)];
}

INSTANTIATE_TEST_SUITE_P(Showcase, LettersGameWalk,
                         ::testing::Values(LettersGameCase{&kBalloons, RefreshAt::kNowhere},
                                           LettersGameCase{&kBalloons, RefreshAt::kRoundSound},
                                           LettersGameCase{&kBalloons, RefreshAt::kFeedback},
                                           LettersGameCase{&kBalloons, RefreshAt::kLetterSound},
                                           LettersGameCase{&kBubbles, RefreshAt::kNowhere},
                                           LettersGameCase{&kBubbles, RefreshAt::kRoundSound},
                                           LettersGameCase{&kBubbles, RefreshAt::kFeedback},
                                           LettersGameCase{&kBubbles, RefreshAt::kLetterSound}),
                         caseName);

// ---------------------------------------------------------------------------------------------
// Frog lake: each round a word, and the frog is tapped while a fly with its letter passes.

enum class FrogRefreshAt { kNowhere, kRoundWord, kCaughtLetter, kWordAfterTheCatch };

const std::vector<LetterRound> kFrogRounds{
    {{&L::LOWER_F, &L::UPPER_B, &L::LOWER_C}, &L::LOWER_F, "frog.mp3", "f.mp3"},
    {{&L::UPPER_A, &L::LOWER_D, &L::UPPER_E}, &L::LOWER_D, "dog.mp3", "d.mp3"},
    {{&L::UPPER_G, &L::LOWER_H, &L::UPPER_B}, &L::UPPER_B, "ball.mp3", "b.mp3"}};

class FrogLakeWalk : public ShowcaseWalk, public ::testing::WithParamInterface<FrogRefreshAt> {
 protected:
  // How far the fly is from the middle of the frog's catch window.
  double fromTheMouth(const platform::DisplayObject& fly) {
    return std::abs(fly.x() - (only<Frog>()->x() + 35));
  }
  // Steps frame by frame, at most 20 s, until the fly is in front of the mouth (well inside
  // the catch window) or, `away`, well outside it.
  bool waitForFly(const platform::DisplayObject& fly, bool away) {
    for (int frame = 0; frame < 20 * 24; ++frame) {
      if (away ? fromTheMouth(fly) > 100 : fromTheMouth(fly) < 40)
        return true;
      host_.advanceBy(1000.0 / 24);
    }
    return false;
  }
};

TEST_P(FrogLakeWalk, EachRoundIsWonByCatchingItsLetterAndTheRoundsWonStayWon) {
  const auto refreshAt = GetParam();
  run("{Frog Lake}");
  startGame();
  int catches = 0;
  for (int step = 0; step < 6 && !wellDoneShown(); ++step) {
    host_.advanceBy(2500);  // the flies fade in while the word is said
    const auto* round = roundShowing(kFrogRounds, letterParts<FlyWithLetter>(host_.stage()));
    ASSERT_TRUE(round) << "no round shows these flies";
    if (refreshAt == FrogRefreshAt::kRoundWord) {
      refresh();
      EXPECT_TRUE(waitForSound(round->sound)) << "the word again";
      host_.advanceBy(2500);
    }
    const auto& fly =
        *partWith(letterParts<FlyWithLetter>(host_.stage()), round->correct, true).object;
    if (step == 0) {
      // A tap while the right fly is away from the mouth is a miss: the flies stand still.
      ASSERT_TRUE(waitForFly(fly, /*away=*/true));
      tap(*only<Frog>());
      EXPECT_EQ(only<Frog>()->state(), &FrogState::WRONG);
      const double stoodAt = fly.x();
      host_.advanceBy(2000);
      EXPECT_EQ(fly.x(), stoodAt);
      host_.advanceBy(2500);
    }
    ASSERT_TRUE(waitForFly(fly, /*away=*/false));
    tap(*only<Frog>());
    ++catches;
    if (refreshAt == FrogRefreshAt::kCaughtLetter) {
      EXPECT_TRUE(waitForSound(round->letterSound));
      refresh();
    }
    if (refreshAt == FrogRefreshAt::kWordAfterTheCatch) {
      EXPECT_TRUE(waitForSound(round->sound));
      refresh();
    }
    host_.advanceBy(6000);
  }
  EXPECT_EQ(catches, 3);
  restart();
  host_.advanceBy(2500);
  EXPECT_TRUE(roundShowing(kFrogRounds, letterParts<FlyWithLetter>(host_.stage())));
}

INSTANTIATE_TEST_SUITE_P(Showcase, FrogLakeWalk,
                         ::testing::Values(FrogRefreshAt::kNowhere, FrogRefreshAt::kRoundWord,
                                           FrogRefreshAt::kCaughtLetter,
                                           FrogRefreshAt::kWordAfterTheCatch),
                         [](const auto& info) {
                           switch (info.param) {
                             case FrogRefreshAt::kNowhere:
                               return "NoRefresh";
                             case FrogRefreshAt::kRoundWord:
                               return "RefreshDuringTheRoundsWord";
                             case FrogRefreshAt::kCaughtLetter:
                               return "RefreshDuringTheCaughtLetter";
                             case FrogRefreshAt::kWordAfterTheCatch:
                               return "RefreshDuringTheWordAfterTheCatch";
                           }
                           return "";
                         });

// ---------------------------------------------------------------------------------------------
// The games whose steps wait on one sound each: where a refresh comes.

enum class StepRefresh { kNowhere, kFirstSound, kSecondSound };

std::string stepCaseName(const ::testing::TestParamInfo<StepRefresh>& info) {
  static const char* const kNames[] = {"NoRefresh", "RefreshDuringTheFirstSound",
                                       "RefreshDuringTheSecondSound"};
  return kNames[static_cast<int>(info.param)];
}

// ---------------------------------------------------------------------------------------------
// Picture cubes: the two cubes whose pictures begin with the round's letter go on the bases.
// A refresh comes while the won round says its letter (first) or its first word (second).

class PictureCubesWalk : public ShowcaseWalk, public ::testing::WithParamInterface<StepRefresh> {
 protected:
  std::shared_ptr<PictureCube> cubeShowing(const CubePicture& picture) {
    for (const auto& cube : allOf<PictureCube>(host_.stage())) {
      if (cube->picture() == &picture)
        return cube;
    }
    return nullptr;
  }
};

TEST_P(PictureCubesWalk, EachRoundsPairOnTheBasesEndsItAndTheRoundsWonStayWon) {
  run("{Picture Cubes}");
  startGame();
  const std::map<const CubesLetter*, std::vector<const CubePicture*>> pairs{
      {&CubesLetter::A, {&CubePicture::APPLE, &CubePicture::ANT}},
      {&CubesLetter::B, {&CubePicture::BALL, &CubePicture::BEE}}};
  int rounds = 0;
  for (int step = 0; step < 4 && !wellDoneShown(); ++step) {
    host_.advanceBy(2000);  // the cubes drop in while the letter is said
    const auto* letter = only<CubesLetterIndicator>()->letter();
    ASSERT_TRUE(pairs.contains(letter));
    auto bases = allOf<CubeBase>(host_.stage());
    ASSERT_EQ(bases.size(), 2u);
    if (step == 0) {
      // A cube not of the letter stays where it is, with the wrong sound.
      auto dog = cubeShowing(CubePicture::DOG);
      const double x = dog->x();
      tap(*dog, 1200);
      tap(*bases[0], 1200);
      EXPECT_EQ(dog->x(), x);
    }
    for (std::size_t i = 0; i < 2; ++i) {
      tap(*cubeShowing(*pairs.at(letter)[i]), 1200);
      tap(*bases[i], 1200);
    }
    ++rounds;
    const auto& first =
        GetParam() == StepRefresh::kFirstSound ? letter->audio() : pairs.at(letter)[0]->audio();
    if (GetParam() != StepRefresh::kNowhere) {
      EXPECT_TRUE(waitForSound(first));
      refresh();
    }
    host_.advanceBy(6000);
  }
  EXPECT_EQ(rounds, 2);
  restart();
  host_.advanceBy(2000);
  EXPECT_TRUE(pairs.contains(only<CubesLetterIndicator>()->letter()));
}

INSTANTIATE_TEST_SUITE_P(Showcase, PictureCubesWalk,
                         ::testing::Values(StepRefresh::kNowhere, StepRefresh::kFirstSound,
                                           StepRefresh::kSecondSound),
                         stepCaseName);

// ---------------------------------------------------------------------------------------------
// Puzzle match: the pieces of the letter go onto the base one by one. A refresh comes while a
// match says the letter (first) or the piece's word (second).

class PuzzleMatchWalk : public ShowcaseWalk, public ::testing::WithParamInterface<StepRefresh> {};

TEST_P(PuzzleMatchWalk, ThePiecesOfTheLetterJoinTheStackAndTheGameEnds) {
  run("{Puzzle Match}");
  startGame();
  // In the order the author placed them: apple, dog, ant, bee; apple and ant go with A.
  const auto pieces = allOf<PuzzlePiece>(host_.stage());
  ASSERT_EQ(pieces.size(), 4u);
  auto base = only<PuzzlePiecesBase>();
  tap(*pieces[1], 1500);
  tap(*base, 1500);
  EXPECT_FALSE(pieces[1]->isMatched) << "the dog does not go with A";
  for (const auto& [piece, word] : {std::pair{pieces[0], "apple.mp3"}, {pieces[2], "ant.mp3"}}) {
    tap(*piece, 1500);
    tap(*base);
    if (GetParam() != StepRefresh::kNowhere) {
      EXPECT_TRUE(waitForSound(GetParam() == StepRefresh::kFirstSound ? "a.mp3" : word));
      refresh();
    }
    host_.advanceBy(6000);
    EXPECT_TRUE(piece->isMatched);
  }
  EXPECT_EQ(only<PuzzlePiecesStack>()->numPieces(), 2);
  host_.advanceBy(1000);
  restart();
  EXPECT_EQ(only<PuzzlePiecesStack>()->numPieces(), 0) << "the puzzle again";
}

INSTANTIATE_TEST_SUITE_P(Showcase, PuzzleMatchWalk,
                         ::testing::Values(StepRefresh::kNowhere, StepRefresh::kFirstSound,
                                           StepRefresh::kSecondSound),
                         stepCaseName);

// ---------------------------------------------------------------------------------------------
// Toy box: a double tap picks a toy; each round's toys answer its sound. A refresh comes while
// a round's sound plays (first) or while a found toy says its word (second).

class ToyBoxWalk : public ShowcaseWalk, public ::testing::WithParamInterface<StepRefresh> {
 protected:
  std::shared_ptr<Toy> toy(const ToyType& type) {
    for (const auto& each : allOf<Toy>(host_.stage())) {
      if (each->type() == &type)
        return each;
    }
    return nullptr;
  }
  void doubleTap(const Toy& toy) {
    tap(toy, 50);
    tap(toy);
  }
};

TEST_P(ToyBoxWalk, EachRoundsToysPickedInTurnEndTheGame) {
  run("{Toy Box}");
  startGame(700);
  const std::vector<std::pair<std::string, std::vector<const ToyType*>>> rounds{
      {"bBall.mp3", {&ToyType::BEAR, &ToyType::BALL}}, {"dDog.mp3", {&ToyType::DOG}}};
  for (const auto& [sound, toys] : rounds) {
    SCOPED_TRACE(sound);
    if (GetParam() == StepRefresh::kFirstSound) {
      EXPECT_TRUE(waitForSound(sound, 10000));
      refresh();
    }
    host_.advanceBy(4000);  // the toys fade in and the round's sound ends
    if (&sound == &rounds.front().first) {
      doubleTap(*toy(ToyType::APPLE));
      host_.advanceBy(1500);
      EXPECT_TRUE(showing(*toy(ToyType::APPLE))) << "the apple does not answer B";
    }
    for (const auto* type : toys) {
      doubleTap(*toy(*type));
      if (GetParam() == StepRefresh::kSecondSound) {
        EXPECT_TRUE(waitForSound(type->audio()));
        refresh();
      }
      // After a round's last toy, the next round's sound is waited for above.
      const bool waitsForTheNextRound =
          GetParam() == StepRefresh::kFirstSound && type == toys.back();
      host_.advanceBy(waitsForTheNextRound ? 2000 : 7000);
    }
  }
  host_.advanceBy(5000);
  restart();
}

INSTANTIATE_TEST_SUITE_P(Showcase, ToyBoxWalk,
                         ::testing::Values(StepRefresh::kNowhere, StepRefresh::kFirstSound,
                                           StepRefresh::kSecondSound),
                         stepCaseName);

// ---------------------------------------------------------------------------------------------
// Maze and wheel: each round says a word and the learner taps its picture. No step waits on a
// sound; a refresh while the word is said says it again.

class MazeWalk : public ShowcaseWalk, public ::testing::WithParamInterface<StepRefresh> {};

TEST_P(MazeWalk, ThePlayerWalksToEachPictureHeardAndTheGameEnds) {
  run("{Maze}");
  startGame(700);
  const std::vector<std::string> words{"fox.mp3", "car.mp3", "goat.mp3"};
  int rounds = 0;
  std::vector<std::shared_ptr<MazeLabel>> matched;
  auto unheard = words;  // each round has a word of its own
  for (std::size_t step = 0; step < words.size() && !wellDoneShown(); ++step) {
    const auto word = soundAmong(unheard, 15000);
    std::erase(unheard, word);
    ASSERT_NE(word, "") << "a round's word";
    if (GetParam() == StepRefresh::kFirstSound) {
      refresh();
      EXPECT_EQ(soundAmong({word}), word) << "the word again";
    }
    auto labels = allOf<MazeLabel>(host_.stage());
    auto pictureOf = [&](const auto& label) { return label->picture()->audio(); };
    if (step == 0) {
      auto wrong = *std::find_if(labels.begin(), labels.end(),
                                 [&](const auto& label) { return pictureOf(label) != word; });
      tap(*wrong, 1000);
      EXPECT_FALSE(wrong->isMatched()) << "the player stays";
    }
    auto right = *std::find_if(labels.begin(), labels.end(),
                               [&](const auto& label) { return pictureOf(label) == word; });
    tap(*right);  // the player walks there and the label celebrates; then the next word
    matched.push_back(right);
    ++rounds;
  }
  EXPECT_EQ(rounds, 3);
  host_.advanceBy(9000);
  for (const auto& label : matched)
    EXPECT_TRUE(label->isMatched());
  restart();
  EXPECT_NE(soundAmong(words), "") << "a round again";
}

INSTANTIATE_TEST_SUITE_P(Showcase, MazeWalk,
                         ::testing::Values(StepRefresh::kNowhere, StepRefresh::kFirstSound),
                         stepCaseName);

class WheelWalk : public ShowcaseWalk, public ::testing::WithParamInterface<StepRefresh> {};

TEST_P(WheelWalk, EachPictureHeardIsFoundOnTheTurningWheelAndTheGameEnds) {
  run("{Wheel}");
  // The iguana's body stands turned in depth, for good.
  auto body = only<Iguana>()->getFirstChildOfType<platform::Clip>();
  const double turn = body->rotationY();
  EXPECT_NE(turn, 0);
  startGame(700);
  std::vector<std::string> words;
  for (const auto& label : allOf<WheelLabel>(host_.stage()))
    words.push_back(label->picture()->audio());
  ASSERT_EQ(words.size(), 12u);
  int rounds = 0;
  auto unheard = words;  // each round has a word of its own
  for (std::size_t step = 0; step < words.size() && !wellDoneShown(); ++step) {
    const auto word = soundAmong(unheard, 8000);
    std::erase(unheard, word);
    ASSERT_NE(word, "") << "a round's word";
    if (GetParam() == StepRefresh::kFirstSound) {
      refresh();
      EXPECT_EQ(soundAmong({word}), word) << "the word again";
    }
    auto labels = allOf<WheelLabel>(host_.stage());
    if (step == 0) {
      auto wrong = *std::find_if(labels.begin(), labels.end(), [&](const auto& label) {
        return label->picture()->audio() != word;
      });
      tapWhenClear(*wrong, 500);
      EXPECT_FALSE(wrong->isMatched());
    }
    auto right = *std::find_if(labels.begin(), labels.end(), [&](const auto& label) {
      return label->picture()->audio() == word;
    });
    tapWhenClear(*right);  // it celebrates, the letter jumps, and 2 s later the next round
    ++rounds;
  }
  EXPECT_EQ(rounds, 12);
  host_.advanceBy(4000);
  restart();
  for (const auto& label : allOf<WheelLabel>(host_.stage()))
    EXPECT_FALSE(label->isMatched()) << "every picture back on the wheel";
  EXPECT_EQ(body->rotationY(), turn) << "through every throw and the restart";
}

INSTANTIATE_TEST_SUITE_P(Showcase, WheelWalk,
                         ::testing::Values(StepRefresh::kNowhere, StepRefresh::kFirstSound),
                         stepCaseName);

// ---------------------------------------------------------------------------------------------
// The story, listen-point-repeat and the picture dictionary.

TEST_F(ShowcaseWalk, AStoryIsReadThroughPanelByPanel) {
  run("{Story}");
  auto panels = allOf<StoryPart>(host_.stage());
  ASSERT_EQ(panels.size(), 2u);
  for (const auto& [panel, word, spotSound] :
       {std::tuple{panels[0], "ant.mp3", "apple.mp3"}, {panels[1], "bee.mp3", "bell.mp3"}}) {
    tap(*panel, 900);  // it zooms to fill the story
    EXPECT_FALSE(showing(*(panel == panels[0] ? panels[1] : panels[0]))) << "the other hides";
    EXPECT_TRUE(waitForSound(word)) << "its bubble reads";
    host_.advanceBy(1500);
    auto spot = panel->getFirstChildOfType<ImageWithSound>();
    ASSERT_TRUE(spot);
    tap(*spot);
    EXPECT_TRUE(waitForSound(spotSound)) << "the hidden picture speaks once the panel is read";
    tap(*panel->getFirstChildOfType<ReturnButton>(), 900);
    EXPECT_TRUE(showing(*panels[0]) && showing(*panels[1])) << "back to every panel";
  }
}

TEST_F(ShowcaseWalk, ListenPointRepeatRunsThroughAndThenEveryItemSpeaksWhenTapped) {
  run("{Listen Point Repeat}", 500);
  EXPECT_TRUE(waitForSound("aBee.mp3", 3000)) << "the letters' sound";
  EXPECT_EQ(allOf<AnimatingLetter>(host_.stage()).size(), 3u);
  EXPECT_TRUE(waitForSound("ant.mp3", 10000)) << "the first word";
  EXPECT_TRUE(waitForSound("bee.mp3", 10000)) << "the second word";
  host_.advanceBy(5000);
  auto images = allOf<AnimatingImage>(host_.stage());
  ASSERT_EQ(images.size(), 2u);
  tap(*images[0]);
  EXPECT_TRUE(waitForSound("ant.mp3", 1000)) << "a tapped picture says its word";
}

TEST_F(ShowcaseWalk, ATappedDictionaryEntryOpensWithItsWordAndASecondTapClosesIt) {
  run("{Picture Dictionary}");
  auto entries = allOf<DictionaryItem>(host_.stage());
  ASSERT_EQ(entries.size(), 4u);
  host_.advanceBy(2000);  // the entries fade in one after another
  tap(*entries[1]);
  EXPECT_TRUE(entries[1]->isOpen());
  EXPECT_TRUE(waitForSound("apple.mp3", 1000));
  tap(*entries[1], 100);
  EXPECT_FALSE(entries[1]->isOpen());
}

// ---------------------------------------------------------------------------------------------
// The karaoke and the song page follow the page's audio.

TEST_F(ShowcaseWalk, AKaraokeLightsItsWordsAndGrowsItsPictureAsThePageAudioPlaysToItsEnd) {
  run("{Karaoke}");
  auto picture = allOf<platform::Shape>(*only<KaraokeController>()).back();
  const double scale = picture->scaleX();
  playPageAudio();
  EXPECT_TRUE(waitForSound("aAnt.mp3", 1000)) << "the page audio";
  // Into the word "ant".
  for (int step = 0; step < 50 && vellin::AudioManager::getPositionOfSound("aAnt.mp3") < 350;
       ++step)
    host_.advanceBy(20);
  EXPECT_GT(picture->scaleX(), scale) << "the ant's picture grows with its word";
  host_.advanceBy(3000);
  EXPECT_FALSE(waitForSound("aAnt.mp3", 200)) << "played to its end";
}

TEST_F(ShowcaseWalk, TheSongPageRunsItsMusicBoxWithThePageAudioToItsEnd) {
  run("{Song}");
  auto box = only<MusicBox>();
  EXPECT_FALSE(box->isAnimating());
  playPageAudio();
  EXPECT_TRUE(waitForSound("bBee.mp3", 1000)) << "the song";
  EXPECT_TRUE(box->isAnimating()) << "the box plays along";
  host_.advanceBy(4000);
  EXPECT_FALSE(waitForSound("bBee.mp3", 200)) << "played to its end";
  EXPECT_FALSE(box->isAnimating()) << "the box back at rest";
}

TEST_F(ShowcaseWalk, AKaraokeSongRunsItsDotsAlongItsLinesScreenByScreenToItsEnd) {
  run("{Karaoke Song}");
  auto screens = allOf<KaraokeGuidesGroup>(host_.stage());
  ASSERT_EQ(screens.size(), 2u);
  auto dots = allOf<KaraokeDot>(host_.stage());
  ASSERT_EQ(dots.size(), 2u);
  std::vector<double> starts;
  for (const auto& dot : dots)
    starts.push_back(dot->x());
  playPageAudio();
  EXPECT_TRUE(waitForSound("mMoon.mp3", 1000)) << "the song";
  std::vector<bool> moved(dots.size(), false);
  std::vector<bool> shown(screens.size(), false);
  for (int step = 0; step < 100; ++step) {
    host_.advanceBy(20);
    for (std::size_t i = 0; i < dots.size(); ++i)
      moved[i] = moved[i] || dots[i]->x() != starts[i];
    for (std::size_t i = 0; i < screens.size(); ++i)
      shown[i] = shown[i] || showing(*screens[i]);
  }
  EXPECT_EQ(moved, std::vector<bool>(dots.size(), true)) << "each line's dot runs along it";
  EXPECT_EQ(shown, std::vector<bool>(screens.size(), true)) << "each screen in its turn";
  EXPECT_FALSE(waitForSound("mMoon.mp3", 200)) << "played to its end";
}

}  // namespace
}  // namespace tiravo::walk
