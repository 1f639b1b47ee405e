#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/toysboxgame/misc/ToyType.h"

namespace tiravo {

// One round of the toy-box game: a sound that some of the toys answer.
struct ToyBoxRoundProps {
  ToyBoxRoundProps(std::string roundSound, std::vector<const ToyType*> correctToys)
      : roundSound(std::move(roundSound)), correctToys(std::move(correctToys)) {}

  // The round's sound, a sound of the game's own movie.
  std::string roundSound;
  // The toys that answer the round; it ends after as many right double taps as it has
  // entries.
  std::vector<const ToyType*> correctToys;
};

}  // namespace tiravo

// A round as content gives it: {"roundSound": "...", "correctToys": [T, ...]}, each toy by value
// or by constant name (see ToyType::fromJson). Throws nlohmann's errors or
// std::invalid_argument for a malformed round.
template <>
struct nlohmann::adl_serializer<tiravo::ToyBoxRoundProps> {
  static tiravo::ToyBoxRoundProps from_json(const nlohmann::json& json);
};
