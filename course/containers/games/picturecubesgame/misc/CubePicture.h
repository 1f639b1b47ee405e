#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The pictures on the picture cubes; the value is also the frame of the cube that shows the
// picture, and `audio` the word's sound, a sound of the game's own movie (the crocodile says
// "alligator.mp3").
class CubePicture final : public toolkit::Enum {
 public:
  static const CubePicture BEE;
  static const CubePicture DOLL;
  static const CubePicture CROC;
  static const CubePicture APPLE;
  static const CubePicture BALL;
  static const CubePicture DOG;
  static const CubePicture CAR;
  static const CubePicture BED;
  static const CubePicture DRAGON;
  static const CubePicture CAT;
  static const CubePicture CLOCK;
  static const CubePicture DRUM;
  static const CubePicture ANT;
  static const CubePicture BEAR;
  static const CubePicture CARROT;
  static const CubePicture ACROBAT;
  static const CubePicture OCTOPUS;
  static const CubePicture PANDA;
  static const CubePicture PARROT;
  static const CubePicture PEN;
  static const CubePicture PONY;
  static const CubePicture ORANGE;
  static const CubePicture NUT;
  static const CubePicture NEST;
  static const CubePicture OMELETTE;
  static const CubePicture OLIVE;
  static const CubePicture NET;

  explicit CubePicture(std::int32_t value) : Enum(value, instantiationBlocker) {}

  const std::string& audio() const { return AUDIOS[static_cast<std::size_t>(value - 1)]; }

  // The member of that value; null outside 1 to 27.
  static const CubePicture* fromValue(int value);
  // The member a prop names, by its value or by its constant's name ("BEE"); throws
  // std::invalid_argument naming the prop for anything else.
  static const CubePicture& fromJson(const nlohmann::json& prop);

 private:
  static const std::array<std::string, 27> AUDIOS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
