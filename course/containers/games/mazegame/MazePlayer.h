#pragma once

#include <memory>

#include "course/containers/games/mazegame/interfaces/INode.h"
#include "course/containers/games/mazegame/misc/Direction.h"
#include "course/containers/games/mazegame/misc/MazePathfinder.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// The character that walks the maze from node to node. Its drawing has one frame per
// Direction, each holding its walking animation as the first child clip, which the player
// stops whenever it stands. It grows as it walks down the screen and shrinks as it walks up.
// Hidden until it is put on a node.
class MazePlayer : public platform::Classed<MazePlayer, vellin::ComponentWithPH> {
 public:
  // Points per second.
  static constexpr double SPEED = 250;

  MazePlayer();

  static const platform::ClassInfo& staticClassInfo();

  // Stands on the node, shown.
  void initAtNode(const std::shared_ptr<INode>& node);
  // Shows that direction's frame.
  void setDirection(const Direction& direction);
  // Walks the shortest route to the node, leg by leg, and sends the complete event on arrival
  // (at once, within the call, when there is no route). Ignored while walking.
  void moveToNode(const std::shared_ptr<INode>& node);
  // Standing, facing down at scale 1; also stops every tween and delayed call of the program.
  void reset();
  // Stops every tween and delayed call of the program, then empties the clip.
  void destroy() override;

 private:
  void joined(platform::Event& event);
  // Takes the next leg of the route, or arrives when none is left.
  void nextLeg();
  void arrive();
  void stopWalkingAnimation();
  void followFrames(bool follow);
  void scaleByHeight(platform::Event& event);

  std::shared_ptr<INode> currentNode;
  MazePathfinder::Route route;
  bool isMoving = false;
  // Where the author placed the player: at this height it is drawn at scale 1.
  double defaultY = 0;
};

}  // namespace tiravo
