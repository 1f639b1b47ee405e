#include "course/containers/AudioDependentContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "course/tests/AudioPlayerTestSupport.h"
#include "platform/display/Factory.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

// Containers wired as a controller placeholder wires them, with content of their own, beside
// the open player of the page sound. The fixture's notes of the player's events are dropped, so
// that "startedPlaying" is free for the containers.
class AudioDependentContainerTest : public testing::AudioPlayerFixture {
 protected:
  AudioDependentContainerTest() {
    playerObject()->removeListeners();
    openWithPageSound();
  }

  std::shared_ptr<AudioDependentContainer> ready() {
    auto container = platform::Factory::make<AudioDependentContainer>();
    host().stage().addChild(container);
    container->addChildren({platform::testing::box(0, 0, 100, 100)});
    return container;
  }
  void play() { click(*player().playButton()); }
};

TEST_F(AudioDependentContainerTest, HiddenUntilTheAudioFirstStartsThenShownForGood) {
  auto container = ready();
  EXPECT_FALSE(container->visible());
  host().advanceBy(1000);
  EXPECT_FALSE(container->visible());

  play();
  EXPECT_TRUE(container->visible());
  const std::vector<std::function<void()>> afterwards{
      [this] { click(*player().playButton()); },
      [this] { click(*player().stopButton()); },
      [] { vellin::RefreshManager::refreshRequest(); },
      [this] { play(); },
  };
  for (const auto& step : afterwards) {
    step();
    EXPECT_TRUE(container->visible());
  }
}

TEST_F(AudioDependentContainerTest, ASecondContainerHearsNothingWhileTheFirstHoldsTheSubscription) {
  auto first = ready();
  auto second = ready();
  play();
  EXPECT_TRUE(first->visible());
  EXPECT_FALSE(second->visible());

  // The first let go when it was shown: a container made now hears the next start.
  auto third = ready();
  click(*player().stopButton());
  play();
  EXPECT_TRUE(third->visible());
}

TEST_F(AudioDependentContainerTest, DestroyingItGivesUpTheSubscription) {
  auto gone = ready();
  gone->destroy();
  host().stage().removeChild(*gone);
  auto next = ready();
  play();
  EXPECT_TRUE(next->visible());
}

}  // namespace
}  // namespace tiravo
