/*
 * Plays a two-round letter game with balloons through taps on a stage and checks the rise, wrong
 * and right answers, the sound button, refresh and destruction. A test calls placeGame() and then
 * dismissInfo(), which taps the instruction card away and records when the first round starts.
 * From there advanceTo() moves the clock to moments counted from roundStart, and nextRoundAt()
 * must set that anew before a later round is timed. Which balloon carries the answer is not
 * assumed but looked up through correctIndex() and wrongIndex(), and which round is running is
 * read from the letters shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/balloonsgame/Balloon.h"
#include "course/containers/games/balloonsgame/BalloonsGame.h"
#include "course/containers/games/balloonsgame/LetterBalloon.h"
#include "course/containers/games/misc/Letter.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/library/Library.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::TimelineBuilder;

// Two rounds on letter sets that share nothing: the capitals A to C, answered by B, and the
// small letters a to c, answered by c.
const nlohmann::json kRounds = nlohmann::json::parse(R"([
  {"sound": "r1.mp3", "correctLetter": "UPPER_B", "letters": ["UPPER_A", "UPPER_B", "UPPER_C"],
   "letterSound": "b.mp3"},
  {"sound": "r2.mp3", "correctLetter": "LOWER_C", "letters": ["LOWER_A", "LOWER_B", "LOWER_C"],
   "letterSound": "c.mp3"}])");

// Where a balloon bobs about, and how far.
struct Bob {
  // The middle of the swing in the game's coordinates: y = centre + reach * cos(0.002 * time in
  // ms).
  double centre;
  // The factor of the cosine, so a balloon at centre 300 with reach 20 moves between 280 and 320.
  double reach;
};

// The game at (100, 100) on the stage, its card and well-done screen around that point. Balloon
// i stands at (100 + 200 i, 300) in the game, (200 + 200 i, 400) on the stage: a 52-frame clip
// whose one drawing, a body 240 points tall centred on its origin and a clip of pieces, stays
// on every frame. The sound button stands at (850, 100) on the stage. The round sounds last
// 0.4 s, the letter sounds 0.3 s, "balloonsCorrect.mp3" 0.5 s.
class BalloonsGameTest : public testing::GameFixture {
 protected:
  BalloonsGameTest() {
    // The music is longer than any test here runs, so it can be counted as one playing sound until
    // a test stops it.
    writeSound("assets/sounds/musicBalloonsGame.mp3", 60000);
    writeSound("assets/sounds/balloonsWrong.mp3", 300);
    writeSound("assets/sounds/balloonsCorrect.mp3", 500);
    for (const char* sound : {"r1.mp3", "r2.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 400);
    for (const char* sound : {"b.mp3", "c.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 300);
  }

  // Placing the game is left to the test so that it can choose the number of balloons. Three gives
  // one for each letter of a round; with one, two letters of the set find no balloon.
  void placeGame(int balloonCount = 3) {
    game = Factory::make<BalloonsGame>();
    game->setX(100);
    game->setY(100);
    host().stage().addChild(game);
    game->initWithParams({{"roundsProps", kRounds}});
    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    for (int i = 0; i < balloonCount; ++i) {
      // A balloon goes to the frame numbered like its letter's value, so the clip needs frames up
      // to the highest value used.
      auto balloon =
          Factory::makeWithTimeline<LetterBalloon>(TimelineBuilder()
                                                       .frame()
                                                       .place(1, "Balloon", makeDrawing, "drawing")
                                                       .repeatFrame(51)
                                                       .build());
      balloon->setX(100 + 200 * i);
      balloon->setY(300);
      balloons.push_back(balloon);
      parts.push_back(balloon);
    }
    soundButton = Factory::makeWithTimeline<SoundButton>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-40, -40, 80, 80); })
            .build());
    soundButton->setX(750);
    parts.push_back(soundButton);
    game->addChildren(parts);
    host().settle();
  }

  static std::shared_ptr<platform::DisplayObject> makeDrawing() {
    // The body is the first shape among the drawing's own children, because the shard sits one
    // level deeper inside the pieces clip. burst() and whole() rely on that to find the body.
    return Factory::makeWithTimeline<Balloon>(
        TimelineBuilder()
            .frame()
            .place(1, "body", [] { return platform::testing::box(-50, -120, 100, 240); })
            .place(
                2, "Pieces",
                [] {
                  return Factory::makeWithTimeline<platform::Clip>(
                      TimelineBuilder()
                          .frame()
                          .place(1, "shard",
                                 [] { return platform::testing::box(-10, -10, 20, 20); })
                          .build());
                },
                "pieces")
            .build());
  }

  // Taps the card away; the first round starts 0.6 s later, when it has flipped out, and its
  // staggered steps run at the frames that follow their moments.
  void dismissInfo() {
    tap({100, 100});
    // With the tap at time t the round starts at t + 600, and advancing to 100 ms into it moves
    // the clock by 700 ms.
    roundStart = host().nowMs() + 600;
    advanceTo(100);
  }
  // To `ms` after the round started.
  void advanceTo(double ms) { host().advanceBy(roundStart + ms - host().nowMs()); }
  // The moment the round in play started, for a round that starts after the last one's sounds.
  void nextRoundAt(double ms) { roundStart = host().nowMs() + ms; }

  // The tap goes to the balloon's home height. The body reaches 120 points up and down from its
  // origin and the bob is at most 84, so a balloon at home is hit wherever it is in its swing.
  void tapBalloon(std::size_t i) { tap({200.0 + 200 * static_cast<double>(i), 400}); }
  void tapSoundButton() { tap({850, 100}); }

  // The capitals used here have odd values and the small letters even ones, so one balloon is
  // enough to tell the rounds apart. It must already carry a letter, so call this only once a
  // round has started.
  bool firstSetShown() const { return balloons[0]->letter()->value % 2 == 1; }
  std::size_t correctIndex() const {
    // Letters are compared by address, since a balloon points at the shared Letter constants.
    const Letter* answer = firstSetShown() ? &Letter::UPPER_B : &Letter::LOWER_C;
    for (std::size_t i = 0; i < balloons.size(); ++i) {
      if (balloons[i]->letter() == answer)
        return i;
    }
    // ADD_FAILURE records the failure without returning, so it can be used in a function with a
    // result; index 0 then lets the test run on.
    ADD_FAILURE() << "no balloon carries the answer";
    return 0;
  }
  // Needs at least two balloons: it gives 1 when balloon 0 has the answer and 0 otherwise.
  std::size_t wrongIndex() const { return correctIndex() == 0 ? 1 : 0; }
  // A set drops the order, so the check holds however the letters are spread over the balloons.
  std::set<const Letter*> shownLetters() const {
    std::set<const Letter*> shown;
    for (const auto& balloon : balloons)
      shown.insert(balloon->letter());
    return shown;
  }

  std::shared_ptr<Balloon> drawingOf(std::size_t i) const {
    return std::dynamic_pointer_cast<Balloon>(balloons[i]->childByName("drawing"));
  }
  bool burst(std::size_t i) const {
    auto drawing = drawingOf(i);
    return !drawing->getFirstChildOfType<platform::Shape>()->visible() &&
           drawing->childByName("pieces")->visible();
  }
  bool whole(std::size_t i) const {
    auto drawing = drawingOf(i);
    auto pieces = drawing->childByName("pieces");
    // Hidden pieces alone are not enough: a burst grows them and fades them out, so scale 0 and
    // alpha 1 must be restored before the next burst can be seen.
    return drawing->getFirstChildOfType<platform::Shape>()->visible() && !pieces->visible() &&
           pieces->scaleX() == 0 && pieces->alpha() == 1;
  }
  int activeBalloons() const {
    int active = 0;
    for (const auto& balloon : balloons)
      active += balloon->isActivated() ? 1 : 0;
    return active;
  }

  // Balloon i's bob, read from its height at three frames 0.5 s apart: two give its centre
  // and reach, the third must follow the same curve.
  Bob bobOf(std::size_t i) {
    struct Sample {
      double phase;
      double y;
    };
    std::vector<Sample> samples;
    // Sampling moves the clock by more than a second, which the calling test has to allow for.
    for (int k = 0; k < 3; ++k) {
      if (k > 0)
        host().advanceBy(500);
      // A frame is run after the jump so that the height read belongs to the time the phase is
      // worked out from.
      host().advanceFrames(1);
      samples.push_back({std::cos(host().nowMs() * 0.002), balloons[i]->y()});
    }
    // Of the two later samples, the one whose phase differs more from the first's.
    const bool secondApart = std::abs(samples[1].phase - samples[0].phase) >
                             std::abs(samples[2].phase - samples[0].phase);
    // The cosine can have the same value at two of the moments, but not at all three, which lie
    // about one radian apart. Taking the sample further from the first keeps the divisor below
    // away from zero.
    const auto& a = samples[0];
    const auto& b = samples[secondApart ? 1 : 2];
    const auto& check = samples[secondApart ? 2 : 1];
    // Heights 320 and 310 at phases 1 and 0.5 give a reach of 10 / 0.5 = 20 and a centre of 320 -
    // 1 * 20 = 300.
    const double reach = (a.y - b.y) / (a.phase - b.phase);
    const double centre = a.y - a.phase * reach;
    EXPECT_NEAR(check.y, centre + check.phase * reach, 1e-6) << "balloon " << i << " bobs";
    return {centre, reach};
  }

  std::shared_ptr<BalloonsGame> game;
  std::vector<std::shared_ptr<LetterBalloon>> balloons;
  std::shared_ptr<SoundButton> soundButton;
  // Host time in ms. Moments before it can be reached with a negative argument, as in
  // advanceTo(-50).
  double roundStart = 0;
};

TEST_F(BalloonsGameTest, BalloonsRiseInOneAfterAnotherAndTakeTapsOnceTheLastOneRises) {
  placeGame();
  auto card = game->getFirstChildOfType<InfoButton>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->getFirstChildOfType<platform::TextField>()->text(),
            "Listen and tap the correct balloon to match the sound with the correct letter!");
  for (const auto& balloon : balloons) {
    EXPECT_EQ(balloon->alpha(), 0);
    EXPECT_EQ(balloon->scaleX(), 0);
  }
  EXPECT_EQ(activeBalloons(), 0);
  EXPECT_FALSE(soundButton->isActivated());

  dismissInfo();
  EXPECT_EQ(playing(), 2) << "the music and the round's sound";
  EXPECT_TRUE(host().runtime().tweens().isTweening(balloons[0].get())) << "the first rises";
  EXPECT_EQ(balloons[1]->alpha(), 0) << "the second waits its turn";
  const auto shown = shownLetters();
  EXPECT_TRUE(
      shown == (std::set<const Letter*>{&Letter::UPPER_A, &Letter::UPPER_B, &Letter::UPPER_C}) ||
      shown == (std::set<const Letter*>{&Letter::LOWER_A, &Letter::LOWER_B, &Letter::LOWER_C}));
  for (const auto& balloon : balloons)
    EXPECT_EQ(balloon->currentFrame(), balloon->letter()->value) << "the frame of its letter";

  // The checks at 300 and 500 ms enclose the moment when taps are let through, which comes before
  // the balloons have reached full size.
  advanceTo(300);
  tapBalloon(correctIndex());
  EXPECT_FALSE(burst(correctIndex())) << "no tap while balloons still rise";
  EXPECT_EQ(activeBalloons(), 0);
  advanceTo(500);
  EXPECT_EQ(activeBalloons(), 3);
  EXPECT_TRUE(soundButton->isActivated());
  advanceTo(1500);
  for (const auto& balloon : balloons) {
    EXPECT_EQ(balloon->alpha(), 1);
    EXPECT_EQ(balloon->scaleX(), 1);
  }
}

TEST_F(BalloonsGameTest, AWrongBalloonSinksOnceARoundAndBobsAtItsOldHeightAfterIt) {
  placeGame();
  dismissInfo();
  // By now the balloons have risen and the round's 0.4 s sound is over, so only the music is left
  // and the bob can be measured undisturbed.
  advanceTo(1100);
  const auto wrong = wrongIndex();
  const Bob before = bobOf(wrong);
  EXPECT_NEAR(before.centre, 300, 1e-6) << "about the height it was placed at";
  // The reach is not fixed, so the test only asks for a whole number from 5 to 84.
  EXPECT_NEAR(before.reach, std::round(before.reach), 1e-6);
  EXPECT_GE(before.reach, 5);
  EXPECT_LE(before.reach, 84);

  tapBalloon(wrong);
  EXPECT_EQ(playing(), 2) << "the wrong sound over the music";
  EXPECT_EQ(activeBalloons(), 3) << "input stays on";
  // 700 ms outlast the sinking and the 0.3 s wrong sound, so a count of 2 after the next tap means
  // that the sound was started again.
  host().advanceBy(700);
  EXPECT_NEAR(bobOf(wrong).centre, 400, 1e-6) << "100 points lower";
  tapBalloon(wrong);
  EXPECT_EQ(playing(), 2) << "a second wrong tap sounds again";
  host().advanceBy(700);
  const Bob sunk = bobOf(wrong);
  // A second sinking would have put the centre at 500.
  EXPECT_NEAR(sunk.centre, 400, 1e-6) << "but sinks no further";
  EXPECT_NEAR(sunk.reach, before.reach, 1e-6);

  tapBalloon(correctIndex());
  // The next round starts 0.5 + 0.3 = 0.8 s after the tap, which leaves 1.2 s for its balloons to
  // rise before the bob is measured.
  host().advanceBy(2000);
  EXPECT_NEAR(bobOf(wrong).centre, 300, 1e-6) << "the next round at its old height";
}

TEST_F(BalloonsGameTest, TheRightBalloonBurstsTheOthersFlyAwayAndTheSoundsLeadToTheNextRound) {
  placeGame();
  dismissInfo();
  advanceTo(1100);
  const bool firstRoundIsFirstSet = firstSetShown();
  const auto right = correctIndex();
  std::vector<double> heights;
  for (const auto& balloon : balloons)
    heights.push_back(balloon->y());
  tapBalloon(right);
  EXPECT_EQ(activeBalloons(), 0);
  EXPECT_FALSE(soundButton->isActivated());
  EXPECT_TRUE(burst(right));
  // The cheer of 500 ms and the letter sound of 300 ms play one after the other, so the next round
  // is due 800 ms after the tap.
  nextRoundAt(800);
  host().advanceBy(400);
  for (std::size_t i = 0; i < balloons.size(); ++i) {
    if (i == right)
      continue;
    EXPECT_LT(balloons[i]->alpha(), 1) << "flies away";
    EXPECT_LT(balloons[i]->y(), heights[i]) << "upwards";
  }
  auto pieces = drawingOf(right)->childByName("pieces");
  EXPECT_GT(pieces->scaleX(), 0);
  EXPECT_LT(pieces->alpha(), 1);

  // This is 750 ms after the tap, with the letter sound still playing; the next step crosses the
  // start of the round.
  advanceTo(-50);
  EXPECT_EQ(firstSetShown(), firstRoundIsFirstSet) << "the letter sound plays out first";
  EXPECT_TRUE(burst(right));
  advanceTo(50);
  EXPECT_NE(firstSetShown(), firstRoundIsFirstSet) << "the next round";
  for (std::size_t i = 0; i < balloons.size(); ++i)
    EXPECT_TRUE(whole(i)) << i;
  EXPECT_EQ(balloons[2]->y(), 300) << "the last balloon waits at home for its turn";
  EXPECT_EQ(balloons[2]->alpha(), 0);
  EXPECT_EQ(activeBalloons(), 0);

  advanceTo(1100);
  tapBalloon(correctIndex());
  // 900 ms cover the same 800 ms of sounds, after which no round is left and the screen appears.
  host().advanceBy(900);
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen) << "after the last round";
  EXPECT_EQ(game->children().back(), screen);
  EXPECT_EQ(playing(), 2) << "the cheer over the music";

  // The new game starts at once with its first round, with no instruction card to tap away in
  // between.
  tap({100, 100});
  EXPECT_FALSE(game->getFirstChildOfType<WellDone>());
  EXPECT_FALSE(game->getFirstChildOfType<InfoButton>());
  EXPECT_EQ(firstSetShown(), firstRoundIsFirstSet) << "the rounds come in the same order";
  EXPECT_EQ(playing(), 2) << "the music and the first round's sound";
}

TEST_F(BalloonsGameTest, TheSoundButtonReplaysTheRoundsSoundWithNothingWaitingForIt) {
  placeGame();
  dismissInfo();
  advanceTo(1100);
  ASSERT_EQ(playing(), 1) << "only the music";
  tapSoundButton();
  EXPECT_EQ(playing(), 2);
  // The replayed sound lasts 400 ms, so it has ended here, and the balloons and the button are
  // still open to taps.
  host().advanceBy(500);
  EXPECT_EQ(playing(), 1);
  EXPECT_EQ(activeBalloons(), 3);
  EXPECT_TRUE(soundButton->isActivated());
}

TEST_F(BalloonsGameTest, ALoneBalloonAlwaysCarriesTheAnswerAndBurstsAgainInTheNextRound) {
  // There is only one balloon for three letters, so a round could not be won unless that balloon
  // got the answer.
  placeGame(1);
  dismissInfo();
  for (int round = 0; round < 2; ++round) {
    advanceTo(1100);
    const Letter* answer = firstSetShown() ? &Letter::UPPER_B : &Letter::LOWER_C;
    ASSERT_EQ(balloons[0]->letter(), answer) << "round " << round;
    // In the second pass this shows that the burst of the first has been undone.
    EXPECT_TRUE(whole(0));
    tapBalloon(0);
    EXPECT_TRUE(burst(0));
    host().advanceBy(400);
    EXPECT_GT(drawingOf(0)->childByName("pieces")->scaleX(), 0) << "the pieces fly out";
    // 400 of the 800 ms have passed, so the rest brings the clock to the start of the next round,
    // or to the well-done screen after the second.
    nextRoundAt(400);
    advanceTo(0);
  }
  EXPECT_TRUE(game->getFirstChildOfType<WellDone>());
}

TEST_F(BalloonsGameTest, ARefreshStartsARoundNotYetAnsweredOverAndMovesAWonRoundOn) {
  placeGame();
  game->refresh();
  EXPECT_TRUE(game->getFirstChildOfType<InfoButton>()) << "nothing to start over yet";
  EXPECT_EQ(playing(), 0);

  dismissInfo();
  advanceTo(300);  // the balloons rise while the round's sound plays
  const bool firstSet = firstSetShown();
  vellin::AudioManager::stopAll();
  game->refresh();
  host().settle();
  // The refresh starts the round over at the present moment, so the times below must be counted
  // from here and not from the first start.
  nextRoundAt(0);
  EXPECT_EQ(firstSetShown(), firstSet) << "the same round";
  for (std::size_t i = 0; i < balloons.size(); ++i)
    EXPECT_TRUE(whole(i));
  EXPECT_EQ(activeBalloons(), 0);
  // All sounds were stopped before the refresh, so both the music and the round's sound have been
  // started again.
  EXPECT_EQ(playing(), 2) << "its sound again";
  advanceTo(500);
  EXPECT_EQ(activeBalloons(), 3);

  advanceTo(1100);  // risen
  tapBalloon(correctIndex());
  // Only 200 of the cheer's 500 ms have played, so the refresh comes while the game still waits
  // for it to end.
  host().advanceBy(200);  // the cheer for the right balloon
  vellin::AudioManager::stopAll();
  game->refresh();
  host().settle();
  EXPECT_EQ(firstSetShown(), firstSet) << "the won round is not dealt again";
  EXPECT_EQ(playing(), 2) << "its letter sound again";
  // The letter sound takes 300 ms from the refresh, so the next round has been dealt by now.
  host().advanceBy(400);
  EXPECT_NE(firstSetShown(), firstSet) << "and on to the next";
}

TEST_F(BalloonsGameTest, DestroyingTheGameMidRoundSilencesItAndLeavesNothingPending) {
  placeGame();
  dismissInfo();
  advanceTo(100);
  game->destroy();
  host().stage().removeChild(*game);
  EXPECT_TRUE(game->children().empty());
  // Two seconds are far more than a round needs to raise its balloons, so a step left pending
  // would have shown itself.
  host().advanceBy(2000);
  EXPECT_EQ(playing(), 0);
  // The balloons can still be read after the game is destroyed because the fixture holds its own
  // pointers to them.
  EXPECT_EQ(balloons[2]->y(), 300) << "the last balloon never rose";
}

}  // namespace
}  // namespace tiravo
