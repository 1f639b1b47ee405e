#pragma once

#include <memory>
#include <vector>

#include "course/containers/games/mazegame/interfaces/INode.h"
#include "course/containers/games/mazegame/misc/CustomNodeProps.h"
#include "course/containers/games/mazegame/misc/Direction.h"

namespace tiravo {

// How the maze player finds its way: the maze's node graph, the route with the fewest nodes
// between two nodes, and which way a step faces.
class MazePathfinder {
 public:
  using Route = std::vector<std::shared_ptr<INode>>;

  MazePathfinder() = delete;

  // Numbers the nodes in list order and links them: a custom node (the k-th one met) to the
  // nodes its entry k of the props names, every other node to the nodes before and after it
  // in the list, the last and the first closing a ring. Links are one-way; indexes that name
  // no node, and custom nodes without an entry, give no link.
  static void initNodes(const std::vector<std::shared_ptr<INode>>& nodes,
                        const std::vector<CustomNodeProps>& customNodesProps);
  // The nodes to walk through from start to target, without the start and ending with the
  // target: the fewest nodes, ties going to the earliest neighbours in each node's list. Empty
  // when start is target or when the target cannot be reached (or is null).
  static Route getRoute(const std::shared_ptr<INode>& start, const std::shared_ptr<INode>& target);
  // The way a step between the two nodes faces: up or down where it is steeper (by whole
  // points), else right or left.
  static const Direction& getDirection(const INode& from, const INode& to);
  // The straight-line distance between the two nodes.
  static double getDistance(const INode& from, const INode& to);

 private:
  // The shortest route from `from` (included) to `to` over nodes not in `visitedIDs`; empty
  // when there is none.
  static Route calculateShortestRoute(const std::shared_ptr<INode>& from,
                                      const std::shared_ptr<INode>& to,
                                      const std::vector<int>& visitedIDs);
  // The shortest of the routes, the first among equally short ones; empty for none.
  static Route getShortestOfRoutes(const std::vector<Route>& routes);
  static bool routeContainsID(const Route& route, int id);
};

}  // namespace tiravo
