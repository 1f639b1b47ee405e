/*
 * Links the maze's nodes into a graph and searches it for the route with the fewest nodes.
 * initNodes has to run before getRoute, because the search tells visited nodes apart by the IDs
 * set there. The search goes depth first through the routes that repeat no node, so its cost
 * climbs steeply as nodes gain links. The class keeps no state of its own: the graph lives in the
 * nodes.
 */
#include "course/containers/games/mazegame/misc/MazePathfinder.h"

#include <algorithm>
#include <cstddef>

#include "course/containers/games/mazegame/CustomNode.h"
#include "toolkit/utils/MathUtil.h"

namespace tiravo {

void MazePathfinder::initNodes(const std::vector<std::shared_ptr<INode>>& nodes,
                               const std::vector<CustomNodeProps>& customNodesProps) {
  const int n = static_cast<int>(nodes.size());
  auto nodeAt = [&](int index, std::vector<std::weak_ptr<INode>>& into) {
    // Drops an index outside the list, such as the 1 that node 0 asks for when it is the only
    // node.
    if (index >= 0 && index < n)
      into.push_back(nodes[static_cast<std::size_t>(index)]);
  };
  std::size_t customCount = 0;
  for (int i = 0; i < n; ++i) {
    const auto& node = nodes[static_cast<std::size_t>(i)];
    node->setID(i);
    std::vector<std::weak_ptr<INode>> neighbours;
    // The type is tested before the position, so a custom node at either end of the list gets no
    // ring links of its own; its list neighbours may still link to it.
    if (dynamic_cast<CustomNode*>(node.get())) {
      if (customCount < customNodesProps.size()) {
        for (int index : customNodesProps[customCount].neighboringNodesIndexes)
          nodeAt(index, neighbours);
      }
      ++customCount;
    } else if (i == 0) {
      nodeAt(1, neighbours);
      nodeAt(n - 1, neighbours);
    } else if (i == n - 1) {
      nodeAt(0, neighbours);
      nodeAt(n - 2, neighbours);
    } else {
      nodeAt(i - 1, neighbours);
      nodeAt(i + 1, neighbours);
    }
    node->setNeighboringNodes(std::move(neighbours));
  }
}

MazePathfinder::Route MazePathfinder::getRoute(const std::shared_ptr<INode>& start,
                                               const std::shared_ptr<INode>& target) {
  if (!target || start == target)
    return {};
  // The start must not be null here. Its ID counts as visited from the outset, so no route leads
  // back through it.
  auto route = calculateShortestRoute(start, target, {start->ID()});
  if (!route.empty())
    route.erase(route.begin());
  return route;
}

MazePathfinder::Route MazePathfinder::calculateShortestRoute(const std::shared_ptr<INode>& from,
                                                             const std::shared_ptr<INode>& to,
                                                             const std::vector<int>& visitedIDs) {
  std::vector<Route> routes;
  for (const auto& link : from->neighboringNodes()) {
    const auto neighbour = link.lock();
    if (!neighbour)
      continue;
    Route candidate{from};
    if (neighbour == to) {
      candidate.push_back(to);
      routes.push_back(std::move(candidate));
    } else if (std::find(visitedIDs.begin(), visitedIDs.end(), neighbour->ID()) ==
               visitedIDs.end()) {
      // Each branch extends its own copy, so a node used on one branch stays open to the next.
      // With one shared list, a shorter route through that node could be missed.
      auto visited = visitedIDs;
      visited.push_back(neighbour->ID());
      const auto rest = calculateShortestRoute(neighbour, to, visited);
      candidate.insert(candidate.end(), rest.begin(), rest.end());
      // After a dead end the rest is empty and the candidate holds only `from`; kept, that
      // one-node list would win as the shortest.
      if (routeContainsID(candidate, to->ID()))
        routes.push_back(std::move(candidate));
    }
  }
  return getShortestOfRoutes(routes);
}

MazePathfinder::Route MazePathfinder::getShortestOfRoutes(const std::vector<Route>& routes) {
  const Route* shortest = nullptr;
  for (const auto& route : routes) {
    if (!shortest || route.size() < shortest->size())
      shortest = &route;
  }
  return shortest ? *shortest : Route{};
}

bool MazePathfinder::routeContainsID(const Route& route, int id) {
  return std::any_of(route.begin(), route.end(),
                     [id](const auto& node) { return node->ID() == id; });
}

const Direction& MazePathfinder::getDirection(const INode& from, const INode& to) {
  const auto a = from.position();
  const auto b = to.position();
  // From (0, 0) to (3, 10), 3 < 10 and y grows, so the step faces DOWN. Equal differences count as
  // sideways, and two nodes at the same position give LEFT.
  if (toolkit::MathUtil::abs(b.x - a.x) < toolkit::MathUtil::abs(b.y - a.y))
    return a.y < b.y ? Direction::DOWN : Direction::UP;
  return a.x < b.x ? Direction::RIGHT : Direction::LEFT;
}

double MazePathfinder::getDistance(const INode& from, const INode& to) {
  return toolkit::MathUtil::calculateDistance(from.position(), to.position());
}

}  // namespace tiravo
