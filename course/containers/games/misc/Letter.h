#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The 52 letters of the alphabet in both cases, in alphabetical order with each capital before
// its small letter: the k-th letter's capital has the value 2k - 1 and its small letter 2k. The
// value is also the frame of a clip that shows letters (a fly, a balloon, a bubble).
class Letter final : public toolkit::Enum {
 public:
  static const Letter UPPER_A;
  static const Letter LOWER_A;
  static const Letter UPPER_B;
  static const Letter LOWER_B;
  static const Letter UPPER_C;
  static const Letter LOWER_C;
  static const Letter UPPER_D;
  static const Letter LOWER_D;
  static const Letter UPPER_E;
  static const Letter LOWER_E;
  static const Letter UPPER_F;
  static const Letter LOWER_F;
  static const Letter UPPER_G;
  static const Letter LOWER_G;
  static const Letter UPPER_H;
  static const Letter LOWER_H;
  static const Letter UPPER_I;
  static const Letter LOWER_I;
  static const Letter UPPER_J;
  static const Letter LOWER_J;
  static const Letter UPPER_K;
  static const Letter LOWER_K;
  static const Letter UPPER_L;
  static const Letter LOWER_L;
  static const Letter UPPER_M;
  static const Letter LOWER_M;
  static const Letter UPPER_N;
  static const Letter LOWER_N;
  static const Letter UPPER_O;
  static const Letter LOWER_O;
  static const Letter UPPER_P;
  static const Letter LOWER_P;
  static const Letter UPPER_Q;
  static const Letter LOWER_Q;
  static const Letter UPPER_R;
  static const Letter LOWER_R;
  static const Letter UPPER_S;
  static const Letter LOWER_S;
  static const Letter UPPER_T;
  static const Letter LOWER_T;
  static const Letter UPPER_U;
  static const Letter LOWER_U;
  static const Letter UPPER_V;
  static const Letter LOWER_V;
  static const Letter UPPER_W;
  static const Letter LOWER_W;
  static const Letter UPPER_X;
  static const Letter LOWER_X;
  static const Letter UPPER_Y;
  static const Letter LOWER_Y;
  static const Letter UPPER_Z;
  static const Letter LOWER_Z;

  explicit Letter(std::int32_t value) : Enum(value, instantiationBlocker) {}

  // The letter's sound, a sound of the game's own movie: the small letter and ".mp3", for
  // both cases ("b.mp3" for UPPER_B and LOWER_B).
  const std::string& audio() const { return AUDIOS[value - 1]; }

  // The member of that value; null outside 1 to 52.
  static const Letter* fromValue(int value);
  // The member a prop names, by its value (3) or by its constant's name ("UPPER_B"); throws
  // std::invalid_argument naming the prop for anything else.
  static const Letter& fromJson(const nlohmann::json& prop);

 private:
  static const std::array<std::string, 52> AUDIOS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
