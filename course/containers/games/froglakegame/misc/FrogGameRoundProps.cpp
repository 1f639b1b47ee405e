/*
 * Builds a round from its JSON object; a missing key makes at() throw.
 */
#include "course/containers/games/froglakegame/misc/FrogGameRoundProps.h"

#include <nlohmann/json.hpp>

namespace {

// Keeps the list's order and its duplicates, since position decides which fly carries a letter.
// The pointers refer to what Letter::fromJson returns by reference.
std::vector<const tiravo::Letter*> lettersOf(const nlohmann::json& list) {
  std::vector<const tiravo::Letter*> letters;
  for (const auto& letter : list)
    letters.push_back(&tiravo::Letter::fromJson(letter));
  return letters;
}

}  // namespace

tiravo::FrogGameRoundProps nlohmann::adl_serializer<tiravo::FrogGameRoundProps>::from_json(
    const nlohmann::json& json) {
  return tiravo::FrogGameRoundProps(lettersOf(json.at("letters")),
                                    tiravo::LakePicture::fromJson(json.at("picture")),
                                    lettersOf(json.at("correctLetters")));
}
