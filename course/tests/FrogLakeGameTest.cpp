/*
 * Plays the frog and flies game through simulated taps and a clock the tests move by hand, then
 * checks the pictures, letters and sounds that result. The fixture writes sounds of known lengths,
 * builds a game from hand-made timelines and offers helpers that tap its parts. Most tests follow
 * one path: place the game, dismiss the card, wait for the frog to be switched on, set a fly's
 * position, tap, and step through the outcome. Their waits are sums of sound lengths and of frames
 * at 24 a second, so changing a length or a delay shifts the moments checked. The last two tests
 * need no game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/froglakegame/FlyWithLetter.h"
#include "course/containers/games/froglakegame/Frog.h"
#include "course/containers/games/froglakegame/FrogLakeGame.h"
#include "course/containers/games/froglakegame/LakeLabel.h"
#include "course/containers/games/froglakegame/misc/FrogGameRoundProps.h"
#include "course/containers/games/froglakegame/misc/FrogState.h"
#include "course/containers/games/froglakegame/misc/LakePicture.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/library/Library.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::TimelineBuilder;

// A clip of that many frames, its own first frame empty but for a dot.
std::shared_ptr<platform::Clip> clipOf(int frames) {
  // Gives 1 + (frames - 1) frames, so clipOf(12) runs for 12 frames, or 500 ms at 24 a second. The
  // guard leaves a one-frame clip without a repeat of zero.
  auto builder = TimelineBuilder();
  builder.frame().place(1, "dot", [] { return platform::testing::box(-2, -2, 4, 4); });
  if (frames > 1)
    builder.repeatFrame(frames - 1);
  return Factory::makeWithTimeline<platform::Clip>(builder.build());
}

// The game at (100, 50) on the stage. From its origin: the frog at (400, 500), a 100 x 80 box,
// so its catch window runs from 380 to 490; the sound button at (0, 600); the label at
// (700, 150); the flies at y 200, their homes given by the test. The catch animation lasts 6
// frames and the miss animation 12. Letters last 400 ms, words 600 ms, the frog's sounds 200.
class FrogLakeGameTest : public testing::GameFixture {
 protected:
  static constexpr double kFrogX = 400;

  // The files are written before a test body places its game. The tests add up these lengths: a
  // 400 ms letter followed by a 600 ms word takes a second of a won round.
  FrogLakeGameTest() {
    for (const char* sound : {"musicFrogLakeGame.mp3", "successAnimation.mp3"})
      writeSound(std::string("assets/sounds/") + sound, 10000);
    for (const char* sound : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 400);
    for (const char* sound : {"frog.mp3", "dog.mp3", "fox.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 600);
    for (const char* sound : {"eatFly.mp3", "failPad.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 200);
  }

  // Builds a fresh game and leaves it settled under its card. The game is on the stage and has its
  // rounds before its parts are added. A test may call this repeatedly if it destroys and removes
  // the previous game first.
  void placeGame(const std::vector<nlohmann::json>& rounds, const std::vector<double>& flyHomes,
                 const nlohmann::json& extraProps = nlohmann::json::object()) {
    game = Factory::make<FrogLakeGame>();
    game->setX(100);
    game->setY(50);
    host().stage().addChild(game);
    // Copied because the rounds are added to it; a "roundsProps" key in extraProps would be
    // overwritten.
    auto props = extraProps;
    props["roundsProps"] = rounds;
    game->initWithParams(props);

    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    // Three frames, with the miss clip on the second and the catch clip on the third, the value
    // FrogState::CORRECT has. The clips' lengths decide when the frog is back in its default
    // state: 12 frames are 500 ms and 6 frames are 250 ms.
    frog = Factory::makeWithTimeline<Frog>(
        TimelineBuilder()
            .frame()
            .place(1, "body", [] { return platform::testing::box(0, 0, 100, 80); })
            .frame()
            .place(2, "miss", [] { return clipOf(12); })
            .frame()
            .place(3, "catch", [] { return clipOf(6); })
            .build());
    frog->setX(kFrogX);
    frog->setY(500);
    parts.push_back(frog);

    soundButton = Factory::makeWithTimeline<SoundButton>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(0, 0, 60, 60); })
            .build());
    soundButton->setY(600);
    parts.push_back(soundButton);

    // Has 1 + 13 = 14 frames, one for each picture value from FROG (1) to VAN (14), so DOG is
    // expected on frame 2. The stars lie inside the label, where stars() looks for them.
    label = Factory::makeWithTimeline<LakeLabel>(
        TimelineBuilder()
            .frame()
            .place(1, "card", [] { return platform::testing::box(-50, -50, 100, 100); })
            .place(2, "stars",
                   [] {
                     return Factory::makeWithTimeline<GamesAnimation>(
                         TimelineBuilder().frame().repeatFrame(4).build());
                   })
            .repeatFrame(13)
            .build());
    label->setX(700);
    label->setY(150);
    parts.push_back(label);

    // Drops the flies of an earlier game, so that index 0 is again the first fly of the game being
    // placed.
    flies.clear();
    for (double home : flyHomes) {
      // Has 1 + 51 = 52 frames because a fly shows its letter by standing on the frame of the
      // letter's value: LOWER_B, value 4, is on frame 4. The insect is a clip and the letter is
      // not, so insect() can find it by type.
      auto fly = Factory::makeWithTimeline<FlyWithLetter>(
          TimelineBuilder()
              .frame()
              .place(1, "insect", [] { return clipOf(2); })
              .place(2, "letter", [] { return platform::testing::box(-10, 0, 20, 20); })
              .repeatFrame(51)
              .build());
      fly->setX(home);
      fly->setY(200);
      flies.push_back(fly);
      parts.push_back(fly);
    }
    // The flies go in by the order of their homes, which is also the order in which they receive
    // the round's letters and fade in.
    game->addChildren(parts);
    host().settle();
  }

  // A round of the given letters for the flies, its picture, and its right letters.
  static nlohmann::json round(std::vector<std::string> letters, const char* picture,
                              std::vector<std::string> correct) {
    // Each inner pair starts with a string, so the JSON library makes this an object, not an
    // array. Letters and picture are given by name.
    return {{"letters", letters}, {"picture", picture}, {"correctLetters", correct}};
  }

  // Taps the game's origin on the stage, then gives the card 700 ms to go. Waits in the tests
  // count from the end of those 700 ms; the first round has started by 50 ms later.
  void dismissInfo() {
    tap({100, 50});
    host().advanceBy(700);
  }
  // The middle of the frog's box on the stage: x is 100 + 400 + 50 = 550 and y is 50 + 500 + 40 =
  // 590. Moving the game or the frog means changing these numbers too.
  void tapFrog() { tap({100 + kFrogX + 50, 590}); }
  // The middle of the 60 by 60 button: 100 + 30 across and 50 + 600 + 30 down.
  void tapSoundButton() { tap({130, 680}); }
  // Moves a fly, which the tap on the frog then stops where it stands.
  void tapFrogWithFlyAt(std::size_t fly, double x) {
    // No frame may pass between this and the tap, since a swinging fly gets its x anew from its
    // swing with each frame.
    flies[fly]->setX(x);
    tapFrog();
  }
  // Steps frame by frame until `done` holds; false when it never did within 10 s.
  bool advanceUntil(const std::function<bool()>& done) {
    // 240 frames at 24 a second make the 10 s. The condition is tested before the first step, so
    // nothing advances if it already holds, and once more after the last step.
    for (int frame = 0; frame < 240; ++frame) {
      if (done())
        return true;
      host().advanceFrames(1);
    }
    return done();
  }
  bool held(const char* sound) { return vellin::AudioManager::getSound(sound) != nullptr; }
  std::shared_ptr<GamesAnimation> stars() { return label->getFirstChildOfType<GamesAnimation>(); }
  std::shared_ptr<platform::Clip> insect(std::size_t fly) {
    return flies[fly]->getFirstChildOfType<platform::Clip>();
  }

  std::shared_ptr<FrogLakeGame> game;
  std::shared_ptr<Frog> frog;
  std::shared_ptr<SoundButton> soundButton;
  std::shared_ptr<LakeLabel> label;
  std::vector<std::shared_ptr<FlyWithLetter>> flies;
};

TEST_F(FrogLakeGameTest, UnderTheCardNothingTakesTapsAndTheFirstRoundStartsWhenItIsGone) {
  placeGame({round({"UPPER_A", "LOWER_B", "UPPER_C"}, "DOG", {"LOWER_B"})}, {100, 300, 500});
  // The fixture adds no card among the parts, so the one found here was put there by the game
  // itself.
  auto card = game->getFirstChildOfType<InfoButton>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->getFirstChildOfType<platform::TextField>()->text(),
            "Listen, read and tap the frog to catch the correct letter!");
  EXPECT_EQ(frog->state(), &FrogState::DEFAULT);
  EXPECT_FALSE(frog->isActivated());
  EXPECT_FALSE(soundButton->isActivated());
  EXPECT_FALSE(label->visible());
  for (const auto& fly : flies)
    EXPECT_EQ(fly->alpha(), 0);

  dismissInfo();
  host().advanceBy(50);
  EXPECT_TRUE(label->visible());
  EXPECT_EQ(label->picture(), &LakePicture::DOG);
  EXPECT_EQ(label->currentFrame(), 2);
  EXPECT_TRUE(held("dog.mp3")) << "the round's word";
  EXPECT_EQ(playing(), 2) << "over the music";
  // The letters are dealt by position: fly 0 gets the first letter of the round, with no
  // shuffling, unlike the order of the rounds.
  const Letter* carried[] = {&Letter::UPPER_A, &Letter::LOWER_B, &Letter::UPPER_C};
  for (std::size_t i = 0; i < flies.size(); ++i) {
    EXPECT_EQ(flies[i]->letter(), carried[i]) << "fly " << i << " carries letter " << i;
    EXPECT_EQ(flies[i]->currentFrame(), carried[i]->value);
  }
}

TEST_F(FrogLakeGameTest, FliesFadeInOneAfterAnotherAndTheFrogWaitsForTheLastOne) {
  placeGame({round({"UPPER_A", "LOWER_B", "UPPER_C"}, "DOG", {"LOWER_B"})}, {100, 300, 500});
  dismissInfo();
  host().advanceBy(400);
  EXPECT_GT(flies[0]->alpha(), 0);
  EXPECT_NE(flies[0]->x(), 100) << "swinging";
  EXPECT_EQ(flies[1]->alpha(), 0);
  EXPECT_EQ(flies[1]->x(), 300) << "waits at home";
  tapFrog();
  EXPECT_EQ(frog->state(), &FrogState::DEFAULT) << "the frog is off while the flies appear";
  // Fly 1 carries the right letter and 435 is the middle of the window (380 to 490), so this tap
  // would be a catch if the frog were on. The state staying at DEFAULT shows the tap was ignored.
  tapFrogWithFlyAt(1, 435);
  EXPECT_EQ(frog->state(), &FrogState::DEFAULT);

  host().advanceBy(1000);
  EXPECT_GT(flies[1]->alpha(), 0);
  EXPECT_EQ(flies[2]->alpha(), 0);
  EXPECT_FALSE(frog->isActivated());
  host().advanceBy(150);
  EXPECT_TRUE(frog->isActivated()) << "on from the moment the last fly starts to show";
  EXPECT_TRUE(soundButton->isActivated());
  host().advanceBy(800);
  for (const auto& fly : flies)
    EXPECT_EQ(fly->alpha(), 1);
}

TEST_F(FrogLakeGameTest, ACatchSpeaksTheLetterThenTheWordThenCelebratesAndTheNextRoundComes) {
  // The two rounds differ only in their picture because the game shuffles them: whichever comes
  // first, fly 1 holds the right letter and a changed picture proves the next round.
  placeGame({round({"UPPER_A", "LOWER_B", "UPPER_C"}, "DOG", {"LOWER_B"}),
             round({"UPPER_A", "LOWER_B", "UPPER_C"}, "FOX", {"LOWER_B"})},
            {100, 300, 500});
  dismissInfo();
  // With three flies the frog is on by 1550 ms, so at 1700 ms the tap counts.
  host().advanceBy(1700);
  const auto* first = label->picture();
  tapFrogWithFlyAt(1, 435);
  EXPECT_EQ(frog->state(), &FrogState::CORRECT);
  EXPECT_FALSE(frog->isActivated());
  EXPECT_FALSE(soundButton->isActivated());
  EXPECT_FALSE(flies[0]->visible());
  EXPECT_TRUE(flies[1]->visible());
  EXPECT_FALSE(flies[2]->visible());
  host().advanceBy(20);
  EXPECT_TRUE(held("eatFly.mp3"));
  const double stoppedAt = flies[1]->x();

  // Delayed calls run with the frame that follows their moment.
  host().advanceBy(280);
  EXPECT_EQ(frog->state(), &FrogState::DEFAULT) << "after its 6-frame animation";
  EXPECT_FALSE(frog->isActivated()) << "the game has not switched it on";
  // Now 20 + 280 + 420 = 720 ms after the tap, just short of the 18 frames (750 ms) the letter
  // waits. The next step, to 800 ms, passes that moment.
  host().advanceBy(420);
  EXPECT_FALSE(held("b.mp3")) << "the letter waits 18 frames";
  EXPECT_EQ(flies[1]->scaleX(), 1);
  host().advanceBy(80);
  EXPECT_TRUE(held("b.mp3"));
  EXPECT_FALSE(insect(1)->visible());
  // Reaches 1650 ms after the tap. The letter, begun at about 750 ms, has ended at about 1150 ms,
  // and the 600 ms word that follows is still sounding.
  host().advanceBy(850);
  EXPECT_NEAR(flies[1]->scaleX(), 1.5, 1e-9) << "the letter has grown";
  EXPECT_EQ(flies[1]->x(), stoppedAt);
  EXPECT_TRUE(held(first == &LakePicture::DOG ? "dog.mp3" : "fox.mp3"))
      << "the word again, after the letter";
  EXPECT_FALSE(stars()->visible());
  // Steps to the frame in which the stars appear, so the 1.6 s to the next round is measured from
  // the celebration and not from a sum of earlier delays.
  ASSERT_TRUE(advanceUntil([this] { return stars()->visible(); }))
      << "the word has ended: the picture celebrates";
  host().advanceBy(1500);
  EXPECT_EQ(label->picture(), first);
  host().advanceBy(150);
  EXPECT_NE(label->picture(), first) << "the next round, 1.6 s after the celebration began";
  for (const auto& fly : flies) {
    EXPECT_EQ(fly->scaleX(), 1);
    // Less than 1 and not exactly 0, because the first fly may already have begun to fade in.
    EXPECT_TRUE(fly->alpha() < 1);
  }
  EXPECT_EQ(flies[1]->x(), 300) << "back at home, to fade in anew";
  EXPECT_FALSE(frog->isActivated());
  host().advanceBy(900);
  EXPECT_TRUE(flies[1]->visible());
  EXPECT_TRUE(insect(1)->visible());
}

TEST_F(FrogLakeGameTest, OnlyAFlyStrictlyInsideTheWindowWithOneOfTheFirstTwoRightLettersIsCaught) {
  struct Case {
    double x;
    const char* letter;
    std::vector<std::string> correct;
    bool caught;
  };
  // The first four cases test both edges, which are themselves outside the window. The fifth shows
  // that upper and lower case are different letters, the sixth that the second right letter
  // counts, and the seventh that a third does not.
  const Case cases[] = {
      {380, "LOWER_B", {"LOWER_B"}, false},
      {380.5, "LOWER_B", {"LOWER_B"}, true},
      {489.5, "LOWER_B", {"LOWER_B"}, true},
      {490, "LOWER_B", {"LOWER_B"}, false},
      {435, "UPPER_B", {"LOWER_B"}, false},
      {435, "UPPER_A", {"LOWER_B", "UPPER_A"}, true},
      {435, "UPPER_C", {"LOWER_B", "UPPER_A", "UPPER_C"}, false},
  };
  for (const auto& testCase : cases) {
    placeGame({round({testCase.letter}, "FROG", testCase.correct)}, {200});
    dismissInfo();
    // A single fly is also the last one, so the frog is on almost at once.
    host().advanceBy(100);
    ASSERT_TRUE(frog->isActivated());
    tapFrogWithFlyAt(0, testCase.x);
    EXPECT_EQ(frog->state(), testCase.caught ? &FrogState::CORRECT : &FrogState::WRONG)
        << testCase.letter << " at " << testCase.x;
    // Ends this case's game before the next is placed, so that taps and sounds reach one game at a
    // time.
    game->destroy();
    host().stage().removeChild(*game);
  }
}

TEST_F(FrogLakeGameTest, OfTwoRightFliesInTheWindowTheLowerOneIsCaughtAndTheOthersHide) {
  placeGame({round({"UPPER_A", "UPPER_B", "LOWER_B"}, "DOG", {"UPPER_B", "LOWER_B"})},
            {100, 300, 500});
  dismissInfo();
  host().advanceBy(1700);
  // All three flies stand inside the window, but fly 0 has the wrong letter. Flies 1 and 2 are
  // both right, and fly 1 wins by its lower index, not by its place.
  flies[0]->setX(420);
  flies[1]->setX(440);
  tapFrogWithFlyAt(2, 460);
  EXPECT_EQ(frog->state(), &FrogState::CORRECT);
  EXPECT_FALSE(flies[0]->visible());
  EXPECT_TRUE(flies[1]->visible());
  EXPECT_FALSE(flies[2]->visible());
  // At 1000 ms the letter has been sounding for about 250 ms, so the caught fly is growing. Both
  // right letters use b.mp3, so the scale tells which fly was taken.
  host().advanceBy(1000);
  EXPECT_TRUE(held("b.mp3"));
  EXPECT_GT(flies[1]->scaleX(), 1);
  EXPECT_EQ(flies[2]->scaleX(), 1);
}

TEST_F(FrogLakeGameTest, AMissHoldsTheFliesFor78FramesAndTheyGoOnFromWhereTheyStood) {
  // The only fly carries a letter that is not right, so the tap is a miss wherever the fly has
  // swung to.
  placeGame({round({"UPPER_A"}, "FROG", {"LOWER_B"})}, {200});
  dismissInfo();
  host().advanceBy(1000);
  tapFrog();
  EXPECT_EQ(frog->state(), &FrogState::WRONG);
  EXPECT_FALSE(frog->isActivated());
  EXPECT_TRUE(soundButton->isActivated()) << "the sound button stays on";
  host().advanceBy(20);
  EXPECT_TRUE(held("failPad.mp3"));
  const double stoppedAt = flies[0]->x();
  // Delayed calls run with the frame that follows their moment.
  host().advanceBy(540);
  EXPECT_EQ(frog->state(), &FrogState::DEFAULT) << "after its 12-frame animation";
  EXPECT_FALSE(frog->isActivated());

  tapSoundButton();
  EXPECT_TRUE(held("frog.mp3")) << "the word, on request";
  // Brings the time since the miss to 3200 ms, 50 ms before the hold ends: 78 frames at 24 a
  // second are 3250 ms.
  host().advanceBy(3200 - 560);
  EXPECT_EQ(flies[0]->x(), stoppedAt);
  EXPECT_FALSE(frog->isActivated());
  host().advanceBy(100);
  EXPECT_TRUE(frog->isActivated()) << "3.25 s after the miss";
  host().advanceFrames(1);
  EXPECT_NE(flies[0]->x(), stoppedAt);
  // A swing of 200 * sin(ms * 0.0008) moves at most 0.16 a millisecond, about 6.7 a frame, so 20
  // allows some three frames. If the swing had kept counting during the hold, the fly would land
  // far from where it stood.
  EXPECT_LT(std::abs(flies[0]->x() - stoppedAt), 20) << "a frame or two on from where it stood";
}

TEST_F(FrogLakeGameTest, AfterTheLastRoundTheWellDoneScreenStartsTheSameRoundsOverWithoutTheCard) {
  // Music that does not come round again during the test.
  writeSound("assets/sounds/musicFrogLakeGame.mp3", 60000);
  placeGame({round({"UPPER_A"}, "FROG", {"UPPER_A"}), round({"UPPER_A"}, "DOG", {"UPPER_A"}),
             round({"UPPER_A"}, "FOX", {"UPPER_A"})},
            {435});
  dismissInfo();
  host().advanceBy(700);
  // Read once the 600 ms word is over, so the music is the only sound left to end. It is a moment
  // on the clock, not a time remaining, which lets it be compared again much later.
  const auto musicEnds = firstEnd();
  auto playRound = [this] {
    host().advanceBy(100);
    tapFrogWithFlyAt(0, 435);
    // Follows a won round to its end: 750 ms until the letter, 400 for it, 600 for the word, and
    // 1900 to cover the 1600 ms celebration with room for calls that wait for the next frame.
    host().advanceBy(750 + 400 + 600 + 1900);
  };
  std::vector<const LakePicture*> order;
  for (int i = 0; i < 3; ++i) {
    order.push_back(label->picture());
    playRound();
  }
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(game->children().back(), screen);
  EXPECT_EQ(playing(), 2) << "the cheer over the music";

  tap({100, 50});
  EXPECT_FALSE(screen->parent());
  EXPECT_FALSE(game->getFirstChildOfType<InfoButton>());
  EXPECT_EQ(label->picture(), order[0]) << "the rounds are not shuffled again";
  // Outlasts the word of the restarted round, so one playing sound can only be the music.
  host().advanceBy(700);
  EXPECT_EQ(playing(), 1) << "the cheer stopped and the word has ended";
  EXPECT_EQ(firstEnd(), musicEnds) << "the music was never started again";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(label->picture(), order[static_cast<std::size_t>(i)]) << "round " << i;
    playRound();
  }
  // The same screen object comes back after the second pass, now as the topmost child again.
  EXPECT_EQ(game->children().back(), screen);
}

TEST_F(FrogLakeGameTest, ARefreshStartsTheRoundInPlayOverAndLetsAWonRoundEnd) {
  placeGame({round({"UPPER_A"}, "FROG", {"UPPER_A"}), round({"UPPER_A"}, "DOG", {"UPPER_A"})},
            {435});
  // A refresh while the card is up must not start a round: a second later the card is still there
  // and the label hidden.
  game->refresh();
  host().advanceBy(1000);
  EXPECT_TRUE(game->getFirstChildOfType<InfoButton>());
  EXPECT_FALSE(label->visible());

  dismissInfo();
  const auto* first = label->picture();
  host().advanceBy(500);
  // Stopping all sounds and then refreshing stands for a press of the refresh button, here and
  // again after the catch.
  vellin::AudioManager::stopAll();
  game->refresh();
  EXPECT_EQ(label->picture(), first) << "the same round";
  EXPECT_EQ(flies[0]->alpha(), 0) << "its fly fades in again";
  EXPECT_EQ(frog->state(), &FrogState::DEFAULT);
  EXPECT_TRUE(held(first->audio().c_str())) << "its word again";
  host().advanceBy(100);
  EXPECT_TRUE(frog->isActivated());

  tapFrogWithFlyAt(0, 435);
  // 900 ms after the catch falls within the letter, which sounds from about 750 to 1150 ms, so the
  // round is already won but has not moved on.
  host().advanceBy(900);
  ASSERT_TRUE(held("a.mp3"));
  // The refresh button stops the letter that would move the round on.
  vellin::AudioManager::stopAll();
  game->refresh();
  EXPECT_TRUE(held("a.mp3")) << "said again";
  // The letter (400) and the word (600) play again in full, then the 1600 ms celebration with 100
  // ms to spare.
  host().advanceBy(400 + 600 + 1700);
  EXPECT_NE(label->picture(), first) << "the won round has ended: on to the second";

  game->destroy();
  host().advanceBy(5000);
  EXPECT_EQ(playing(), 0) << "the music stops with the game";
}

TEST_F(FrogLakeGameTest, DestroyingTheGameMidRoundLeavesNothingToCome) {
  placeGame({round({"UPPER_A"}, "FROG", {"UPPER_A"})}, {435});
  dismissInfo();
  host().advanceBy(100);
  tapFrogWithFlyAt(0, 435);
  // Destroyed straight after the tap, while the letter is still 18 frames away. The 5 s that
  // follow exceed the whole course of a catch, about 3350 ms, so a delayed call left behind would
  // show.
  game->destroy();
  host().stage().removeChild(*game);
  host().advanceBy(5000);
  EXPECT_EQ(playing(), 0);
  EXPECT_TRUE(game->children().empty());
  EXPECT_FALSE(held("a.mp3")) << "the catch never went on";
}

TEST_F(FrogLakeGameTest, AFlySwingsFromItsFrameCountAndTurnsOnlyPastHalfItsSwing) {
  auto fly = Factory::makeWithTimeline<FlyWithLetter>(
      TimelineBuilder().frame().place(1, "insect", [] { return clipOf(2); }).build());
  fly->setX(500);
  host().stage().addChild(fly);
  fly->startFloating();
  host().advanceFrames(1);
  // The fly starts to the left: sin(0.0328) * 200 is about 6.56, so x is about 493.44. Time is cut
  // to whole milliseconds from the total, which is why two frames (83.3 ms) give 83 and not twice
  // 41.
  EXPECT_DOUBLE_EQ(fly->x(), 500 - 200 * std::sin(41 * 0.0008)) << "41 whole ms after a frame";
  host().advanceFrames(1);
  EXPECT_DOUBLE_EQ(fly->x(), 500 - 200 * std::sin(83 * 0.0008));

  auto facing = [&] { return fly->getFirstChildOfType<platform::Clip>()->scaleX(); };
  EXPECT_EQ(facing(), 1);
  // Half the swing of 200 is 100, so the turning points are 400 and 600. A full swing takes about
  // 7.9 s, within the 10 s advanceUntil allows.
  ASSERT_TRUE(advanceUntil([&] { return fly->x() <= 400; }));
  EXPECT_EQ(facing(), -1) << "turned at the left half of its swing";
  // Near here the fly moves about 6 a frame, so a frame is sure to fall between 590 and 600, where
  // it must still face the old way.
  ASSERT_TRUE(advanceUntil([&] { return fly->x() >= 590; }));
  EXPECT_EQ(facing(), -1) << "keeps its way until past the right half";
  ASSERT_TRUE(advanceUntil([&] { return fly->x() > 600; }));
  EXPECT_EQ(facing(), 1);
  fly->destroy();
}

TEST(LakePicture, PicturesSpeakTheirNameAndRoundsReadThemByValueOrName) {
  EXPECT_EQ(LakePicture::FROG.value, 1);
  EXPECT_EQ(LakePicture::VAN.value, 14);
  EXPECT_EQ(LakePicture::WINDOW.audio(), "window.mp3");
  EXPECT_EQ(LakePicture::fromValue(15), nullptr);
  EXPECT_EQ(FrogState::CORRECT.value, 3);
  // The constructors can be called, so the ban on further members shows only at run time, as an
  // exception; both types must give the same message.
  for (const auto& make : {std::function<void()>([] { LakePicture extra(15); }),
                           std::function<void()>([] { FrogState extra(4); })}) {
    try {
      make();
      ADD_FAILURE() << "a further member was made";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
    }
  }

  const auto rounds = nlohmann::json::parse(R"([
    {"letters": ["UPPER_A", 4], "picture": "VASE", "correctLetters": ["LOWER_B"]},
    {"letters": [1], "picture": 6, "correctLetters": [1, 2]}])")
                          .get<std::vector<FrogGameRoundProps>>();
  ASSERT_EQ(rounds.size(), 2u);
  // Compares addresses: reading a name or a number yields the one existing member, so "UPPER_A"
  // and 1 give the same pointer, and 4 gives LOWER_B.
  EXPECT_EQ(rounds[0].letters, (std::vector<const Letter*>{&Letter::UPPER_A, &Letter::LOWER_B}));
  EXPECT_EQ(rounds[0].picture, &LakePicture::VASE);
  EXPECT_EQ(rounds[1].picture, &LakePicture::FISH);
  EXPECT_EQ(rounds[1].correctLetters,
            (std::vector<const Letter*>{&Letter::UPPER_A, &Letter::LOWER_A}));
  // A picture name that is not a member is an error while the round is read, not a null picture.
  EXPECT_THROW(nlohmann::json::parse(R"({"letters": [], "picture": "CAT", "correctLetters": []})")
                   .get<FrogGameRoundProps>(),
               std::invalid_argument);
}

}  // namespace
}  // namespace tiravo
