#include "course/containers/picturedictionary/PictureDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/containers/picturedictionary/DictionaryItem.h"
#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/runtime/Runtime.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using platform::Clip;
using platform::Factory;

constexpr double kSpacing = 150;

// An entry at (x, 0): an animation of 20 frames and, beside it in the entry, a picture that
// stays shown and takes the taps while the animation is hidden.
std::shared_ptr<DictionaryItem> entry(double x, const std::string& sound) {
  auto animation = Factory::makeWithTimeline<Clip>(
      platform::TimelineBuilder()
          .frame()
          .place(1, "face", [] { return platform::testing::box(0, 0, 100, 100); })
          .repeatFrame(19)
          .build());
  auto item = Factory::make<DictionaryItem>();
  item->setX(x);
  item->addChildren({animation, platform::testing::box(0, 0, 100, 100)});
  item->initWithParams({{"sound", sound}});
  return item;
}

// A dictionary of four entries on the stage, each with a sound of the shown movie.
// Presentation moments: the time since the presentation began, the entries that have started
// fading in, and whether they can all be tapped.
struct Moment {
  double atMs;
  int fadingIn;
  bool active;
};

class PictureDictionaryFixture : public vellin::testing::SoundFixture {
 protected:
  PictureDictionaryFixture() {
    for (int i = 0; i < 4; ++i) {
      const std::string sound = soundOf(i);
      writeSound(std::string(kActivityFolder) + sound, 5000);
      items.push_back(entry(kSpacing * i, sound));
    }
  }

  void makeDictionary() {
    dictionary = Factory::make<PictureDictionary>();
    host().stage().addChild(dictionary);
    dictionary->addChildren({items.begin(), items.end()});
  }
  void tap(int i) {
    const platform::Point at{kSpacing * i + 50, 50};
    host().pointerDown(at);
    host().pointerUp(at);
    host().settle();
  }
  // How many entries, from the first, have started fading in.
  int fadingIn() const {
    int count = 0;
    while (count < static_cast<int>(items.size()) && items[count]->alpha() > 0)
      ++count;
    for (auto i = static_cast<std::size_t>(count); i < items.size(); ++i)
      EXPECT_EQ(items[i]->alpha(), 0) << "entry " << i << " came in out of turn";
    return count;
  }
  bool allActive() const {
    for (const auto& item : items) {
      if (!item->isActivated())
        return false;
    }
    return true;
  }
  // The sound file of entry i.
  static std::string soundOf(int i) { return std::string(1, static_cast<char>('a' + i)) + ".mp3"; }
  // The sound of entry i is listed: playing, loading to play, or stopped by another sound.
  static bool sounds(int i) { return vellin::AudioManager::getSound(soundOf(i)) != nullptr; }
  static double positionOf(int i) { return vellin::AudioManager::getPositionOfSound(soundOf(i)); }
  static int frame(const DictionaryItem& item) {
    return item.getFirstChildOfType<Clip>()->currentFrame();
  }
  // Steps the clock to each moment, counted from now, and checks the entries there.
  void expectPresentation(const std::vector<Moment>& moments) {
    double now = 0;
    for (const auto& m : moments) {
      SCOPED_TRACE("at " + std::to_string(m.atMs) + " ms");
      host().advanceBy(m.atMs - now);
      now = m.atMs;
      EXPECT_EQ(fadingIn(), m.fadingIn);
      EXPECT_EQ(allActive(), m.active);
    }
  }
  // Lets the presentation run to its end.
  void presentAll() { host().advanceBy(3000); }

  std::shared_ptr<PictureDictionary> dictionary;
  std::vector<std::shared_ptr<DictionaryItem>> items;
};

using PictureDictionaryTest = PictureDictionaryFixture;
using DictionaryItemTest = PictureDictionaryFixture;

TEST_F(PictureDictionaryTest, EntriesFadeInSixTenthsOfASecondApartAndAreTappableFromTheLast) {
  makeDictionary();
  EXPECT_EQ(fadingIn(), 0);
  EXPECT_FALSE(items[0]->isActivated());
  expectPresentation({{100, 1, false},
                      {550, 1, false},
                      {700, 2, false},
                      {1300, 3, false},
                      {1750, 3, false},
                      {1850, 4, true}});
  host().advanceBy(1000);
  for (const auto& item : items)
    EXPECT_EQ(item->alpha(), 1);
}

TEST_F(PictureDictionaryTest, TapsDoNothingBeforeTheLastEntryStartsFadingIn) {
  makeDictionary();
  host().advanceBy(1700);
  tap(0);
  EXPECT_FALSE(items[0]->isOpen());
  EXPECT_FALSE(sounds(0));
  host().advanceBy(200);
  tap(0);
  EXPECT_TRUE(items[0]->isOpen());
}

TEST_F(PictureDictionaryTest, ARefreshStopsTheOldPresentationAndStartsANewOneLater) {
  makeDictionary();
  host().advanceBy(1000);
  ASSERT_EQ(fadingIn(), 2);
  vellin::RefreshManager::refreshRequest();
  EXPECT_EQ(fadingIn(), 0) << "every entry reset itself";
  // The new presentation begins 0.4 s after the refresh; the old one's entry 2 was due at
  // 1.2 s and entry 3 at 1.8 s.
  expectPresentation(
      {{350, 0, false}, {500, 1, false}, {1100, 2, false}, {1700, 3, false}, {2300, 4, true}});
}

TEST_F(PictureDictionaryTest, DestroyStopsThePresentationAndEveryOtherTween) {
  makeDictionary();
  auto other = platform::testing::box(0, 0, 10, 10);
  host().stage().addChild(other);
  platform::Runtime::current().tweens().to(other, 2, {{"x", 100}});
  host().advanceBy(700);
  const double otherX = other->x();

  dictionary->destroy();
  host().stage().removeChild(*dictionary);
  host().advanceBy(2000);
  EXPECT_EQ(fadingIn(), 2);
  EXPECT_LT(items[1]->alpha(), 1) << "its fade stopped where it stood";
  EXPECT_EQ(other->x(), otherX);
}

TEST_F(DictionaryItemTest, ATapOpensAndPlaysWithSoundAndTheNextTapClosesIt) {
  makeDictionary();
  presentAll();
  EXPECT_FALSE(items[0]->isOpen());

  tap(0);
  EXPECT_TRUE(items[0]->isOpen());
  EXPECT_TRUE(sounds(0));
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceFrames(30);
  EXPECT_EQ(frame(*items[0]), 20) << "played once, it stands on its last frame";

  tap(0);
  EXPECT_FALSE(items[0]->isOpen());
  EXPECT_FALSE(sounds(0));
  EXPECT_EQ(mixer().playingCount(), 0);
  EXPECT_EQ(frame(*items[0]), 2);
}

TEST_F(DictionaryItemTest, AnEntryTakenOverStaysOpenOnFrameTwoAndItsNextTapClosesIt) {
  makeDictionary();
  presentAll();
  tap(0);
  host().advanceFrames(5);
  tap(1);
  EXPECT_TRUE(items[0]->isOpen());
  EXPECT_EQ(frame(*items[0]), 2);
  EXPECT_TRUE(items[1]->isAnimating());
  const double stoppedAt = positionOf(0);
  host().advanceFrames(3);
  EXPECT_EQ(positionOf(0), stoppedAt) << "entry 0's sound stopped";
  EXPECT_GT(positionOf(1), 0);
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_EQ(frame(*items[0]), 2);

  tap(0);
  EXPECT_FALSE(items[0]->isOpen());
  EXPECT_TRUE(items[1]->isOpen());
}

TEST_F(DictionaryItemTest, ARefreshClosesAnOpenEntryAndHidesIt) {
  makeDictionary();
  presentAll();
  tap(2);
  host().advanceFrames(5);
  items[2]->refresh();
  EXPECT_FALSE(items[2]->isOpen());
  EXPECT_FALSE(sounds(2));
  EXPECT_EQ(frame(*items[2]), 2);
  EXPECT_EQ(items[2]->alpha(), 0);
}

}  // namespace
}  // namespace tiravo
