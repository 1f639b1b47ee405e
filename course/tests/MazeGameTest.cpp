/*
 * Checks a maze game from its parts up to whole rounds: route finding over linked nodes, a player
 * that walks a route leg by leg, the picture enumeration, and the game that joins them. In the
 * game a spoken word names a label, and tapping that label sends the player to the label's node.
 * The deal is random, so the tests find the right label by probing which word is playing. The
 * clock moves only in explicit steps, and each probe spends 20 ms of it, so waits and probes must
 * be added up together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/mazegame/CustomNode.h"
#include "course/containers/games/mazegame/MazeGame.h"
#include "course/containers/games/mazegame/MazeLabel.h"
#include "course/containers/games/mazegame/MazePlayer.h"
#include "course/containers/games/mazegame/Node.h"
#include "course/containers/games/mazegame/misc/CustomNodeProps.h"
#include "course/containers/games/mazegame/misc/Direction.h"
#include "course/containers/games/mazegame/misc/MazePathfinder.h"
#include "course/containers/games/mazegame/misc/MazePicture.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/tests/GameTestSupport.h"
#include "course/tests/MovieSoundProbe.h"
#include "platform/display/Clip.h"

namespace tiravo {
namespace {

using platform::Factory;
using platform::Point;
using platform::TimelineBuilder;

// A plain node is given a text field because initNodes writes the node's index into it. A custom
// node is made without a timeline. Nodes join the container in call order.
std::shared_ptr<Node> nodeAt(platform::Container& maze, Point at, bool custom = false) {
  auto node = custom ? std::static_pointer_cast<Node>(Factory::make<CustomNode>())
                     : Factory::makeWithTimeline<Node>(
                           TimelineBuilder()
                               .frame()
                               .place(1, "id", [] { return Factory::make<platform::TextField>(); })
                               .build());
  node->setX(at.x);
  node->setY(at.y);
  maze.addChild(node);
  return node;
}

// Reduces a route to its node numbers. Routes leave out the starting node and end with the
// destination.
std::vector<int> idsOf(const MazePathfinder::Route& route) {
  std::vector<int> ids;
  for (const auto& node : route)
    ids.push_back(node->ID());
  return ids;
}

class MazePathfinderTest : public testing::GameFixture {
 protected:
  // `count` nodes in child order, those named in `custom` being custom nodes.
  std::vector<std::shared_ptr<INode>> maze(int count, const std::vector<int>& custom = {}) {
    // The numbers that initNodes gives follow the position in this vector and not the place in the
    // parent, so a test can build a second maze in the same parent and start from 0 again.
    std::vector<std::shared_ptr<INode>> nodes;
    for (int i = 0; i < count; ++i) {
      const bool isCustom = std::find(custom.begin(), custom.end(), i) != custom.end();
      nodes.push_back(nodeAt(*parent, {10.0 * i, 0}, isCustom));
    }
    return nodes;
  }

  std::shared_ptr<platform::Clip> parent = Factory::make<platform::Clip>();
};

TEST_F(MazePathfinderTest, PlainNodesFormARingAndTheRouteTakesTheEarliestOfTheShortest) {
  auto nodes = maze(6);
  MazePathfinder::initNodes(nodes, {});
  EXPECT_EQ(nodes[3]->ID(), 3);
  EXPECT_EQ(
      std::dynamic_pointer_cast<Node>(nodes[3])->getFirstChildOfType<platform::TextField>()->text(),
      "3");
  // Both ways round take three steps, 1, 2, 3 and 5, 4, 3, and the one through the lower number
  // wins. From 3 back to 0 it is 2, 1, 0 over 4, 5, 0, so the tie is not settled by a fixed
  // direction round the ring.
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(nodes[0], nodes[3])), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(nodes[3], nodes[0])), (std::vector<int>{2, 1, 0}));
  // The ring closes between the last node and the first, so this is a single step.
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(nodes[0], nodes[5])), (std::vector<int>{5}));
  // Standing on the destination and having none both give an empty route, which the player treats
  // as arriving at once.
  EXPECT_TRUE(MazePathfinder::getRoute(nodes[2], nodes[2]).empty());
  EXPECT_TRUE(MazePathfinder::getRoute(nodes[2], nullptr).empty());

  auto pair = maze(2);
  MazePathfinder::initNodes(pair, {});
  // The node before and the node after are the same one here. The repeated link must not disturb
  // the route.
  ASSERT_EQ(pair[0]->neighboringNodes().size(), 2u) << "with two nodes each lists the other twice";
  EXPECT_EQ(pair[0]->neighboringNodes()[1].lock(), pair[1]);
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(pair[1], pair[0])), (std::vector<int>{0}));
}

TEST_F(MazePathfinderTest, ACustomNodeLeadsOnlyWhereItsPropsSayAndLinksAreOneWay) {
  // Nodes 5 and 6 are custom: 5 leads to 2 and 7, 6 has no entry and leads nowhere.
  auto nodes = maze(8, {5, 6});
  // Props go to the custom nodes in order, so the single entry belongs to node 5 and node 6 is
  // left without links.
  MazePathfinder::initNodes(nodes, {
                                       CustomNodeProps({2, 7}),
                                   });
  std::vector<int> fromFive;
  for (const auto& link : nodes[5]->neighboringNodes())
    fromFive.push_back(link.lock()->ID());
  EXPECT_EQ(fromFive, (std::vector<int>{2, 7}));
  // The link from 5 to 2 makes this two steps. Round the ring it would lead through 4, which node
  // 5 does not link to.
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(nodes[5], nodes[3])), (std::vector<int>{2, 3}));
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(nodes[3], nodes[5])), (std::vector<int>{4, 5}))
      << "plain node 4 leads to its ring neighbour 5, whatever its kind";
  EXPECT_EQ(idsOf(MazePathfinder::getRoute(nodes[2], nodes[5])), (std::vector<int>{3, 4, 5}))
      << "node 2 has no link back to the custom node";
  EXPECT_TRUE(MazePathfinder::getRoute(nodes[6], nodes[0]).empty()) << "unreachable";

  auto extra = maze(3, {1});
  // With three nodes the valid indexes are 0 to 2, so 9 and -1 are dropped while 0 and 2 stay.
  MazePathfinder::initNodes(extra, {CustomNodeProps({0, 9, -1, 2})});
  EXPECT_EQ(extra[1]->neighboringNodes().size(), 2u) << "indexes that name no node are left out";
}

TEST_F(MazePathfinderTest, AStepFacesUpOrDownOnlyWhereItIsSteeperInWholePoints) {
  struct Case {
    Point to;
    // Held by reference because directions are compared by address: each one is a single shared
    // object.
    const Direction& facing;
  };
  // Fractions are cut off before comparing, so (40.2, 40.9) counts as 40 against 40 and the tie
  // goes to the horizontal. Rounding would give 40 against 41 and face down. With no movement at
  // all the step faces left, since x is not greater than zero.
  const Case cases[] = {{{40.9, 40.2}, Direction::RIGHT}, {{40.2, 40.9}, Direction::RIGHT},
                        {{-40.9, 40.2}, Direction::LEFT}, {{10, 50}, Direction::DOWN},
                        {{-10, -50}, Direction::UP},      {{0, 0}, Direction::LEFT}};
  auto from = nodeAt(*parent, {100, 100});
  for (const auto& testCase : cases) {
    auto to = nodeAt(*parent, {100 + testCase.to.x, 100 + testCase.to.y});
    EXPECT_EQ(&MazePathfinder::getDirection(*from, *to), &testCase.facing)
        << testCase.to.x << ", " << testCase.to.y;
  }
  // The values double as frame numbers of the player's drawing, so the highest must not pass the
  // four frames that makePlayer builds.
  EXPECT_EQ(Direction::UP.value, 4);
}

// The player's drawing: frame d shows direction d with a walking clip of two frames.
std::shared_ptr<MazePlayer> makePlayer() {
  // Each frame holds its own walking clip under its own name, walk1 to walk4, so turning to
  // another direction also swaps the clip that walking() looks at.
  TimelineBuilder art;
  for (int direction = 1; direction <= 4; ++direction) {
    art.frame()
        .place(1, "body", [] { return platform::testing::box(-20, -30, 40, 60); })
        .place(2, "walk" + std::to_string(direction), [] {
          return Factory::makeWithTimeline<platform::Clip>(
              TimelineBuilder().frame().repeatFrame().build());
        });
  }
  return Factory::makeWithTimeline<MazePlayer>(art.build());
}

bool walking(const MazePlayer& player) {
  return player.getFirstChildOfType<platform::Clip>()->isPlaying();
}

TEST_F(MazePathfinderTest, ThePlayerWalksLegByLegAtItsSpeedAndGrowsAsItGoesDown) {
  auto player = makePlayer();
  EXPECT_FALSE(player->visible());
  EXPECT_FALSE(walking(*player));
  // The height at which the player is placed is the base of its scale: at y 300 it is drawn at 1,
  // and each point further down adds 0.001.
  player->setY(300);
  parent->addChild(player);
  host().stage().addChild(parent);
  // The ring 0 (100, 300), 1 (600, 300), 2 (600, 400), 3 (100, 400).
  auto nodes =
      std::vector<std::shared_ptr<INode>>{nodeAt(*parent, {100, 300}), nodeAt(*parent, {600, 300}),
                                          nodeAt(*parent, {600, 400}), nodeAt(*parent, {100, 400})};
  MazePathfinder::initNodes(nodes, {});
  player->initAtNode(nodes[0]);
  EXPECT_TRUE(player->visible());
  int arrivals = 0;
  player->addEventListener(platform::Event::COMPLETE,
                           platform::Listener::function([&](platform::Event&) { ++arrivals; }));

  // Both ways to node 2 take two steps, and the lower number wins, so the player goes right
  // through node 1 and then down.
  player->moveToNode(nodes[2]);
  host().settle();
  EXPECT_EQ(player->currentFrame(), Direction::RIGHT.value);
  EXPECT_TRUE(walking(*player));
  // Had this been obeyed, the player would turn back and the positions and the count of arrivals
  // below would be off.
  player->moveToNode(nodes[0]);  // ignored while walking
  host().advanceBy(1000);
  EXPECT_NEAR(player->x(), 350, 1e-6) << "250 points a second";
  // 2020 ms in all: the first leg ends at 2000 ms, and the 20 ms left over are about 5 points of
  // the second, hence a y below 310.
  host().advanceBy(1020);
  EXPECT_EQ(player->x(), 600) << "a leg of 500 points takes 2 s";
  EXPECT_EQ(player->currentFrame(), Direction::DOWN.value) << "the leg down";
  EXPECT_LT(player->y(), 310);
  EXPECT_EQ(arrivals, 0);
  // About 320 ms into the second leg the player is some 80 points down, near y 380. The leg of 100
  // points takes 0.4 s.
  host().advanceBy(300);
  EXPECT_GT(player->y(), 350);
  // Each frame scales by the height the player has as the frame begins.
  const double height = player->y();
  host().advanceFrames(1);
  EXPECT_NEAR(player->scaleX(), 1 + (height - 300) * 0.001, 1e-9)
      << "at y 400, placed at 300, the player would be drawn at 1.1";
  EXPECT_EQ(player->scaleY(), player->scaleX());
  host().advanceBy(200);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(player->y(), 400);
  EXPECT_FALSE(walking(*player)) << "standing";
  EXPECT_EQ(player->currentFrame(), Direction::DOWN.value);

  // The player already stands on node 2, so COMPLETE is sent during the call and a caller must
  // have its listener in place beforehand.
  player->moveToNode(nodes[2]);
  EXPECT_EQ(arrivals, 2) << "no route: it arrives at once, within the call";
  // The player stood at a scale of about 1.1, so this shows the scale being put back.
  player->reset();
  EXPECT_EQ(player->scaleX(), 1);
  EXPECT_EQ(player->currentFrame(), Direction::DOWN.value);
}

TEST(MazePicture, EveryPictureSaysItsNameAndContentNamesThemByValueOrName) {
  EXPECT_EQ(MazePicture::FOX.value, 1);
  EXPECT_EQ(MazePicture::FOX.audio(), "fox.mp3");
  EXPECT_EQ(MazePicture::ALLIGATOR.audio(), "alligator.mp3");
  EXPECT_EQ(MazePicture::WELL.value, 37);
  EXPECT_EQ(MazePicture::WELL.audio(), "well.mp3");
  // A number outside the range gives null, while an unknown name given to fromJson throws.
  EXPECT_EQ(MazePicture::fromValue(38), nullptr);
  // Compares addresses: content is resolved to the shared members and not to copies, which code
  // comparing pictures by pointer depends on.
  EXPECT_EQ(&MazePicture::fromJson("WATERMELON"), &MazePicture::WATERMELON);
  EXPECT_EQ(&MazePicture::fromJson(3), &MazePicture::CAR);
  EXPECT_THROW(MazePicture::fromJson("CROC"), std::invalid_argument);
  // Caught by hand because the message is checked as well as the type.
  try {
    MazePicture extra(38);
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
  const auto nodes = nlohmann::json::parse(R"([{"neighboringNodesIndexes": [2, 7]}])")
                         .get<std::vector<CustomNodeProps>>();
  EXPECT_EQ(nodes.at(0).neighboringNodesIndexes, (std::vector<int>{2, 7}));
}

// The game at the stage's origin. Six plain nodes form the ring 0 (100, 600), 1 (100, 300),
// 2 (400, 300), 3 (700, 300), 4 (700, 600), 5 (400, 600); the player was placed at y 600.
// Labels 0 to 2, 80 points square, stand at (400, 150), (700, 150) and (850, 600) and lead to
// nodes 2, 3 and 4. The sound button is at (950, 50). The words last 3 s.
class MazeGameTest : public testing::GameFixture {
 protected:
  static constexpr Point kNodes[] = {{100, 600}, {100, 300}, {400, 300},
                                     {700, 300}, {700, 600}, {400, 600}};
  // In the order of labelsNodes, so label i leads to node i + 2.
  static constexpr Point kLabels[] = {{400, 150}, {700, 150}, {850, 600}};

  MazeGameTest() {
    // Ten seconds outlast the stretches in which these sounds are checked, so a sound that has
    // stopped was stopped by the game.
    for (const char* sound : {"musicMazeGame.mp3", "successAnimation.mp3", "wrong.mp3"})
      writeSound(std::string("assets/sounds/") + sound, 10000);
    for (const auto& word : words)
      writeSound(kActivityFolder + word, 3000);

    game = Factory::make<MazeGame>();
    host().stage().addChild(game);
    // The pictures are given by name and by value, where 3 is the car. The parameters go in before
    // the parts are added.
    game->initWithParams({{"labelsPictures", {"FOX", 3, "GOAT"}}, {"labelsNodes", {2, 3, 4}}});
    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    // nodeAt needs a parent to add to, so the nodes are made in a spare clip and taken out again.
    // They then enter the game with the other parts, in ring order.
    auto scratch = Factory::make<platform::Clip>();
    for (const auto& at : kNodes) {
      auto node = nodeAt(*scratch, at);
      scratch->removeChild(*node);
      parts.push_back(node);
    }
    player = makePlayer();
    // Matches the height of node 0, so the player is drawn at 1 there and at 1 - 300 * 0.001 = 0.7
    // on the upper row.
    player->setY(600);
    parts.push_back(player);
    for (const auto& at : kLabels) {
      // One frame plus 36 repeats gives 37, one for each picture value up to that of the well.
      auto label = Factory::makeWithTimeline<MazeLabel>(
          TimelineBuilder()
              .frame()
              .place(1, "face", [] { return platform::testing::box(-40, -40, 80, 80); })
              .place(2, "flowers",
                     [] {
                       return Factory::makeWithTimeline<GamesAnimation>(
                           TimelineBuilder().frame().repeatFrame(4).build());
                     })
              .repeatFrame(36)
              .build());
      label->setX(at.x);
      label->setY(at.y);
      labels.push_back(label);
      parts.push_back(label);
    }
    soundButton = Factory::makeWithTimeline<SoundButton>(
        TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(-30, -30, 60, 60); })
            .build());
    soundButton->setX(950);
    soundButton->setY(50);
    parts.push_back(soundButton);
    game->addChildren(parts);
    host().settle();
  }

  // The first tap lands on the card, and the wait lets the card leave and the first round begin.
  void dismissInfo() {
    tap({20, 20});
    host().advanceBy(700);
  }
  void tapLabel(std::size_t i) { tap(kLabels[i]); }
  // The label that shows the word being said.
  std::size_t labelOfWordSaid() {
    // Takes 20 ms of the clock on each call and needs a word in progress. A label may have no
    // picture yet, hence the null check below.
    const auto word = testing::movieSoundPlaying(host(), words);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]->picture() && labels[i]->picture()->audio() == word)
        return i;
    }
    // Records a failure without ending the test, and the 0 keeps the caller's indexing valid.
    ADD_FAILURE() << "no label shows the word said, \"" << word << "\"";
    return 0;
  }
  int activeLabels() const {
    int active = 0;
    for (const auto& label : labels)
      active += label->isActivated() ? 1 : 0;
    return active;
  }
  std::shared_ptr<GamesAnimation> flowersOf(std::size_t i) const {
    return labels[i]->getFirstChildOfType<GamesAnimation>();
  }
  // Allows for rounding in the player's movement, where an exact comparison could fail.
  bool standsOn(std::size_t node) const {
    return std::abs(player->x() - kNodes[node].x) < 1e-6 &&
           std::abs(player->y() - kNodes[node].y) < 1e-6;
  }

  const std::vector<std::string> words{"fox.mp3", "car.mp3", "goat.mp3"};
  std::shared_ptr<MazeGame> game;
  std::shared_ptr<MazePlayer> player;
  std::vector<std::shared_ptr<MazeLabel>> labels;
  std::shared_ptr<SoundButton> soundButton;
};

TEST_F(MazeGameTest, UnderTheCardTheMazeWaitsHiddenWhileTheSoundButtonSaysTheFirstWordGiven) {
  auto card = game->getFirstChildOfType<InfoButton>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->getFirstChildOfType<platform::TextField>()->text(),
            "Listen and tap the correct picture to match.");
  EXPECT_FALSE(player->visible());
  for (const auto& label : labels)
    EXPECT_FALSE(label->visible());
  // The button works under the card, before any round has chosen a word, and then says the first
  // one in the order given.
  tap({950, 50});
  EXPECT_EQ(testing::movieSoundPlaying(host(), words), "fox.mp3");

  game->destroy();
  host().settle();
  EXPECT_EQ(playing(), 0);
  EXPECT_TRUE(game->children().empty()) << "the card went with the game";
}

TEST_F(MazeGameTest, ARoundAsksAWordAndTheRightLabelSendsThePlayerToItsNode) {
  dismissInfo();
  EXPECT_EQ(playing(), 1) << "the music";
  std::vector<int> shown;
  for (const auto& label : labels) {
    ASSERT_TRUE(label->visible());
    shown.push_back(label->currentFrame());
    EXPECT_EQ(label->currentFrame(), label->picture()->value);
  }
  // Which label shows which picture is random, so only the sorted set of frames can be fixed.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{1, 3, 5})) << "the pictures given, dealt";
  EXPECT_TRUE(player->visible());
  EXPECT_TRUE(standsOn(0));
  EXPECT_EQ(activeLabels(), 3) << "taps count before the word";
  EXPECT_TRUE(soundButton->isActivated());

  // The 800 ms and the probe's 20 ms stay short of the word's start, and the next 200 ms pass it.
  host().advanceBy(800);
  EXPECT_EQ(testing::movieSoundPlaying(host(), words), "") << "the word comes 1 s into the round";
  host().advanceBy(200);
  const auto right = labelOfWordSaid();
  // Steps to the next label and wraps round, so it differs from the right one: 2 becomes 0.
  const auto wrong = (right + 1) % 3;
  tapLabel(wrong);
  host().advanceBy(100);
  EXPECT_EQ(testing::movieSoundPlaying(host(), words), "") << "the word gave way to the buzz";
  EXPECT_EQ(activeLabels(), 3) << "a wrong tap costs nothing";
  EXPECT_TRUE(standsOn(0));
  tap({950, 50});
  EXPECT_EQ(labelOfWordSaid(), right) << "the sound button says the word again";

  tapLabel(right);
  EXPECT_EQ(activeLabels(), 0);
  EXPECT_FALSE(soundButton->isActivated());
  // The longest walk, to node 3, has three legs of 300 points, which takes 3.6 s at 250 points a
  // second.
  host().advanceBy(5000);
  const std::size_t node = right + 2;
  EXPECT_TRUE(standsOn(node)) << "at the label's node";
  // Walks last 2.4 s or 3.6 s depending on the label, so by now the flowers may still be showing
  // or may already have ended in a match.
  EXPECT_TRUE(flowersOf(right)->visible() || labels[right]->isMatched());

  host().advanceBy(2000);
  EXPECT_TRUE(labels[right]->isMatched());
  EXPECT_DOUBLE_EQ(labels[right]->alpha(), 0.6);
  EXPECT_FALSE(labels[right]->isActivated()) << "out of play until the game ends";
  EXPECT_EQ(activeLabels(), 2);
  EXPECT_TRUE(soundButton->isActivated());

  // Round 2 starts from where round 1 ended.
  host().advanceBy(1000);
  const auto second = labelOfWordSaid();
  EXPECT_NE(second, right);
  tapLabel(second);
  host().advanceBy(100);
  // 100 ms of walking covers about 25 points, so the player can be this close only if it set out
  // from where round 1 ended.
  EXPECT_LT(std::hypot(player->x() - kNodes[node].x, player->y() - kNodes[node].y), 30);
}

TEST_F(MazeGameTest, AfterEveryLabelTheWellDoneScreenRestartsWithANewDealAndThePlayerAtTheStart) {
  dismissInfo();
  for (int round = 0; round < 3; ++round) {
    std::size_t right = 0;
    if (round < 2) {
      host().advanceBy(1000);
      right = labelOfWordSaid();
    } else {
      // The last label left is right before its word is said.
      while (labels[right]->isMatched())
        ++right;
    }
    tapLabel(right);
    EXPECT_EQ(activeLabels(), 0) << round;
    // Long enough for the longest walk of 3.6 s and the flowers after it, and in the last round
    // for the closing screen to appear.
    host().advanceBy(6000);
    EXPECT_TRUE(standsOn(right + 2)) << round;
  }
  auto screen = game->getFirstChildOfType<WellDone>();
  ASSERT_TRUE(screen);
  // The last child is drawn on top, so the screen covers the maze and takes the next tap.
  EXPECT_EQ(game->children().back(), screen);
  EXPECT_EQ(activeLabels(), 0);

  tap({20, 20});
  EXPECT_FALSE(game->getFirstChildOfType<WellDone>());
  // A restart goes straight into round 1 without showing the opening card again.
  EXPECT_FALSE(game->getFirstChildOfType<InfoButton>());
  EXPECT_TRUE(standsOn(0));
  EXPECT_EQ(player->scaleX(), 1);
  for (const auto& label : labels) {
    EXPECT_FALSE(label->isMatched());
    EXPECT_EQ(label->alpha(), 1);
  }
  EXPECT_EQ(activeLabels(), 3);
  host().advanceBy(1100);
  EXPECT_NE(testing::movieSoundPlaying(host(), words), "") << "round 1 again";
  EXPECT_EQ(playing(), 2) << "the word over the music, which went on";

  game->destroy();
  host().settle();
  EXPECT_EQ(playing(), 0);
}

}  // namespace
}  // namespace tiravo
