/*
 * Runs a small two-round game on a simulated stage and clock and checks the cycle around it:
 * instruction card, music, rounds, well-done screen, start over. The stub game records the calls
 * it gets in steps and counts taps in round, while the fixture taps at stage points and counts the
 * playing sounds. The card has to be tapped away before the piece, since round stays negative
 * until initGame. The last two tests need no stage: they check the letter constants and how a
 * round's letters are read from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/Game.h"
#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "course/containers/games/misc/Letter.h"
#include "course/containers/games/misc/LettersGameRoundProps.h"
#include "course/tests/GameTestSupport.h"
#include "platform/display/Factory.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/movie/ClassRegistry.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/display/components/buttons/SimpleButton.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::TimelineBuilder;

constexpr const char* kMusic = "musicTest.mp3";
constexpr const char* kDefaultText = "Tap the letter you hear.";

// The one part of the test game: tapping it plays a round.
class Piece : public platform::Classed<Piece, vellin::SimpleButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.Piece", &SimpleButton::staticClassInfo());
    return info;
  }
};

// A game of two rounds, each played by a tap on its piece; it notes what the cycle asks of it.
class TwoRoundGame : public platform::Classed<TwoRoundGame, Game> {
 public:
  TwoRoundGame() { backgroundMusic = kMusic; }

  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.TwoRoundGame", &Game::staticClassInfo());
    return info;
  }

  // Puts round back to 0 itself, because starting over brings no second initGame. Otherwise round
  // would stay at 2 and the next taps would count 3 and 4, past the value that ends the game.
  void reset() override {
    Game::reset();
    steps.push_back("reset");
    round = 0;
  }

  std::shared_ptr<InfoButton> card() const { return infoButton; }
  std::shared_ptr<WellDone> screen() const { return wellDone; }

  std::vector<std::string> steps;
  int round = -1;

 protected:
  // Needs the piece among the children already, since the pointer found is used at once. The
  // default text is handed over before the card is shown; a non-empty customInfoText wins over it.
  void initWithComponents() override {
    piece = getFirstChildOfType<Piece>();
    piece->addEventListener(toolkit::ButtonEvent::CLICKED,
                            platform::Listener::bind(this, &TwoRoundGame::pieceTapped));
    labelInfo(kDefaultText);
    showInfo();
  }
  void initGame() override {
    Game::initGame();
    steps.push_back("initGame");
    round = 0;
  }

 private:
  // Taps before initGame count for nothing. After it the first tap makes round 1, the second makes
  // it 2 and finishes the game; because of the test for equality a third tap would not finish it
  // again.
  void pieceTapped(platform::Event&) {
    if (round < 0)
      return;
    if (++round == 2)
      finalizeGame();
  }

  std::shared_ptr<Piece> piece;
};

// A game at (400, 300) on the stage. Its piece lies at (-350, 200) to (-250, 250) from the
// game's origin.
class GameTest : public testing::GameFixture {
 protected:
  // Ten seconds of music outlast the tests here, so music that falls silent was stopped and did
  // not run out.
  GameTest() { writeSound(std::string("assets/sounds/") + kMusic, 10000); }

  std::shared_ptr<TwoRoundGame> placeGame(const nlohmann::json& props = nlohmann::json::object()) {
    auto game = Factory::make<TwoRoundGame>();
    game->setX(400);
    game->setY(300);
    host().stage().addChild(game);
    game->initWithParams(props);
    auto piece = Factory::makeWithTimeline<Piece>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-350, 200, 100, 50); })
            .build());
    game->addChildren({piece});
    host().settle();
    return game;
  }
  // The piece's centre on the stage: 400 - 350 + 50 = 100 across and 300 + 200 + 25 = 525 down.
  void tapPiece() { tap({100, 525}); }
  // Hits the card at the game's origin, then waits out its flip, which is still under way 550 ms
  // after a release and over by 650.
  void tapCardAway() {
    tap({400, 300});
    host().advanceBy(700);
  }
};

// An empty customInfoText counts as none, so the first two cases both show the game's default.
TEST_F(GameTest, TheCardShowsTheContentsTextOrTheGamesOwnWhenThereIsNone) {
  struct Case {
    nlohmann::json props;
    const char* shown;
  };
  const Case cases[] = {
      {nlohmann::json::object(), kDefaultText},
      {{{"customInfoText", ""}}, kDefaultText},
      {{{"customInfoText", "Catch the fly with the letter."}}, "Catch the fly with the letter."}};
  for (const auto& testCase : cases) {
    auto game = placeGame(testCase.props);
    auto card = game->card();
    ASSERT_TRUE(card);
    EXPECT_EQ(game->children().back(), card) << "the card lies on top";
    auto field = card->getFirstChildOfType<platform::TextField>();
    EXPECT_EQ(field->text(), testCase.shown);
    EXPECT_NEAR(field->y(), -field->height() / 2, 1e-9) << "centred on the card's origin";
    game->destroy();
    host().stage().removeChild(*game);
  }
}

TEST_F(GameTest, AReleaseAnywhereFlipsTheCardOutAndOnlyThenTheMusicAndRoundOneStart) {
  auto game = placeGame();
  auto card = game->card();
  EXPECT_EQ(card->alpha(), 1);
  EXPECT_EQ(card->rotationX(), -110);
  host().advanceBy(200);
  ASSERT_TRUE(host().runtime().tweens().isTweening(card.get())) << "still flipping in";

  // Pressed on the card while it flips in, released far outside it.
  host().pointerDown({400, 300});
  host().pointerMove({1000, 700});
  host().pointerUp({1000, 700});
  host().settle();
  EXPECT_TRUE(game->card()) << "the card flips out first";
  EXPECT_TRUE(game->steps.empty());
  // 550 ms is still inside the flip out: no initGame and no sound yet. The 100 ms more below carry
  // it past the end, and the card leaves its parent.
  host().advanceBy(550);
  EXPECT_TRUE(game->steps.empty());
  EXPECT_EQ(playing(), 0);

  host().advanceBy(100);
  EXPECT_FALSE(game->card());
  EXPECT_EQ(card->parent(), nullptr);
  EXPECT_EQ(game->steps, std::vector<std::string>{"initGame"});
  host().advanceBy(500);
  EXPECT_EQ(playing(), 1) << "the music";
}

TEST_F(GameTest, TheWellDoneScreenCheersAndATapOnItStartsOverWithoutTheCardOrAFreshMusic) {
  auto game = placeGame();
  tapCardAway();
  host().advanceBy(1000);
  ASSERT_EQ(playing(), 1);
  // With the music alone playing this is its end frame. The same value after the restart proves
  // the same playback: a fresh start would end later, and a cheer still sounding would end sooner.
  const auto musicEnds = firstEnd();
  tapPiece();
  EXPECT_FALSE(game->screen()->parent());
  tapPiece();
  ASSERT_EQ(game->children().back(), game->screen());
  EXPECT_EQ(game->screen()->x(), 0);
  // The cheer lasts 2 s, so at the tap it still has more than a second left and its silence
  // afterwards comes from the tap.
  host().advanceBy(500);
  EXPECT_EQ(playing(), 2) << "the cheer over the music";

  tap({400, 300});
  EXPECT_FALSE(game->screen()->parent());
  EXPECT_FALSE(game->card());
  EXPECT_EQ(game->steps, (std::vector<std::string>{"initGame", "reset"}));
  EXPECT_EQ(game->round, 0);
  EXPECT_EQ(playing(), 1) << "the cheer stopped, the music goes on";
  EXPECT_EQ(firstEnd(), musicEnds) << "and was not started again";

  tapPiece();
  tapPiece();
  EXPECT_EQ(game->children().back(), game->screen()) << "the cycle repeats";
}

TEST_F(GameTest, DestroyingStopsTheMusicAndTheCardWhileAResetDoesNot) {
  auto showing = placeGame();
  auto card = showing->card();
  showing->destroy();
  EXPECT_TRUE(showing->children().empty());
  EXPECT_EQ(card->parent(), nullptr);
  host().advanceBy(2000);
  EXPECT_EQ(playing(), 0) << "no music before the card was tapped away";

  auto game = placeGame();
  tapCardAway();
  host().advanceBy(500);
  game->reset();
  host().advanceBy(100);
  EXPECT_EQ(playing(), 1);
  game->destroy();
  host().settle();
  EXPECT_EQ(playing(), 0);
}

// The nth letter has the value 2n - 1 as a capital and 2n as a small letter: M is the 13th, so 25,
// and z the 26th, so 52.
TEST(Letter, CapitalsAndSmallLettersAlternateAndShareTheirSound) {
  struct Case {
    const Letter& letter;
    int value;
    const char* audio;
  };
  const Case cases[] = {{Letter::UPPER_A, 1, "a.mp3"},  {Letter::LOWER_A, 2, "a.mp3"},
                        {Letter::UPPER_B, 3, "b.mp3"},  {Letter::LOWER_B, 4, "b.mp3"},
                        {Letter::UPPER_M, 25, "m.mp3"}, {Letter::LOWER_Z, 52, "z.mp3"}};
  for (const auto& testCase : cases) {
    EXPECT_EQ(testCase.letter.value, testCase.value);
    EXPECT_EQ(testCase.letter.audio(), testCase.audio);
    EXPECT_EQ(Letter::fromValue(testCase.value), &testCase.letter);
  }
  EXPECT_EQ(Letter::fromValue(0), nullptr);
  EXPECT_EQ(Letter::fromValue(53), nullptr);
  EXPECT_EQ(Letter::UPPER_B.toString(), "3");
  try {
    Letter extra(53);
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

// Numbers and names may be mixed in one list: 2 gives the same constant as LOWER_A, so the
// pointers compare equal.
TEST(LettersGameRoundProps, ARoundReadsItsLettersByValueOrByName) {
  const auto rounds = nlohmann::json::parse(R"([
    {"sound": "aAnt.mp3", "correctLetter": "LOWER_A", "letters": [2, "UPPER_B", "LOWER_C"],
     "letterSound": "a.mp3"}])")
                          .get<std::vector<LettersGameRoundProps>>();
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].sound, "aAnt.mp3");
  EXPECT_EQ(rounds[0].correctLetter, &Letter::LOWER_A);
  EXPECT_EQ(rounds[0].letters,
            (std::vector<const Letter*>{&Letter::LOWER_A, &Letter::UPPER_B, &Letter::LOWER_C}));
  EXPECT_EQ(rounds[0].letterSound, "a.mp3");

  // Names are case-sensitive, so UPPER_a matches nothing, and 60 lies above the last value, 52.
  // Unlike fromValue, which gives null, reading a round throws.
  for (const char* bad : {R"({"sound": "a.mp3", "correctLetter": "UPPER_a", "letters": [],
                               "letterSound": "a.mp3"})",
                          R"({"sound": "a.mp3", "correctLetter": 60, "letters": [],
                               "letterSound": "a.mp3"})"}) {
    EXPECT_THROW(nlohmann::json::parse(bad).get<LettersGameRoundProps>(), std::invalid_argument);
  }
}

}  // namespace
}  // namespace tiravo
