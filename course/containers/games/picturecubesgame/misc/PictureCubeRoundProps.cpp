/*
 * Builds a round from JSON by keeping the address of what each fromJson returns, so the round
 * holds pointers and no pictures of its own. A missing key makes at() throw before any round is
 * made.
 */
#include "course/containers/games/picturecubesgame/misc/PictureCubeRoundProps.h"

#include <nlohmann/json.hpp>

namespace {

std::vector<const tiravo::CubePicture*> picturesOf(const nlohmann::json& json) {
  std::vector<const tiravo::CubePicture*> pictures;
  for (const auto& picture : json)
    pictures.push_back(&tiravo::CubePicture::fromJson(picture));
  return pictures;
}

}  // namespace

tiravo::PictureCubeRoundProps nlohmann::adl_serializer<tiravo::PictureCubeRoundProps>::from_json(
    const nlohmann::json& json) {
  return tiravo::PictureCubeRoundProps(picturesOf(json.at("cubesPictures")),
                                       tiravo::CubesLetter::fromJson(json.at("letter")),
                                       picturesOf(json.at("correctPair")));
}
