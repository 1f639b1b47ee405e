/*
 * Reads a custom node's neighbour list from JSON; a missing key or wrong type throws.
 */
#include "course/containers/games/mazegame/misc/CustomNodeProps.h"

#include <nlohmann/json.hpp>

tiravo::CustomNodeProps nlohmann::adl_serializer<tiravo::CustomNodeProps>::from_json(
    const nlohmann::json& json) {
  return tiravo::CustomNodeProps(json.at("neighboringNodesIndexes").get<std::vector<int>>());
}
