#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tiravo {

// The neighbours of one custom node of a maze: the indexes in the maze's node list (from 0) of
// the nodes it leads to, in the order the route search tries them.
struct CustomNodeProps {
  explicit CustomNodeProps(std::vector<int> neighboringNodesIndexes)
      : neighboringNodesIndexes(std::move(neighboringNodesIndexes)) {}

  std::vector<int> neighboringNodesIndexes;
};

}  // namespace tiravo

// A custom node as content gives it: {"neighboringNodesIndexes": [2, 7]}. Throws nlohmann's
// errors for a malformed one.
template <>
struct nlohmann::adl_serializer<tiravo::CustomNodeProps> {
  static tiravo::CustomNodeProps from_json(const nlohmann::json& json);
};
