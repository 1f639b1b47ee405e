/*
 * Plays a toy-finding game through simulated taps on a clock that the tests move by hand, then
 * checks a single toy and the toy catalogue by themselves. The game's fixture writes sound files
 * of known length and builds the game from JSON settings and drawn parts. Its helpers tap, wait
 * and report state. Time is the state that the steps of a test share: each wait starts where the
 * last one ended, so changing one duration shifts the checks after it. The card has to be tapped
 * away and the first round's sound heard before the toys react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/toysboxgame/MagnifyingGlass.h"
#include "course/containers/games/toysboxgame/Toy.h"
#include "course/containers/games/toysboxgame/ToyBoxGame.h"
#include "course/containers/games/toysboxgame/misc/ToyBoxRoundProps.h"
#include "course/containers/games/toysboxgame/misc/ToyType.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::Point;
using platform::TimelineBuilder;

// The words written to disk for the five toys of the game; the crocodile's file is alligator.mp3,
// the name its ToyType gives.
constexpr const char* kWords[] = {"alligator.mp3", "ant.mp3", "bee.mp3", "dog.mp3", "egg.mp3"};

// The picture goes in before the stars, so the stars do not start out below it by accident of a
// test: the celebration test checks that they are the toy's last child. The type is a name here,
// but settings may give a number as well.
std::shared_ptr<Toy> makeToy(const char* type) {
  auto toy = Factory::make<Toy>();
  toy->initWithParams({{"type", type}});
  toy->addChildren({platform::testing::box(-50, -50, 100, 100),
                    Factory::makeWithTimeline<GamesAnimation>(
                        TimelineBuilder().frame().repeatFrame(4).build())});
  return toy;
}

// The game at the stage's origin, so that its coordinates are the stage's. The box's front is a
// plain drawing along the bottom; toy i (a crocodile, an ant, a bee, a dog and an egg) is a
// 100 x 100 box centred on (150 + 170 i, 400), holding its stars; the sound button stands at
// (900, 150). The first round asks for the crocodile, the second for the ant and the egg. The
// round sounds and the words last half a second. The glass is a 240 x 240 box centred on its
// origin, so that it covers a toy it is over.
class ToyBoxGameTest : public testing::GameFixture {
 protected:
  // The order matters: the sounds and the glass's class are in place before the game is made, the
  // settings are given before the parts join, and the parts join in one call so that the game
  // finds its front, toys and sound button together.
  ToyBoxGameTest() {
    writeSound("assets/sounds/musicToyBox.mp3", 10000);
    writeSound("assets/sounds/wrong.mp3", 300);
    writeSound("assets/sounds/successAnimation.mp3", 1000);
    for (const char* sound : {"round1.mp3", "round2.mp3"})
      writeSound(std::string(kActivityFolder) + sound, 500);
    for (const char* word : kWords)
      writeSound(std::string(kActivityFolder) + word, 500);
    // The game makes its glass itself during play, so the test can't hand it a drawn one. Linking
    // a timeline to the class gives that later glass a child named "glass" to show and to hit.
    host().classes().registerByOwnNames<MagnifyingGlass>();
    host().classes().linkTimeline(
        MagnifyingGlass::staticClassInfo().fullName(),
        TimelineBuilder()
            .frame()
            .place(1, "glass", [] { return platform::testing::box(-120, -120, 240, 240); })
            .build());

    game = Factory::make<ToyBoxGame>();
    host().stage().addChild(game);
    // Toys are named either by word or by number: 6 is the dog and 14 the egg, as the depth checks
    // and the second round show. The depth list runs from the top toy downwards and leaves out the
    // crocodile and the egg.
    game->initWithParams(nlohmann::json::parse(R"({
      "toysDepth": ["BEE", 6, "ANT"],
      "roundsProps": [{"roundSound": "round1.mp3", "correctToys": ["CROC"]},
                      {"roundSound": "round2.mp3", "correctToys": ["ANT", 14]}]})"));
    front = platform::testing::box(0, 650, 1024, 100);
    std::vector<std::shared_ptr<platform::DisplayObject>> parts{front};
    for (const char* type : {"CROC", "ANT", "BEE", "DOG", "EGG"}) {
      auto toy = makeToy(type);
      // The size is read before the toy is pushed, so the first toy stands at 150 and the fifth at
      // 150 + 170 * 4 = 830.
      toy->setX(150 + 170.0 * static_cast<double>(toys.size()));
      toy->setY(400);
      toys.push_back(toy);
      parts.push_back(toy);
    }
    soundButton = Factory::make<SoundButton>();
    soundButton->addChild(platform::testing::box(0, 0, 64, 64));
    soundButton->setX(900);
    soundButton->setY(150);
    parts.push_back(soundButton);
    game->addChildren(parts);
    host().settle();
  }

  // The card tapped away, the first round's sound heard and the box awake.
  void startPlaying() {
    tap({20, 20});
    host().advanceBy(700 + 700);
  }
  void tapToy(int i) { tap({toys[i]->x(), toys[i]->y()}); }
  // A lone tap counts once the double-tap window has run out; 250 ms is past that window, so the
  // glass is already on its way when this returns.
  void singleTap(int i) {
    tapToy(i);
    host().advanceBy(250);
  }
  // The second tap comes 100 ms after the first, inside the window. No time passes after it, so a
  // test sees what happens at once.
  void doubleTap(int i) {
    tapToy(i);
    host().advanceBy(100);
    tapToy(i);
  }
  // Steps time until toy i's stars show; false when they do not within 3 s.
  bool untilStars(int i) {
    const auto stars = toys[i]->getFirstChildOfType<GamesAnimation>();
    // Steps of 10 ms find the moment the stars appear to within 10 ms, which the waits that follow
    // rely on.
    for (int ms = 0; ms < 3000 && !stars->visible(); ms += 10)
      host().advanceBy(10);
    return stars->visible();
  }
  // A right double tap on toy i and its celebration, up to the moment the toy starts to fade.
  void find(int i) {
    doubleTap(i);
    ASSERT_TRUE(untilStars(i));
    // The fade begins 3 s after the stars, so this stops about 50 ms into it.
    host().advanceBy(3050);
  }
  int activeToys() const {
    return static_cast<int>(std::count_if(toys.begin(), toys.end(),
                                          [](const auto& toy) { return toy->isActivated(); }));
  }
  std::shared_ptr<MagnifyingGlass> glass() const {
    return game->getFirstChildOfType<MagnifyingGlass>();
  }
  // The lens view and its circle, which the magnifier puts on top of the stage.
  const platform::DisplayObject& lensView() {
    // Counting from the top of the stage holds only after a first single tap has put the lens
    // there; before that these positions belong to other children.
    return *host().stage().childAt(host().stage().numChildren() - 2);
  }
  const platform::DisplayObject& lensCircle() {
    return *host().stage().childAt(host().stage().numChildren() - 1);
  }
  // A sound leaves the manager's list when it has ended, so this also tells whether a sound is
  // still being heard.
  static bool listed(const std::string& sound) {
    return vellin::AudioManager::getSound(sound) != nullptr;
  }
  // A higher index is drawn above a lower one.
  int depthOf(int i) const { return game->childIndex(*toys[i]); }

  std::shared_ptr<ToyBoxGame> game;
  std::shared_ptr<platform::Shape> front;
  std::vector<std::shared_ptr<Toy>> toys;
  std::shared_ptr<SoundButton> soundButton;
};

TEST_F(ToyBoxGameTest, TheToysLieAsListedBeneathTheFrontAndWakeOneAfterAnotherForTheFirstRound) {
  EXPECT_LT(depthOf(0), depthOf(1)) << "the toys not listed stay beneath";
  EXPECT_LT(depthOf(4), depthOf(1));
  EXPECT_LT(depthOf(1), depthOf(3)) << "the last listed lowest";
  EXPECT_LT(depthOf(3), depthOf(2)) << "the first listed on top";
  EXPECT_LT(depthOf(2), game->childIndex(*front)) << "the front above every toy";
  auto info = game->getFirstChildOfType<InfoButton>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->getFirstChildOfType<platform::TextField>()->text(),
            "Listen and tap once to look at the items better. Then tap twice to select it.");
  for (const auto& toy : toys)
    EXPECT_EQ(toy->alpha(), 0);
  EXPECT_EQ(activeToys(), 0);
  EXPECT_FALSE(soundButton->isActivated());
  EXPECT_EQ(glass(), nullptr) << "the glass joins at the first single tap";

  tap({20, 20});
  // The round's sound has begun but not ended 700 ms after the card goes; at 1400 ms its 500 ms
  // are over and the toys are awake.
  host().advanceBy(700);
  EXPECT_TRUE(listed("round1.mp3"));
  EXPECT_GT(toys[0]->alpha(), 0);
  EXPECT_EQ(toys[1]->alpha(), 0) << "each toy 0.2 s after the one before";
  EXPECT_EQ(activeToys(), 0) << "the box waits for the round's sound";
  host().advanceBy(700);
  EXPECT_EQ(activeToys(), 5);
  EXPECT_TRUE(soundButton->isActivated());
  ASSERT_FALSE(listed("round1.mp3"));
  // The button's box spans (900, 150) to (964, 214), so this point lies inside it.
  tap({930, 180});
  EXPECT_TRUE(listed("round1.mp3")) << "the sound button says the round's sound again";
  host().advanceBy(1000);
  for (const auto& toy : toys)
    EXPECT_EQ(toy->alpha(), 1);
}

TEST_F(ToyBoxGameTest, ASingleTapGlidesTheGlassOverTheToyWithItsLensWhileTheOtherToysWait) {
  startPlaying();
  // Taken before the first glass exists, so the lens's two objects show up as a difference of
  // exactly two.
  const int stageChildren = host().stage().numChildren();
  tapToy(2);
  host().advanceBy(150);
  EXPECT_EQ(glass(), nullptr) << "a single tap is known only when its window has passed";
  host().advanceBy(100);
  ASSERT_TRUE(glass());
  EXPECT_EQ(game->children().back(), glass());
  EXPECT_TRUE(glass()->visible());
  EXPECT_EQ(host().stage().numChildren(), stageChildren + 2) << "the lens on top of the stage";
  EXPECT_TRUE(lensView().visible());
  EXPECT_EQ(activeToys(), 1);
  EXPECT_TRUE(toys[2]->isActivated());
  EXPECT_FALSE(soundButton->isActivated());

  // 250 ms have gone by since toy 2 was tapped and the glass is still gliding, so this tap falls
  // in the middle of a focus.
  tapToy(3);
  host().advanceBy(1650);
  EXPECT_EQ(glass()->x(), toys[2]->x()) << "the tap on another toy changed nothing";
  EXPECT_EQ(glass()->y(), toys[2]->y());
  EXPECT_EQ(lensCircle().x(), toys[2]->x()) << "the lens went with the glass";
  EXPECT_EQ(lensCircle().y(), toys[2]->y());
  // This makes 1900 + 1050 = 2950 ms since the tap, and the glass still holds. At 3150 ms it is
  // gone and the box is awake, so the whole focus takes about 3 s.
  host().advanceBy(1050);
  EXPECT_TRUE(glass()->visible()) << "it holds over the toy";
  EXPECT_EQ(activeToys(), 1);
  host().advanceBy(200);
  EXPECT_FALSE(glass()->visible());
  EXPECT_FALSE(lensView().visible());
  EXPECT_EQ(activeToys(), 5);
  EXPECT_TRUE(soundButton->isActivated());

  singleTap(0);
  EXPECT_EQ(host().stage().numChildren(), stageChildren + 2) << "one lens at a time";
  // The hidden glass kept its place over toy 2 at x = 490, so 250 ms after the new tap it is
  // somewhere between there and toy 0 at x = 150.
  EXPECT_LT(glass()->x(), toys[2]->x()) << "on its way from where it stood";
  EXPECT_GT(glass()->x(), toys[0]->x());
  host().advanceBy(2900);
  EXPECT_EQ(activeToys(), 5);
  singleTap(0);
  EXPECT_EQ(glass()->x(), toys[0]->x()) << "the same toy again: a new focus from where it is";
  EXPECT_TRUE(glass()->visible());
}

TEST_F(ToyBoxGameTest, AWrongDoubleTapOnlySoundsWrong) {
  startPlaying();
  doubleTap(2);
  // The wrong sound lasts 300 ms, so it has to be counted within that time.
  host().advanceBy(100);
  EXPECT_EQ(playing(), 2) << "the music and the wrong sound";
  EXPECT_EQ(activeToys(), 5);
  EXPECT_TRUE(toys[2]->filters().empty());
  EXPECT_EQ(toys[2]->y(), 400);
  // 600 ms after the double tap any leftover single tap would have come through.
  host().advanceBy(500);
  EXPECT_EQ(glass(), nullptr) << "a double tap never also counts as a single one";
}

TEST_F(ToyBoxGameTest, ARightToyRisesSaysItsWordSparklesAndFadesAndTheRoundsGoOnToTheEnd) {
  startPlaying();
  singleTap(0);
  host().advanceBy(500);
  ASSERT_TRUE(glass()->visible());
  // Without this check the double tap below would not prove that taps reach a toy through the
  // glass lying over it.
  ASSERT_TRUE(glass()->hitTestPoint({toys[0]->x(), toys[0]->y()})) << "the glass covers the toy";
  doubleTap(0);
  EXPECT_FALSE(glass()->visible()) << "a right toy sends the glass away at once";
  EXPECT_FALSE(lensView().visible());
  EXPECT_EQ(activeToys(), 0);
  EXPECT_FALSE(soundButton->isActivated());
  EXPECT_FALSE(toys[0]->filters().empty()) << "it glows";
  EXPECT_TRUE(listed("alligator.mp3")) << "the crocodile's word";
  host().advanceBy(450);
  EXPECT_EQ(toys[0]->y(), 200) << "risen 200 points";
  ASSERT_TRUE(untilStars(0));
  EXPECT_EQ(toys[0]->children().back(), toys[0]->getFirstChildOfType<GamesAnimation>())
      << "the stars above the picture";
  EXPECT_TRUE(toys[0]->filters().empty());
  // 2900 ms after the stars the toy is still solid and 150 ms later it is fading, which brackets
  // the 3 s pause.
  host().advanceBy(2900);
  EXPECT_EQ(toys[0]->alpha(), 1);
  EXPECT_FALSE(listed("round2.mp3"));
  host().advanceBy(150);
  EXPECT_LT(toys[0]->alpha(), 1) << "3 s after the stars it fades";
  EXPECT_TRUE(listed("round2.mp3")) << "the round's only toy is found: the next round";
  host().advanceBy(800);
  EXPECT_FALSE(toys[0]->visible()) << "faded out where it rose";
  EXPECT_EQ(toys[0]->y(), 200);
  EXPECT_EQ(activeToys(), 5) << "awake again after the round's sound";

  find(1);
  EXPECT_LT(toys[1]->alpha(), 1);
  // find() ends some 50 ms into the fade, so this is about 950 ms after its start and the next
  // check about 1150 ms, on either side of the 1 s wake-up.
  host().advanceBy(900);
  EXPECT_EQ(activeToys(), 0) << "one of two found: the box wakes 1 s after the fade began";
  host().advanceBy(200);
  EXPECT_EQ(activeToys(), 5);
  EXPECT_EQ(game->getFirstChildOfType<WellDone>(), nullptr);

  find(4);
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen) << "the last round is over";
  EXPECT_EQ(game->children().back(), screen);
  host().advanceBy(1000);

  tap({20, 20});
  EXPECT_EQ(game->getFirstChildOfType<WellDone>(), nullptr);
  EXPECT_EQ(game->getFirstChildOfType<InfoButton>(), nullptr) << "no instruction card again";
  EXPECT_TRUE(listed("round1.mp3")) << "the first round again";
  // These are the toys found in the two rounds; they had risen to 200 and must be back at their
  // own height.
  for (int i : {0, 1, 4}) {
    EXPECT_EQ(toys[i]->y(), 400);
    EXPECT_TRUE(toys[i]->filters().empty());
  }
  host().advanceBy(1800);
  for (const auto& toy : toys) {
    EXPECT_TRUE(toy->visible());
    EXPECT_EQ(toy->alpha(), 1) << "the found toys are back";
  }
  // More than 16 s have gone by on the clock, longer than the 10 s music file lasts, while the
  // round's 500 ms sound is over.
  EXPECT_EQ(playing(), 1) << "the music played on";
}

TEST_F(ToyBoxGameTest, DestroyingTheGameTakesTheLensOffTheStageAndEndsEverything) {
  startPlaying();
  const int stageChildren = host().stage().numChildren();
  singleTap(1);
  host().advanceBy(500);
  ASSERT_EQ(host().stage().numChildren(), stageChildren + 2);
  // The glass is 750 ms into its focus, so tweens and waits are still pending when the game is
  // destroyed.
  game->destroy();
  host().stage().removeChild(*game);
  // One fewer than before the glass came: the lens's two objects and the game itself are gone.
  EXPECT_EQ(host().stage().numChildren(), stageChildren - 1);
  // Long enough for the interrupted focus to have run its course, had it been left running.
  host().advanceBy(3000);
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(platform::Runtime::current().tweens().activeCount(), 0u);
}

class ToyTest : public testing::GameFixture {
 protected:
  // The toy stands on the stage without a game, so it is awake from the start; inside the game the
  // box decides when toys wake.
  ToyTest() {
    toy = makeToy("ANT");
    toy->setX(300);
    toy->setY(300);
    host().stage().addChild(toy);
    for (const char* type : {toolkit::ButtonEvent::CLICKED, toolkit::ButtonEvent::DOUBLE_CLICKED})
      log.listen(*toy, type);
  }

  std::shared_ptr<Toy> toy;
  platform::testing::EventLog log;
};

TEST_F(ToyTest, TwoTapsInsideTheWindowAreOneDoubleTapAndSlowerOnesTwoSingleTaps) {
  tap({300, 300});
  host().advanceBy(100);
  tap({300, 300});
  EXPECT_EQ(log.entries, (std::vector<std::string>{":btnDClicked"})) << "at once";
  host().advanceBy(300);
  EXPECT_EQ(log.entries.size(), 1u) << "and no single tap";

  log.entries.clear();
  tap({300, 300});
  // At 150 ms the window is still open and at 300 ms it has closed, so the tap after that starts a
  // new one.
  host().advanceBy(150);
  EXPECT_TRUE(log.entries.empty()) << "a single tap waits out its window";
  host().advanceBy(150);
  tap({300, 300});
  host().advanceBy(300);
  EXPECT_EQ(log.entries, (std::vector<std::string>{":btnClicked", ":btnClicked"}));
}

TEST_F(ToyTest, AnInactiveToyForgetsAFirstTap) {
  tap({300, 300});
  toy->deactivate();
  host().advanceBy(300);
  EXPECT_TRUE(log.entries.empty());
  toy->activate();
  // Had the first tap been remembered, this one would complete a double tap at once.
  tap({300, 300});
  EXPECT_TRUE(log.entries.empty()) << "the next tap opens a window of its own";
  host().advanceBy(300);
  EXPECT_EQ(log.entries, (std::vector<std::string>{":btnClicked"}));
}

// Members are compared by address, so reading a type from JSON must give back the one shared
// object and not an equal copy.
TEST(ToyType, ToysAreNumberedInOrderAndSayTheirWord) {
  struct Case {
    const ToyType& type;
    int value;
    const char* audio;
  };
  const Case cases[] = {{ToyType::CROC, 1, "alligator.mp3"},
                        {ToyType::HIPPO, 11, "hippo.mp3"},
                        {ToyType::MOON, 25, "moon.mp3"},
                        {ToyType::ZERO, 52, "zero.mp3"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.type.value, c.value);
    EXPECT_EQ(c.type.audio(), c.audio);
    EXPECT_EQ(&ToyType::fromJson(c.value), &c.type);
  }
  EXPECT_EQ(&ToyType::fromJson("YOYO"), &ToyType::YOYO);
  // Just past the last number 52, a name in the wrong case, just below the first number, and a
  // value that is neither number nor name.
  for (const char* bad : {"53", R"("yoyo")", "0", "true"})
    EXPECT_THROW(ToyType::fromJson(nlohmann::json::parse(bad)), std::invalid_argument);
  try {
    ToyType another(53);
    ADD_FAILURE() << "a new member was made";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }

  const auto round = nlohmann::json::parse(R"({"roundSound": "r.mp3", "correctToys": [2, "BEE"]})")
                         .get<ToyBoxRoundProps>();
  EXPECT_EQ(round.roundSound, "r.mp3");
  // Numbers and names may be mixed in one list, and the order is kept.
  EXPECT_EQ(round.correctToys, (std::vector<const ToyType*>{&ToyType::ANT, &ToyType::BEE}));
}

}  // namespace
}  // namespace tiravo
