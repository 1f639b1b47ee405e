/*
 * Checks a game in which the player matches two of four picture cubes to a spoken letter by
 * placing them on two bases. A round drops the cubes in, takes a selection followed by a base, and
 * after the second right placement says the letter and both words before moving on. The order of
 * rounds is random, so the tests read the current letter from the indicator and choose their cubes
 * by it. Many checks rest on summed waits, in which each call of saying() counts for 20 ms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/picturecubesgame/CubeBase.h"
#include "course/containers/games/picturecubesgame/CubesLetterIndicator.h"
#include "course/containers/games/picturecubesgame/PictureCube.h"
#include "course/containers/games/picturecubesgame/PictureCubesGame.h"
#include "course/containers/games/picturecubesgame/misc/CubePicture.h"
#include "course/containers/games/picturecubesgame/misc/CubesLetter.h"
#include "course/containers/games/picturecubesgame/misc/PictureCubeRoundProps.h"
#include "course/tests/GameTestSupport.h"
#include "course/tests/MovieSoundProbe.h"
#include "platform/display/Clip.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::Point;
using platform::TimelineBuilder;

TEST(CubePicture, TheCrocodileSaysAlligatorAndRoundsReadTheirPicturesByValueOrName) {
  EXPECT_EQ(CubePicture::CROC.value, 3);
  EXPECT_EQ(CubePicture::CROC.audio(), "alligator.mp3");
  EXPECT_EQ(CubePicture::BEE.audio(), "bee.mp3");
  EXPECT_EQ(CubePicture::NET.value, 27);
  EXPECT_EQ(CubePicture::OMELETTE.audio(), "omelette.mp3");
  EXPECT_EQ(CubesLetter::P.value, 7);
  EXPECT_EQ(CubesLetter::N.audio(), "n.mp3");
  const auto rounds = nlohmann::json::parse(R"([
    {"cubesPictures": ["APPLE", 13, "BEE"], "letter": "A", "correctPair": [4, "ANT"]}])")
                          .get<std::vector<PictureCubeRoundProps>>();
  ASSERT_EQ(rounds.size(), 1u);
  // Names and numbers can be mixed in a list, and they resolve to shared members compared by
  // address: 13 is the ant, and 4 in the pair below is the apple.
  EXPECT_EQ(
      rounds[0].cubesPictures,
      (std::vector<const CubePicture*>{&CubePicture::APPLE, &CubePicture::ANT, &CubePicture::BEE}));
  EXPECT_EQ(rounds[0].letter, &CubesLetter::A);
  EXPECT_EQ(rounds[0].correctPair,
            (std::vector<const CubePicture*>{&CubePicture::APPLE, &CubePicture::ANT}));
  // Only some letters have a member, so a letter outside that set must be refused when content is
  // read and not become a null pointer.
  EXPECT_THROW(CubesLetter::fromJson("E"), std::invalid_argument);
  try {
    CubesLetter extra(8);
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

// The game at the stage's origin with four cubes, 100 points square, placed at
// (200 + 200 i, 350); two bases at (300, 600) and (700, 600); the letter indicator at
// (900, 100), added on top, so that the game must move it beneath. Two rounds:
// A (apple and ant among apple, ant, bee, dog) and B (ball and bee among ball, crocodile, bee,
// dog). Letters and words last half a second.
class PictureCubesGameTest : public testing::GameFixture {
 protected:
  static constexpr Point kBases[] = {{300, 600}, {700, 600}};

  PictureCubesGameTest() {
    for (const char* sound : {"musicFrogLakeGame.mp3", "successAnimation.mp3", "wrong.mp3"})
      writeSound(std::string("assets/sounds/") + sound, 10000);
    // Letters and words are 500 ms each, which makes the spoken sequence after a pair easy to
    // place in time.
    for (const auto& sound : sounds)
      writeSound(kActivityFolder + sound, 500);

    game = Factory::make<PictureCubesGame>();
    host().stage().addChild(game);
    game->initWithParams(nlohmann::json::parse(R"({"roundsProps": [
      {"cubesPictures": ["APPLE", "ANT", "BEE", "DOG"], "letter": "A",
       "correctPair": ["APPLE", "ANT"]},
      {"cubesPictures": ["BALL", "CROC", "BEE", "DOG"], "letter": "B",
       "correctPair": ["BALL", "BEE"]}]})"));
    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    for (int i = 0; i < 4; ++i) {
      // One frame plus 26 repeats gives 27, enough for the picture values up to that of the net.
      auto cube = Factory::makeWithTimeline<PictureCube>(
          TimelineBuilder()
              .frame()
              .place(1, "face", [] { return platform::testing::box(-50, -50, 100, 100); })
              .repeatFrame(26)
              .build());
      cube->setX(200 + 200 * i);
      cube->setY(350);
      cubes.push_back(cube);
      parts.push_back(cube);
    }
    for (const auto& at : kBases) {
      // Two frames, because the two bases show different ones: the first base frame 1 and the
      // second frame 2.
      auto base = Factory::makeWithTimeline<CubeBase>(
          TimelineBuilder()
              .frame()
              .place(1, "face", [] { return platform::testing::box(-80, -30, 160, 60); })
              .repeatFrame()
              .build());
      base->setX(at.x);
      base->setY(at.y);
      bases.push_back(base);
      parts.push_back(base);
    }
    // Seven frames, one per letter value up to P. The seventh also serves as the drawing shown
    // before a letter is set.
    letter = Factory::makeWithTimeline<CubesLetterIndicator>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-50, -50, 100, 100); })
            .place(2, "stars",
                   [] {
                     return Factory::makeWithTimeline<GamesAnimation>(
                         TimelineBuilder().frame().repeatFrame(4).build());
                   })
            .repeatFrame(6)
            .build());
    letter->setX(900);
    letter->setY(100);
    parts.push_back(letter);
    game->addChildren(parts);
    host().settle();
  }

  void dismissInfo() {
    tap({20, 20});
    host().advanceBy(700);
  }
  // Finds the cube by the address of its picture. Null means that the current round does not use
  // the picture, and the callers dereference the result, so they ask only for pictures of the
  // round.
  std::shared_ptr<PictureCube> cubeShowing(const CubePicture& picture) const {
    for (const auto& cube : cubes) {
      if (cube->picture() == &picture)
        return cube;
    }
    return nullptr;
  }
  // Taps where the cube is now, so it must have finished dropping or gliding first.
  void tapCube(const std::shared_ptr<PictureCube>& cube) { tap({cube->x(), cube->y()}); }
  void tapBase(int i) { tap(kBases[i]); }
  bool glows(const PictureCube& cube) const { return !cube.filters().empty(); }
  // Counts the letter, four cubes and two bases, so 7 means that everything takes taps and 0 that
  // the game is pausing.
  int activeParts() const {
    int active = letter->isActivated() ? 1 : 0;
    for (const auto& cube : cubes)
      active += cube->isActivated() ? 1 : 0;
    for (const auto& base : bases)
      active += base->isActivated() ? 1 : 0;
    return active;
  }
  // The round's pair, right after its cubes have dropped in.
  std::vector<std::shared_ptr<PictureCube>> rightCubes() const {
    // Follows the letter because either round can come first. The pair is in the order of
    // correctPair.
    if (letter->letter() == &CubesLetter::A)
      return {cubeShowing(CubePicture::APPLE), cubeShowing(CubePicture::ANT)};
    return {cubeShowing(CubePicture::BALL), cubeShowing(CubePicture::BEE)};
  }
  // The dog is wrong for A and the crocodile for B; both are on show in their rounds.
  std::shared_ptr<PictureCube> wrongCube() const {
    return letter->letter() == &CubesLetter::A ? cubeShowing(CubePicture::DOG)
                                               : cubeShowing(CubePicture::CROC);
  }
  // Moves the clock on by 20 ms as a side effect, so two calls in a row are not at the same
  // moment.
  std::string saying() { return testing::movieSoundPlaying(host(), sounds); }

  const std::vector<std::string> sounds{"a.mp3",   "b.mp3",   "apple.mp3", "ant.mp3",
                                        "bee.mp3", "dog.mp3", "ball.mp3",  "alligator.mp3"};
  std::shared_ptr<PictureCubesGame> game;
  std::vector<std::shared_ptr<PictureCube>> cubes;
  std::vector<std::shared_ptr<CubeBase>> bases;
  std::shared_ptr<CubesLetterIndicator> letter;
};

TEST_F(PictureCubesGameTest, UnderTheCardEveryPartWaitsAndTheCubesDropInOneAfterAnother) {
  EXPECT_EQ(
      game->getFirstChildOfType<InfoButton>()->getFirstChildOfType<platform::TextField>()->text(),
      "Listen and tap the correct pictures to match them to the sound.");
  EXPECT_EQ(game->childAt(0), letter) << "the letter lies beneath every other part";
  EXPECT_EQ(letter->currentFrame(), 7) << "its last frame until it has a letter";
  EXPECT_EQ(bases[0]->currentFrame(), 1);
  EXPECT_EQ(bases[1]->currentFrame(), 2);
  EXPECT_EQ(activeParts(), 0);
  for (const auto& cube : cubes) {
    EXPECT_EQ(cube->y(), 250) << "out of sight, 100 points above its place";
    EXPECT_EQ(cube->alpha(), 0);
  }

  dismissInfo();
  EXPECT_EQ(activeParts(), 7);
  EXPECT_EQ(letter->currentFrame(), letter->letter()->value);
  EXPECT_EQ(saying(), letter->letter()->audio()) << "the letter at once";
  std::vector<int> shown;
  for (const auto& cube : cubes)
    shown.push_back(cube->currentFrame());
  std::sort(shown.begin(), shown.end());
  EXPECT_TRUE(shown == (std::vector<int>{2, 4, 6, 13}) || shown == (std::vector<int>{1, 3, 5, 6}))
      << "the round's pictures";
  // 100 ms into the round (card flip-out) plus the probe: cube 0 falls, the others wait their
  // turn of 0.2 s each.
  host().advanceBy(60);
  // About 180 ms into the round: 100 after the card, 20 for the probe and these 60. Cube 1 starts
  // at 200 ms, cube 2 at 400 and cube 3 at 600, which the next steps pass at about 280 and 680 ms.
  EXPECT_GT(cubes[0]->alpha(), 0);
  EXPECT_EQ(cubes[1]->alpha(), 0);
  host().advanceBy(100);
  EXPECT_GT(cubes[1]->alpha(), 0);
  EXPECT_EQ(cubes[2]->alpha(), 0);
  host().advanceBy(400);
  EXPECT_GT(cubes[3]->alpha(), 0);
  host().advanceBy(800);
  for (const auto& cube : cubes) {
    EXPECT_EQ(cube->y(), 350);
    EXPECT_EQ(cube->alpha(), 1);
  }
}

TEST_F(PictureCubesGameTest, ASelectedCubeGlowsAndSaysItsWordAndOnlyARightOneGoesOnABase) {
  dismissInfo();
  // Lets the cubes land, as their positions are used for tapping.
  host().advanceBy(2000);
  const auto right = rightCubes();
  const auto wrong = wrongCube();

  tapCube(wrong);
  EXPECT_TRUE(glows(*wrong));
  EXPECT_EQ(saying(), wrong->picture()->audio());
  EXPECT_EQ(activeParts(), 0) << "a second's pause after a selection";
  // Falls within the pause and must be ignored, which is why the cube is still selected
  // afterwards.
  tapBase(0);
  host().advanceBy(1100);
  EXPECT_EQ(activeParts(), 7);
  tapBase(0);
  // The buzz is not among the probed sounds and the cube's word ended long ago, so an empty result
  // is expected.
  EXPECT_EQ(saying(), "") << "the buzz, no word";
  EXPECT_TRUE(glows(*wrong)) << "still selected after a wrong placement";

  // Works straight after the wrong placement: unlike a selection, it brings no pause.
  tapCube(right[0]);
  EXPECT_FALSE(glows(*wrong)) << "one cube glows at a time";
  EXPECT_TRUE(glows(*right[0]));
  host().advanceBy(1100);
  // A second tap on the selected cube drops the selection. No pause follows, since the cube can be
  // selected again a moment later.
  tapCube(right[0]);
  EXPECT_FALSE(glows(*right[0]));
  EXPECT_EQ(saying(), "") << "deselected without a sound";
  tapBase(0);
  EXPECT_EQ(right[0]->y(), 350) << "a base does nothing with no cube selected";

  tapCube(right[0]);
  host().advanceBy(1100);
  // Either base accepts either cube of the pair, and base 1 is used first to show it.
  tapBase(1);
  EXPECT_FALSE(glows(*right[0]));
  EXPECT_FALSE(right[0]->isActivated());
  EXPECT_FALSE(bases[1]->isActivated());
  EXPECT_TRUE(letter->getFirstChildOfType<GamesAnimation>()->visible()) << "stars";
  host().advanceBy(450);
  EXPECT_EQ(right[0]->x(), kBases[1].x) << "glided onto the base in 0.4 s";
  EXPECT_EQ(right[0]->y(), kBases[1].y);
  // Selecting another cube switches the parts off and on again, which must not bring back the
  // placed cube or its base. That leaves the letter, three cubes and one base, so 5.
  tapCube(right[1]);
  host().advanceBy(1100);
  EXPECT_FALSE(right[0]->isActivated()) << "a placed cube stays out of play";
  EXPECT_FALSE(bases[1]->isActivated()) << "a base takes one cube";
  EXPECT_EQ(activeParts(), 5);
}

TEST_F(PictureCubesGameTest,
       APairSaysTheLetterAndItsWordsInOrderAndTheRoundsRestartInTheSameOrder) {
  dismissInfo();
  host().advanceBy(2000);
  const auto* firstLetter = letter->letter();
  for (int round = 0; round < 2; ++round) {
    // Looked up anew in each round, since the pictures and the letter change.
    const auto right = rightCubes();
    // The second of the pair goes first, so that the words are shown to follow the order of
    // placing and not that of correctPair.
    tapCube(right[1]);
    host().advanceBy(1100);
    tapBase(0);
    tapCube(right[0]);
    host().advanceBy(1100);
    tapBase(1);
    EXPECT_EQ(activeParts(), 0);
    // With the probe this reaches 1480 ms after the pair, just before the letter starts at 1500.
    host().advanceBy(1460);
    EXPECT_NE(saying(), letter->letter()->audio());
    host().advanceBy(100);
    EXPECT_EQ(saying(), letter->letter()->audio()) << "1.5 s after the pair, the letter";
    // The letter runs from 1.5 to 2 s after the pair, the first word to 2.5 s and the second to 3
    // s. The probes fall at about 1.6, 2.1 and 2.6 s, inside each of them.
    host().advanceBy(500);
    EXPECT_EQ(saying(), right[1]->picture()->audio()) << "then the first placed";
    host().advanceBy(500);
    EXPECT_EQ(saying(), right[0]->picture()->audio()) << "then the second";
    host().advanceBy(1900);
    if (round == 0) {
      EXPECT_NE(letter->letter(), firstLetter) << "the next round";
      EXPECT_EQ(activeParts(), 7);
      // The new cubes must have dropped into place before the loop taps them.
      host().advanceBy(1500);
    }
  }
  ASSERT_TRUE(game->getFirstChildOfType<WellDone>());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cubes[i]->alpha(), 0) << "out of sight";
    // Two cubes were left on the bases, so their x must be put back as well as those of the
    // others.
    EXPECT_EQ(cubes[i]->x(), 200 + 200 * i) << "back over its place";
  }

  tap({20, 20});
  EXPECT_FALSE(game->getFirstChildOfType<WellDone>());
  EXPECT_EQ(letter->letter(), firstLetter) << "the rounds come in the order drawn at first";
  EXPECT_EQ(activeParts(), 7);
  // The restarted round says its letter at once, and the letter is still sounding when the count
  // below is taken.
  EXPECT_EQ(saying(), firstLetter->audio());
  EXPECT_EQ(playing(), 2) << "over the music, which went on";

  game->destroy();
  host().settle();
  EXPECT_EQ(playing(), 0);
}

TEST_F(PictureCubesGameTest, TheLetterSaysItselfWhenTappedAndTheCrocodileSaysAlligator) {
  dismissInfo();
  host().advanceBy(2000);
  // Which round comes first is random, and the crocodile appears only in round B.
  if (letter->letter() == &CubesLetter::A) {
    // Play round A through to reach round B.
    const auto right = rightCubes();
    for (int i = 0; i < 2; ++i) {
      tapCube(right[static_cast<std::size_t>(i)]);
      host().advanceBy(1100);
      tapBase(i);
    }
    // Covers the 1.5 s pause, the three half-second sounds and the start of the next round with
    // its falling cubes.
    host().advanceBy(6000);
  }
  ASSERT_EQ(letter->letter(), &CubesLetter::B);
  tap({900, 100});
  EXPECT_EQ(saying(), "b.mp3");
  // Follows the tap on the letter directly: that tap brings no pause, and the cube's word takes
  // over.
  tapCube(cubeShowing(CubePicture::CROC));
  EXPECT_EQ(saying(), "alligator.mp3");
}

}  // namespace
}  // namespace tiravo
