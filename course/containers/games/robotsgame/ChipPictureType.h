#pragma once

#include <array>
#include <string>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The pictures on the robots game's chips, each with its word's sound and the letter it stands
// for (BOX and TAXI stand for X); the value is also the frame of a clip that shows the picture.
class ChipPictureType final : public toolkit::Enum {
 public:
  static const ChipPictureType TREE;
  static const ChipPictureType RABBIT;
  static const ChipPictureType SUN;
  static const ChipPictureType TENT;
  static const ChipPictureType STAR;
  static const ChipPictureType ROCKET;
  static const ChipPictureType YACHT;
  static const ChipPictureType BOX;
  static const ChipPictureType WATCH;
  static const ChipPictureType YELLOW;
  static const ChipPictureType TAXI;
  static const ChipPictureType WINDOW;
  static const ChipPictureType WELL;
  static const ChipPictureType YOYO;

  explicit ChipPictureType(std::int32_t value) : Enum(value, instantiationBlocker) {}

  const std::string& audio() const { return AUDIOS[index()]; }
  // A capital letter.
  const std::string& letter() const { return LETTERS[index()]; }
  const std::string& letterSound() const { return LETTER_SOUNDS[index()]; }

 private:
  std::size_t index() const { return static_cast<std::size_t>(value - 1); }

  static const std::array<std::string, 14> AUDIOS;
  static const std::array<std::string, 14> LETTERS;
  static const std::array<std::string, 14> LETTER_SOUNDS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
