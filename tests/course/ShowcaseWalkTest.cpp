// Plays the showcase as the build installs it: each movie run by itself, headless, with the
// real library art and the sounds the build made, worked by taps as a child gives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CourseWalk.h"
#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "course/containers/games/audiopelmanism/AudioCard.h"
#include "course/containers/games/audiopelmanism/AudioPelmanism.h"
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

  // Runs the showcase movie of that folder by itself and lets its page come in.
  void run(const std::string& folder) {
    const fs::path root = TIRAVO_SHOWCASE_TREE;
    std::string failure;
    vellin::runMovieByItself(host_.stage(), root, root / "externalSWF" / folder / "root.movie",
                             [&failure](const std::string& error) { failure = error; });
    host_.advanceBy(3000);
    ASSERT_EQ(failure, "");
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

  // The instruction card tapped away: it flips out and the game starts.
  void startGame() {
    auto card = only<InfoButton>();
    ASSERT_TRUE(card);
    host_.advanceBy(2000);
    tap(*card, 1500);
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

  platform::HeadlessHost host_{TIRAVO_SHOWCASE_TREE};
};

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

}  // namespace
}  // namespace tiravo::walk
