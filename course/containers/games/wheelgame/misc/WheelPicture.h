#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "course/containers/games/wheelgame/misc/LetterType.h"
#include "toolkit/enum/Enum.h"

namespace tiravo {

// The 47 pictures of the wheel game's labels, each with its word's sound (the movie's own) and
// the letter the word begins with; the value is also the frame of a label that shows it. The
// crocodile speaks "alligator.mp3" and begins with A; the lolli speaks "lollipop.mp3".
class WheelPicture final : public toolkit::Enum {
 public:
  static const WheelPicture BEE;
  static const WheelPicture CROC;
  static const WheelPicture APPLE;
  static const WheelPicture DRAGON;
  static const WheelPicture CLOCK;
  static const WheelPicture BALL;
  static const WheelPicture IGLOO;
  static const WheelPicture EGG;
  static const WheelPicture INSECT;
  static const WheelPicture HEN;
  static const WheelPicture HIPPO;
  static const WheelPicture HAT;
  static const WheelPicture INK;
  static const WheelPicture KITTEN;
  static const WheelPicture KOALA;
  static const WheelPicture GOAT;
  static const WheelPicture JAM;
  static const WheelPicture LION;
  static const WheelPicture DOG;
  static const WheelPicture DRUM;
  static const WheelPicture JELLY;
  static const WheelPicture FOX;
  static const WheelPicture FISH;
  static const WheelPicture LOLLI;
  static const WheelPicture LEMON;
  static const WheelPicture QUESTION;
  static const WheelPicture QUIZ;
  static const WheelPicture QUILT;
  static const WheelPicture QUEEN;
  static const WheelPicture PARROT;
  static const WheelPicture PANDA;
  static const WheelPicture PEN;
  static const WheelPicture ORANGE;
  static const WheelPicture OLIVE;
  static const WheelPicture OCTOPUS;
  static const WheelPicture NUT;
  static const WheelPicture NEST;
  static const WheelPicture UP;
  static const WheelPicture RABBIT;
  static const WheelPicture UGLY;
  static const WheelPicture ROBOT;
  static const WheelPicture ROCKET;
  static const WheelPicture UMBRELLA;
  static const WheelPicture SUN;
  static const WheelPicture SNAKE;
  static const WheelPicture TENT;
  static const WheelPicture STAR;

  explicit WheelPicture(std::int32_t value) : Enum(value, instantiationBlocker) {}

  const std::string& audio() const { return AUDIOS[index()]; }
  const LetterType& firstLetter() const { return *FIRST_LETTERS[index()]; }

  // The member of that value; null outside 1 to 47.
  static const WheelPicture* fromValue(int value);
  // The member a prop names, by its value (3) or by its constant's name ("APPLE"); throws
  // std::invalid_argument naming the prop for anything else.
  static const WheelPicture& fromJson(const nlohmann::json& prop);

 private:
  std::size_t index() const { return static_cast<std::size_t>(value - 1); }

  static const std::array<std::string, 47> AUDIOS;
  static const std::array<const LetterType*, 47> FIRST_LETTERS;
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
