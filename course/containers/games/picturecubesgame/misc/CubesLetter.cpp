/*
 * Creates the seven letters of the picture-cubes game and finds them by value or by name. The
 * constants, AUDIOS and the lookup table list the letters in the same order, and a new letter has
 * to be added to all three.
 */
#include "course/containers/games/picturecubesgame/misc/CubesLetter.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "course/containers/games/misc/EnumLookup.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool CubesLetter::instantiationBlocker = false;
const CubesLetter CubesLetter::A(1);
const CubesLetter CubesLetter::B(2);
const CubesLetter CubesLetter::C(3);
const CubesLetter CubesLetter::D(4);
// Values count the letters in use, not their places in the alphabet: N follows D as 5, which is
// also the indicator's frame for it.
const CubesLetter CubesLetter::N(5);
const CubesLetter CubesLetter::O(6);
const CubesLetter CubesLetter::P(7);
// Sets the blocker through its initialiser, so every constant has to be defined above it.
const bool CubesLetter::membersMade = (instantiationBlocker = true);

const std::array<std::string, 7> CubesLetter::AUDIOS = {"a.mp3", "b.mp3", "c.mp3", "d.mp3",
                                                        "n.mp3", "o.mp3", "p.mp3"};

namespace {

// Names match pointers by position, so both lists change together.
constexpr EnumLookup<CubesLetter, 7> members({&CubesLetter::A, &CubesLetter::B, &CubesLetter::C,
                                              &CubesLetter::D, &CubesLetter::N, &CubesLetter::O,
                                              &CubesLetter::P},
                                             {"A", "B", "C", "D", "N", "O", "P"});

}  // namespace

const CubesLetter* CubesLetter::fromValue(int value) {
  return members.fromValue(value);
}

const CubesLetter& CubesLetter::fromJson(const nlohmann::json& prop) {
  return members.fromJson(prop, "cubes letter");
}

}  // namespace tiravo
