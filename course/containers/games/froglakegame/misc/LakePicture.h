#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The pictures of the frog lake's rounds, each with its word's sound; the value is also the
// frame of the lake label that shows the picture.
class LakePicture final : public toolkit::Enum {
 public:
  static const LakePicture FROG;
  static const LakePicture DOG;
  static const LakePicture BALL;
  static const LakePicture FOX;
  static const LakePicture CARROT;
  static const LakePicture FISH;
  static const LakePicture OX;
  static const LakePicture BOX;
  static const LakePicture TAXI;
  static const LakePicture WINDOW;
  static const LakePicture WATCH;
  static const LakePicture VASE;
  static const LakePicture VIOLET;
  static const LakePicture VAN;

  explicit LakePicture(std::int32_t value) : Enum(value, instantiationBlocker) {}

  // The word, a sound of the game's own movie: the name in lower case and ".mp3".
  const std::string& audio() const { return AUDIOS[index()]; }

  // The member of that value; null outside 1 to 14.
  static const LakePicture* fromValue(int value);
  // The member a prop names, by its value (2) or by its constant's name ("DOG"); throws
  // std::invalid_argument naming the prop for anything else.
  static const LakePicture& fromJson(const nlohmann::json& prop);

 private:
  std::size_t index() const { return static_cast<std::size_t>(value - 1); }

  static const std::array<std::string, 14> AUDIOS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
