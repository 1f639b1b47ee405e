/*
 * Creates the 27 cube pictures and finds them by value or by name. Three lists have to stay in
 * step: the values of the constants, the sounds in AUDIOS, and the pointers and names in the
 * lookup table. The order of the definitions matters too, since statics of one file that need
 * run-time construction are made from top to bottom.
 */
#include "course/containers/games/picturecubesgame/misc/CubePicture.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "course/containers/games/misc/EnumLookup.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool CubePicture::instantiationBlocker = false;
// Values run from 1 without gaps because audio() reads AUDIOS at value - 1: PEN is 20 and gets
// index 19, "pen.mp3". A new picture goes at the end with the next value, along with an entry in
// each list and a larger array size.
const CubePicture CubePicture::BEE(1);
const CubePicture CubePicture::DOLL(2);
const CubePicture CubePicture::CROC(3);
const CubePicture CubePicture::APPLE(4);
const CubePicture CubePicture::BALL(5);
const CubePicture CubePicture::DOG(6);
const CubePicture CubePicture::CAR(7);
const CubePicture CubePicture::BED(8);
const CubePicture CubePicture::DRAGON(9);
const CubePicture CubePicture::CAT(10);
const CubePicture CubePicture::CLOCK(11);
const CubePicture CubePicture::DRUM(12);
const CubePicture CubePicture::ANT(13);
const CubePicture CubePicture::BEAR(14);
const CubePicture CubePicture::CARROT(15);
const CubePicture CubePicture::ACROBAT(16);
const CubePicture CubePicture::OCTOPUS(17);
const CubePicture CubePicture::PANDA(18);
const CubePicture CubePicture::PARROT(19);
const CubePicture CubePicture::PEN(20);
const CubePicture CubePicture::PONY(21);
const CubePicture CubePicture::ORANGE(22);
const CubePicture CubePicture::NUT(23);
const CubePicture CubePicture::NEST(24);
const CubePicture CubePicture::OMELETTE(25);
const CubePicture CubePicture::OLIVE(26);
const CubePicture CubePicture::NET(27);
// The initialiser is an assignment: it sets the blocker as a side effect and yields true. It must
// stay below the last constant, or the constants after it would be made with the blocker set.
const bool CubePicture::membersMade = (instantiationBlocker = true);

// Built at start-up like the constants, so static initialisers in other files can't count on
// audio() having its strings yet.
const std::array<std::string, 27> CubePicture::AUDIOS = {
    "bee.mp3",      "doll.mp3",  "alligator.mp3", "apple.mp3",   "ball.mp3",    "dog.mp3",
    "car.mp3",      "bed.mp3",   "dragon.mp3",    "cat.mp3",     "clock.mp3",   "drum.mp3",
    "ant.mp3",      "bear.mp3",  "carrot.mp3",    "acrobat.mp3", "octopus.mp3", "panda.mp3",
    "parrot.mp3",   "pen.mp3",   "pony.mp3",      "orange.mp3",  "nut.mp3",     "nest.mp3",
    "omelette.mp3", "olive.mp3", "net.mp3"};

namespace {

// Pointers and names pair up by position: DRAGON is ninth in both lists. The table holds only
// addresses and literals, so it can be constexpr although the pictures are constructed at run
// time.
constexpr EnumLookup<CubePicture, 27> members(
    {&CubePicture::BEE,      &CubePicture::DOLL,   &CubePicture::CROC,   &CubePicture::APPLE,
     &CubePicture::BALL,     &CubePicture::DOG,    &CubePicture::CAR,    &CubePicture::BED,
     &CubePicture::DRAGON,   &CubePicture::CAT,    &CubePicture::CLOCK,  &CubePicture::DRUM,
     &CubePicture::ANT,      &CubePicture::BEAR,   &CubePicture::CARROT, &CubePicture::ACROBAT,
     &CubePicture::OCTOPUS,  &CubePicture::PANDA,  &CubePicture::PARROT, &CubePicture::PEN,
     &CubePicture::PONY,     &CubePicture::ORANGE, &CubePicture::NUT,    &CubePicture::NEST,
     &CubePicture::OMELETTE, &CubePicture::OLIVE,  &CubePicture::NET},
    {"BEE",    "DOLL",  "CROC", "APPLE",  "BALL", "DOG",    "CAR",      "BED",     "DRAGON",
     "CAT",    "CLOCK", "DRUM", "ANT",    "BEAR", "CARROT", "ACROBAT",  "OCTOPUS", "PANDA",
     "PARROT", "PEN",   "PONY", "ORANGE", "NUT",  "NEST",   "OMELETTE", "OLIVE",   "NET"});

}  // namespace

const CubePicture* CubePicture::fromValue(int value) {
  return members.fromValue(value);
}

// The reference is to one of the static members, so callers may keep its address, as
// PictureCube::setPicture does.
const CubePicture& CubePicture::fromJson(const nlohmann::json& prop) {
  return members.fromJson(prop, "cube picture");
}

}  // namespace tiravo
