/*
 * Plays a complete puzzle-matching game on a simulated stage and checks where its pieces stand,
 * which sounds play and which parts react. The fixture builds the game with sounds of known
 * length, and the tests alternate taps with clock steps chosen from those lengths. One tap selects
 * a piece and a tap on the base tries it; a right one goes through letter, word and stars before
 * it reaches the stack. Checks often depend on the sum of the waits before them, so a changed wait
 * shifts what later lines observe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/puzzlematch/PuzzleLetter.h"
#include "course/containers/games/puzzlematch/PuzzleMatch.h"
#include "course/containers/games/puzzlematch/PuzzlePiece.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesBase.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesStack.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::Point;
using platform::TimelineBuilder;

constexpr const char* kLetterSound = "a.mp3";
const Point kBase{500, 550};
const Point kStack{900, 650};

// The game at the stage's origin, so that its coordinates are the stage's. Its pieces are 80 x
// 80 boxes centred on their origins, authored at (150 + 150 i, 300); the letter stands at
// (150, 150), the base (a 120 x 120 box) at (500, 550) and the stack at (900, 650). The letter
// and the words last half a second, the stars' jingle one second.
class PuzzleMatchTest : public testing::GameFixture {
 protected:
  // The lengths are milliseconds, and waits in the tests are derived from them: 700 outlasts a 500
  // ms word, and 100 lands inside the 300 ms wrong sound.
  PuzzleMatchTest() {
    writeSound("assets/sounds/musicPuzzleGame.mp3", 10000);
    writeSound("assets/sounds/puzzleMatchWrong.mp3", 300);
    writeSound("assets/sounds/successAnimation.mp3", 1000);
    writeSound(std::string(kActivityFolder) + kLetterSound, 500);
    for (int i = 0; i < 4; ++i)
      writeSound(std::string(kActivityFolder) + wordOf(i), 500);
    host().classes().registerByOwnNames<GamesAnimation>();
    host().classes().linkTimeline(GamesAnimation::staticClassInfo().fullName(),
                                  TimelineBuilder().frame().repeatFrame(4).build());
  }

  static std::string wordOf(int i) { return "word" + std::to_string(i + 1) + ".mp3"; }
  static Point authored(int i) { return {150.0 + 150 * i, 300}; }

  // Builds a game of count pieces. The numbers in correct count from one while pieces counts from
  // zero, so {2, 4} makes pieces[1] and pieces[3] the right ones.
  void build(int count, const std::vector<int>& correct) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
      words.push_back(wordOf(i));
    game = Factory::make<PuzzleMatch>();
    host().stage().addChild(game);
    game->initWithParams(
        {{"correctPieces", correct}, {"piecesSounds", words}, {"letterSound", kLetterSound}});
    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    for (int i = 0; i < count; ++i) {
      auto piece = Factory::make<PuzzlePiece>();
      piece->setX(authored(i).x);
      piece->setY(authored(i).y);
      piece->addChildren({platform::testing::box(-40, -40, 80, 80)});
      pieces.push_back(piece);
      parts.push_back(piece);
    }
    base = Factory::make<PuzzlePiecesBase>();
    base->addChild(platform::testing::box(-60, -60, 120, 120));
    base->setX(kBase.x);
    base->setY(kBase.y);
    stack = Factory::make<PuzzlePiecesStack>();
    stack->setX(kStack.x);
    stack->setY(kStack.y);
    letter = Factory::make<PuzzleLetter>();
    letter->addChildren({platform::testing::box(-40, -40, 80, 80)});
    letter->setX(150);
    letter->setY(150);
    parts.insert(parts.end(), {base, stack, letter});
    game->addChildren(parts);
    host().settle();
  }

  // The point (20, 20) lies clear of the game's parts: the nearest, the letter, covers 110 to 190
  // on both axes.
  void dismissInfo() {
    tap({20, 20});
    host().advanceBy(700);
  }
  // Reads the position at the moment of the tap, as shuffling, gliding and stacking all move a
  // piece away from authored(i).
  void tapPiece(int i) { tap({pieces[i]->x(), pieces[i]->y()}); }
  void tapBase() { tap(kBase); }
  // Selects piece i, taps the base and lets the letter, the word, the stars and the glide to
  // the stack run their course.
  void match(int i) {
    tapPiece(i);
    host().advanceBy(700);
    tapBase();
    // From the base tap, 1400 ms covers the letter and the word (500 + 500), 2000 the stars and
    // the last 500 the glide, 3900 ms in all.
    host().advanceBy(1400 + 2000 + 500);
  }
  // Steps time until piece i's stars show; false when they do not within 3 s.
  bool untilStars(int i) {
    // Steps of 10 ms leave the clock at most one step past the moment the stars appear, so waits
    // that follow can be measured from that moment.
    for (int ms = 0; ms < 3000 && !starsOf(i)->visible(); ms += 10)
      host().advanceBy(10);
    return starsOf(i)->visible();
  }
  // A sound of the game's movie that was asked for and has not ended by itself.
  static bool listed(const std::string& sound) {
    return vellin::AudioManager::getSound(sound) != nullptr;
  }
  static bool glows(const platform::DisplayObject& part) { return !part.filters().empty(); }
  std::shared_ptr<GamesAnimation> starsOf(int i) const {
    return pieces[i]->getLastChildOfType<GamesAnimation>();
  }
  int depthOf(int i) const { return game->childIndex(*pieces[i]); }
  std::vector<Point> positions() const {
    std::vector<Point> all;
    for (const auto& piece : pieces)
      all.push_back({piece->x(), piece->y()});
    return all;
  }
  // Checks a valid shuffle without knowing its order. For instance, x values 300, 150, 450, 600
  // differ from the authored row, yet sorted they equal it; a doubled or lost place would leave
  // the sorted lists unequal. Single pieces may stay at home.
  void expectShuffled() const {
    auto now = positions();
    std::vector<Point> authoredOnes;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      authoredOnes.push_back(authored(static_cast<int>(i)));
    EXPECT_NE(now, authoredOnes) << "never every piece where the author put it";
    const auto byX = [](Point a, Point b) { return a.x < b.x; };
    std::sort(now.begin(), now.end(), byX);
    EXPECT_EQ(now, authoredOnes) << "each piece on an authored place";
  }

  std::shared_ptr<PuzzleMatch> game;
  std::vector<std::shared_ptr<PuzzlePiece>> pieces;
  std::shared_ptr<PuzzlePiecesBase> base;
  std::shared_ptr<PuzzlePiecesStack> stack;
  std::shared_ptr<PuzzleLetter> letter;
};

TEST_F(PuzzleMatchTest, ThePiecesStandShuffledAndEveryPartTakesTapsUnderTheInstructionCard) {
  build(4, {2, 4});
  auto info = game->getFirstChildOfType<InfoButton>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->getFirstChildOfType<platform::TextField>()->text(),
            "Look and read. Then match the pictures to the letter!");
  expectShuffled();
  for (const auto& piece : pieces) {
    EXPECT_TRUE(piece->isActivated());
    EXPECT_EQ(piece->getLastChildOfType<GamesAnimation>(), piece->children().back())
        << "each piece holds its stars on top";
  }
  EXPECT_TRUE(letter->isActivated());

  tap({150, 150});
  EXPECT_TRUE(listed(kLetterSound)) << "the letter says itself";
  tapPiece(0);
  EXPECT_TRUE(glows(*pieces[0]));
  // Two seconds outlast the letter and the word just tapped, 500 ms each, so neither can be
  // mistaken for the music in the count.
  host().advanceBy(2000);
  EXPECT_EQ(playing(), 0) << "no music before the card is gone";
  dismissInfo();
  host().advanceBy(100);
  EXPECT_EQ(playing(), 1) << "the music";
}

// Two pieces have a single arrangement other than the authored one, which makes the shuffle
// predictable. Each restart must shuffle from the authored places: swapping the current ones would
// bring both pieces home on the second pass.
TEST_F(PuzzleMatchTest, TwoPiecesAlwaysSwapPlacesAndAgainAtEveryRestart) {
  build(2, {1});
  for (int restart = 0; restart < 4; ++restart) {
    EXPECT_EQ(positions(), (std::vector<Point>{authored(1), authored(0)}));
    EXPECT_EQ(pieces[0]->position(), authored(1));
    game->reset();
  }
}

TEST_F(PuzzleMatchTest, SelectingAPieceGlowsItAndSaysItsWordAndTappingItAgainDropsTheSelection) {
  build(4, {2, 4});
  dismissInfo();
  tapPiece(0);
  EXPECT_TRUE(glows(*pieces[0]));
  EXPECT_TRUE(listed(wordOf(0)));
  tapPiece(1);
  EXPECT_FALSE(glows(*pieces[0])) << "one selected piece at a time";
  EXPECT_TRUE(glows(*pieces[1]));
  EXPECT_TRUE(listed(wordOf(1)));
  // The word has to run out first; otherwise the check after the deselecting tap could find the
  // sound started by the selection.
  host().advanceBy(1000);
  ASSERT_FALSE(listed(wordOf(1)));

  tapPiece(1);
  EXPECT_FALSE(glows(*pieces[1]));
  EXPECT_FALSE(listed(wordOf(1))) << "a deselection says nothing";
  const auto before = positions();
  tapBase();
  host().advanceBy(1000);
  EXPECT_EQ(positions(), before) << "no piece selected: the base does nothing";
  EXPECT_FALSE(listed(kLetterSound));
  EXPECT_EQ(playing(), 1) << "nothing but the music";
}

TEST_F(PuzzleMatchTest, APieceThatDoesNotGoWithTheLetterSoundsWrongAndIsLetGo) {
  build(4, {2, 4});
  dismissInfo();
  for (int wrong : {0, 2}) {
    const Point at{pieces[wrong]->x(), pieces[wrong]->y()};
    tapPiece(wrong);
    host().advanceBy(700);
    tapBase();
    EXPECT_FALSE(glows(*pieces[wrong]));
    host().advanceBy(100);
    EXPECT_EQ(playing(), 2) << "the music and the wrong sound";
    host().advanceBy(900);
    EXPECT_EQ(pieces[wrong]->x(), at.x);
    EXPECT_EQ(pieces[wrong]->y(), at.y);
    EXPECT_FALSE(listed(kLetterSound));

    // A piece still selected would sound wrong again here and raise the count to two.
    tapBase();
    host().advanceBy(100);
    EXPECT_EQ(playing(), 1) << "the piece is no longer selected";
  }
}

TEST_F(PuzzleMatchTest, ARightPieceGlidesOntoTheBaseSaysLetterAndWordSparklesAndJoinsTheStack) {
  build(4, {2, 4});
  dismissInfo();
  tapPiece(1);
  host().advanceBy(700);
  tapBase();
  EXPECT_EQ(game->children().back(), pieces[1]) << "raised above the other parts";
  EXPECT_FALSE(glows(*pieces[1]));
  EXPECT_TRUE(pieces[1]->isMatched);
  for (const auto& piece : pieces)
    EXPECT_FALSE(piece->isActivated());
  EXPECT_FALSE(letter->isActivated());
  // Unlike the pieces and the letter, the base stays tappable during a match, which the second
  // base tap further down relies on.
  EXPECT_TRUE(base->isActivated());
  EXPECT_TRUE(listed(kLetterSound)) << "the letter first";

  // Times from the base tap: at 300 ms the 500 ms letter is still playing, at 600 ms it has given
  // way to the word.
  host().advanceBy(300);
  EXPECT_FALSE(listed(wordOf(1))) << "the word waits for the letter";
  host().advanceBy(300);
  EXPECT_EQ(pieces[1]->x(), kBase.x);
  EXPECT_EQ(pieces[1]->y(), kBase.y);
  EXPECT_TRUE(listed(wordOf(1))) << "then the piece's word";
  EXPECT_FALSE(starsOf(1)->visible());
  ASSERT_TRUE(untilStars(1)) << "then the stars";

  host().advanceBy(100);
  // The base reaches from x 440 to 560 and the piece resting on it from 460 to 540, so x 550 hits
  // the base only.
  tap({kBase.x + 50, kBase.y});  // the part of the base that the piece leaves free
  host().advanceBy(100);
  EXPECT_LT(vellin::AudioManager::getPositionOfSound(kLetterSound), 200)
      << "a base tap meanwhile runs the match again";
  // Counted from the stars' appearance, the clock goes from 200 to 1900 ms here and to 2100 ms
  // with the next wait, either side of the two seconds after which the parts become active again.
  host().advanceBy(1700);
  EXPECT_FALSE(pieces[0]->isActivated()) << "the first match is not over yet";
  host().advanceBy(200);
  for (const auto& piece : pieces)
    EXPECT_TRUE(piece->isActivated()) << "2 s after the stars the match is over";
  EXPECT_TRUE(letter->isActivated());
  EXPECT_EQ(stack->numPieces(), 1);
  host().advanceBy(400);
  EXPECT_EQ(pieces[1]->x(), kStack.x);
  EXPECT_EQ(pieces[1]->y(), kStack.y);
  // The repeated match started about 100 ms after the stars; this wait carries it past its own
  // sounds and stars, so a second stacking would show.
  host().advanceBy(3000);
  EXPECT_EQ(stack->numPieces(), 1) << "the repeated match stacks nothing more";

  tapPiece(1);
  EXPECT_FALSE(glows(*pieces[1])) << "a matched piece is not selected again";
  match(3);
  EXPECT_EQ(pieces[3]->x(), kStack.x - PuzzlePiecesStack::PADDING);
  EXPECT_GT(depthOf(3), depthOf(1)) << "drawn over the piece stacked before";
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen) << "both right pieces are stacked";
  EXPECT_EQ(game->children().back(), screen);

  tap({20, 20});
  EXPECT_EQ(game->getFirstChildOfType<WellDone>(), nullptr);
  EXPECT_EQ(game->getFirstChildOfType<InfoButton>(), nullptr) << "no instruction card again";
  EXPECT_EQ(stack->numPieces(), 0);
  expectShuffled();
  for (const auto& piece : pieces) {
    EXPECT_FALSE(piece->isMatched);
    EXPECT_FALSE(piece->getLastChildOfType<GamesAnimation>()->visible());
  }
  host().advanceBy(100);
  EXPECT_EQ(playing(), 1) << "only the music plays on";
  match(1);
  EXPECT_EQ(stack->numPieces(), 1) << "a piece stacked before is matched again";
  EXPECT_EQ(pieces[1]->x(), kStack.x);
}

TEST_F(PuzzleMatchTest,
       StackedPiecesRowLeftwardsAndATappedOneStaysInFrontForTwoSecondsAfterTheLastTap) {
  build(4, {1, 2, 3});
  dismissInfo();
  match(0);
  match(1);
  tapPiece(2);
  host().advanceBy(700);
  tapBase();
  ASSERT_TRUE(untilStars(2));
  host().advanceBy(1900);
  EXPECT_EQ(game->getFirstChildOfType<WellDone>(), nullptr) << "the stars still sparkle";
  host().advanceBy(200);
  ASSERT_TRUE(game->getFirstChildOfType<WellDone>()) << "the third piece has joined the stack";
  host().advanceBy(400);
  EXPECT_EQ(pieces[2]->x(), kStack.x - 2 * PuzzlePiecesStack::PADDING);
  EXPECT_EQ(pieces[2]->y(), kStack.y);
  EXPECT_GT(depthOf(2), depthOf(1));
  EXPECT_GT(depthOf(1), depthOf(0));
  host().advanceBy(3000);

  tap({850, 650});  // only the second stacked piece shows there
  EXPECT_GT(depthOf(1), depthOf(2)) << "the tapped piece comes to the front";
  EXPECT_TRUE(listed(wordOf(1)));
  EXPECT_FALSE(glows(*pieces[1])) << "a stacked piece is not selected";
  // After this wait and the next, 2100 ms have passed since the first tap but only 600 since the
  // second; a hold not renewed by the second tap would already have restored the order.
  host().advanceBy(1500);
  tap({930, 650});  // the first stacked piece
  EXPECT_GT(depthOf(0), depthOf(1));
  host().advanceBy(600);
  EXPECT_GT(depthOf(0), depthOf(2)) << "2 s after the first tap nothing changes";
  host().advanceBy(1450);
  EXPECT_GT(depthOf(2), depthOf(1)) << "2 s after the last tap the order is back";
  EXPECT_GT(depthOf(1), depthOf(0));

  tap({930, 650});
  game->destroy();
  // Runs past the two-second hold left pending by the last tap, so a restoring step that survived
  // destroy() would run within the test.
  host().advanceBy(2500);
  EXPECT_EQ(playing(), 0) << "the music stops with the game";
}

TEST_F(PuzzleMatchTest, DestroyingTheGameDuringAMatchEndsTheMatchQuietly) {
  build(4, {2, 4});
  dismissInfo();
  tapPiece(1);
  host().advanceBy(700);
  tapBase();
  // Stops inside the 500 ms letter, with the word, stars and stacking still to come.
  host().advanceBy(300);
  game->destroy();
  host().stage().removeChild(*game);
  // Five seconds exceed what is left of the match, about 3600 ms, so a step that outlived
  // destroy() would have time to play, stack or start a tween.
  host().advanceBy(5000);
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(stack->numPieces(), 0);
  EXPECT_EQ(platform::Runtime::current().tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace tiravo
