#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The pictures of the maze game's labels; the value is also the frame of the label that shows
// the picture, and `audio` the word's sound, a sound of the game's own movie.
class MazePicture final : public toolkit::Enum {
 public:
  static const MazePicture FOX;
  static const MazePicture JELLY;
  static const MazePicture CAR;
  static const MazePicture ELF;
  static const MazePicture GOAT;
  static const MazePicture INK;
  static const MazePicture JAM;
  static const MazePicture JUICE;
  static const MazePicture GARDEN;
  static const MazePicture FROG;
  static const MazePicture ALLIGATOR;
  static const MazePicture ELEPHANT;
  static const MazePicture GORILLA;
  static const MazePicture HEN;
  static const MazePicture HORSE;
  static const MazePicture IGUANA;
  static const MazePicture KANGAROO;
  static const MazePicture KITE;
  static const MazePicture KITTEN;
  static const MazePicture KOALA;
  static const MazePicture QUEEN;
  static const MazePicture RABBIT;
  static const MazePicture ROBOT;
  static const MazePicture PARROT;
  static const MazePicture OCTOPUS;
  static const MazePicture ROCKET;
  static const MazePicture NEST;
  static const MazePicture VIOLET;
  static const MazePicture WINDOW;
  static const MazePicture WATCH;
  static const MazePicture UGLY;
  static const MazePicture VASE;
  static const MazePicture VAN;
  static const MazePicture UMBRELLA;
  static const MazePicture VIOLIN;
  static const MazePicture WATERMELON;
  static const MazePicture WELL;

  explicit MazePicture(std::int32_t value) : Enum(value, instantiationBlocker) {}

  const std::string& audio() const { return AUDIOS[static_cast<std::size_t>(value - 1)]; }

  // The member of that value; null outside 1 to 37.
  static const MazePicture* fromValue(int value);
  // The member a prop names, by its value or by its constant's name ("FOX"); throws
  // std::invalid_argument naming the prop for anything else.
  static const MazePicture& fromJson(const nlohmann::json& prop);

 private:
  static const std::array<std::string, 37> AUDIOS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
