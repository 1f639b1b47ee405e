/*
 * Drives a multiple-choice exercise through simulated taps and a stepped clock, checking marks,
 * glows, sounds and the tick that reports completion. Each test builds its page with showExercise,
 * which collects the choices and items that choice() later looks up by position. Sounds are
 * recognised by their lengths, so the lengths registered in SetUp are part of the expectations.
 * Time moves in explicit steps, and taps with no step between them cut short the feedback that
 * came before.
 */
#include "course/containers/exercises/multiplechoice/MChoiceExercise.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/tests/ExerciseTestSupport.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {
namespace {

using testing::at;
using testing::placeholder;

// Multiple-choice pages: items of `choices` choices each, one below the other, and the tick
// unless left out. Only the exercise's placeholder carries props.
class MChoiceExerciseTest : public testing::ExerciseTest {
 protected:
  static constexpr int kWordMs = 500;

  void SetUp() override {
    ExerciseTest::SetUp();
    for (const char* word : {"w1.mp3", "w2.mp3", "w3.mp3", "w4.mp3"})
      sound(word, kWordMs);
    // 700 ms differs from the 500 ms of the words, so expectHeard can tell the completion sound
    // from a word by its length.
    sound("done.mp3", 700);
  }

  void showExercise(const nlohmann::json& props, int items, int choices, bool withTick = true) {
    std::string choicePlacements;
    // Choices lie side by side 100 points apart from depth 2 up, which matches the item's width of
    // 100 points per choice.
    for (int i = 0; i < choices; ++i)
      choicePlacements += at(2 + i, "Choice", 100 * i, 0);
    std::string itemPlacements;
    for (int k = 0; k < items; ++k)
      itemPlacements += at(2 + k, "Item", 0, 100 * k);
    // Items take depths 2 to 1 + items, so the tick gets the next free one: with three items they
    // use 2, 3 and 4, and the tick 5.
    if (withTick)
      itemPlacements += at(2 + items, "Tick", 850, 550);
    showPage(at(1, "Exercise", 10, 10),
             placeholder("Exercise", Library::MCHOICE_EXERCISE,
                         R"(, "isController": true, "props": )" + props.dump(), itemPlacements,
                         1000, 700) +
                 placeholder("Item", Library::MCHOICE_SENTENCE, R"(, "isController": true)",
                             choicePlacements, 100.0 * choices, 80) +
                 placeholder("Choice", Library::MCHOICE, R"(, "isController": true)",
                             at(2, "Look", 0, 0)) +
                 testing::tickPlaceholder() + testing::kLook);
    // Both lists must be refilled after each page is shown, and choice() relies on the choices
    // coming item by item, in display order.
    choices_ = all<MChoice>();
    items_ = all<MChoiceSentence>();
    ASSERT_EQ(choices_.size(), static_cast<std::size_t>(items * choices));
  }

  // The choice at `position` (from 1) of the item at `item` (from 1).
  MChoice& choice(int item, int position) const {
    // Assumes that items have equally many choices and that showExercise has run, since an empty
    // items_ would divide by zero. With 2 items of 3 choices, choice(2, 1) is index 1 * 3 + 0 = 3.
    const auto perItem = choices_.size() / items_.size();
    return *choices_[static_cast<std::size_t>(item - 1) * perItem +
                     static_cast<std::size_t>(position - 1)];
  }
  // Frame 1 is the unmarked drawing and frame 2 the marked one.
  static int frameOf(const MChoice& c) {
    return c.getFirstChildOfType<platform::Clip>()->currentFrame();
  }
  // Compares pointers, so the choice must carry the shared filter object itself, and no second
  // filter beside it.
  static bool glows(const MChoice& c, const std::shared_ptr<const platform::GlowFilter>& glow) {
    return c.filters().size() == 1 && c.filters().front() == glow;
  }
  static bool glows(const MChoice& c) { return !c.filters().empty(); }

  std::vector<std::shared_ptr<MChoice>> choices_;
  std::vector<std::shared_ptr<MChoiceSentence>> items_;
};

// One item per record, one right choice each, with a word for the first two items.
nlohmann::json threeItems() {
  // The right positions 2, 1 and 3 differ from item to item, so a pick credited to the wrong item
  // would show up.
  return {{"settings",
           {{{"correctChoices", {2}}, {"correctSounds", {"w1.mp3"}}},
            {{"correctChoices", {1}}, {"correctSounds", {"w2.mp3"}}},
            {{"correctChoices", {3}}}}}};
}

TEST_F(MChoiceExerciseTest, AWrongPickGlowsRedForOneAndAHalfSecondsAndARightOneIsMarkedAndSpeaks) {
  showExercise({{"settings", {{{"correctChoices", {3}}, {"correctSounds", {"w1.mp3"}}}}}}, 1, 3);
  tap(choice(1, 1));
  EXPECT_EQ(frameOf(choice(1, 1)), 1);
  EXPECT_TRUE(glows(choice(1, 1), toolkit::VisualUtil::RED_GF));
  EXPECT_EQ(playing(), 1);
  advance(kWrongMs);
  EXPECT_EQ(playing(), 0) << "\"wrong.mp3\" was heard";
  // The wrong sound's length is already spent, so this brings the total to 1499 ms, the last
  // moment at which the glow must still be there.
  advance(1499 - kWrongMs);
  EXPECT_TRUE(glows(choice(1, 1)));
  advance(1);
  EXPECT_FALSE(glows(choice(1, 1))) << "cleared 1.5 s after the pick";

  tap(choice(1, 1));
  // Only 1000 of the glow's 1500 ms have passed, so the clearing checked next must come from the
  // new pick and not from the timer.
  advance(1000);
  tap(choice(1, 3));
  EXPECT_FALSE(glows(choice(1, 1))) << "the other choice's glow clears at once";
  EXPECT_EQ(frameOf(choice(1, 3)), 2);
  EXPECT_TRUE(choice(1, 3).isSolved);
  EXPECT_TRUE(glows(choice(1, 3), toolkit::VisualUtil::GREEN_GF));
  EXPECT_TRUE(items_[0]->isSolved());
  expectHeard({kWordMs, kCorrectMs});

  tap(choice(1, 1));
  EXPECT_FALSE(glows(choice(1, 1))) << "a solved item takes no taps";
  EXPECT_EQ(playing(), 0);
}

TEST_F(MChoiceExerciseTest,
       AnItemOfSeveralRightChoicesIsSolvedAtTheLastAndItsWordsGoInDisplayOrder) {
  // The sounds go to the right choices counted in display order, whatever the list's order.
  showExercise({{"settings",
                 {{{"correctChoices", {7, 2, 6, 5}},
                   {"correctSounds", {"w1.mp3", "w2.mp3", "w3.mp3", "w4.mp3"}}}}}},
               1, 7);
  const std::vector<std::string> words{"w1.mp3", "w2.mp3", "w3.mp3", "w4.mp3"};
  std::vector<std::string> given;
  // The list 7, 2, 6, 5 is counted as 2, 5, 6, 7 on the page, so choice 2 gets w1.mp3 and choice 7
  // gets w4.mp3.
  for (int position : {2, 5, 6, 7})
    given.push_back(choice(1, position).sound);
  EXPECT_EQ(given, words);
  EXPECT_TRUE(choice(1, 1).sound.empty());

  for (int position : {2, 5, 6}) {
    tap(choice(1, position));
    EXPECT_FALSE(items_[0]->isSolved());
    EXPECT_EQ(tickFrame(), 1);
    tap(choice(1, 1));  // a wrong pick between undoes nothing
  }
  tap(choice(1, 7));
  EXPECT_TRUE(items_[0]->isSolved());
  EXPECT_EQ(tickFrame(), 2);
  // The earlier words were cut off by the taps that followed at once, which leaves the last word
  // and the chime after it.
  expectHeard({kWordMs, kCorrectMs});
}

TEST_F(MChoiceExerciseTest, ThreeItemsSetTheTickDownOnlyWhenTheLastIsSolvedAndAPressStartsOver) {
  showExercise(threeItems(), 3, 3);
  tap(choice(1, 2));
  tap(choice(2, 1));
  EXPECT_EQ(tickFrame(), 1);
  tap(choice(3, 3));
  EXPECT_EQ(tickFrame(), 2);
  expectHeard({kCorrectMs}) /* the third item has no word */;

  // With the exercise solved, a press on the tick resets it. On an unsolved exercise the same
  // press shows the solution instead.
  tap(*tick());
  EXPECT_EQ(tickFrame(), 1);
  for (const auto& c : choices_) {
    EXPECT_EQ(frameOf(*c), 1);
    EXPECT_FALSE(c->isSolved);
  }
  for (const auto& item : items_)
    EXPECT_FALSE(item->isSolved());
  // Two solved items out of three must leave the tick up again, which fails if the count of solved
  // items survives the reset.
  tap(choice(1, 2));
  tap(choice(2, 1));
  EXPECT_EQ(tickFrame(), 1) << "every item must be solved again";
  tap(choice(3, 3));
  EXPECT_EQ(tickFrame(), 2);
}

TEST_F(MChoiceExerciseTest, ThePressOnTheTickShowsTheSolutionAndTheNextStartsOver) {
  showExercise({{"settings", {{{"correctChoices", {1, 3}}}, {{"correctChoices", {2}}}}}}, 2, 3);
  tap(choice(1, 2));  // wrong, glowing red
  tap(*tick());
  EXPECT_EQ(tickFrame(), 2);
  EXPECT_EQ(playing(), 0) << "the feedback stops";
  // Item 1 has right choices 1 and 3 and item 2 has choice 2, giving 2, 1, 2 and then 1, 2, 1.
  const std::vector<int> marked{2, 1, 2, 1, 2, 1};
  for (std::size_t i = 0; i < choices_.size(); ++i)
    EXPECT_EQ(frameOf(*choices_[i]), marked[i]) << "choice " << i;
  tap(choice(1, 2));
  tap(choice(2, 1));
  EXPECT_EQ(playing(), 0) << "no choice takes taps";
  EXPECT_EQ(tickFrame(), 2) << "the tick stays down while the solution is shown";
  // Showing the solution marks the right choices without counting their items as solved.
  EXPECT_FALSE(items_[0]->isSolved());

  tap(*tick());
  EXPECT_EQ(tickFrame(), 1);
  for (const auto& c : choices_)
    EXPECT_EQ(frameOf(*c), 1);
  tap(choice(2, 2));
  EXPECT_EQ(frameOf(choice(2, 2)), 2) << "the choices take taps again";
  EXPECT_EQ(tickFrame(), 1);
}

TEST_F(MChoiceExerciseTest, TheSolvingPickPlaysTheCompletionSoundInsteadOfTheWordThenCorrect) {
  auto props = threeItems();
  props["soundOnComplete"] = "done.mp3";
  showExercise(props, 3, 3);
  // Items are solved from last to first, so the completion sound must follow the count of solved
  // items and not the item's place. Item 1 has a word of its own, which the 700 ms sound replaces.
  tap(choice(3, 3));
  expectHeard({kCorrectMs});
  tap(choice(2, 1));
  expectHeard({kWordMs, kCorrectMs});
  tap(choice(1, 2));
  expectHeard({700, kCorrectMs});
}

TEST_F(MChoiceExerciseTest, AnotherTapDuringAWordCutsTheChainAndNoCorrectFollowsIt) {
  showExercise(threeItems(), 3, 3);
  tap(choice(1, 2));
  advance(200);
  // Choice 3 is wrong for item 2. It comes 200 ms into a 500 ms word, so the chime that was due
  // after the word must be dropped with it.
  tap(choice(2, 3));
  expectHeard({kWrongMs});
}

TEST_F(MChoiceExerciseTest, MutedTheWordIsStillSpokenButNeitherCorrectNorWrongIsPlayed) {
  auto props = threeItems();
  props["isMute"] = true;
  showExercise(props, 3, 3);
  tap(choice(1, 1));
  EXPECT_EQ(playing(), 0);
  tap(choice(1, 2));
  expectHeard({kWordMs});
}

TEST_F(MChoiceExerciseTest, FeedbackStopsThePageAudioButTheSolutionLeavesItPlaying) {
  showExercise(threeItems(), 3, 3);
  // The first press shows the solution and the second starts over; neither may stop the page
  // audio.
  tap(*tick());
  tap(*tick());
  EXPECT_EQ(player_->stops, 0);
  tap(choice(1, 1));
  EXPECT_EQ(player_->stops, 1);
}

TEST_F(MChoiceExerciseTest, ARefreshSilencesTheFeedbackAndReturnsEveryChoiceAndItemToTheStart) {
  showExercise(threeItems(), 3, 3);
  tap(choice(1, 2));
  tap(choice(2, 1));
  tap(choice(3, 3));
  // Item 3 is already solved and ignores this tap, so the sound counted next is still the one from
  // the pick before.
  tap(choice(3, 1));
  ASSERT_EQ(playing(), 1);
  ASSERT_EQ(tickFrame(), 2);

  vellin::RefreshManager::refreshRequest();
  host_->settle();
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(tickFrame(), 1);
  for (const auto& c : choices_) {
    EXPECT_EQ(frameOf(*c), 1);
    EXPECT_FALSE(glows(*c));
  }
  for (const auto& item : items_)
    EXPECT_FALSE(item->isSolved());
  tap(choice(1, 2));
  EXPECT_EQ(frameOf(choice(1, 2)), 2) << "the choices take taps again";
  // A right pick's glow also runs out after 1.5 s, and its timer must work after a refresh.
  advance(1500);
  EXPECT_FALSE(glows(choice(1, 2)));
}

TEST_F(MChoiceExerciseTest, WithoutATickTheExerciseIsNeverSolvedAndNeverPlaysItsCompletionSound) {
  // One item with one right choice would complete the exercise if there were a tick, so the
  // missing completion sound is due to the tick alone.
  showExercise({{"soundOnComplete", "done.mp3"}, {"settings", {{{"correctChoices", {1}}}}}}, 1, 2,
               /*withTick=*/false);
  tap(choice(1, 1));
  EXPECT_TRUE(items_[0]->isSolved());
  expectHeard({kCorrectMs});
}

TEST_F(MChoiceExerciseTest, AnAudioDependentExerciseShowsAtTheFirstStartOfThePageAudioForGood) {
  auto props = threeItems();
  props["isAudioPlayerDependent"] = true;
  showExercise(props, 3, 3);
  auto exercise = the<MChoiceExercise>();
  EXPECT_FALSE(exercise->visible());
  player_->playAudio();
  EXPECT_TRUE(exercise->visible());
  // Hiding it by hand makes a second reaction to the audio visible: a listener still attached
  // would show the exercise again.
  exercise->setVisible(false);
  player_->playAudio();
  EXPECT_FALSE(exercise->visible()) << "no longer listening";
  // Shown by hand again, so that the refresh can be seen not to send it back to its hidden start.
  exercise->setVisible(true);
  vellin::RefreshManager::refreshRequest();
  EXPECT_TRUE(exercise->visible());
}

}  // namespace
}  // namespace tiravo
