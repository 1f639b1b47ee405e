/*
 * Builds tap-to-match boards from JSON settings on a test page, taps them as a learner would and
 * checks what is seen and heard. showBoard() places the drawing and then stores the exercise, its
 * answers and its slots, so it must come before answer(), slot(), clones() or match(). A tap on an
 * answer picks it up, a tap on a fitting slot sends a clone flying there, and the tick goes down
 * once each slot counts as solved. Time moves only through the host's frames and advance(), which
 * lets a test look at a flight or a sound half way.
 */
#include "course/containers/exercises/tap/TapTap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "course/tests/ExerciseTestSupport.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {
namespace {

using testing::at;
using testing::placeholder;

// Tap-to-match boards: answers of 80 by 80 in a row at the top, 100 apart, slots of 100 by 100
// in a row below, 150 apart, and the tick. "Answer" places a plain answer, "SoundAnswer" one
// that speaks.
class TapTapTest : public testing::ExerciseTest {
 protected:
  // Longer than a flight, so a word begun at the tap on the slot is still sounding when its clone
  // lands.
  static constexpr int kWordMs = 500;

  void SetUp() override {
    ExerciseTest::SetUp();
    for (const char* word : {"w1.mp3", "w2.mp3", "w3.mp3", "a.mp3"})
      sound(word, kWordMs);
    // The different length is what tells this word from the others, since the sound checks compare
    // durations and not file names.
    sound("long.mp3", 900);
  }

  // The n-th entry of answersSettings belongs to the n-th symbol and the n-th entry of
  // slotsSettings to the n-th slot, so the lists must be as long as the rows they describe.
  void showBoard(const std::vector<std::string>& answerSymbols, int slots,
                 const nlohmann::json& answersSettings, const nlohmann::json& slotsSettings) {
    std::string placements;
    int depth = 2;
    // One depth counter runs through answers, slots and tick, so no two placements share a depth.
    // The third answer lands at x = 20 + 100 * 2 = 220.
    for (std::size_t k = 0; k < answerSymbols.size(); ++k)
      placements += at(depth++, answerSymbols[k], 20 + 100.0 * static_cast<double>(k), 20);
    // The third slot lands at x = 20 + 150 * 2 = 320, and y = 400 leaves 380 for a clone to fly
    // down from the answers at y = 20.
    for (int i = 0; i < slots; ++i)
      placements += at(depth++, "Slot", 20 + 150 * i, 400);
    placements += at(depth, "Tick", 850, 550);
    const nlohmann::json props{{"answersSettings", answersSettings},
                               {"slotsSettings", slotsSettings}};
    const std::string look = R"(, "isController": true)";
    showPage(
        at(1, "Exercise", 0, 0),
        placeholder("Exercise", Library::TAP_TAP,
                    R"(, "isController": true, "props": )" + props.dump(), placements, 1000, 700) +
            placeholder("Answer", Library::TAP_ANSWER, look, at(2, "Look", 0, 0)) +
            placeholder("SoundAnswer", Library::TAP_ANSWER_WITH_SOUND, look, at(2, "Look", 0, 0)) +
            placeholder("Slot", Library::TAP_SLOT, look, "", 100, 100) +
            testing::tickPlaceholder() + testing::kLook);
    // The objects exist only once the page is shown, so they are looked up last; a second
    // showBoard() would replace all three members.
    exercise_ = the<TapTap>();
    answers_ = all<TapAnswer>();
    slots_ = all<TapSlot>();
  }
  // Answers with the ids 1, 2, 3 and slots taking 2, 1, 3, each with its word.
  void showThreeByThree() {
    showBoard({"Answer", "Answer", "Answer"}, 3, {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}},
              {{{"id", 2}, {"sound", "w2.mp3"}},
               {{"id", 1}, {"sound", "w1.mp3"}},
               {{"id", 3}, {"sound", "w3.mp3"}}});
  }

  // The number is the place in the row counted from 1, not the id in the settings: on the tick's
  // board answer(3) has the id 1. Zero or a number past the row is not caught.
  TapAnswer& answer(int n) const { return *answers_[static_cast<std::size_t>(n - 1)]; }
  TapSlot& slot(int n) const { return *slots_[static_cast<std::size_t>(n - 1)]; }
  // The clones on the page, bottom first.
  std::vector<std::shared_ptr<platform::DisplayObject>> clones() const {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    // Compares the class itself and not its base classes, so answers and slots are passed over
    // although they are clips too. Child order is drawing order, which puts the newest clone last.
    for (const auto& child : exercise_->children()) {
      if (&child->classInfo() == &platform::Clip::staticClassInfo())
        found.push_back(child);
    }
    return found;
  }
  // The glow sits on the drawing inside the answer while the grey filter sits on the answer
  // itself, so the two can be checked apart. An answer without a clip child would be dereferenced
  // as null here, hence the look in each answer placeholder.
  static bool glows(const TapAnswer& a) {
    const auto& filters = a.getFirstChildOfType<platform::Clip>()->filters();
    return filters.size() == 1 && filters.front() == toolkit::VisualUtil::BLUE_GF;
  }
  static bool grey(const TapAnswer& a) {
    return a.filters().size() == 1 && a.filters().front() == toolkit::VisualUtil::grayscaleFilter();
  }
  // Picks the answer up and puts it on the slot, and lets the flight end: 0.4 s, and the frame
  // that sets the clone down.
  void match(int answerNumber, int slotNumber) {
    // The answer must not be picked up already, because a second tap would put it down again and
    // the slot tap would then do nothing.
    tap(answer(answerNumber));
    tap(slot(slotNumber));
    advance(kFlightMs);
  }
  // At 24 frames a second the 0.4 s flight may need one more frame of about 42 ms, together 442
  // ms, which fits into 450.
  static constexpr double kFlightMs = 450;
  // Run before a check that nothing plays, so that a sound left over from an earlier match cannot
  // be mistaken for one the next tap started.
  void finishSounds() { advance(3000); }

  std::shared_ptr<TapTap> exercise_;
  std::vector<std::shared_ptr<TapAnswer>> answers_;
  std::vector<std::shared_ptr<TapSlot>> slots_;
};

// The slot is tapped before any pick-up and again after the answer was put down; both times even
// the wrong sound must stay away. In between, picking up answer 2 has to release answer 1 by
// itself.
TEST_F(TapTapTest, AtMostOneAnswerIsPickedUpAndASlotTapWithNoneDoesNothing) {
  showThreeByThree();
  tap(slot(1));
  EXPECT_TRUE(clones().empty());
  EXPECT_EQ(playing(), 0);

  tap(answer(1));
  EXPECT_TRUE(glows(answer(1)));
  tap(answer(2));
  EXPECT_FALSE(glows(answer(1)));
  EXPECT_FALSE(answer(1).isSelected());
  EXPECT_TRUE(glows(answer(2)));
  tap(answer(2));
  EXPECT_FALSE(glows(answer(2)));
  tap(slot(1));
  EXPECT_TRUE(clones().empty()) << "nothing is picked up";
  EXPECT_EQ(playing(), 0);
}

// Answer 1 flies from (20, 20) to slot 2 at (170, 400), because that slot takes the id 1. The ten
// frames stepped here last 416 ms in whole numbers, so the sound check expects the remaining 500 -
// 416 = 84 ms of the word and then the correct sound.
TEST_F(TapTapTest, TheRightSlotReceivesACloneFlyingFromTheAnswerAndSpeaksThenCorrect) {
  showThreeByThree();
  tap(answer(1));
  tap(slot(2));
  ASSERT_EQ(clones().size(), 1u);
  const auto clone = clones().front();
  EXPECT_EQ(exercise_->childAt(exercise_->numChildren() - 1), clone) << "added on top";
  EXPECT_DOUBLE_EQ(clone->x(), answer(1).x());
  EXPECT_DOUBLE_EQ(clone->y(), answer(1).y());
  // Tweens move on each frame: five frames after the tap the flight is 5/24 s, about half, in.
  host_->advanceFrames(5);
  // Exponential ease-out, 1 - 2^(-10 t / d). With t = 5/24 s and d = 0.4 s it gives about 0.973,
  // so half the time covers nearly the whole way: x is about 165.9 and y about 389.7.
  const double eased = 1 - std::pow(2, -10 * (5.0 / 24) / 0.4);
  EXPECT_NEAR(clone->x(), answer(1).x() + (slot(2).x() - answer(1).x()) * eased, 0.01);
  EXPECT_NEAR(clone->y(), answer(1).y() + (slot(2).y() - answer(1).y()) * eased, 0.01);
  // Nine frames are 0.375 s, just short of the end, and the tenth reaches 0.417 s. The curve
  // itself would stop 1/1024 short of the slot, so the exact comparisons also show that the last
  // step sets the target position.
  host_->advanceFrames(4);
  EXPECT_LT(clone->y(), slot(2).y()) << "still flying at 0.375 s";
  host_->advanceFrames(1);
  EXPECT_DOUBLE_EQ(clone->x(), slot(2).x());
  EXPECT_DOUBLE_EQ(clone->y(), slot(2).y());

  EXPECT_TRUE(answer(1).isDisabled());
  EXPECT_TRUE(grey(answer(1)));
  EXPECT_FALSE(glows(answer(1)));
  EXPECT_TRUE(slot(2).isSolved());
  // The word began at the tap on the slot.
  expectHeard({kWordMs - 10 * 1000 / 24, kCorrectMs});

  tap(answer(1));
  EXPECT_FALSE(answer(1).isSelected()) << "a used-up answer takes no taps";
  // Slot 1 is still open, so it is the lack of a picked-up answer that keeps a second clone from
  // appearing.
  tap(slot(1));
  EXPECT_EQ(clones().size(), 1u) << "nothing is picked up after a match";
}

// Slot 1 takes the id 2 and refuses answer 1. The later tap on slot 2 works without touching the
// answer again, which proves that the refusal did not put it down.
TEST_F(TapTapTest, AWrongSlotPlaysWrongAndTheAnswerStaysPickedUp) {
  showThreeByThree();
  tap(answer(1));
  tap(slot(1));
  EXPECT_TRUE(clones().empty());
  EXPECT_TRUE(glows(answer(1)));
  expectHeard({kWrongMs});
  tap(slot(2));
  EXPECT_EQ(clones().size(), 1u);
}

TEST_F(TapTapTest, FillingEverySlotSetsTheTickDownAndAnswersOfSeveralClonesTurnGreyOnlyThen) {
  showBoard({"Answer", "Answer"}, 4, {{{"id", 1}, {"hasMultiClones", true}}, {{"id", 2}}},
            {{{"id", 1}}, {{"id", 2}}, {{"id", 1}}, {{"id", 1}}});
  // Slots 1 and 3 both take the id 1, and an answer with hasMultiClones must survive each match,
  // since a further slot may still need it.
  for (int s : {1, 3}) {
    match(1, s);
    EXPECT_FALSE(answer(1).isDisabled());
    EXPECT_FALSE(grey(answer(1)));
  }
  tap(slot(1));
  EXPECT_EQ(clones().size(), 2u);
  match(2, 2);
  // Three of four slots are filled here, so the tick is still up; frame 1 is up and frame 2 is
  // down.
  EXPECT_EQ(tickFrame(), 1);
  // Plain taps instead of match(), so the tick and the grey answer are checked while the last
  // clone has only just started. The board counts as solved at the tap, not at the landing.
  tap(answer(1));
  tap(slot(4));
  EXPECT_EQ(clones().size(), 4u);
  EXPECT_EQ(tickFrame(), 2);
  EXPECT_TRUE(grey(answer(1)));
  expectHeard({kCorrectMs});
}

TEST_F(TapTapTest, AFilledSlotRefusesFurtherAnswers) {
  showBoard({"Answer"}, 2, {{{"id", 1}, {"hasMultiClones", true}}}, {{{"id", 1}}, {{"id", 1}}});
  match(1, 1);
  // With the first match silent, the zero below means that the refused tap did not even play the
  // wrong sound.
  finishSounds();
  tap(answer(1));
  tap(slot(1));
  EXPECT_EQ(clones().size(), 1u);
  EXPECT_EQ(playing(), 0);
  EXPECT_TRUE(answer(1).isSelected()) << "still picked up for another slot";
  tap(slot(2));
  EXPECT_EQ(clones().size(), 2u);
}

// The words stand parallel to the ids: answer 2 has the id 2, the second in the list, so slot 1
// speaks long.mp3 for 900 ms and not the 500 ms word. Slot 2 shows that the list also counts
// beside an id of 0.
TEST_F(TapTapTest, ASlotOfSeveralIdsTakesEachAndSpeaksTheWordOfTheAnswersId) {
  showBoard({"Answer", "Answer"}, 2, {{{"id", 1}}, {{"id", 2}}},
            {{{"ids", {1, 2}}, {"sounds", {"w1.mp3", "long.mp3"}}}, {{"id", 0}, {"ids", {1, 2}}}});
  tap(answer(2));
  tap(slot(1));
  expectHeard({900, kCorrectMs});
  tap(answer(1));
  tap(slot(2));
  EXPECT_EQ(clones().size(), 2u);
  expectHeard({kCorrectMs}) /* a slot without words */;
}

// Slot 2 is marked isOrphan and counts as solved from the start, so the single match on slot 1
// completes the board. Answer 2 is used up with it because it carries the mark, while answer 3,
// with an id that fits nowhere, does not.
TEST_F(TapTapTest, DecoySlotsCountAsSolvedAndDecoyAnswersTurnGreyWhenTheBoardIsSolved) {
  showBoard({"Answer", "Answer", "Answer"}, 2,
            {{{"id", 1}}, {{"id", 7}, {"isOrphan", true}}, {{"id", 5}}},
            {{{"id", 1}}, {{"id", 9}, {"isOrphan", true}}});
  EXPECT_TRUE(slot(2).isSolved());
  match(1, 1);
  EXPECT_EQ(tickFrame(), 2);
  EXPECT_TRUE(grey(answer(2)));
  EXPECT_TRUE(answer(2).isDisabled());
  EXPECT_FALSE(answer(3).isDisabled()) << "an unmarked decoy stays usable";
  finishSounds();
  tap(answer(3));
  tap(slot(2));
  EXPECT_TRUE(answer(3).isSelected()) << "the decoy slot takes no taps any more";
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(clones().size(), 1u);
}

// Without the isOrphan mark the id 5 is an ordinary id that no slot happens to take, so the tap is
// treated like any other mismatch.
TEST_F(TapTapTest, AnUnmarkedDecoyAnswerFitsNoSlot) {
  showBoard({"Answer", "Answer"}, 1, {{{"id", 1}}, {{"id", 5}}}, {{{"id", 1}}});
  tap(answer(2));
  tap(slot(1));
  expectHeard({kWrongMs});
  EXPECT_TRUE(clones().empty());
}

TEST_F(TapTapTest, TheTickFillsEveryOpenSlotAndTheNextPressEmptiesThemAll) {
  // Two answers of id 1 for two slots of id 1, a decoy answer, and a slot nobody fits.
  showBoard({"Answer", "Answer", "Answer", "Answer"}, 4,
            {{{"id", 1}}, {{"id", 2}, {"isOrphan", true}}, {{"id", 1}}, {{"id", 3}}},
            {{{"id", 1}}, {{"id", 3}}, {{"id", 1}}, {{"id", 8}}});
  match(4, 2);
  // Left picked up on purpose, so the press on the tick has to deal with a selection as well as
  // with open slots.
  tap(answer(3));
  tap(*tick());
  advance(kFlightMs);
  // The learner's clone in slot 2 came first and is clones()[0]. The tick then goes through the
  // open slots in order and gives each the next unused answer of its id, so two answers of id 1
  // never end up in the same slot.
  ASSERT_EQ(clones().size(), 3u);
  EXPECT_DOUBLE_EQ(clones()[1]->x(), slot(1).x()) << "answer 1 fills the first open slot";
  EXPECT_DOUBLE_EQ(clones()[2]->x(), slot(3).x()) << "answer 3 the next";
  for (int n : {1, 2, 3, 4})
    EXPECT_TRUE(answer(n).isDisabled()) << "answer " << n;
  // No answer has the id 8, so this slot cannot be filled, and that alone keeps the tick from
  // staying down.
  EXPECT_FALSE(slot(4).isSolved());
  EXPECT_EQ(tickFrame(), 1) << "a slot stayed empty";
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(player_->stops, 1) << "only the learner's match stopped the page audio";

  tap(*tick());  // down again: shows the solution once more, with nothing left to fly
  // This press lets the tick up, which is what clears the board, including the clone the learner
  // had placed.
  tap(*tick());
  EXPECT_TRUE(clones().empty());
  for (int n : {1, 2, 3, 4}) {
    EXPECT_FALSE(answer(n).isDisabled());
    EXPECT_FALSE(grey(answer(n)));
    EXPECT_FALSE(answer(n).isSelected());
  }
  for (int s : {1, 2, 3})
    EXPECT_FALSE(slot(s).isSolved());
  tap(slot(1));
  EXPECT_TRUE(clones().empty()) << "nothing is picked up";
  match(1, 1);
  EXPECT_EQ(clones().size(), 1u) << "the slots take answers again";
}

// The last match set the tick down without a press, so the first press already lets it up. Only
// 450 ms of the third word's 500 have passed by then, so the silence afterwards comes from the
// press.
TEST_F(TapTapTest, ASolvedBoardStartsOverAtAPressOnTheTick) {
  showThreeByThree();
  match(1, 2);
  match(2, 1);
  match(3, 3);
  EXPECT_EQ(tickFrame(), 2);
  tap(*tick());
  EXPECT_EQ(tickFrame(), 1);
  EXPECT_TRUE(clones().empty());
  EXPECT_EQ(playing(), 0);
}

// Catches the board in three states at once: one clone landed, one 100 ms into its flight and
// answer 3 picked up. A single refresh must clear them all.
TEST_F(TapTapTest, ARefreshEmptiesTheSlotsAndTheClonesAreReusedFromTheAnswersPool) {
  showThreeByThree();
  match(1, 2);
  tap(answer(2));
  tap(slot(1));
  advance(100);
  // Holding the pointer keeps the clone comparable after it has left the page; it is the last
  // child because it was added last.
  const auto flying = clones().back();
  tap(answer(3));

  vellin::RefreshManager::refreshRequest();
  host_->settle();
  EXPECT_TRUE(clones().empty());
  EXPECT_EQ(flying->parent(), nullptr) << "off the page, flying on";
  EXPECT_EQ(tickFrame(), 1);
  for (int n : {1, 2, 3}) {
    EXPECT_FALSE(answer(n).isDisabled());
    EXPECT_FALSE(answer(n).isSelected());
    EXPECT_FALSE(glows(answer(n)));
  }
  tap(slot(3));
  EXPECT_TRUE(clones().empty()) << "nothing is picked up after a refresh";

  // The same answer must hand out the same clone object. Its start is checked before time moves on
  // and its landing after a full flight, so a position left from the broken-off flight would show.
  tap(answer(2));
  tap(slot(1));
  ASSERT_EQ(clones().size(), 1u);
  EXPECT_EQ(clones().front(), flying) << "the pool's clone is reused";
  EXPECT_DOUBLE_EQ(flying->x(), answer(2).x()) << "it starts again from the answer";
  advance(kFlightMs);
  EXPECT_DOUBLE_EQ(flying->x(), slot(1).x());
  EXPECT_DOUBLE_EQ(flying->y(), slot(1).y());
}

// The sound belongs to the answer and not to the slot. It is picked up, put down in silence and
// picked up once more, so that a word is under way when the refresh comes.
TEST_F(TapTapTest, AnAnswerWithSoundSpeaksWhenPickedUpNotWhenPutDown) {
  showBoard({"SoundAnswer", "Answer"}, 1, {{{"id", 1}, {"sound", "a.mp3"}}, {{"id", 2}}},
            {{{"id", 1}}});
  tap(answer(1));
  EXPECT_TRUE(glows(answer(1)));
  expectHeard({kWordMs});
  tap(answer(1));
  EXPECT_EQ(playing(), 0);
  tap(answer(1));
  vellin::RefreshManager::refreshRequest();
  host_->settle();
  EXPECT_EQ(playing(), 0) << "a refresh silences it";
}

// The flight still has 300 ms to go when the board is destroyed. Advancing 400 ms would carry the
// clone to the slot if its tween were alive, and the count catches tweens of other objects too.
TEST_F(TapTapTest, DestroyingTheBoardStopsEveryFlight) {
  showThreeByThree();
  tap(answer(1));
  tap(slot(2));
  advance(100);
  const auto clone = clones().front();
  const double stoppedAt = clone->x();
  exercise_->destroy();
  advance(400);
  EXPECT_DOUBLE_EQ(clone->x(), stoppedAt);
  EXPECT_EQ(platform::Runtime::current().tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace tiravo
