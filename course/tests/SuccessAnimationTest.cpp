/*
 * Checks the celebration types and the animation that shows them. A type's value is the frame it
 * stands for; starting the animation shows that frame, restarts the clips on it and, when asked,
 * silences other sounds and plays the jingle, and a stop 1.5 s later hides it again. The fixture
 * gives the animation five frames with two named clips on each. Timed tests call mark just before
 * the first start and at afterwards, so that times count from that start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/misc/SuccessAnimationType.h"
#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

using platform::Clip;
using platform::Factory;
using platform::TimelineBuilder;
using vellin::testing::CountingPlayer;

// In frame order: the entry at index i has the value i + 1, so the type for frame n is kTypes[n -
// 1].
const SuccessAnimationType* const kTypes[] = {
    &SuccessAnimationType::STARS, &SuccessAnimationType::STARS_ALTER,
    &SuccessAnimationType::MUSHROOMS, &SuccessAnimationType::FLOWERS,
    &SuccessAnimationType::BALLOONS};

TEST(SuccessAnimationType, MembersAreTheFramesOfTheCelebrationsAndTheOnlyInstances) {
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(kTypes[i]->value, i + 1);
  try {
    SuccessAnimationType extra(6);
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

// A clip of 10 frames that plays by itself.
std::shared_ptr<Clip> tenFrames() {
  return Factory::makeWithTimeline<Clip>(TimelineBuilder().frame().repeatFrame(9).build());
}

// A success animation on the stage whose frame n holds two clips named "n.a" and "n.b"; the
// first holds a nested clip "inner". The jingle lasts 3 s, longer than the celebration.
class GamesAnimationTest : public vellin::testing::SoundFixture {
 protected:
  GamesAnimationTest() {
    // The jingle lies among the shared assets and the page sound in the activity's folder. At 3 s
    // the jingle cannot end by itself before the stop at 1.5 s, so its silence then is the stop's
    // doing.
    writeSound(std::string("assets/sounds/") + GamesAnimation::SOUND, 3000);
    writeSound(std::string(kActivityFolder) + "page.mp3", 5000);
    vellin::AudioManager::setAudioPlayer(player_);
    TimelineBuilder builder;
    for (int n = 1; n <= 5; ++n) {
      const auto name = std::to_string(n);
      builder.frame()
          .place(
              1, "a" + name,
              [] {
                auto clip = tenFrames();
                // Sits one level down, to show that a start restarts just the clips placed
                // directly on the frame.
                auto inner = tenFrames();
                inner->setName("inner");
                clip->addChild(inner);
                return clip;
              },
              name + ".a")
          .place(2, "b" + name, tenFrames, name + ".b");
    }
    animation = Factory::makeWithTimeline<GamesAnimation>(builder.build());
    host().stage().addChild(animation);
  }

  std::shared_ptr<Clip> part(const std::string& name) const {
    return std::dynamic_pointer_cast<Clip>(animation->childByName(name));
  }
  int playing() { return mixer().playingCount(); }
  // Brings the clock to `ms` milliseconds after the last mark.
  void at(double ms) { host().advanceBy(mark_ + ms - host().runtime().clock().nowMs()); }
  // Times given to at count from here, and it advances by what is still missing, so time spent in
  // between does not shift them. They have to come in rising order.
  void mark() { mark_ = host().runtime().clock().nowMs(); }

  std::shared_ptr<CountingPlayer> player_ = std::make_shared<CountingPlayer>();
  std::shared_ptr<GamesAnimation> animation;

 private:
  double mark_ = 0;
};

TEST_F(GamesAnimationTest, ANewAnimationIsHiddenOnTheStars) {
  EXPECT_FALSE(animation->visible());
  EXPECT_EQ(animation->currentFrame(), 1);
  EXPECT_FALSE(animation->isPlaying());

  // Goes downwards, so that the first step leaves frame 1 and every step changes the frame.
  for (int n = 5; n >= 1; --n) {
    animation->setType(kTypes[n - 1]);
    EXPECT_EQ(animation->currentFrame(), n);
  }
  animation->setType(nullptr);
  EXPECT_EQ(animation->currentFrame(), 1);
  EXPECT_FALSE(animation->visible());
}

TEST_F(GamesAnimationTest, AStartShowsTheCelebrationWithItsJingleForOneAndAHalfSeconds) {
  animation->setType(&SuccessAnimationType::FLOWERS);
  // Takes the clips from frame 1 to 4, so that a restart can be seen as a return to 1.
  host().advanceFrames(3);
  ASSERT_EQ(part("4.a")->currentFrame(), 4);
  auto inner = std::dynamic_pointer_cast<Clip>(part("4.a")->childByName("inner"));
  ASSERT_EQ(inner->currentFrame(), 4);

  mark();
  animation->startAnimation();
  host().settle();
  EXPECT_TRUE(animation->visible());
  EXPECT_EQ(animation->currentFrame(), 4);
  for (const char* name : {"4.a", "4.b"}) {
    EXPECT_EQ(part(name)->currentFrame(), 1) << name;
    EXPECT_TRUE(part(name)->isPlaying()) << name;
  }
  EXPECT_NE(inner->currentFrame(), 1) << "nested clips are not restarted";
  EXPECT_EQ(playing(), 1);

  at(1499);
  EXPECT_TRUE(animation->visible());
  at(1500);
  EXPECT_FALSE(animation->visible());
  EXPECT_EQ(playing(), 0) << "the jingle stops with the celebration";
  for (const auto& clip : {part("4.a"), part("4.b"), inner})
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(GamesAnimationTest, TheJingleStopsEverySoundButOnlyWhenAsked) {
  for (bool withSound : {true, false}) {
    SCOPED_TRACE(withSound ? "with sound" : "without sound");
    // Counts from zero in each pass, as the second expects no stop at all.
    player_->stops = 0;
    vellin::AudioManager::loadSound("page.mp3", false, true, false, /*belongsToPlayer=*/true);
    host().settle();
    ASSERT_EQ(playing(), 1);

    animation->startAnimation(&SuccessAnimationType::BALLOONS, withSound);
    host().settle();
    EXPECT_EQ(animation->currentFrame(), 5);
    EXPECT_TRUE(animation->visible());
    EXPECT_EQ(player_->stops > 0, withSound);
    EXPECT_EQ(playing(), 1) << "either the jingle alone or the page sound alone";
    animation->stopAnimation();
    EXPECT_EQ(playing(), withSound ? 0 : 1) << "the page sound plays on only without the jingle";
    // Clears away the page sound that still plays after the pass without the jingle.
    vellin::AudioManager::clear();
  }
}

TEST_F(GamesAnimationTest, TheFirstPendingStopEndsWhateverIsShowing) {
  mark();
  animation->startAnimation(nullptr, false);
  at(1000);
  // The first start's stop is due at 1500 and this one's at 2500. The third start, at 1500, would
  // reach its own 1.5 s at 3000, yet the stop at 2500 hides it.
  animation->startAnimation(nullptr, false);
  at(1500);
  EXPECT_FALSE(animation->visible()) << "the first start's stop is not pushed back";

  animation->startAnimation(nullptr, false);
  at(2500);
  EXPECT_FALSE(animation->visible()) << "the second start's stop ends the third showing";
}

TEST_F(GamesAnimationTest, StoppingAHiddenAnimationStopsTheJingle) {
  vellin::AudioManager::loadSound(GamesAnimation::SOUND, true, true, true);
  host().settle();
  ASSERT_EQ(playing(), 1);
  // The jingle was loaded by the test and not by a start, and it is stopped all the same.
  animation->stopAnimation();
  EXPECT_FALSE(animation->visible());
  EXPECT_EQ(playing(), 0);
}

TEST_F(GamesAnimationTest, ADestroyedAnimationsPendingStopSparesAnotherCelebration) {
  auto other = Factory::make<GamesAnimation>();
  mark();
  animation->startAnimation();
  at(1000);
  animation->destroy();
  EXPECT_EQ(playing(), 0);

  // Started at 1000, so its own stop is due at 2500. The destroyed animation's stop was due at
  // 1500 and must not silence the jingle that both use.
  other->startAnimation();
  host().settle();
  at(1500);
  EXPECT_TRUE(other->visible());
  EXPECT_EQ(playing(), 1);
  at(2500);
  EXPECT_FALSE(other->visible());
}

}  // namespace
}  // namespace tiravo
