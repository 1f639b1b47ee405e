/*
 * Plays the wheel game on a simulated stage whose wheel, iguana, dog and sound button are built
 * from small timelines. placeGame() puts the pieces together, dismissInfo() taps the card away so
 * the first round starts, and findRoundPicture() plays a round to its end. The right label is
 * found by comparing pictures with the iguana's letter, as a learner would. Time moves through the
 * host's clock, and the checks on the turning wheel work back from a label's angle to the
 * milliseconds turned. A last test checks the fixed set of pictures without a stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/wheelgame/BouncingLetter.h"
#include "course/containers/games/wheelgame/DogJuggler.h"
#include "course/containers/games/wheelgame/Iguana.h"
#include "course/containers/games/wheelgame/Wheel.h"
#include "course/containers/games/wheelgame/WheelGame.h"
#include "course/containers/games/wheelgame/WheelLabel.h"
#include "course/containers/games/wheelgame/misc/LetterType.h"
#include "course/containers/games/wheelgame/misc/WheelPicture.h"
#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Clip.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo {
namespace {

using platform::Clip;
using platform::Factory;
using platform::TimelineBuilder;

// Pictures whose words begin with different letters, so the iguana's letter tells the round.
const WheelPicture* const kPictures[] = {
    &WheelPicture::BEE, &WheelPicture::CROC, &WheelPicture::DRAGON, &WheelPicture::LOLLI,
    &WheelPicture::EGG, &WheelPicture::FOX,  &WheelPicture::GOAT,   &WheelPicture::HEN};
// About 41.67 ms, not a whole number, so the time cut to whole milliseconds grows by 41 or 42 from
// frame to frame.
constexpr double kFrameMs = 1000.0 / 24;
// The letter's y inside the iguana when it is at rest; smaller values are higher up.
constexpr double kLetterHomeY = -100;

// A placement look that only moves the object vertically; a negative `y` raises it.
platform::PlacementLook lifted(double y) {
  platform::PlacementLook look;
  look.matrix = platform::Matrix::translation(0, y);
  return look;
}

// A clip of `frames` frames in all, with `inside` on it if given. The builder hands out that very
// object and makes no copy, so a test can keep hold of it, but it can sit in one clip only.
std::shared_ptr<Clip> clipOf(int frames, std::shared_ptr<platform::DisplayObject> inside = {}) {
  TimelineBuilder timeline;
  timeline.frame();
  if (inside)
    timeline.place(
        1, "inside", [inside] { return inside; }, "inside");
  return Factory::makeWithTimeline<Clip>(timeline.repeatFrame(frames - 1).build());
}

// The game at the stage's origin, its card and well-done screen there too. The wheel stands
// at (512, 384), its labels 80 x 80 boxes centred on their origins, each with a celebration;
// the iguana's 10-frame throw holds its letter 100 points above the iguana; the dog's 10-frame
// juggle holds a spinning ball; the sound button is a 60-point box at (900, 40). Words last
// 3 s, "wrong.mp3" 300 ms.
class WheelGameTest : public testing::GameFixture {
 protected:
  WheelGameTest() {
    writeSound("assets/sounds/musicPuzzleGame.mp3", 60000);
    writeSound("assets/sounds/wrong.mp3", 300);
    writeSound("assets/sounds/successAnimation.mp3", 3000);
    for (const auto* picture : kPictures)
      writeSound(std::string(kActivityFolder) + picture->audio(), 3000);
  }
  ~WheelGameTest() override {
    // Runs before the base fixture is torn down. Tests that destroy the game themselves reset the
    // pointer, so it is not destroyed twice.
    if (game)
      game->destroy();
  }

  void placeGame(int labelCount, nlohmann::json props = nlohmann::json::object()) {
    // Deals the first `labelCount` pictures, at most the eight in kPictures. A list passed in
    // `props` is kept even when empty, which is how a game without pictures is made.
    if (!props.contains("wheelPictures")) {
      props["wheelPictures"] = nlohmann::json::array();
      for (int i = 0; i < labelCount; ++i)
        props["wheelPictures"].push_back(kPictures[i]->value);
    }
    game = Factory::make<WheelGame>();
    host().stage().addChild(game);
    // The game gets its pictures before its pieces are added at the end, where settle() lets it
    // set itself up.
    game->initWithParams(props);

    TimelineBuilder ring;
    ring.frame();
    for (int i = 0; i < labelCount; ++i) {
      ring.place(i + 1, "label", [] {
        TimelineBuilder label;
        label.frame()
            .place(1, "face", [] { return platform::testing::box(-40, -40, 80, 80); })
            .place(2, "balloons", [] {
              return Factory::makeWithTimeline<GamesAnimation>(
                  TimelineBuilder().frame().repeatFrame(4).build());
            });
        // One frame and 46 repeats make 47, one for each picture value from 1 to 47, since a label
        // shows its picture by going to that frame.
        return Factory::makeWithTimeline<WheelLabel>(label.repeatFrame(46).build());
      });
    }
    wheel = Factory::makeWithTimeline<Wheel>(ring.build());
    wheel->setX(512);
    wheel->setY(384);
    // A test may call placeGame() more than once, and labels of the earlier wheel must not stay in
    // the list.
    labels.clear();
    wheel->collectChildrenToVector(labels);
    for (int i = 0; i < labelCount; ++i) {
      // The spacing the wheel itself uses. Label 0 starts at angle 0, so later its angle is the
      // amount the ring has turned. As 6.24 is a little less than a full circle, the gap between
      // the last label and the first is slightly wider.
      const double angle = i * 6.24 / labelCount;
      labels[i]->setX(std::cos(angle) * Wheel::RADIUS);
      labels[i]->setY(std::sin(angle) * Wheel::RADIUS);
    }

    iguana = Factory::makeWithTimeline<Iguana>(
        TimelineBuilder()
            .frame()
            .place(1, "throw", [] { return clipOf(10); })
            .place(
                2, "letter",
                [] {
                  // Twenty-two frames, enough for letter values up to V's 22, because the letter
                  // shows itself by its frame number.
                  return Factory::makeWithTimeline<BouncingLetter>(
                      TimelineBuilder().frame().repeatFrame(21).build());
                },
                "letter", lifted(kLetterHomeY))
            .build());
    iguana->setX(100);
    iguana->setY(650);
    letter = iguana->getFirstChildOfType<BouncingLetter>();

    // Made before the dog, whose timeline puts this object inside the juggling clip.
    ball = clipOf(5);
    dog = Factory::makeWithTimeline<DogJuggler>(
        TimelineBuilder().frame().place(1, "juggle", [this] { return clipOf(10, ball); }).build());
    dog->setX(900);
    dog->setY(650);

    soundButton = Factory::makeWithTimeline<SoundButton>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(0, 0, 60, 60); })
            .repeatFrame()
            .build());
    soundButton->setX(900);
    soundButton->setY(40);

    game->addChildren({dog, iguana, wheel, soundButton});
    host().settle();
  }

  void dismissInfo() {
    // The point is clear of the sound button, and the same tap also closes the well-done screen.
    tap({10, 10});
    host().advanceBy(700);
  }
  // A label's origin is the middle of its 80 by 80 face.
  void tapLabel(const WheelLabel& label) { tap(label.localToGlobal({0, 0})); }
  // The middle of the 60-point box whose corner is at (900, 40).
  void tapSoundButton() { tap({930, 70}); }

  // The label of the round's picture: its word begins with the iguana's letter.
  std::shared_ptr<WheelLabel> roundLabel() const {
    // Works because the words in kPictures begin with different letters; with two alike the first
    // would be taken. The result is null when no unfound label matches.
    for (const auto& label : labels) {
      if (&label->picture()->firstLetter() == letter->letter() && !label->isMatched())
        return label;
    }
    return nullptr;
  }
  // Finds the round's picture and waits for the next round or the well-done screen.
  void findRoundPicture() {
    tapLabel(*roundLabel());
    // Two seconds cover the celebration and the shrinking. The extra frame takes the game past
    // that mark, so the next round or the screen is there on return.
    host().advanceBy(2000);
    host().advanceFrames(1);
  }
  bool held(const WheelPicture& picture) const {
    // Tells which word is in use, where playing() only counts sounds.
    return vellin::AudioManager::getSound(picture.audio()) != nullptr;
  }
  // The label's angle on the ring, from 0 to 2 pi.
  double angleOf(const WheelLabel& label) const {
    // atan2 gives -pi to pi, so a negative angle gets a full turn added: straight up is 3 pi / 2.
    // With y growing downwards, the angle grows clockwise.
    const double angle = std::atan2(label.y(), label.x());
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
  }
  // Takes the first clip in the iguana, so the throw has to stay at a lower depth than the letter.
  Clip& throwClip() const { return *iguana->getFirstChildOfType<Clip>(); }
  Clip& juggleClip() const { return *dog->getFirstChildOfType<Clip>(); }

  std::shared_ptr<WheelGame> game;
  std::shared_ptr<Wheel> wheel;
  std::vector<std::shared_ptr<WheelLabel>> labels;
  std::shared_ptr<Iguana> iguana;
  std::shared_ptr<BouncingLetter> letter;
  std::shared_ptr<DogJuggler> dog;
  std::shared_ptr<Clip> ball;
  std::shared_ptr<SoundButton> soundButton;
};

TEST_F(WheelGameTest, UnderTheCardTheWheelStandsStillWhileItsLabelsAndSoundButtonTakeTaps) {
  placeGame(4);
  std::set<const WheelPicture*> dealt;
  for (const auto& label : labels) {
    dealt.insert(label->picture());
    EXPECT_EQ(label->currentFrame(), label->picture()->value);
  }
  // Compared as sets, because the pictures may be dealt to the labels in a different order.
  EXPECT_EQ(dealt, (std::set<const WheelPicture*>(kPictures, kPictures + 4)));
  EXPECT_EQ(soundButton->currentFrame(), 2);
  EXPECT_FALSE(ball->isPlaying()) << "the dog stands still";
  EXPECT_TRUE(AnimatingMCManager::allowSimultaneousAnimations());
  EXPECT_FALSE(letter->visible());

  const double before = labels[1]->x();
  host().advanceBy(1000);
  EXPECT_EQ(labels[1]->x(), before) << "the wheel does not turn yet";

  tapLabel(*labels[2]);
  // "wrong.mp3" lasts 300 ms: it is heard 100 ms after the tap and has ended at 400.
  host().advanceBy(100);
  EXPECT_EQ(playing(), 1) << "no picture is current: a wrong pick";
  host().advanceBy(300);
  EXPECT_EQ(playing(), 0);

  tapSoundButton();
  host().advanceBy(100);
  EXPECT_EQ(playing(), 1);
  EXPECT_TRUE(held(*labels[0]->picture())) << "the first picture of the dealt list";
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_FALSE(held(*labels[i]->picture()));
  EXPECT_TRUE(game->getFirstChildOfType<InfoButton>()) << "the card is still up";
}

TEST_F(WheelGameTest, ARoundSpeaksItsWordDropsItsLetterAndTurnsTheWheelWhileTheDogJuggles) {
  placeGame(4);
  dismissInfo();
  // Long enough for the sounds to start but early in the drop, so the letter is still well above
  // its home.
  host().advanceBy(50);
  EXPECT_EQ(playing(), 2) << "the music and the round's word";
  ASSERT_TRUE(roundLabel());
  EXPECT_TRUE(held(*roundLabel()->picture()));
  EXPECT_TRUE(letter->visible());
  EXPECT_EQ(letter->currentFrame(), roundLabel()->picture()->firstLetter().value);
  EXPECT_LT(letter->y(), kLetterHomeY - 150) << "falling from 200 points above its home";
  EXPECT_TRUE(throwClip().isPlaying());
  EXPECT_TRUE(juggleClip().isPlaying());
  EXPECT_TRUE(ball->isPlaying()) << "every clip in the dog juggles";

  host().advanceBy(1500);
  EXPECT_EQ(letter->y(), kLetterHomeY) << "landed";
  EXPECT_EQ(throwClip().currentFrame(), AnimatingMC::START_FRAME);
  EXPECT_FALSE(throwClip().isPlaying()) << "the throw goes back to its start";

  // The ring's place comes from the whole turning time, cut to whole milliseconds, of the
  // frames turned so far; the labels stand 6.24 / n apart.
  const double turningMs = angleOf(*labels[0]) / Wheel::SLOW_SPEED;
  EXPECT_NEAR(turningMs, std::round(turningMs), 1e-6);
  // An angle of 166 ms is 3.98 frames and rounds up to 4, whose 166.67 ms are cut back to 166. The
  // 1e-9 keeps an exact count such as 125 ms, three frames, from being pushed up to four by
  // rounding.
  const double framesTurned = std::ceil(turningMs / kFrameMs - 1e-9);
  EXPECT_EQ(std::trunc(framesTurned * kFrameMs), std::round(turningMs));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_NEAR(std::hypot(labels[i]->x(), labels[i]->y()), Wheel::RADIUS, 1e-9);
    // The remainder brings differences into -pi to pi, so it does not matter which labels have
    // passed angle 0. For label 3 the expected 4.68 becomes about -1.60.
    const double gap =
        std::remainder(angleOf(*labels[i]) - angleOf(*labels[0]), 2 * std::numbers::pi);
    const double expected = std::remainder(i * 1.56, 2 * std::numbers::pi);
    EXPECT_NEAR(gap, expected, 1e-9) << i;
  }
  const double last = angleOf(*labels[3]);
  host().advanceFrames(1);
  // A plain difference, which holds as long as label 3 does not pass angle 0 in this one frame.
  const double step = angleOf(*labels[3]) - last;
  EXPECT_GT(step, 41 * Wheel::SLOW_SPEED - 1e-9) << "clockwise, about one frame's turn";
  EXPECT_LT(step, 42 * Wheel::SLOW_SPEED + 1e-9);
}

TEST_F(WheelGameTest, AWrongPictureSaysSoAndTheSoundButtonRepeatsTheWord) {
  placeGame(4);
  dismissInfo();
  auto right = roundLabel();
  auto wrong = *std::find_if(labels.begin(), labels.end(),
                             [&right](const auto& label) { return label != right; });
  tapLabel(*wrong);
  host().advanceBy(100);
  EXPECT_EQ(playing(), 2) << "the music and \"wrong.mp3\"";
  // The word lasts 3 s and would still be heard 400 ms after the tap, so a single remaining sound
  // shows that it was cut off.
  host().advanceBy(300);
  EXPECT_EQ(playing(), 1) << "the word was stopped";
  EXPECT_TRUE(wheel->isActivated()) << "nothing else changes";
  EXPECT_FALSE(wrong->isMatched());

  tapSoundButton();
  host().advanceBy(1000);
  EXPECT_EQ(playing(), 2) << "the word again";
  EXPECT_EQ(roundLabel(), right);
}

TEST_F(WheelGameTest, AFoundPictureCelebratesShrinksAwayAndTheNextRoundStartsTwoSecondsLater) {
  placeGame(4);
  dismissInfo();
  // Lets the letter land first, so that finding it in the air later can only come from the second
  // throw.
  host().advanceBy(1600);
  auto found = roundLabel();
  // Letters are fixed objects compared by address, so the pointer is enough to tell later whether
  // a new one came.
  const auto* firstLetter = letter->letter();
  tapLabel(*found);
  auto balloons = found->getFirstChildOfType<GamesAnimation>();
  EXPECT_TRUE(balloons->visible());
  EXPECT_EQ(balloons->currentFrame(), SuccessAnimationType::BALLOONS.value);
  EXPECT_FALSE(wheel->isActivated());
  for (const auto& label : labels)
    EXPECT_FALSE(label->isActivated());
  EXPECT_FALSE(soundButton->isActivated());
  EXPECT_FALSE(ball->isPlaying()) << "the dog stops juggling";
  EXPECT_TRUE(throwClip().isPlaying()) << "the iguana throws the letter up again";

  const double x = found->x();
  host().advanceBy(300);
  EXPECT_EQ(found->x(), x) << "the wheel stands still";
  EXPECT_LT(letter->y(), kLetterHomeY - 100) << "the letter jumps";
  // The word began less than 3 s ago and would make a third sound if it had not been stopped.
  EXPECT_EQ(playing(), 2) << "the music and the celebration's jingle";

  // Now 1550 ms after the tap: the balloons are gone and the shrinking has begun. The next checks
  // come at 1950 ms, still before the next round, and at 2200 ms, after it has started.
  host().advanceBy(1250);
  EXPECT_FALSE(balloons->visible());
  EXPECT_TRUE(found->isMatched());
  EXPECT_TRUE(found->visible()) << "shrinking";
  host().advanceBy(400);
  EXPECT_EQ(letter->y(), kLetterHomeY) << "landed again";
  EXPECT_EQ(throwClip().currentFrame(), AnimatingMC::START_FRAME);
  EXPECT_FALSE(wheel->isActivated());

  host().advanceBy(250);
  EXPECT_FALSE(found->visible()) << "shrunk away";
  EXPECT_EQ(found->scaleX(), 0);
  EXPECT_TRUE(wheel->isActivated()) << "the next round";
  EXPECT_NE(letter->letter(), firstLetter);
  EXPECT_FALSE(found->isActivated()) << "a found picture takes no more taps";
  EXPECT_TRUE(roundLabel()->isActivated());
  EXPECT_TRUE(ball->isPlaying());
}

TEST_F(WheelGameTest, TheWheelSpeedsUpOnceFewerThanFivePicturesAreLeftToFind) {
  struct Case {
    int labels;
    // The number of the find whose tap changes the speed: the second of four, the fifth of eight.
    // In both cases it is the first find past half of the labels.
    int findThatSpeedsUp;
  };
  for (const Case testCase : {Case{4, 2}, Case{8, 5}}) {
    placeGame(testCase.labels);
    dismissInfo();
    for (int find = 1; find < testCase.findThatSpeedsUp; ++find) {
      findRoundPicture();
      EXPECT_EQ(wheel->speed(), Wheel::SLOW_SPEED) << testCase.labels << " labels, find " << find;
    }
    // Read just before the tap that stops the wheel. From here to the next round the ring does not
    // move.
    const double stoppedAt = angleOf(*labels[0]);
    tapLabel(*roundLabel());
    EXPECT_EQ(wheel->speed(), Wheel::FAST_SPEED) << testCase.labels << " labels";

    // The next round's first frame puts the ring at the whole turning time times the new
    // speed: on by that time times 0.0002 beyond one frame's step.
    host().advanceBy(2000);
    // Steps frame by frame to the start of the round, so that exactly one turning frame follows.
    // The loop would not end if the round did not start.
    while (!wheel->isActivated())
      host().advanceFrames(1);
    host().advanceFrames(1);
    const double turningMs = std::round(stoppedAt / Wheel::SLOW_SPEED);
    const double turned = std::remainder(angleOf(*labels[0]) - stoppedAt, 2 * std::numbers::pi);
    // After T ms the ring stands at T times the slow speed, and the next frame puts it at T plus
    // 41 or 42 ms, times the fast speed. Taking off T times the difference, 0.2 for 1000 ms,
    // leaves one frame's step at the fast speed.
    const double beyond = turned - turningMs * (Wheel::FAST_SPEED - Wheel::SLOW_SPEED);
    EXPECT_GE(beyond, 41 * Wheel::FAST_SPEED - 0.001) << testCase.labels << " labels";
    EXPECT_LE(beyond, 42 * Wheel::FAST_SPEED + 0.001) << testCase.labels << " labels";
    const double density = 6.24 / testCase.labels;
    EXPECT_NEAR(std::remainder(angleOf(*labels[1]) - angleOf(*labels[0]), 2 * std::numbers::pi),
                density, 1e-9)
        << "all labels together";

    // The fixture's destructor sees only the last game, so this one has to be destroyed before
    // placeGame() makes another.
    game->destroy();
    host().stage().removeChild(*game);
    game.reset();
  }
}

TEST_F(WheelGameTest, AfterTheLastPictureTheWellDoneScreenCheersAndATapStartsAFreshGame) {
  placeGame(8);
  dismissInfo();
  std::vector<const WheelPicture*> arrangement;
  std::vector<const LetterType*> order;
  for (const auto& label : labels)
    arrangement.push_back(label->picture());
  for (int round = 0; round < 8; ++round) {
    ASSERT_EQ(game->getFirstChildOfType<WellDone>(), nullptr) << round;
    // Noted before the picture is found, because the next round gives the iguana another letter.
    order.push_back(letter->letter());
    findRoundPicture();
  }
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(game->children().back(), screen);
  host().advanceBy(100);
  EXPECT_EQ(playing(), 2) << "the cheer over the music";
  for (const auto& label : labels)
    EXPECT_FALSE(label->visible());

  tap({10, 10});
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(game->getFirstChildOfType<InfoButton>(), nullptr) << "no card again";
  host().advanceBy(50);
  EXPECT_EQ(playing(), 2) << "the music, and the first word";
  EXPECT_EQ(wheel->speed(), Wheel::SLOW_SPEED);
  // With the 50 ms above, this leaves the restarted game time to bring the shrunken labels back.
  host().advanceBy(600);
  std::vector<const WheelPicture*> newArrangement;
  for (const auto& label : labels) {
    newArrangement.push_back(label->picture());
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(label->scaleX(), 1);
    EXPECT_EQ(label->alpha(), 1);
    EXPECT_FALSE(label->isMatched());
    EXPECT_TRUE(label->isActivated());
  }
  // Eight pictures can be arranged in 40320 ways, so a random deal hardly ever repeats the one
  // before; four would have just 24.
  EXPECT_NE(newArrangement, arrangement);

  std::vector<const LetterType*> newOrder;
  for (int round = 0; round < 8; ++round) {
    newOrder.push_back(letter->letter());
    findRoundPicture();
  }
  EXPECT_NE(newOrder, order) << "the rounds come in a new order";
  EXPECT_TRUE(game->getFirstChildOfType<WellDone>());
}

TEST_F(WheelGameTest, TheTurningTimeStartsFromZeroAfterARestart) {
  placeGame(4);
  dismissInfo();
  for (int round = 0; round < 4; ++round)
    findRoundPicture();
  // The fourth find has brought up the well-done screen, and this tap closes it and starts the new
  // game.
  tap({10, 10});
  host().advanceFrames(1);
  // The first frame counts 41 whole milliseconds. Time carried over from the finished game would
  // put label 0 further round.
  EXPECT_NEAR(angleOf(*labels[0]), std::trunc(kFrameMs) * Wheel::SLOW_SPEED, 1e-9);
}

TEST_F(WheelGameTest, ARefreshHidesTheLetterButTheRoundGoesOn) {
  placeGame(4);
  dismissInfo();
  host().advanceBy(1600);
  // Found before the refresh, because roundLabel() goes by the letter that the refresh hides.
  auto right = roundLabel();
  vellin::RefreshManager::refreshRequest();
  EXPECT_FALSE(letter->visible());
  EXPECT_TRUE(wheel->isActivated());
  tapLabel(*right);
  EXPECT_FALSE(wheel->isActivated()) << "the round's picture is still the one to find";
}

TEST_F(WheelGameTest, DestroyingStopsTheMusicAndWhateverWasPendingAndAnimationsTakeTurnsAgain) {
  placeGame(4);
  dismissInfo();
  auto found = roundLabel();
  // Leaves the celebration, the shrinking and the next round still to come when the game is
  // destroyed.
  tapLabel(*found);
  game->destroy();
  EXPECT_FALSE(AnimatingMCManager::allowSimultaneousAnimations());
  // Longer than the 2.2 s in which a found picture leads to the next round, so a step left pending
  // would have run by now.
  host().advanceBy(3000);
  EXPECT_EQ(playing(), 0);
  EXPECT_TRUE(game->children().empty());
  EXPECT_FALSE(found->isMatched()) << "no step that was pending runs";
  // Keeps the fixture's destructor from destroying the game a second time.
  game.reset();
}

TEST_F(WheelGameTest, AGameWithoutItsPicturesNeverStarts) {
  placeGame(4, {{"wheelPictures", nlohmann::json::array()}});
  EXPECT_EQ(game->getFirstChildOfType<InfoButton>(), nullptr);
  // The button is on the stage, but with no pictures there is no word for it to speak.
  tapSoundButton();
  host().advanceBy(100);
  EXPECT_EQ(playing(), 0);
}

TEST(WheelPicture, EachPictureSpeaksItsWordAndDropsItsFirstLetter) {
  struct Case {
    const WheelPicture& picture;
    int value;
    const char* audio;
    // Kept as a reference, since the test compares addresses: a picture must lead to the one
    // shared letter, not to an equal copy.
    const LetterType& firstLetter;
  };
  // The word and the letter do not follow from the member's name: CROC speaks "alligator.mp3" and
  // so drops an A.
  const Case cases[] = {{WheelPicture::BEE, 1, "bee.mp3", LetterType::B},
                        {WheelPicture::CROC, 2, "alligator.mp3", LetterType::A},
                        {WheelPicture::LOLLI, 24, "lollipop.mp3", LetterType::L},
                        {WheelPicture::QUESTION, 26, "question.mp3", LetterType::Q},
                        {WheelPicture::UP, 38, "up.mp3", LetterType::U},
                        {WheelPicture::STAR, 47, "star.mp3", LetterType::S}};
  for (const auto& testCase : cases) {
    EXPECT_EQ(testCase.picture.value, testCase.value);
    EXPECT_EQ(testCase.picture.audio(), testCase.audio);
    EXPECT_EQ(&testCase.picture.firstLetter(), &testCase.firstLetter);
    EXPECT_EQ(&WheelPicture::fromJson(testCase.value), &testCase.picture);
  }
  // A picture can be looked up by number or by member name, and the name must match in case:
  // "UMBRELLA" is found, while "Bee" below throws.
  EXPECT_EQ(&WheelPicture::fromJson("UMBRELLA"), &WheelPicture::UMBRELLA);
  EXPECT_EQ(LetterType::V.value, 22);
  // Values run from 1 to 47, so 0 and 48 are the nearest numbers outside on either side.
  for (const nlohmann::json& bad : {nlohmann::json(0), nlohmann::json(48), nlohmann::json("Bee")})
    EXPECT_THROW(WheelPicture::fromJson(bad), std::invalid_argument) << bad;
  // Written out instead of using EXPECT_THROW so that the message can be checked too.
  try {
    WheelPicture extra(48);
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

}  // namespace
}  // namespace tiravo
