/*
 * Follows a page that shows its letters, then its pictures with their words, and only at the end
 * lets them be tapped. The first tests drive one item at a time through `animationInit`; the page
 * tests add the items to a page, which starts its schedule, and check it to the millisecond. Later
 * steps hang on the end of the letters' sound, so its length shifts the pairs and the final
 * activation. Refreshing or destroying the page must cancel the timers and sounds still under way.
 */
#include "course/containers/activities/listenpointrepeat/ListenPointRepeat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/listenpointrepeat/AnimatingImage.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLabel.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLetter.h"
#include "course/tests/AnimatingTestSupport.h"
#include "platform/runtime/Runtime.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

using platform::DisplayObject;

constexpr int kFrames = 10;
const char* const kPictureSounds[] = {"cat.mp3", "dog.mp3"};
const char* const kWordSounds[] = {"catWord.mp3", "dogWord.mp3"};

// Sounds of the page: the letters' sound of 2 s, and a sound for each picture and word.
class ListenPointRepeatFixture : public testing::AnimatingFixture {
 protected:
  ListenPointRepeatFixture() {
    activitySound("letters.mp3", 2000);
    activitySound("short.mp3", 300);
    for (const char* sound : kPictureSounds)
      activitySound(sound, 1000);
    for (const char* sound : kWordSounds)
      activitySound(sound, 1000);
  }

  // Asks the tweens and not the position. A tween exists from the moment it is started, while the
  // values it drives change only with later frames, so this shows the exact start.
  static bool moving(const DisplayObject& object) {
    return platform::Runtime::current().tweens().isTweening(&object);
  }
  // Tells which sound has been started, where `playing()` gives only a number.
  static bool listed(const char* sound) { return vellin::AudioManager::getSound(sound) != nullptr; }
};

using AnimatingLetterTest = ListenPointRepeatFixture;
using AnimatingImageTest = ListenPointRepeatFixture;
using AnimatingLabelTest = ListenPointRepeatFixture;

// The letter's place is y 100 and it waits 100 higher, at y 0, fully transparent. After 1999 ms
// the drop still runs; one more millisecond ends it exactly on its place.
TEST_F(AnimatingLetterTest, WaitsHiddenAboveItsPlaceAndDropsIntoItOverTwoSeconds) {
  auto letter = ready<AnimatingLetter>(kFrames, 0, 100);
  EXPECT_EQ(letter->y(), 0);
  EXPECT_EQ(letter->alpha(), 0);
  EXPECT_TRUE(letter->isActivated());

  letter->animationInit();
  host().advanceBy(1999);
  EXPECT_TRUE(moving(*letter));
  host().advanceBy(1);
  EXPECT_EQ(letter->y(), 100);
  EXPECT_EQ(letter->alpha(), 1);
  EXPECT_FALSE(letter->isAnimating()) << "its clip does not play";

  letter->refresh();
  EXPECT_EQ(letter->y(), 0);
  EXPECT_EQ(letter->alpha(), 0);
}

TEST_F(AnimatingImageTest, GrowsBackToItsSizeOverOneSecondThenPlaysItsClipOnce) {
  // Made by hand, because the scale must be set before the clip is added: that is when the image
  // takes 0.5 as the size to grow back to and shrinks to 0.
  auto image = platform::Factory::make<AnimatingImage>();
  image->setScaleX(0.5);
  image->setScaleY(0.5);
  host().stage().addChild(image);
  image->addChildren({testing::animationClip(kFrames)});
  EXPECT_EQ(image->scaleX(), 0);

  image->animationInit();
  host().advanceBy(999);
  EXPECT_FALSE(image->isAnimating());
  host().advanceBy(1);
  EXPECT_EQ(image->scaleX(), 0.5);
  EXPECT_EQ(image->scaleY(), 0.5);
  EXPECT_TRUE(image->isAnimating());
  // The clip starts in the frame that ends the growth and has already moved on from frame 1.
  EXPECT_EQ(frame(*image), 2);
  host().advanceFrames(kFrames);
  EXPECT_EQ(frame(*image), kFrames);
  EXPECT_FALSE(image->isAnimating());
}

TEST_F(AnimatingLabelTest, FadesInOverOneAndAHalfSecondsThenSpeaksItsWord) {
  auto label = ready<AnimatingLabel>(kFrames);
  label->setSound("catWord.mp3");
  EXPECT_EQ(label->alpha(), 0);

  label->animationInit();
  // A second start during the fade must not add a second one: the word is spoken once, 1500 ms
  // after the start.
  label->animationInit();
  host().advanceBy(1499);
  EXPECT_EQ(playing(), 0);
  host().advanceBy(1);
  EXPECT_EQ(label->alpha(), 1);
  EXPECT_EQ(playing(), 1);
  EXPECT_TRUE(listed("catWord.mp3"));

  label->refresh();
  EXPECT_EQ(label->alpha(), 0);
  EXPECT_EQ(playing(), 0);
}

// A page of three letters (row at y 100), two pictures (y 300) and their two words (y 450),
// started as its placeholder starts it, once its items are ready and its props are in.
class ListenPointRepeatTest : public ListenPointRepeatFixture {
 protected:
  // Can be called again within a test, so the lists are emptied first. The items are made ready
  // off the stage and added in one call at the end; that call starts the schedule, so the start
  // time is taken just before it.
  void makePage(const char* lettersSound = "letters.mp3") {
    page = platform::Factory::make<ListenPointRepeat>();
    host().stage().addChild(page);
    page->initWithParams({{"sound", lettersSound}});
    letters.clear();
    images.clear();
    labels.clear();
    std::vector<std::shared_ptr<DisplayObject>> items;
    for (int i = 0; i < 3; ++i) {
      letters.push_back(readyOffStage<AnimatingLetter>(kFrames, 150.0 * i, 100));
      items.push_back(letters.back());
    }
    for (int i = 0; i < 2; ++i) {
      images.push_back(readyOffStage<AnimatingImage>(kFrames, 150.0 * i, 300));
      images.back()->setSound(kPictureSounds[i]);
      items.push_back(images.back());
    }
    for (int i = 0; i < 2; ++i) {
      labels.push_back(readyOffStage<AnimatingLabel>(kFrames, 150.0 * i, 450));
      labels.back()->setSound(kWordSounds[i]);
      items.push_back(labels.back());
    }
    start_ = host().nowMs();
    page->addChildren(items);
  }
  // Runs the clock to `ms` after the page started.
  void runTo(double ms) { host().advanceBy(start_ + ms - host().nowMs()); }
  std::vector<InteractiveAnimatingMC*> allItems() const {
    std::vector<InteractiveAnimatingMC*> all;
    for (const auto& letter : letters)
      all.push_back(letter.get());
    for (const auto& image : images)
      all.push_back(image.get());
    for (const auto& label : labels)
      all.push_back(label.get());
    return all;
  }
  int activatedItems() const {
    int count = 0;
    for (const auto* item : allItems())
      count += item->isActivated() ? 1 : 0;
    return count;
  }
  // Hits a point 50 to the right of and below the picture's corner, such as (200, 350) for picture
  // 1 at (150, 300).
  void tapPicture(int i) { click(150.0 * i + 50, 350); }

  std::shared_ptr<ListenPointRepeat> page;
  std::vector<std::shared_ptr<AnimatingLetter>> letters;
  std::vector<std::shared_ptr<AnimatingImage>> images;
  std::vector<std::shared_ptr<AnimatingLabel>> labels;

 private:
  // Host time at which the page in use was started; `runTo` counts from it, and a refresh does not
  // change it.
  double start_ = 0;
};

TEST_F(ListenPointRepeatTest, LettersThenPairsComeOnScheduleAndEverythingBecomesTappable) {
  makePage();
  EXPECT_EQ(activatedItems(), 0);
  // Letters and words hide by transparency and pictures by scale, so the product is 0 for either
  // kind.
  for (const auto* item : allItems())
    EXPECT_EQ(item->alpha() * item->scaleX(), 0) << "every item waits hidden";

  // Letter i starts dropping at (i + 1) x 500 ms; the letters' sound starts at 800 ms.
  runTo(499);
  EXPECT_FALSE(moving(*letters[0]));
  runTo(500);
  EXPECT_TRUE(moving(*letters[0]));
  EXPECT_FALSE(moving(*letters[1]));
  runTo(799);
  EXPECT_EQ(playing(), 0);
  runTo(800);
  EXPECT_EQ(playing(), 1);
  EXPECT_TRUE(listed("letters.mp3"));
  runTo(1000);
  EXPECT_TRUE(moving(*letters[1]));
  EXPECT_FALSE(moving(*letters[2]));
  runTo(1500);
  EXPECT_TRUE(moving(*letters[2]));

  // The sound ends at 2.8 s; pair k comes 3 s x (k + 1) later.
  runTo(2799);
  EXPECT_EQ(playing(), 1);
  runTo(2800);
  EXPECT_EQ(playing(), 0);
  runTo(5799);
  EXPECT_FALSE(moving(*images[0]));
  runTo(5800);
  EXPECT_TRUE(moving(*images[0]));
  // A word starts to fade in 500 ms after its picture begins to grow, so at 6.3 s for the first
  // pair and 9.3 s for the second.
  runTo(6299);
  EXPECT_FALSE(moving(*labels[0]));
  runTo(6300);
  EXPECT_TRUE(moving(*labels[0]));
  // Tweens move on with the frames: the first frame after 6.8 s ends the growth.
  runTo(6850);
  EXPECT_EQ(images[0]->scaleX(), 1);
  EXPECT_TRUE(images[0]->isAnimating()) << "grown, the picture plays";
  // The fade begun at 6.3 s takes 1.5 s and ends at 7.8 s, when the word is spoken. The looks at
  // 7790 and 7850 leave room for the frame that ends it.
  runTo(7790);
  EXPECT_EQ(playing(), 0);
  runTo(7850);
  EXPECT_TRUE(listed(kWordSounds[0]));
  EXPECT_EQ(playing(), 1);
  runTo(8799);
  EXPECT_FALSE(moving(*images[1]));
  runTo(8800);
  EXPECT_TRUE(moving(*images[1]));
  EXPECT_FALSE(moving(*labels[1]));
  runTo(9300);
  EXPECT_TRUE(moving(*labels[1]));

  // One more interval of 3 s follows the last pair: 2.8 s + 3 x 3 s = 11.8 s. Then all three
  // letters, two pictures and two words take taps at once.
  runTo(11799);
  EXPECT_EQ(activatedItems(), 0);
  runTo(11800);
  EXPECT_EQ(activatedItems(), 7);
}

TEST_F(ListenPointRepeatTest, LettersStillToDropWhenThePairsBeginDropOnBesideThem) {
  // The letters' sound of 300 ms ends at 1.1 s, before the last letter's turn at 1.5 s.
  makePage("short.mp3");
  runTo(1499);
  EXPECT_FALSE(moving(*letters[2]));
  runTo(1500);
  EXPECT_TRUE(moving(*letters[2]));
  runTo(4099);
  EXPECT_FALSE(moving(*images[0]));
  runTo(4100);
  EXPECT_TRUE(moving(*images[0])) << "the pairs start from the first picture";
  runTo(7100);
  EXPECT_TRUE(moving(*images[1]));
  // The same steps as with the long sound, counted from 1.1 s: pairs at 4.1 s and 7.1 s,
  // activation at 10.1 s.
  runTo(10100);
  EXPECT_EQ(activatedItems(), 7);
  EXPECT_FALSE(host().runtime().timers().nextDueMs().has_value()) << "every timer has ended";
}

TEST_F(ListenPointRepeatTest, APictureAnswersATapOnlyAfterTheFinalActivation) {
  makePage();
  // The last millisecond before activation. The picture played as part of the schedule, which does
  // not start its own sound, so that sound is still unlisted after the early tap.
  runTo(11799);
  // The second picture has played and stands on its last frame.
  ASSERT_EQ(frame(*images[1]), kFrames);
  tapPicture(1);
  EXPECT_EQ(frame(*images[1]), kFrames);
  EXPECT_FALSE(listed(kPictureSounds[1]));

  runTo(11800);
  tapPicture(1);
  // The tap plays the clip from its start: it stood on frame 10 and is now on frame 2.
  EXPECT_EQ(frame(*images[1]), 2);
  EXPECT_TRUE(images[1]->isAnimating());
  EXPECT_TRUE(listed(kPictureSounds[1]));
  EXPECT_EQ(playing(), 1);
}

TEST_F(ListenPointRepeatTest, RefreshAfterTheLastPictureCancelsTheRestAndStartsOver) {
  makePage();
  // Between the second picture at 8.8 s and its word at 9.3 s, so the word's timer is still
  // pending when the refresh comes.
  runTo(9000);
  page->refresh();
  EXPECT_EQ(activatedItems(), 0);
  runTo(9300);
  EXPECT_FALSE(moving(*labels[1])) << "the last word does not come";
  EXPECT_EQ(labels[1]->alpha(), 0);
  // The schedule counts from the refresh at 9 s: the first letter at 9.5 s and the letters' sound
  // at 9.8 s.
  runTo(9500);
  EXPECT_TRUE(moving(*letters[0])) << "the letters drop again";
  runTo(9799);
  EXPECT_EQ(playing(), 0);
  runTo(9800);
  EXPECT_TRUE(listed("letters.mp3"));
  // Past 11.8 s, when the cancelled schedule would have made the items tappable.
  runTo(12000);
  EXPECT_EQ(activatedItems(), 0);
}

TEST_F(ListenPointRepeatTest, RefreshDuringTheLettersSoundPlaysItAgainAndDelaysThePairs) {
  makePage();
  // The letters' sound has played for 700 ms. The refresh silences it, and the new one starts 800
  // ms later, at 2.3 s.
  runTo(1500);
  page->refresh();
  EXPECT_EQ(playing(), 0);
  runTo(2299);
  EXPECT_EQ(playing(), 0);
  runTo(2300);
  EXPECT_EQ(playing(), 1);
  // The stopped sound never ended by itself: the pairs follow the new one, ending at 4.3 s.
  runTo(5800);
  EXPECT_FALSE(moving(*images[0]));
  runTo(7300);
  EXPECT_TRUE(moving(*images[0]));
}

TEST_F(ListenPointRepeatTest, DestroyingThePageInAnyPhaseLeavesNothingToFire) {
  // The phases fall before the first letter, during the letters' sound, while the first picture
  // grows, between the last picture and its word, and after the activation.
  for (double phase : {300.0, 1200.0, 5900.0, 9000.0, 12000.0}) {
    SCOPED_TRACE(phase);
    makePage();
    runTo(phase);
    page->destroy();
    host().stage().removeChild(*page);
    EXPECT_EQ(playing(), 0);
    EXPECT_FALSE(host().runtime().timers().nextDueMs().has_value());
    // Longer than the whole schedule of 11.8 s, so a step that survived would have had its turn.
    host().advanceBy(20000);
    EXPECT_EQ(playing(), 0);
  }
}

}  // namespace
}  // namespace tiravo
