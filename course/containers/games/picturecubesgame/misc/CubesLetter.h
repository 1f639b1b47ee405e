#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The letters of the picture-cubes game's rounds; the value is also the frame of the letter
// indicator that shows the letter, and `audio` the letter's sound, a sound of the game's own
// movie.
class CubesLetter final : public toolkit::Enum {
 public:
  static const CubesLetter A;
  static const CubesLetter B;
  static const CubesLetter C;
  static const CubesLetter D;
  static const CubesLetter N;
  static const CubesLetter O;
  static const CubesLetter P;

  explicit CubesLetter(std::int32_t value) : Enum(value, instantiationBlocker) {}

  const std::string& audio() const { return AUDIOS[static_cast<std::size_t>(value - 1)]; }

  // The member of that value; null outside 1 to 7.
  static const CubesLetter* fromValue(int value);
  // The member a prop names, by its value or by its constant's name ("A"); throws
  // std::invalid_argument naming the prop for anything else.
  static const CubesLetter& fromJson(const nlohmann::json& prop);

 private:
  static const std::array<std::string, 7> AUDIOS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
