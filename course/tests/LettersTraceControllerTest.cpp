#include "course/containers/activities/tracing/LettersTraceController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "course/tests/AnimatingTestSupport.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

using platform::Clip;

// Letters of different lengths, so that each one's last frame is its own.
const std::vector<int> kLetterFrames = {5, 4, 6};

class LettersTraceControllerTest : public testing::AnimatingFixture {
 protected:
  LettersTraceControllerTest() { activitySound("g.mp3", 3000); }

  struct Row {
    std::shared_ptr<LettersTraceController> controller;
    std::vector<std::shared_ptr<Clip>> letters;
    double y;
  };

  // A ready controller on the stage in row `row`, its letters side by side, with the frame due
  // now already run. A letter that the one before starts on its last frame moves on in that
  // same frame, as it comes later in display order.
  Row row(int row, const nlohmann::json& props = {{"sound", "g.mp3"}}) {
    Row made{platform::Factory::make<LettersTraceController>(), {}, 150.0 * row};
    made.controller->setY(made.y);
    made.controller->initWithParams(props);
    std::vector<std::shared_ptr<platform::DisplayObject>> children;
    for (std::size_t i = 0; i < kLetterFrames.size(); ++i) {
      auto letter = testing::animationClip(kLetterFrames[i]);
      letter->setX(150.0 * static_cast<double>(i));
      made.letters.push_back(letter);
      children.push_back(letter);
    }
    host().stage().addChild(made.controller);
    made.controller->addChildren(children);
    host().settle();
    return made;
  }
  void tap(const Row& row) { click(50, row.y + 50); }
  static std::vector<int> frames(const Row& row) {
    std::vector<int> result;
    for (const auto& letter : row.letters)
      result.push_back(letter->currentFrame());
    return result;
  }
  static std::vector<int> lastFrames() { return kLetterFrames; }
  static std::vector<int> firstFrames() { return {1, 1, 1}; }
};

TEST_F(LettersTraceControllerTest, OneTapPlaysTheLettersInTurnAndTheRowThenStaysDone) {
  for (bool withSound : {true, false}) {
    SCOPED_TRACE(withSound ? "with a sound" : "without a sound");
    auto letters = row(withSound ? 0 : 1,
                       withSound ? nlohmann::json{{"sound", "g.mp3"}} : nlohmann::json::object());
    host().advanceFrames(5);
    EXPECT_EQ(frames(letters), firstFrames()) << "nothing plays by itself";
    EXPECT_TRUE(letters.controller->handCursor());

    tap(letters);
    EXPECT_TRUE(letters.controller->isAnimating);
    EXPECT_FALSE(letters.controller->isActivated());
    EXPECT_EQ(playing(), withSound ? 1 : 0);
    host().advanceFrames(4);
    EXPECT_EQ(frames(letters), (std::vector<int>{5, 2, 1}));
    host().advanceFrames(3);
    EXPECT_EQ(frames(letters), (std::vector<int>{5, 4, 3}));
    host().advanceFrames(5);
    EXPECT_EQ(frames(letters), lastFrames());
    EXPECT_FALSE(letters.controller->isAnimating);

    // Spoken once: the sound ran on undisturbed while the letters changed over.
    if (withSound) {
      EXPECT_GT(vellin::AudioManager::getPositionOfSound("g.mp3"), 300);
    }
    tap(letters);
    host().advanceFrames(5);
    EXPECT_EQ(frames(letters), lastFrames());
    EXPECT_FALSE(letters.controller->isAnimating);
    if (withSound) {
      EXPECT_GT(vellin::AudioManager::getPositionOfSound("g.mp3"), 300) << "not spoken again";
    }
    letters.controller->destroy();
    vellin::AudioManager::clear();
  }
}

TEST_F(LettersTraceControllerTest, RefreshDuringTheRowStartsItOverFromTheFirstLetter) {
  auto letters = row(0);
  tap(letters);
  host().advanceFrames(5);
  ASSERT_EQ(frames(letters), (std::vector<int>{5, 3, 1}));

  letters.controller->refresh();
  EXPECT_EQ(frames(letters), firstFrames());
  EXPECT_FALSE(letters.controller->isAnimating);
  EXPECT_TRUE(letters.controller->isActivated());
  host().advanceFrames(3);
  EXPECT_EQ(frames(letters), firstFrames());

  tap(letters);
  host().advanceFrames(2);
  EXPECT_EQ(frames(letters), (std::vector<int>{3, 1, 1}));
  host().advanceFrames(10);
  EXPECT_EQ(frames(letters), lastFrames());
}

TEST_F(LettersTraceControllerTest, ATapFinishesRowsThatPlayedAndLeavesIdleAndWaitingOnesReady) {
  auto playingRow = row(0);
  auto tapped = row(1);
  auto idle = row(2);
  auto waiting = platform::Factory::make<LettersTraceController>();
  host().stage().addChild(waiting);
  tap(playingRow);
  host().advanceFrames(5);

  tap(tapped);
  EXPECT_EQ(frames(playingRow), lastFrames());
  EXPECT_FALSE(playingRow.controller->isAnimating);
  EXPECT_FALSE(playingRow.controller->isActivated());
  EXPECT_TRUE(tapped.controller->isAnimating);
  EXPECT_EQ(frames(idle), firstFrames());
  EXPECT_TRUE(idle.controller->isActivated());
  EXPECT_FALSE(waiting->isActivated()) << "a controller not yet ready is left alone";

  // The finished row no longer reacts and no longer follows its letters.
  host().advanceFrames(3);
  tap(playingRow);
  EXPECT_EQ(frames(playingRow), lastFrames());
  EXPECT_TRUE(tapped.controller->isAnimating);
  EXPECT_EQ(frames(tapped), (std::vector<int>{4, 1, 1}));

  // Refreshed, it plays again.
  playingRow.controller->refresh();
  tap(playingRow);
  EXPECT_TRUE(playingRow.controller->isAnimating);
  host().advanceFrames(4);
  EXPECT_EQ(frames(playingRow), (std::vector<int>{5, 2, 1}));
}

// The prop `isAnimating` sets the flag: a row placed as animating counts as playing, so a tap on
// another row finishes it instead of refreshing it.
TEST_F(LettersTraceControllerTest, ARowGivenIsAnimatingIsFinishedByATapOnAnother) {
  auto placedAnimating = row(0, {{"sound", "g.mp3"}, {"isAnimating", true}});
  auto tapped = row(1);
  EXPECT_TRUE(placedAnimating.controller->isAnimating);
  tap(tapped);
  EXPECT_EQ(frames(placedAnimating), lastFrames());
  EXPECT_FALSE(placedAnimating.controller->isActivated());
}

TEST_F(LettersTraceControllerTest, ControllersLeaveTheRegistryWhenDestroyedOrFreed) {
  auto kept = row(0);
  auto destroyed = row(1);
  EXPECT_TRUE(LettersTraceController::isRegistered(*destroyed.controller));
  LettersTraceController::registerController(*kept.controller);
  destroyed.controller->destroy();
  EXPECT_FALSE(LettersTraceController::isRegistered(*destroyed.controller));
  {
    auto freed = row(2);
    tap(freed);
    host().stage().removeChild(*freed.controller);
  }
  // The take-over meets neither the destroyed nor the freed controller.
  tap(kept);
  EXPECT_TRUE(kept.controller->isAnimating);
}

}  // namespace
}  // namespace tiravo
