/*
 * Builds a game of letter bubbles from generated sounds and clips, then plays it by taps and a
 * controlled clock. The fixture puts game, bubbles and fish button on the stage; each test taps
 * the card away and moves to moments counted from the round's start. Neither the order of the
 * rounds nor the bubble that carries the answer is assumed: the helpers read both from the letters
 * on show. Since the clock only runs forward, a test that enters a new round or replays one sets
 * `roundStart` again before it calls `advanceTo`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/letterbubblesgame/FishAudioButton.h"
#include "course/containers/games/letterbubblesgame/LetterBubble.h"
#include "course/containers/games/letterbubblesgame/LetterBubblesGame.h"
#include "course/containers/games/misc/Letter.h"
#include "course/tests/GameTestSupport.h"
#include "toolkit/utils/VisualUtil.h"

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

// The game at (100, 100) on the stage, its card and well-done screen around that point. Bubble
// i stands at (100 + 200 i, 300) in the game, (200 + 200 i, 400) on the stage: a 52-frame clip
// drawn 120 points across about its origin. The fish button stands at (850, 100) on the stage.
// The round sounds last 0.4 s, the letter sounds 0.3 s, "letterBubblesCorrect.mp3" 0.5 s.
class LetterBubblesGameTest : public testing::GameFixture {
 protected:
  // The sound files are written before the game is made, and their lengths set the times the tests
  // check. The music of 60 s outlasts each test, so it adds one to `playing()` until something
  // stops it.
  LetterBubblesGameTest() {
    writeSound("assets/sounds/musicBubblesGame.mp3", 60000);
    writeSound("assets/sounds/letterBubblesWrong.mp3", 300);
    writeSound("assets/sounds/letterBubblesCorrect.mp3", 500);
    for (const char* sound : {"r1.mp3", "r2.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 400);
    for (const char* sound : {"b.mp3", "c.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 300);

    game = Factory::make<LetterBubblesGame>();
    game->setX(100);
    game->setY(100);
    host().stage().addChild(game);
    game->initWithParams({{"roundsProps", kRounds}, {"customInfoText", ""}});
    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    for (int i = 0; i < 3; ++i) {
      auto bubble = Factory::makeWithTimeline<LetterBubble>(
          TimelineBuilder()
              .frame()
              .place(1, "face", [] { return platform::testing::box(-60, -60, 120, 120); })
              .repeatFrame(51)
              .build());
      bubble->setX(100 + 200 * i);
      bubble->setY(300);
      bubbles.push_back(bubble);
      parts.push_back(bubble);
    }
    fish = Factory::makeWithTimeline<FishAudioButton>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-40, -40, 80, 80); })
            .build());
    fish->setX(750);
    parts.push_back(fish);
    game->addChildren(parts);
    // Runs what is due now, so that a test starts with the parts in place and the card still up.
    host().settle();
  }

  // Taps the card away; the first round starts 0.6 s later, when it has flipped out, and its
  // staggered steps run at the frames that follow their moments.
  void dismissInfo() {
    tap({100, 100});
    roundStart = host().nowMs() + 600;
    advanceTo(100);
  }
  // To `ms` after the round in play started.
  void advanceTo(double ms) { host().advanceBy(roundStart + ms - host().nowMs()); }

  void tapBubble(std::size_t i) { tap({200.0 + 200 * static_cast<double>(i), 400}); }

  // Tells the sets apart by the letter's value, odd for the capitals and even for the small
  // letters. The first bubble is enough, as all three take their letters from the same round.
  bool firstSetShown() const { return bubbles[0]->letter()->value % 2 == 1; }
  // Looks the answer up by address, since each `Letter` is one shared constant. The result holds
  // for the round on show only, so a test that needs the same bubble later keeps the index.
  // Without a match the test is marked failed, and index 0 lets it run on.
  std::size_t correctIndex() const {
    const Letter* answer = firstSetShown() ? &Letter::UPPER_B : &Letter::LOWER_C;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
      if (bubbles[i]->letter() == answer)
        return i;
    }
    ADD_FAILURE() << "no bubble carries the answer";
    return 0;
  }
  std::size_t wrongIndex() const { return correctIndex() == 0 ? 1 : 0; }
  int activeBubbles() const {
    int active = 0;
    for (const auto& bubble : bubbles)
      active += bubble->isActivated() ? 1 : 0;
    return active;
  }
  // True only if the glow is the bubble's sole filter and is the very filter object given, so a
  // second glow stacked on the first would fail.
  bool glows(std::size_t i, const std::shared_ptr<const platform::GlowFilter>& filter) const {
    const auto& filters = bubbles[i]->filters();
    return filters.size() == 1 && filters[0] == filter;
  }

  std::shared_ptr<LetterBubblesGame> game;
  std::vector<std::shared_ptr<LetterBubble>> bubbles;
  std::shared_ptr<FishAudioButton> fish;
  double roundStart = 0;
};

TEST_F(LetterBubblesGameTest, BubblesGrowInOneAfterAnotherAndTakeTapsOnlyOnceTheSoundHasEnded) {
  EXPECT_EQ(
      game->getFirstChildOfType<InfoButton>()->getFirstChildOfType<platform::TextField>()->text(),
      "Listen and tap to select the correct letter.");
  for (const auto& bubble : bubbles)
    EXPECT_EQ(bubble->scaleX(), 0);
  EXPECT_EQ(activeBubbles(), 0);
  EXPECT_FALSE(fish->isActivated());

  dismissInfo();
  EXPECT_EQ(playing(), 2) << "the music and the round's sound";
  EXPECT_GT(bubbles[0]->scaleX(), 0) << "the first grows in";
  EXPECT_EQ(bubbles[1]->scaleX(), 0) << "the second waits its turn";
  for (const auto& bubble : bubbles)
    EXPECT_EQ(bubble->currentFrame(), bubble->letter()->value) << "the frame of its letter";
  // The round's sound lasts 400 ms: at 350 a tap on the answer must do nothing, and at 450 input
  // must be on.
  advanceTo(350);
  tapBubble(correctIndex());
  EXPECT_TRUE(bubbles[correctIndex()]->filters().empty()) << "no tap while the sound plays";
  EXPECT_EQ(activeBubbles(), 0);

  advanceTo(450);
  EXPECT_EQ(playing(), 1);
  EXPECT_EQ(activeBubbles(), 3) << "the sound has ended by itself";
  EXPECT_TRUE(fish->isActivated());
  advanceTo(1000);
  for (const auto& bubble : bubbles) {
    EXPECT_NEAR(bubble->scaleX(), 1, 1e-9) << "grown to the scale it was made with";
    EXPECT_NE(bubble->y(), 300) << "and bobbing";
  }
}

// The second tap comes 600 ms after the first. At 1200 ms the first glow would be over, yet the
// bubble still glows, because the second tap began a new second that ends at 1600 ms; the last
// look is at 1650 ms.
TEST_F(LetterBubblesGameTest, AWrongBubbleGlowsRedForASecondAndTheFishReplaysTheSound) {
  dismissInfo();
  advanceTo(1000);
  const auto wrong = wrongIndex();
  tapBubble(wrong);
  EXPECT_TRUE(glows(wrong, toolkit::VisualUtil::RED_GF));
  EXPECT_EQ(playing(), 2) << "the wrong sound over the music";
  host().advanceBy(600);
  tapBubble(wrong);
  host().advanceBy(600);
  EXPECT_TRUE(glows(wrong, toolkit::VisualUtil::RED_GF)) << "a second tap glows a full second";
  host().advanceBy(450);
  EXPECT_TRUE(bubbles[wrong]->filters().empty());
  EXPECT_EQ(activeBubbles(), 3) << "input stays on";

  ASSERT_EQ(playing(), 1);
  tap({850, 100});
  EXPECT_EQ(playing(), 2) << "the fish plays the round's sound again";
  // Longer than the 400 ms of the replayed sound, which leaves the music alone. Replaying it must
  // not leave input off.
  host().advanceBy(500);
  EXPECT_EQ(playing(), 1);
  EXPECT_EQ(activeBubbles(), 3);
  EXPECT_TRUE(fish->isActivated());
}

TEST_F(LetterBubblesGameTest, TheRightBubbleGlowsGreenTheOthersShrinkAndTheNextRoundDealsAtOnce) {
  dismissInfo();
  advanceTo(1000);
  // Kept before the tap, as the next round deals new letters and both helpers would then answer
  // for that round.
  const bool firstRoundIsFirstSet = firstSetShown();
  const auto right = correctIndex();
  tapBubble(right);
  EXPECT_TRUE(glows(right, toolkit::VisualUtil::GREEN_GF));
  EXPECT_EQ(activeBubbles(), 0);
  EXPECT_FALSE(fish->isActivated());
  host().advanceBy(450);
  for (std::size_t i = 0; i < bubbles.size(); ++i)
    EXPECT_EQ(bubbles[i]->scaleX(), i == right ? 1 : 0) << "the others shrink away";

  // The right answer plays two sounds in a row, 500 ms and 300 ms, so the next round starts 800 ms
  // after the tap. 450 ms have passed, which leaves 350. The negative time below is thus 750 ms
  // after the tap, still in the old round.
  roundStart = host().nowMs() + 350;
  advanceTo(-50);
  EXPECT_EQ(firstSetShown(), firstRoundIsFirstSet) << "the letter sound plays out first";
  advanceTo(20);
  EXPECT_NE(firstSetShown(), firstRoundIsFirstSet) << "the new letters at once";
  EXPECT_GT(bubbles[right]->scaleX(), 0) << "while the tapped one still shrinks";
  EXPECT_LT(bubbles[right]->scaleX(), 1);
  EXPECT_EQ(activeBubbles(), 0);
  // 1100 ms after the tap, past the second that the green glow lasts, though the new round is
  // already under way.
  advanceTo(300);
  EXPECT_TRUE(bubbles[right]->filters().empty()) << "its glow is over";

  advanceTo(1000);
  tapBubble(correctIndex());
  // Past the 800 ms of the two closing sounds, after which the last round gives way to the
  // well-done screen.
  host().advanceBy(900);
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen) << "after the last round";
  // The last child is drawn on top, so the screen covers the bubbles.
  EXPECT_EQ(game->children().back(), screen);

  // The tap closes the screen and starts the rounds again without showing the card.
  tap({100, 100});
  EXPECT_FALSE(game->getFirstChildOfType<WellDone>());
  EXPECT_FALSE(game->getFirstChildOfType<InfoButton>());
  EXPECT_EQ(firstSetShown(), firstRoundIsFirstSet) << "the rounds come in the same order";
}

TEST_F(LetterBubblesGameTest, ARefreshThatCutsTheRoundsSoundPlaysTheRoundAgainSoInputComesOn) {
  dismissInfo();
  advanceTo(200);
  // Stops the sound before it ends by itself. Input waits for that end, so without a replay the
  // bubbles would stay off.
  vellin::AudioManager::stopAll();
  game->refresh();
  host().settle();
  EXPECT_EQ(playing(), 2) << "the round's sound from its start";
  // Times count from the refresh now. Its 350 ms are 550 ms after the first start, when the cut
  // sound would have been over, so input that followed the old timing would show here.
  roundStart = host().nowMs();
  advanceTo(350);
  EXPECT_EQ(activeBubbles(), 0);
  advanceTo(450);
  EXPECT_EQ(activeBubbles(), 3);

  game->destroy();
  host().stage().removeChild(*game);
  host().advanceBy(1000);
  EXPECT_EQ(playing(), 0) << "the music stops with the game";
}

}  // namespace
}  // namespace tiravo
