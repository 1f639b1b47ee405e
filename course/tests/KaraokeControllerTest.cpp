/*
 * Checks the karaoke from its parts up: which item holds a given time, which characters a word
 * colours, how content is split into words and the rest, and finally the whole beside an audio
 * player. In the fixture a click starts the audio, the simulated clock moves on, and ticks pass
 * the audio position to the karaoke, which recolours the text and scales the pictures. marks and
 * scaleOf turn that state into values to compare. Call playFromStart before at, which measures
 * from the noted start.
 */
#include "course/containers/activities/karaoke/KaraokeController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/karaoke/KaraokeItemController.h"
#include "course/containers/activities/karaoke/KaraokeTextsController.h"
#include "course/containers/activities/karaoke/misc/KaraokeImageProps.h"
#include "course/containers/activities/karaoke/misc/KaraokePropsDistinctor.h"
#include "course/containers/activities/karaoke/misc/KaraokeTextProps.h"
#include "course/tests/AudioPlayerTestSupport.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using nlohmann::json;

json word(int start, int end, const std::string& string, int occurence = 1) {
  return {{"startTime", start}, {"endTime", end}, {"string", string}, {"occurence", occurence}};
}
json picture(int start, int end, int number) {
  return {{"startTime", start}, {"endTime", end}, {"imageIndex", number}};
}

std::shared_ptr<platform::TextField> textField(const std::string& text) {
  auto field = platform::Factory::make<platform::TextField>();
  field->setText(text);
  platform::TextFormat own;
  own.color = 0x222222;
  field->setTextFormat(own);
  return field;
}

// One character per character of the text: '#' in the highlight colour, '-' otherwise.
std::string marks(const platform::TextField& field) {
  // Length and positions count characters, not bytes: Zoë is three long, so in the case below
  // zebra starts at 12.
  std::string shown;
  for (int i = 0; i < field.length(); ++i)
    shown += field.formatAt(i).color == KaraokeTextsController::HIGHLIGHT_COLOR ? '#' : '-';
  return shown;
}

TEST(KaraokeItemControllerTest, TheFirstItemWhoseClosedSpanHoldsTheTimeIsCurrent) {
  KaraokeItemController controller;
  // The first two spans overlap from 150 to 200, where the earlier item wins: 170 gives 0 and 201
  // gives 1. The last span starts after its end and so holds no time, not even 375 between the
  // two.
  controller.setProps({std::make_shared<KaraokeItemProps>(100, 200),
                       std::make_shared<KaraokeItemProps>(150, 300),
                       std::make_shared<KaraokeItemProps>(400, 350)});
  const std::vector<std::pair<int, int>> cases{{99, -1}, {100, 0}, {170, 0},  {200, 0},
                                               {201, 1}, {300, 1}, {301, -1}, {375, -1}};
  for (const auto& [time, current] : cases)
    EXPECT_EQ(controller.updateWithTime(time), current) << "at " << time;
}

TEST(KaraokeTextsControllerTest, AWordMarksItsOwnCharactersOfTheFirstTextField) {
  struct Case {
    const char* text;
    const char* word;
    int occurence;
    const char* marked;
  };
  // Occurrences are found inside words too: the second a of "a cat" is the one in cat, at index 3.
  // A line break takes one position. A word or occurrence that isn't there colours nothing, yet
  // its item is still the current one, so updateWithTime returns 0 in each case.
  for (const auto& c : std::vector<Case>{
           {"The cat sat", "The", 1, "###--------"},
           {"a cat", "a", 2, "---#-"},
           {"Zoë and the zebra", "zebra", 1, "------------#####"},
           {"one\ntwo", "two", 1, "----###"},
           {"a cat", "a", 3, "-----"},
           {"a cat", "dog", 1, "-----"},
       }) {
    auto first = textField(c.text);
    auto second = textField(c.text);
    KaraokeTextsController controller;
    controller.setItems({first, second});
    controller.setProps({std::make_shared<KaraokeTextProps>(0, 10, c.word, c.occurence)});
    EXPECT_EQ(controller.updateWithTime(5), 0);
    EXPECT_EQ(marks(*first), c.marked) << c.word << " in " << c.text;
    EXPECT_EQ(marks(*second), std::string(second->length(), '-'));
    // Only the colour changes; the field's own colour comes back with the rest of its look.
    EXPECT_EQ(first->formatAt(0).size, second->formatAt(0).size);
    controller.updateWithTime(11);
    for (int i = 0; i < first->length(); ++i)
      EXPECT_EQ(first->formatAt(i), second->formatAt(i)) << c.text << " at " << i;
  }
}

TEST(KaraokePropsDistinctorTest, ContentItemsAreReadAndSplitKeepingTheirOrder) {
  // The third item has times alone: it is kept as a plain item among the others and is no picture.
  // The lists hold the very objects read, as the pointer comparisons show.
  const auto items = KaraokePropsDistinctor::read(
      json::array({picture(0, 10, 2), word(5, 20, "cat"), json{{"startTime", 7}, {"endTime", 8}},
                   word(30, 40, "a", 2)}));
  const auto [texts, others] = KaraokePropsDistinctor::analyze(items);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], items[1]);
  EXPECT_EQ(texts[1], items[3]);
  EXPECT_EQ(static_cast<const KaraokeTextProps&>(*texts[1]).occurence, 2);
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(others[0], items[0]);
  EXPECT_EQ(others[1], items[2]);
  EXPECT_EQ(static_cast<const KaraokeImageProps&>(*others[0]).imageIndex, 1);
  EXPECT_FALSE(dynamic_cast<const KaraokeImageProps*>(others[1].get()));
}

// A karaoke wired as its controller placeholder wires it, on "The cat sat" with two pictures,
// beside the open player of a 1500 ms page sound. It ticks every 64 ms from the start of the
// audio, so the positions it reads are multiples of 64.
class KaraokeControllerTest : public testing::AudioPlayerFixture {
 protected:
  KaraokeControllerTest() {
    writeSound(std::string(kActivityFolder) + "page.mp3", 1500);
    playerObject()->removeListeners();
    openWithPageSound();
  }

  // The order of the children matters: picture number 1 is pictures[0], the first after the text
  // field. They are added before the params that refer to them.
  std::shared_ptr<KaraokeController> karaoke(const json& items) {
    auto made = platform::Factory::make<KaraokeController>();
    host().stage().addChild(made);
    made->addChildren({text, pictures[0], pictures[1]});
    made->initWithParams({{"props", items}});
    return made;
  }
  void play() { click(*player().playButton()); }
  // Moves the clock on to `ms` after the start of the audio.
  void at(double ms) { host().advanceBy(start_ + ms - host().nowMs()); }
  void playFromStart() {
    play();
    start_ = host().nowMs();
  }
  // Brings the tweens up to the present clock first; otherwise the scale could date from an
  // earlier update.
  double scaleOf(int picture) {
    host().runtime().tweens().update();
    return pictures[picture]->scaleX();
  }

  std::shared_ptr<platform::TextField> text = textField("The cat sat");
  std::vector<std::shared_ptr<platform::Shape>> pictures{platform::testing::box(0, 0, 50, 50),
                                                         platform::testing::box(60, 0, 50, 50)};

 private:
  double start_ = 0;
};

// No tick falls on 500 itself. At 470 the last tick was 448, inside the first word; at 530 it was
// 512, inside the second; at 970 it was 960, past both, and such a gap clears all the marks.
TEST_F(KaraokeControllerTest, WordsLightUpInTimeWithThePageAudio) {
  karaoke(json::array({word(0, 500, "The"), word(500, 900, "cat")}));
  EXPECT_EQ(marks(*text), "-----------");
  playFromStart();
  at(60);
  EXPECT_EQ(marks(*text), "-----------") << "the first tick comes one period after the start";
  at(470);
  EXPECT_EQ(marks(*text), "###--------");
  at(530);
  EXPECT_EQ(marks(*text), "###-###----") << "words reached without a gap stay marked";
  at(970);
  EXPECT_EQ(marks(*text), "-----------");
}

TEST_F(KaraokeControllerTest, PausingKeepsTheMarksAndStoppingOrTheEndOfTheSoundClearsThem) {
  // The last word runs to 2000, beyond the 1500 ms of sound, so the marks gone at 1520 come from
  // the sound's end and not from the word's.
  karaoke(json::array({word(0, 500, "The"), word(500, 2000, "sat")}));
  playFromStart();
  at(530);
  EXPECT_EQ(marks(*text), "###-----###");

  play();  // pause
  // The clock goes on while the audio stands, so from here time is moved by advanceBy; at would no
  // longer match the audio position.
  host().advanceBy(500);
  EXPECT_EQ(marks(*text), "###-----###");
  play();
  host().advanceBy(100);
  EXPECT_EQ(marks(*text), "###-----###");

  click(*player().stopButton());
  EXPECT_EQ(marks(*text), "-----------");

  playFromStart();
  at(1400);
  EXPECT_EQ(marks(*text), "###-----###");
  at(1520);
  EXPECT_EQ(marks(*text), "-----------") << "the page sound ended by itself";
  at(2500);
  EXPECT_EQ(marks(*text), "-----------");
}

TEST_F(KaraokeControllerTest, PicturesGrowWhileTheirTimeRunsAndShrinkTogetherInAGap) {
  // At 440 the first picture has been growing since tick 64. Tick 448 still belongs to it, so the
  // second starts at 512 and is nearly full at 900. Tick 960 falls in the gap, and 420 ms later
  // both are back near 1.
  karaoke(json::array({picture(0, 450, 1), picture(450, 900, 2)}));
  playFromStart();
  at(440);
  EXPECT_GT(scaleOf(0), 1.45);
  EXPECT_EQ(scaleOf(1), 1);
  at(900);
  EXPECT_NEAR(scaleOf(0), 1.5, 1e-9) << "an earlier picture stays enlarged";
  EXPECT_NEAR(scaleOf(1), 1.5, 0.01);
  at(1000);
  EXPECT_LT(scaleOf(0), 1.4);
  EXPECT_LT(scaleOf(1), 1.4);
  at(1380);
  EXPECT_NEAR(scaleOf(0), 1, 0.01);
  EXPECT_NEAR(scaleOf(1), 1, 0.01);
  EXPECT_GE(scaleOf(1), 1);
  EXPECT_EQ(marks(*text), "-----------") << "without words the text keeps its look";
}

TEST_F(KaraokeControllerTest, ItemsTheContentGotWrongMarkNothingAndStopNothing) {
  // Numbers 0 and 3 lie on either side of the two valid ones, and dog is not in the text. Words
  // and pictures are followed separately, so at 590 cat is marked while picture 1 grows.
  karaoke(json::array({word(0, 300, "dog"), picture(0, 300, 0), picture(0, 300, 3),
                       word(300, 600, "cat"), picture(300, 600, 1)}));
  playFromStart();
  at(270);
  EXPECT_EQ(marks(*text), "-----------");
  EXPECT_EQ(scaleOf(0), 1);
  EXPECT_EQ(scaleOf(1), 1);
  at(590);
  EXPECT_EQ(marks(*text), "----###----");
  EXPECT_GT(scaleOf(0), 1.4);
}

TEST_F(KaraokeControllerTest, TheRefreshButtonClearsTheMarksAndShrinksThePictures) {
  karaoke(json::array({word(0, 900, "cat"), picture(0, 900, 2)}));
  playFromStart();
  at(600);
  ASSERT_EQ(marks(*text), "----###----");
  ASSERT_GT(scaleOf(1), 1.45);

  vellin::RefreshManager::refreshRequest();
  EXPECT_EQ(marks(*text), "-----------");
  // The spans last until 900. Had ticks gone on, the picture would have stayed large up to tick
  // 960 and could not be back at exactly 1 by now, 1000 ms after the start.
  host().advanceBy(400);
  EXPECT_EQ(scaleOf(1), 1);
  host().advanceBy(1000);
  EXPECT_EQ(marks(*text), "-----------");
  EXPECT_EQ(scaleOf(1), 1);
}

TEST_F(KaraokeControllerTest, ADestroyedKaraokeFollowsThePlayerNoLonger) {
  auto gone = karaoke(json::array({word(0, 900, "The")}));
  gone->destroy();
  host().stage().removeChild(*gone);

  text = textField("The cat sat");
  pictures = {platform::testing::box(0, 0, 50, 50), platform::testing::box(60, 0, 50, 50)};
  karaoke(json::array({word(0, 900, "cat")}));
  playFromStart();
  at(300);
  EXPECT_EQ(marks(*text), "----###----");
}

}  // namespace
}  // namespace tiravo
