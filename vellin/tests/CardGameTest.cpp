/*
 * Plays a pairs game of six cards on a headless stage and checks dealing, turning, matching, the
 * delayed close of a failed pair, reset and destruction. The test card and test game note angles
 * and reports and then pass each call on to their base, so the real logic runs unchanged. Clicks
 * go through the host's pointer, and time is advanced in steps that fit the 10 ms frames, which
 * lets the tests check a moment one frame before an event and again on it. The last test builds
 * the same game from nested placeholders in a movie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "platform/runtime/Runtime.h"
#include "vellin/containers/games/cardgame/Card.h"
#include "vellin/containers/games/cardgame/CardGame.h"
#include "vellin/tests/EngineTestSheet.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {
namespace {

using platform::Factory;
using Ids = std::vector<std::int32_t>;

// Takes a copy, so the caller's list keeps its order. Sorting lets a deal be checked for its
// contents whatever its order.
Ids sorted(Ids list) {
  std::sort(list.begin(), list.end());
  return list;
}

// What a card went through: the turn angle at which each second half started.
struct TurnStep {
  std::string step;
  double angle;
};

// A card of 100 by 100 centred on its origin, so that it is hit in the same place face down
// and face up. It notes the angle at which each second half of a turn starts.
class TestCard : public platform::Classed<TestCard, Card> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.TestCard", &Card::staticClassInfo());
    return info;
  }
  TestCard() { addChild(platform::testing::box(-50, -50, 100, 100)); }

  bool isOpen() const { return _isOpen; }

  std::vector<TurnStep> steps;

 protected:
  // The angle is noted before the base runs, so it is the one the first half had reached when the
  // second took over.
  void halfOpen() override {
    steps.push_back({"halfOpen", rotationY()});
    Card::halfOpen();
  }
  void halfClosed() override {
    steps.push_back({"halfClosed", rotationY()});
    Card::halfClosed();
  }
};

// A card's report as the game received it.
struct Report {
  std::string type;
  // Only compared with the cards the fixture holds, to tell which card reported.
  platform::EventDispatcher* card;
  double atMs;
  double angle;
};

// A game that notes every report of its cards and lets the test read its lists.
class TestGame : public platform::Classed<TestGame, CardGame> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.TestGame", &CardGame::staticClassInfo());
    return info;
  }

  const std::vector<std::shared_ptr<Card>>& allCards() const { return cards; }
  const std::vector<std::shared_ptr<Card>>& openCards() const { return activeCards; }
  const Ids& dealt() const { return _cardIDs; }

  std::vector<Report> reports;

 protected:
  // Notes the report before the base handles it, so time and angle are those of the report itself
  // and not of anything the game does in answer.
  void cardStateChanged(platform::Event& event) override {
    auto* card = event.currentTarget();
    reports.push_back({event.type(), card, platform::Runtime::current().nowMs(),
                       dynamic_cast<platform::DisplayObject&>(*card).rotationY()});
    CardGame::cardStateChanged(event);
  }
};

// A game of the ids 1, 2 and 3, given through its props before its six cards arrive, in a
// row on the stage. Frames fall every 10 ms.
class CardGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EngineTestSheet::install();
    host.stage().setFrameRate(100);
    // A fixed seed makes the deals the same on every run.
    host.runtime().random().seed(7);
    game = Factory::make<TestGame>();
    // Three ids dealt twice give six, one for each card added below. The cards do not exist yet,
    // so the ids must be kept until they arrive.
    game->initWithParams({{"cardIDs", {1, 2, 3}}});
    std::vector<std::shared_ptr<platform::DisplayObject>> children;
    for (int i = 0; i < 6; ++i) {
      auto card = Factory::make<TestCard>();
      // Cards 100 wide at steps of 120 leave a gap of 20, so a click on a card's centre cannot
      // meet its neighbour.
      card->setX(60 + 120 * i);
      card->setY(60);
      cards.push_back(card);
      children.push_back(card);
    }
    game->addChildren(children);
    host.stage().addChild(game);
    host.settle();
  }

  void click(int card) {
    // Aims at the centre of the card and does not check whether the card takes clicks; several
    // tests click locked cards through this.
    const platform::Point at{60.0 + 120 * card, 60};
    host.pointerDown(at);
    host.pointerUp(at);
    host.settle();
  }
  void waitMs(double ms) { host.advanceBy(ms); }

  Ids ids() const {
    Ids all;
    for (const auto& card : cards)
      all.push_back(card->id());
    return all;
  }
  // The other card with the same id, and the first card with a different one.
  int pairOf(int card) const {
    // Each id is dealt twice, so a partner is found; -1 would mean that the deal itself is wrong.
    for (int j = 0; j < 6; ++j) {
      if (j != card && cards[j]->id() == cards[card]->id())
        return j;
    }
    return -1;
  }
  int firstUnlike(int card) const {
    // Needs no test for the card itself, as its own id is never different.
    for (int j = 0; j < 6; ++j) {
      if (cards[j]->id() != cards[card]->id())
        return j;
    }
    return -1;
  }
  // The cards that take clicks now.
  std::vector<int> clickable() const {
    std::vector<int> active;
    for (int j = 0; j < 6; ++j) {
      // Both conditions must hold: the card is activated and shows the hand cursor.
      if (cards[j]->isActivated() && cards[j]->handCursor())
        active.push_back(j);
    }
    return active;
  }
  // Opens a card and lets its turn end.
  void openFully(int card) {
    click(card);
    // 600 ms is the length of a whole turn, of which the report to the game comes at 200 ms.
    waitMs(600);
  }

  // With an empty list this gives all six cards, which is how the tests say that everything is
  // clickable.
  static std::vector<int> allBut(std::vector<int> left) {
    std::vector<int> rest;
    for (int j = 0; j < 6; ++j) {
      if (std::find(left.begin(), left.end(), j) == left.end())
        rest.push_back(j);
    }
    return rest;
  }

  platform::HeadlessHost host;
  std::shared_ptr<TestGame> game;
  std::vector<std::shared_ptr<TestCard>> cards;
};

TEST_F(CardGameTest, DealsEachGivenIdTwiceInARandomOrderToTheCardsInDisplayOrder) {
  EXPECT_EQ(sorted(game->dealt()), (Ids{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(ids(), game->dealt());
  EXPECT_EQ(game->allCards().size(), 6u);
  EXPECT_EQ(clickable(), allBut({}));

  const Ids given{4, 5, 6};
  game->setCardIDs(given);
  EXPECT_EQ(given, (Ids{4, 5, 6})) << "the given list is not changed";
  EXPECT_EQ(sorted(game->dealt()), (Ids{4, 4, 5, 5, 6, 6}));

  // Over many deals every id lands on the first card.
  std::vector<std::int32_t> firsts;
  // A fair shuffle puts a given id first one time in three, so sixty deals without it would point
  // to a fixed or lopsided order.
  for (int deal = 0; deal < 60; ++deal) {
    game->setCardIDs(given);
    firsts.push_back(game->dealt().front());
  }
  for (std::int32_t id : given)
    EXPECT_NE(std::count(firsts.begin(), firsts.end(), id), 0) << id;
}

TEST_F(CardGameTest, ATurnReportsAfter200MsTakesOverAtAbout67Point5DegreesAndEndsAt600Ms) {
  const double start = host.nowMs();
  click(0);
  EXPECT_TRUE(clickable().empty()) << "the click locks every card";

  // One frame short of 200 ms: nothing has been reported and the card still counts as closed.
  waitMs(190);
  EXPECT_FALSE(cards[0]->isOpen());
  EXPECT_TRUE(game->reports.empty());
  waitMs(10);
  ASSERT_EQ(cards[0]->steps.size(), 1u);
  EXPECT_EQ(cards[0]->steps[0].step, "halfOpen");
  EXPECT_NEAR(cards[0]->steps[0].angle, 67.5, 1e-9);
  ASSERT_EQ(game->reports.size(), 1u);
  EXPECT_EQ(game->reports[0].type, platform::Event::OPEN);
  EXPECT_DOUBLE_EQ(game->reports[0].atMs, start + 200);
  // 0.1 s into the second half, from 67.5 towards 180.
  EXPECT_NEAR(game->reports[0].angle, 151.875, 1e-9);
  EXPECT_TRUE(cards[0]->isOpen());
  EXPECT_EQ(clickable(), allBut({})) << "the open card takes a click too";

  // 200 + 390 = 590 ms, one frame before the end of the turn; the next 10 ms must bring it to
  // exactly 180.
  waitMs(390);
  EXPECT_LT(cards[0]->rotationY(), 180);
  waitMs(10);
  EXPECT_EQ(cards[0]->rotationY(), 180);
}

TEST_F(CardGameTest, ClickingAnOpenCardAgainTurnsItBackAndTheNextCardStartsANewPair) {
  openFully(0);
  const double closing = host.nowMs();
  click(0);
  EXPECT_TRUE(clickable().empty());
  waitMs(200);
  ASSERT_EQ(game->reports.size(), 2u);
  EXPECT_EQ(game->reports[1].type, platform::Event::CLOSE);
  EXPECT_DOUBLE_EQ(game->reports[1].atMs, closing + 200);
  EXPECT_EQ(cards[0]->steps.back().step, "halfClosed");
  // The mirror image of opening: 180 - 67.5 = 112.5.
  EXPECT_NEAR(cards[0]->steps.back().angle, 112.5, 1e-9);
  EXPECT_FALSE(cards[0]->isOpen());
  EXPECT_TRUE(game->openCards().empty());
  EXPECT_EQ(clickable(), allBut({}));
  waitMs(400);
  EXPECT_EQ(cards[0]->rotationY(), 0);

  // The pair of card 0 opened now is the first of a new pair, not the second of the old one.
  const int pair = pairOf(0);
  openFully(pair);
  EXPECT_FALSE(cards[pair]->isMatched);
  ASSERT_EQ(game->openCards().size(), 1u);
  EXPECT_EQ(game->openCards()[0], cards[pair]);
}

TEST_F(CardGameTest, ACardsClickDuringAnotherCardsTurnIsIgnored) {
  click(0);
  waitMs(100);
  // Falls 100 ms into the first card's turn, before its report unlocks the cards. The long wait
  // after it shows that the click is not kept and carried out later.
  click(1);
  waitMs(1000);
  EXPECT_TRUE(cards[0]->isOpen());
  EXPECT_FALSE(cards[1]->isOpen());
  EXPECT_EQ(cards[1]->rotationY(), 0);
  EXPECT_EQ(game->reports.size(), 1u);
}

TEST_F(CardGameTest, APairStaysOpenAndInertWhileTheOtherCardsPlayOn) {
  const int pair = pairOf(0);
  openFully(0);
  openFully(pair);

  EXPECT_TRUE(cards[0]->isMatched);
  EXPECT_TRUE(cards[pair]->isMatched);
  EXPECT_TRUE(game->openCards().empty());
  EXPECT_EQ(clickable(), allBut({0, pair}));

  click(0);
  // Longer than a turn and longer than the wait after a failed pair, so a late reaction would
  // show.
  waitMs(2000);
  EXPECT_TRUE(cards[0]->isOpen());
  EXPECT_EQ(cards[0]->rotationY(), 180);
  EXPECT_EQ(clickable(), allBut({0, pair})) << "a click on a matched card sends nothing";
  cards[pair]->activate();
  EXPECT_FALSE(cards[pair]->isActivated()) << "a matched card refuses activation";
}

TEST_F(CardGameTest, AMismatchStaysOpenOneSecondWithEveryCardLockedThenBothTurnBackTogether) {
  const int other = firstUnlike(0);
  openFully(0);
  // Not opened fully: the test stops at this card's report, 200 ms after the click, which is when
  // the two are compared.
  click(other);
  waitMs(200);
  const double compared = host.nowMs();
  // The game has already let go of the pair, although both cards are still face up and stay
  // locked.
  EXPECT_TRUE(game->openCards().empty());
  EXPECT_TRUE(clickable().empty());

  // One frame before the second is over. The other card has meanwhile finished its turn, so it
  // rests at 180.
  waitMs(990);
  EXPECT_TRUE(cards[0]->isOpen());
  EXPECT_TRUE(cards[other]->isOpen());
  EXPECT_EQ(cards[other]->rotationY(), 180);
  EXPECT_TRUE(clickable().empty());
  const int third = allBut({0, other}).front();
  click(third);
  EXPECT_EQ(cards[third]->rotationY(), 0);

  // Brings the time to 1990 ms after the comparison. The cards start back at 1000, report at 1200
  // and lie flat at 1600, so the angles checked below are final.
  waitMs(1000);
  ASSERT_EQ(game->reports.size(), 4u);
  for (int i : {2, 3}) {
    EXPECT_EQ(game->reports[i].type, platform::Event::CLOSE);
    EXPECT_DOUBLE_EQ(game->reports[i].atMs, compared + 1200);
  }
  // Reports 0 and 1 were the two openings. The closings follow in the order in which the cards
  // were opened.
  EXPECT_EQ(game->reports[2].card, cards[0].get());
  EXPECT_EQ(game->reports[3].card, cards[other].get());
  EXPECT_FALSE(cards[0]->isMatched);
  EXPECT_FALSE(cards[third]->isOpen()) << "the click during the wait was ignored";
  EXPECT_EQ(cards[other]->rotationY(), 0);
  EXPECT_EQ(clickable(), allBut({}));
}

TEST_F(CardGameTest, ResetAfterAFinishedGameDealsANewOrderWithEveryCardClosedUnmatchedAndActive) {
  for (int card = 0; card < 6; ++card) {
    // A card may already have been matched as the partner of an earlier one, so the loop opens
    // three pairs and not six.
    if (!cards[card]->isMatched) {
      const int pair = pairOf(card);
      openFully(card);
      openFully(pair);
    }
  }
  ASSERT_TRUE(clickable().empty()) << "every card is matched";
  const Ids before = ids();

  game->reset();
  // The ids 1, 1, 2, 2, 3, 3 can lie in 90 different orders, so a new deal could repeat the old
  // one by chance; the fixed seed keeps the outcome the same on every run.
  EXPECT_NE(ids(), before);
  EXPECT_EQ(sorted(ids()), (Ids{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(ids(), game->dealt());
  for (const auto& card : cards) {
    EXPECT_FALSE(card->isOpen());
    EXPECT_FALSE(card->isMatched);
    EXPECT_EQ(card->rotationY(), 0);
  }
  EXPECT_EQ(clickable(), allBut({}));

  // A reset during a turn stops it: the card stays face down and never reports.
  const auto reports = game->reports.size();
  click(2);
  // 50 ms is well before the report at 200 ms, so the reset meets the card in the first half of
  // its turn.
  waitMs(50);
  game->reset();
  waitMs(1000);
  EXPECT_FALSE(cards[2]->isOpen());
  EXPECT_EQ(cards[2]->rotationY(), 0);
  EXPECT_EQ(game->reports.size(), reports);
  EXPECT_EQ(clickable(), allBut({}));
}

TEST_F(CardGameTest, DestroyingTheGameCancelsThePendingCloseOfAFailedPair) {
  const int other = firstUnlike(0);
  openFully(0);
  openFully(other);

  // The pair was compared 200 ms into the second turn and that turn has just ended at 600 ms, so
  // 600 ms of the one-second wait are still to run.
  game->destroy();
  EXPECT_TRUE(game->allCards().empty());
  EXPECT_TRUE(game->children().empty());
  waitMs(2000);
  // The fixture's own list keeps the cards alive after the game has dropped them, so their state
  // can still be read.
  EXPECT_TRUE(cards[0]->isOpen());
  EXPECT_TRUE(cards[other]->isOpen());
  EXPECT_EQ(cards[other]->rotationY(), 180);
  EXPECT_EQ(host.runtime().tweens().activeCount(), 0u);
}

// A page holding a game placeholder whose props deal 1, 2 and 3 and whose children are six
// card placeholders, as a content movie places a game.
class CardGameFromPlaceholdersTest : public testing::LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // The classes are registered before the library is loaded, under the names the placeholders
    // give as their kind.
    registry_.registerClass<TestGame>("test.TestGame");
    registry_.registerClass<TestCard>("test.TestCard");
    loadLibrary();
  }

  static std::string placeholder(const std::string& kind, const std::string& setup,
                                 const std::string& children) {
    // Both inserts are pasted straight after an existing entry, so a text that is not empty has to
    // begin with its own comma: `children` continues the list of placements, `setup` the fields of
    // the script call.
    return R"({"class": "vellin.library.Placeholder", "frames": [{"place": [{"depth": 1, "shape": )" +
           testing::rectangle(100, 100) + "}" + children +
           R"(], "script": [{"call": "setup", "kind": ")" + kind + "\"" + setup + "}]}]}";
  }
};

TEST_F(CardGameFromPlaceholdersTest, CardsFromNestedPlaceholdersTakeTheIdsDealtFromTheProps) {
  std::string cardPlacements;
  for (int i = 0; i < 6; ++i) {
    // Depth 1 is taken by the placeholder's own rectangle, so the cards lie at depths 2 to 7, with
    // x from 0 to 600.
    cardPlacements += R"(, {"depth": )" + std::to_string(i + 2) + R"(, "symbol": "CardPH", "x": )" +
                      std::to_string(120 * i) + "}";
  }
  auto movie = showMovie(R"({"version": 1, "root": "Book", "symbols": {"GamePH": )" +
                         placeholder("test.TestGame",
                                     R"(, "isController": true, "props": {"cardIDs": [1, 2, 3]})",
                                     cardPlacements) +
                         R"(, "CardPH": )" + placeholder("test.TestCard", "", "") + R"(,
    "Book": {"frames": [{}, {"place": [{"depth": 1, "symbol": "Page", "name": "page"}]}]},
    "Page": {"class": "vellin.display.components.Page", "frames": [{"place": [
      {"depth": 1, "symbol": "GamePH"}]}]}}})");
  // The book's first frame is empty, so the page and the game in it are only made by this jump to
  // the second.
  movie->gotoAndStop(2);
  ASSERT_TRUE(errors_.empty()) << errors_.front();

  auto page = std::static_pointer_cast<platform::Container>(movie->childByName("page"));
  auto game = std::dynamic_pointer_cast<TestGame>(page->childAt(0));
  ASSERT_TRUE(game);
  ASSERT_EQ(game->allCards().size(), 6u);
  EXPECT_EQ(sorted(game->dealt()), (Ids{1, 1, 2, 2, 3, 3}));
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(game->allCards()[i]->id(), game->dealt()[i]) << i;
    // Card i was placed at x = 120 i, so the positions show that the game lists its cards in the
    // order they are stacked.
    EXPECT_EQ(game->allCards()[i]->x(), 120.0 * static_cast<double>(i)) << "display order";
  }
}

}  // namespace
}  // namespace vellin
