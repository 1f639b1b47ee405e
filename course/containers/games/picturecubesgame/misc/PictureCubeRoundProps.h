#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/picturecubesgame/misc/CubePicture.h"
#include "course/containers/games/picturecubesgame/misc/CubesLetter.h"

namespace tiravo {

// One round of the picture-cubes game. The game shuffles `cubesPictures` in place at the start
// of the round and gives entry i to cube i.
struct PictureCubeRoundProps {
  PictureCubeRoundProps(std::vector<const CubePicture*> cubesPictures, const CubesLetter& letter,
                        std::vector<const CubePicture*> correctPair)
      : cubesPictures(std::move(cubesPictures)),
        letter(&letter),
        correctPair(std::move(correctPair)) {}

  // One picture per cube.
  std::vector<const CubePicture*> cubesPictures;
  // The round's letter.
  const CubesLetter* letter;
  // The pictures that belong to the letter; the round ends when two cubes are placed.
  std::vector<const CubePicture*> correctPair;
};

}  // namespace tiravo

// A round as content gives it: {"cubesPictures": [P, ...], "letter": L, "correctPair": [P, P]},
// each by value or by constant name (see CubePicture::fromJson, CubesLetter::fromJson). Throws
// nlohmann's errors or std::invalid_argument for a malformed round.
template <>
struct nlohmann::adl_serializer<tiravo::PictureCubeRoundProps> {
  static tiravo::PictureCubeRoundProps from_json(const nlohmann::json& json);
};
