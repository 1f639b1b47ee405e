#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/misc/Letter.h"

namespace tiravo {

// One round of the balloons or the letter bubbles game. The game shuffles `letters` in place at
// the start of the round and gives entry i to balloon or bubble i.
struct LettersGameRoundProps {
  LettersGameRoundProps(std::string sound, const Letter& correctLetter,
                        std::vector<const Letter*> letters, std::string letterSound)
      : sound(std::move(sound)),
        correctLetter(&correctLetter),
        letters(std::move(letters)),
        letterSound(std::move(letterSound)) {}

  // The round's sound (the movie's own): what the learner must match.
  std::string sound;
  // The letter that answers the round.
  const Letter* correctLetter;
  // The letters shown, correctLetter among them.
  std::vector<const Letter*> letters;
  // Played (the movie's own) after the right letter has been picked.
  std::string letterSound;
};

}  // namespace tiravo

// A round as content gives it: {"sound": "...", "correctLetter": L, "letters": [L, ...],
// "letterSound": "..."}, each letter by value or by constant name (see Letter::fromJson).
// Throws nlohmann's errors or std::invalid_argument for a malformed round.
template <>
struct nlohmann::adl_serializer<tiravo::LettersGameRoundProps> {
  static tiravo::LettersGameRoundProps from_json(const nlohmann::json& json);
};
