/*
 * Defines the fixed set of toys, the sound of each one's word, and the lookup that finds a toy by
 * number or by name. The constants, the sounds and the two lists of the lookup are parallel: a toy
 * has the same position in each, and its value is that position counted from one. Other code holds
 * pointers to these constants and compares toys by address, so there must be just one object for
 * each toy.
 */
#include "course/containers/games/toysboxgame/misc/ToyType.h"

#include "course/containers/games/misc/EnumLookup.h"

#include <nlohmann/json.hpp>

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool ToyType::instantiationBlocker = false;
// The values run from 1 to 52 without a gap, because audio() uses the value less one as its index:
// HIPPO is 11, so it reads entry 10, "hippo.mp3". A new toy goes at the end, with its declaration,
// its sound, its pointer and name in the lookup, and a higher array size in each place that says
// 52.
const ToyType ToyType::CROC(1);
const ToyType ToyType::ANT(2);
const ToyType ToyType::CLOCK(3);
const ToyType ToyType::CAR(4);
const ToyType ToyType::DRAGON(5);
const ToyType ToyType::DOG(6);
const ToyType ToyType::BEAR(7);
const ToyType ToyType::BEE(8);
const ToyType ToyType::APPLE(9);
const ToyType ToyType::BALL(10);
const ToyType ToyType::HIPPO(11);
const ToyType ToyType::HEN(12);
const ToyType ToyType::HORSE(13);
const ToyType ToyType::EGG(14);
const ToyType ToyType::FOX(15);
const ToyType ToyType::FISH(16);
const ToyType ToyType::GORILLA(17);
const ToyType ToyType::GOAT(18);
const ToyType ToyType::CARROT(19);
const ToyType ToyType::MONKEY(20);
const ToyType ToyType::MOUSE(21);
const ToyType ToyType::KITTEN(22);
const ToyType ToyType::KANGAROO(23);
const ToyType ToyType::KOALA(24);
const ToyType ToyType::MOON(25);
const ToyType ToyType::MILK(26);
const ToyType ToyType::LION(27);
const ToyType ToyType::OCTOPUS(28);
const ToyType ToyType::PANDA(29);
const ToyType ToyType::PEN(30);
const ToyType ToyType::QUEEN(31);
const ToyType ToyType::OLIVE(32);
const ToyType ToyType::ORANGE(33);
const ToyType ToyType::NET(34);
const ToyType ToyType::RABBIT(35);
const ToyType ToyType::SNAKE(36);
const ToyType ToyType::ROCKET(37);
const ToyType ToyType::NUT(38);
const ToyType ToyType::PARROT(39);
const ToyType ToyType::STAR(40);
const ToyType ToyType::UMBRELLA(41);
const ToyType ToyType::TENT(42);
const ToyType ToyType::TIGER(43);
const ToyType ToyType::VAN(44);
const ToyType ToyType::PONY(45);
const ToyType ToyType::YACHT(46);
const ToyType ToyType::YOYO(47);
const ToyType ToyType::ROBOT(48);
const ToyType ToyType::SEAL(49);
const ToyType ToyType::ZIP(50);
const ToyType ToyType::ZEBRA(51);
const ToyType ToyType::ZERO(52);
// Only the assignment inside the initializer matters, not the value stored. Statics of one file
// that are initialized at run time are made in the order of their definitions, so this line must
// stay below the last toy; a toy defined after it would be constructed with the blocker already
// set.
const bool ToyType::membersMade = (instantiationBlocker = true);

// Ordered by value, not by name; swapping two entries would make two toys say each other's word
// without any error.
const std::array<std::string, 52> ToyType::AUDIOS = {
    "alligator.mp3", "ant.mp3",    "clock.mp3",  "car.mp3",     "dragon.mp3",   "dog.mp3",
    "bear.mp3",      "bee.mp3",    "apple.mp3",  "ball.mp3",    "hippo.mp3",    "hen.mp3",
    "horse.mp3",     "egg.mp3",    "fox.mp3",    "fish.mp3",    "gorilla.mp3",  "goat.mp3",
    "carrot.mp3",    "monkey.mp3", "mouse.mp3",  "kitten.mp3",  "kangaroo.mp3", "koala.mp3",
    "moon.mp3",      "milk.mp3",   "lion.mp3",   "octopus.mp3", "panda.mp3",    "pen.mp3",
    "queen.mp3",     "olive.mp3",  "orange.mp3", "net.mp3",     "rabbit.mp3",   "snake.mp3",
    "rocket.mp3",    "nut.mp3",    "parrot.mp3", "star.mp3",    "umbrella.mp3", "tent.mp3",
    "tiger.mp3",     "van.mp3",    "pony.mp3",   "yacht.mp3",   "yoyo.mp3",     "robot.mp3",
    "seal.mp3",      "zip.mp3",    "zebra.mp3",  "zero.mp3"};

namespace {

// The first list gives the members and the second their names, matched by position although the
// rows break at different places. It can be constexpr because it takes only the addresses of the
// members, which are fixed before the members themselves are constructed.
constexpr EnumLookup<ToyType, 52> lookup(
    {&ToyType::CROC,     &ToyType::ANT,     &ToyType::CLOCK,    &ToyType::CAR,    &ToyType::DRAGON,
     &ToyType::DOG,      &ToyType::BEAR,    &ToyType::BEE,      &ToyType::APPLE,  &ToyType::BALL,
     &ToyType::HIPPO,    &ToyType::HEN,     &ToyType::HORSE,    &ToyType::EGG,    &ToyType::FOX,
     &ToyType::FISH,     &ToyType::GORILLA, &ToyType::GOAT,     &ToyType::CARROT, &ToyType::MONKEY,
     &ToyType::MOUSE,    &ToyType::KITTEN,  &ToyType::KANGAROO, &ToyType::KOALA,  &ToyType::MOON,
     &ToyType::MILK,     &ToyType::LION,    &ToyType::OCTOPUS,  &ToyType::PANDA,  &ToyType::PEN,
     &ToyType::QUEEN,    &ToyType::OLIVE,   &ToyType::ORANGE,   &ToyType::NET,    &ToyType::RABBIT,
     &ToyType::SNAKE,    &ToyType::ROCKET,  &ToyType::NUT,      &ToyType::PARROT, &ToyType::STAR,
     &ToyType::UMBRELLA, &ToyType::TENT,    &ToyType::TIGER,    &ToyType::VAN,    &ToyType::PONY,
     &ToyType::YACHT,    &ToyType::YOYO,    &ToyType::ROBOT,    &ToyType::SEAL,   &ToyType::ZIP,
     &ToyType::ZEBRA,    &ToyType::ZERO},
    {"CROC",    "ANT",    "CLOCK",  "CAR",    "DRAGON",   "DOG",    "BEAR",  "BEE",     "APPLE",
     "BALL",    "HIPPO",  "HEN",    "HORSE",  "EGG",      "FOX",    "FISH",  "GORILLA", "GOAT",
     "CARROT",  "MONKEY", "MOUSE",  "KITTEN", "KANGAROO", "KOALA",  "MOON",  "MILK",    "LION",
     "OCTOPUS", "PANDA",  "PEN",    "QUEEN",  "OLIVE",    "ORANGE", "NET",   "RABBIT",  "SNAKE",
     "ROCKET",  "NUT",    "PARROT", "STAR",   "UMBRELLA", "TENT",   "TIGER", "VAN",     "PONY",
     "YACHT",   "YOYO",   "ROBOT",  "SEAL",   "ZIP",      "ZEBRA",  "ZERO"});

}  // namespace

// For numbers that may be out of range: 11 gives HIPPO, while 0 and 53 give null for the caller to
// check.
const ToyType* ToyType::fromValue(int value) {
  return lookup.fromValue(value);
}

const ToyType& ToyType::fromJson(const nlohmann::json& prop) {
  // The word "toy" is the prop name that the error carries. The result refers to a static member,
  // so callers may keep its address.
  return lookup.fromJson(prop, "toy");
}

}  // namespace tiravo
