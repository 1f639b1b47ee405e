/*
 * Plays a four-card matching game through real taps on a stage and checks turning, listening,
 * matching, refreshing and the end of the game. The fixture writes the sound files, starts the
 * game with two ids and hands it four cards, which the game gives their ids. Since the tests do
 * not assume which card got which id, they look up partners with twinOf() and otherThan(). Time
 * moves only when the host is advanced, so the order of taps and advances decides what state a
 * check sees. The playing() count tells the music apart from card sounds by how many sounds run at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/audiopelmanism/AudioCard.h"
#include "course/containers/games/audiopelmanism/AudioPelmanism.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::TimelineBuilder;

// The game at (500, 100) on the stage with four cards dealt from the ids 1 and 2. Card i is
// 100 x 100, centred on its origin at (250 + 150 i, 450) on the stage, so that it turns in
// place; each holds a hit area, its back, its picture (3 frames), its celebration and its
// front. The cards' sounds last half a second.
class AudioPelmanismTest : public testing::GameFixture {
 protected:
  AudioPelmanismTest() {
    // The game's own sounds lie in the shared folder, the cards' sounds in the activity's folder,
    // and they are written before the game is made.
    for (const char* sound :
         {"musicPelmanism.mp3", "successAnimation.mp3", "audioPelmanismWrong.mp3"}) {
      writeSound(std::string("assets/sounds/") + sound, 10000);
    }
    for (const char* sound : {"1.mp3", "2.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 500);

    game = Factory::make<AudioPelmanism>();
    game->setX(500);
    game->setY(100);
    host().stage().addChild(game);
    game->initWithParams({{"cardIDs", {1, 2}}});
    // The same cards are kept in two vectors because a vector of AudioCard pointers does not
    // convert to the vector of DisplayObject pointers passed to addChildren.
    std::vector<std::shared_ptr<platform::DisplayObject>> dealt;
    for (int i = 0; i < 4; ++i) {
      auto card = Factory::makeWithTimeline<AudioCard>(
          TimelineBuilder()
              .frame()
              .place(1, "Area", [] { return platform::testing::box(-50, -50, 100, 100); })
              .place(
                  2, "Back", [] { return Factory::make<platform::Bitmap>(); }, "back")
              .place(
                  3, "picture",
                  [] {
                    return Factory::makeWithTimeline<platform::Clip>(
                        TimelineBuilder().frame().repeatFrame(2).build());
                  },
                  "picture")
              .place(
                  4, "mushrooms",
                  [] {
                    return Factory::makeWithTimeline<GamesAnimation>(
                        TimelineBuilder().frame().repeatFrame(4).build());
                  },
                  "mushrooms")
              .place(
                  5, "Front", [] { return Factory::make<platform::Bitmap>(); }, "front")
              .build());
      // Card 2 gets x = -250 + 300 = 50 in the game, which is 550 on the stage, the point that
      // tapCard(2) taps.
      card->setX(-250 + 150 * i);
      card->setY(350);
      cards.push_back(card);
      dealt.push_back(card);
    }
    game->addChildren(dealt);
    host().settle();
  }

  void tapCard(int i) { tap({250.0 + 150 * i, 450}); }
  // A card turned over and listened to: the turn, then its half-second sound.
  void turnOver(int i) {
    tapCard(i);
    // The sound takes 500 of the 800 ms, which leaves 300 ms for the turn before it.
    host().advanceBy(800);
  }
  // The card that shares card i's id.
  int twinOf(int i) const {
    // With the ids 1, 2, 2, 1 the twin of card 0 is card 3 and otherThan(0) is card 1, whose own
    // twin is card 2. The result -1 means that no such card was dealt and is not a valid index.
    for (int j = 0; j < 4; ++j) {
      if (j != i && cards[j]->id() == cards[i]->id())
        return j;
    }
    return -1;
  }
  int otherThan(int i) const {
    for (int j = 0; j < 4; ++j) {
      if (j != i && cards[j]->id() != cards[i]->id())
        return j;
    }
    return -1;
  }
  // The part must be one of the names given as the last argument of place(), since the child found
  // is used without a check.
  bool shows(int i, const char* part) const { return cards[i]->childByName(part)->visible(); }
  int activeCount() const {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                          [](const auto& card) { return card->isActivated(); }));
  }
  void dismissInfo() {
    // The game's origin is at (500, 100) on the stage; the instruction card and later the
    // well-done screen both take their tap there.
    tap({500, 100});
    host().advanceBy(700);
  }

  std::shared_ptr<AudioPelmanism> game;
  std::vector<std::shared_ptr<AudioCard>> cards;
};

TEST_F(AudioPelmanismTest, TheCardsAreDealtInPairsFaceDownAndTakeTapsUnderTheInstructionCard) {
  auto info = game->getFirstChildOfType<InfoButton>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->getFirstChildOfType<platform::TextField>()->text(), "Tap, listen and match!");
  std::vector<int> ids;
  for (int i = 0; i < 4; ++i) {
    ids.push_back(cards[i]->id());
    EXPECT_TRUE(shows(i, "back"));
    EXPECT_FALSE(shows(i, "front"));
    EXPECT_FALSE(shows(i, "picture"));
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::Clip>(cards[i]->childByName("picture"))->currentFrame(),
        cards[i]->id())
        << "the picture of its id";
  }
  // The deal has no fixed order, so only the sorted ids can be compared.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(activeCount(), 4);

  // The card's sound has ended by the time turnOver() returns, so a count of 0 shows that no music
  // is playing either.
  turnOver(0);
  EXPECT_EQ(playing(), 0) << "the music waits for the instruction card";
  dismissInfo();
  host().advanceBy(100);
  EXPECT_EQ(playing(), 1) << "the music";
}

TEST_F(AudioPelmanismTest, ATurnedCardShowsItsFrontAndOpensOnlyWhenItsSoundHasEnded) {
  dismissInfo();
  tapCard(0);
  EXPECT_EQ(activeCount(), 0) << "no card takes a tap while one turns";
  host().advanceBy(150);
  EXPECT_TRUE(shows(0, "front"));
  EXPECT_FALSE(shows(0, "back"));
  host().advanceBy(100);
  EXPECT_EQ(playing(), 2) << "the card's sound over the music";
  // The checks fall 150, 250, 650 and 850 ms after the tap. A sound that is playing at 250 ms ends
  // by 750 ms at the latest, so the cards are still locked at 650 and open again at 850.
  host().advanceBy(400);
  EXPECT_EQ(activeCount(), 0) << "still listening";
  host().advanceBy(200);
  EXPECT_EQ(activeCount(), 4) << "open: the others, and the open card, take taps again";

  tapCard(0);
  host().advanceBy(800);
  EXPECT_TRUE(shows(0, "back")) << "a tap on the open card turns it back";
  EXPECT_EQ(activeCount(), 4);
  // Card 0 has been turned back, so this is the first card of a new pair and card 0 becomes the
  // second, with a different id.
  turnOver(otherThan(0));
  turnOver(0);
  EXPECT_EQ(activeCount(), 0) << "a mismatched pair waits, every card locked";
  // The 1.8 s cover both the time the pair stays face up and the turn back that follows.
  host().advanceBy(1000);
  host().advanceBy(800);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(shows(i, "back")) << i;
  EXPECT_EQ(activeCount(), 4);
}

TEST_F(AudioPelmanismTest,
       PairsShowTheirPictureAndTheLastOneBringsTheWellDoneScreenThreeSecondsLater) {
  dismissInfo();
  const int twin = twinOf(0);
  turnOver(0);
  turnOver(twin);
  for (int i : {0, twin}) {
    EXPECT_TRUE(cards[i]->isMatched);
    EXPECT_TRUE(shows(i, "picture"));
    EXPECT_TRUE(shows(i, "mushrooms"));
    EXPECT_FALSE(cards[i]->isActivated()) << "a found pair takes no taps";
  }
  // The two cards that are left are unmatched and stay open to taps.
  EXPECT_EQ(activeCount(), 2);

  const int third = otherThan(0);
  turnOver(third);
  turnOver(twinOf(third));
  // The two checks close in on the moment the screen appears: absent 2.9 s after the last
  // turnOver(), present 0.2 s later.
  host().advanceBy(2900);
  EXPECT_EQ(game->getFirstChildOfType<WellDone>(), nullptr);
  host().advanceBy(200);
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(game->children().back(), screen);

  // No time is advanced after this tap, so the cards are expected to be reset without waiting for
  // an animation.
  tap({500, 100});
  EXPECT_EQ(game->getFirstChildOfType<WellDone>(), nullptr);
  EXPECT_EQ(game->getFirstChildOfType<InfoButton>(), nullptr) << "no instruction card again";
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(cards[i]->isMatched);
    EXPECT_TRUE(shows(i, "back"));
    EXPECT_FALSE(shows(i, "picture"));
  }
  EXPECT_EQ(activeCount(), 4);
  EXPECT_EQ(playing(), 1) << "only the music goes on";
}

TEST_F(AudioPelmanismTest, ARefreshInPlayTurnsBackTheCardsNotMatchedAndKeepsThePairsFound) {
  turnOver(0);
  game->refresh();
  EXPECT_TRUE(shows(0, "front")) << "under the instruction card a refresh does nothing";
  dismissInfo();
  const int twin = twinOf(0);
  // Card 0 was opened before the refresh; that its twin now completes a pair shows the game still
  // counted it as the open card.
  turnOver(twin);
  ASSERT_TRUE(cards[0]->isMatched);

  const int third = otherThan(0);
  tapCard(third);
  host().advanceBy(300);  // its sound is playing
  // Everything is silenced before the refresh, so the one sound counted below must have been
  // started afterwards.
  vellin::AudioManager::stopAll();
  game->refresh();
  host().advanceBy(1000);
  EXPECT_TRUE(cards[0]->isMatched && cards[twin]->isMatched) << "the pair found stays";
  EXPECT_TRUE(shows(0, "picture"));
  EXPECT_TRUE(shows(third, "back"));
  EXPECT_EQ(activeCount(), 2) << "every card not matched takes taps again";
  EXPECT_EQ(playing(), 1) << "only the music";

  turnOver(third);
  turnOver(twinOf(third));
  // 3.2 s lies past the three-second wait for the well-done screen.
  host().advanceBy(3200);
  ASSERT_TRUE(game->getFirstChildOfType<WellDone>());
  game->refresh();
  EXPECT_TRUE(game->getFirstChildOfType<WellDone>()) << "under the well-done screen: nothing";
  // The match flag is still set, so the refresh has not dealt a new game behind the screen.
  EXPECT_TRUE(cards[third]->isMatched);

  game->destroy();
  host().settle();
  EXPECT_EQ(playing(), 0) << "the music stops with the game";
}

}  // namespace
}  // namespace tiravo
