/*
 * Reads one letters round from JSON: `at` throws for a missing key, and the round keeps the
 * addresses of the letters that Letter::fromJson returns, so those objects must outlive it.
 */
#include "course/containers/games/misc/LettersGameRoundProps.h"

#include <nlohmann/json.hpp>

tiravo::LettersGameRoundProps nlohmann::adl_serializer<tiravo::LettersGameRoundProps>::from_json(
    const nlohmann::json& json) {
  std::vector<const tiravo::Letter*> letters;
  for (const auto& letter : json.at("letters"))
    letters.push_back(&tiravo::Letter::fromJson(letter));
  return tiravo::LettersGameRoundProps(
      json.at("sound").get<std::string>(), tiravo::Letter::fromJson(json.at("correctLetter")),
      std::move(letters), json.at("letterSound").get<std::string>());
}
