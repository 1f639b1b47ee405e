#pragma once

#include <array>
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The toys of the toy-box game, each with the sound of its word (CROC says "alligator.mp3").
// The value names a toy for the stacking order and the rounds; it chooses no frame, as a toy's
// look is the content placed in it.
class ToyType final : public toolkit::Enum {
 public:
  static const ToyType CROC;
  static const ToyType ANT;
  static const ToyType CLOCK;
  static const ToyType CAR;
  static const ToyType DRAGON;
  static const ToyType DOG;
  static const ToyType BEAR;
  static const ToyType BEE;
  static const ToyType APPLE;
  static const ToyType BALL;
  static const ToyType HIPPO;
  static const ToyType HEN;
  static const ToyType HORSE;
  static const ToyType EGG;
  static const ToyType FOX;
  static const ToyType FISH;
  static const ToyType GORILLA;
  static const ToyType GOAT;
  static const ToyType CARROT;
  static const ToyType MONKEY;
  static const ToyType MOUSE;
  static const ToyType KITTEN;
  static const ToyType KANGAROO;
  static const ToyType KOALA;
  static const ToyType MOON;
  static const ToyType MILK;
  static const ToyType LION;
  static const ToyType OCTOPUS;
  static const ToyType PANDA;
  static const ToyType PEN;
  static const ToyType QUEEN;
  static const ToyType OLIVE;
  static const ToyType ORANGE;
  static const ToyType NET;
  static const ToyType RABBIT;
  static const ToyType SNAKE;
  static const ToyType ROCKET;
  static const ToyType NUT;
  static const ToyType PARROT;
  static const ToyType STAR;
  static const ToyType UMBRELLA;
  static const ToyType TENT;
  static const ToyType TIGER;
  static const ToyType VAN;
  static const ToyType PONY;
  static const ToyType YACHT;
  static const ToyType YOYO;
  static const ToyType ROBOT;
  static const ToyType SEAL;
  static const ToyType ZIP;
  static const ToyType ZEBRA;
  static const ToyType ZERO;

  explicit ToyType(std::int32_t value) : Enum(value, instantiationBlocker) {}

  // The toy's word, a sound of the game's own movie.
  const std::string& audio() const { return AUDIOS[index()]; }

  // The member of that value; null outside 1 to 52.
  static const ToyType* fromValue(int value);
  // The member a prop names, by its value (11) or by its constant's name ("HIPPO"); throws
  // std::invalid_argument naming the prop for anything else.
  static const ToyType& fromJson(const nlohmann::json& prop);

 private:
  std::size_t index() const { return static_cast<std::size_t>(value - 1); }

  static const std::array<std::string, 52> AUDIOS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
