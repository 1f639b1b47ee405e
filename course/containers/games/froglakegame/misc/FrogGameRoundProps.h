#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/froglakegame/misc/LakePicture.h"
#include "course/containers/games/misc/Letter.h"

namespace tiravo {

// One round of the frog lake: the letters the flies carry, the picture whose word is heard,
// and the letters that answer it.
struct FrogGameRoundProps {
  FrogGameRoundProps(std::vector<const Letter*> letters, const LakePicture& picture,
                     std::vector<const Letter*> correctLetters)
      : letters(std::move(letters)), picture(&picture), correctLetters(std::move(correctLetters)) {}

  // Entry i is carried by fly i, in the flies' display order; entries beyond the flies are
  // not shown.
  std::vector<const Letter*> letters;
  // Shown by the lake label; its sound is the round's word.
  const LakePicture* picture;
  // One or two letters; a fly with either of the first two can be caught.
  std::vector<const Letter*> correctLetters;
};

}  // namespace tiravo

// A round as content gives it: {"letters": [L, ...], "picture": P, "correctLetters": [L, ...]},
// each letter and the picture by value or by constant name (see Letter::fromJson and
// LakePicture::fromJson). Throws nlohmann's errors or std::invalid_argument for a malformed
// round.
template <>
struct nlohmann::adl_serializer<tiravo::FrogGameRoundProps> {
  static tiravo::FrogGameRoundProps from_json(const nlohmann::json& json);
};
