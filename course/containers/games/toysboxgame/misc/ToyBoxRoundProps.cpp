/*
 * Builds a round from its JSON object, resolving each toy to its shared ToyType member; a missing
 * key throws through at(), and list order and repeats are kept.
 */
#include "course/containers/games/toysboxgame/misc/ToyBoxRoundProps.h"

#include <nlohmann/json.hpp>

tiravo::ToyBoxRoundProps nlohmann::adl_serializer<tiravo::ToyBoxRoundProps>::from_json(
    const nlohmann::json& json) {
  std::vector<const tiravo::ToyType*> toys;
  for (const auto& toy : json.at("correctToys"))
    toys.push_back(&tiravo::ToyType::fromJson(toy));
  return tiravo::ToyBoxRoundProps(json.at("roundSound").get<std::string>(), std::move(toys));
}
