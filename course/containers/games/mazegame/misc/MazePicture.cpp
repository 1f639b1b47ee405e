/*
 * Defines the fixed set of maze pictures, their sounds and the lookup that turns a number or a
 * content prop into one of them. A picture's value, from 1 to 37, ties everything together: value
 * - 1 is its index in the sound table and in both lists of the lookup. Adding or moving a picture
 * therefore means changing the members, the sounds, the pointers and the names alike, along with
 * the array sizes.
 */
#include "course/containers/games/mazegame/misc/MazePicture.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "course/containers/games/misc/EnumLookup.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool MazePicture::instantiationBlocker = false;
// Objects in one source file are initialised in the order of their definitions, so a new member
// belongs above membersMade; below it, the constructor would pass a blocker that is already set.
const MazePicture MazePicture::FOX(1);
const MazePicture MazePicture::JELLY(2);
const MazePicture MazePicture::CAR(3);
const MazePicture MazePicture::ELF(4);
const MazePicture MazePicture::GOAT(5);
const MazePicture MazePicture::INK(6);
const MazePicture MazePicture::JAM(7);
const MazePicture MazePicture::JUICE(8);
const MazePicture MazePicture::GARDEN(9);
const MazePicture MazePicture::FROG(10);
const MazePicture MazePicture::ALLIGATOR(11);
const MazePicture MazePicture::ELEPHANT(12);
const MazePicture MazePicture::GORILLA(13);
const MazePicture MazePicture::HEN(14);
const MazePicture MazePicture::HORSE(15);
const MazePicture MazePicture::IGUANA(16);
const MazePicture MazePicture::KANGAROO(17);
const MazePicture MazePicture::KITE(18);
const MazePicture MazePicture::KITTEN(19);
const MazePicture MazePicture::KOALA(20);
const MazePicture MazePicture::QUEEN(21);
const MazePicture MazePicture::RABBIT(22);
const MazePicture MazePicture::ROBOT(23);
const MazePicture MazePicture::PARROT(24);
const MazePicture MazePicture::OCTOPUS(25);
const MazePicture MazePicture::ROCKET(26);
const MazePicture MazePicture::NEST(27);
const MazePicture MazePicture::VIOLET(28);
const MazePicture MazePicture::WINDOW(29);
const MazePicture MazePicture::WATCH(30);
const MazePicture MazePicture::UGLY(31);
const MazePicture MazePicture::VASE(32);
const MazePicture MazePicture::VAN(33);
const MazePicture MazePicture::UMBRELLA(34);
const MazePicture MazePicture::VIOLIN(35);
const MazePicture MazePicture::WATERMELON(36);
const MazePicture MazePicture::WELL(37);
// The flag exists for its initialiser: the assignment sets the blocker as a side effect and yields
// true.
const bool MazePicture::membersMade = (instantiationBlocker = true);

// Indexed by value - 1: WELL has the value 37 and reads entry 36, "well.mp3". A list that is too
// short still compiles and ends in empty strings. The strings are built during static
// initialisation, so audio() must not be called from another file's static initialisers.
const std::array<std::string, 37> MazePicture::AUDIOS = {
    "fox.mp3",     "jelly.mp3",  "car.mp3",    "elf.mp3",      "goat.mp3",      "ink.mp3",
    "jam.mp3",     "juice.mp3",  "garden.mp3", "frog.mp3",     "alligator.mp3", "elephant.mp3",
    "gorilla.mp3", "hen.mp3",    "horse.mp3",  "iguana.mp3",   "kangaroo.mp3",  "kite.mp3",
    "kitten.mp3",  "koala.mp3",  "queen.mp3",  "rabbit.mp3",   "robot.mp3",     "parrot.mp3",
    "octopus.mp3", "rocket.mp3", "nest.mp3",   "violet.mp3",   "window.mp3",    "watch.mp3",
    "ugly.mp3",    "vase.mp3",   "van.mp3",    "umbrella.mp3", "violin.mp3",    "watermelon.mp3",
    "well.mp3"};

namespace {

// Pointer and name at the same index must belong together: "CAR" is found at index 2, and so is
// the value 3. Only addresses are stored, which are constants, so the table does not depend on the
// members having been constructed first.
constexpr EnumLookup<MazePicture, 37> members(
    {&MazePicture::FOX,      &MazePicture::JELLY,     &MazePicture::CAR,
     &MazePicture::ELF,      &MazePicture::GOAT,      &MazePicture::INK,
     &MazePicture::JAM,      &MazePicture::JUICE,     &MazePicture::GARDEN,
     &MazePicture::FROG,     &MazePicture::ALLIGATOR, &MazePicture::ELEPHANT,
     &MazePicture::GORILLA,  &MazePicture::HEN,       &MazePicture::HORSE,
     &MazePicture::IGUANA,   &MazePicture::KANGAROO,  &MazePicture::KITE,
     &MazePicture::KITTEN,   &MazePicture::KOALA,     &MazePicture::QUEEN,
     &MazePicture::RABBIT,   &MazePicture::ROBOT,     &MazePicture::PARROT,
     &MazePicture::OCTOPUS,  &MazePicture::ROCKET,    &MazePicture::NEST,
     &MazePicture::VIOLET,   &MazePicture::WINDOW,    &MazePicture::WATCH,
     &MazePicture::UGLY,     &MazePicture::VASE,      &MazePicture::VAN,
     &MazePicture::UMBRELLA, &MazePicture::VIOLIN,    &MazePicture::WATERMELON,
     &MazePicture::WELL},
    {"FOX",      "JELLY",    "CAR",       "ELF",        "GOAT",    "INK",    "JAM",   "JUICE",
     "GARDEN",   "FROG",     "ALLIGATOR", "ELEPHANT",   "GORILLA", "HEN",    "HORSE", "IGUANA",
     "KANGAROO", "KITE",     "KITTEN",    "KOALA",      "QUEEN",   "RABBIT", "ROBOT", "PARROT",
     "OCTOPUS",  "ROCKET",   "NEST",      "VIOLET",     "WINDOW",  "WATCH",  "UGLY",  "VASE",
     "VAN",      "UMBRELLA", "VIOLIN",    "WATERMELON", "WELL"});

}  // namespace

// The pointer is to a static member, so the caller must not delete it.
const MazePicture* MazePicture::fromValue(int value) {
  return members.fromValue(value);
}

// The name must match exactly: "CAR" and 3 both give CAR, while "car", 3.0 and 40 throw. The
// second argument only words the error message.
const MazePicture& MazePicture::fromJson(const nlohmann::json& prop) {
  return members.fromJson(prop, "maze picture");
}

}  // namespace tiravo
