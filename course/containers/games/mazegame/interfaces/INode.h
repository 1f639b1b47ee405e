#pragma once

#include <memory>
#include <vector>

#include "platform/display/Geometry.h"

namespace tiravo {

// A point of a maze that the player walks through. Nodes know their neighbours weakly: the
// maze's links form rings, and the game holds the nodes.
class INode {
 public:
  virtual ~INode() = default;

  // The node's index in the maze's node list.
  virtual int ID() const = 0;
  virtual void setID(int id) = 0;
  // The nodes a step from this one leads to, in the order the route search tries them.
  virtual void setNeighboringNodes(std::vector<std::weak_ptr<INode>> nodes) = 0;
  virtual const std::vector<std::weak_ptr<INode>>& neighboringNodes() const = 0;
  // Where the node stands in the game.
  virtual platform::Point position() const = 0;
};

}  // namespace tiravo
