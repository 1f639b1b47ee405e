/*
 * Defines the chip pictures as constants and three tables that run parallel to them, read at value
 * minus 1. A new picture needs the next value, an entry in each table and larger array sizes.
 */
#include "course/containers/games/robotsgame/ChipPictureType.h"

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool ChipPictureType::instantiationBlocker = false;
const ChipPictureType ChipPictureType::TREE(1);
const ChipPictureType ChipPictureType::RABBIT(2);
const ChipPictureType ChipPictureType::SUN(3);
const ChipPictureType ChipPictureType::TENT(4);
const ChipPictureType ChipPictureType::STAR(5);
const ChipPictureType ChipPictureType::ROCKET(6);
const ChipPictureType ChipPictureType::YACHT(7);
const ChipPictureType ChipPictureType::BOX(8);
const ChipPictureType ChipPictureType::WATCH(9);
const ChipPictureType ChipPictureType::YELLOW(10);
const ChipPictureType ChipPictureType::TAXI(11);
const ChipPictureType ChipPictureType::WINDOW(12);
const ChipPictureType ChipPictureType::WELL(13);
const ChipPictureType ChipPictureType::YOYO(14);
// Initialised for its side effect: once the last member is made, the constructor passes true to
// Enum. A new member must stand above this line.
const bool ChipPictureType::membersMade = (instantiationBlocker = true);

// ROCKET has value 6 and so reads index 5 of each table: "rocket.mp3", "R" and "r.mp3". Static
// initialisers in other source files must not read these tables, as they may run first.
const std::array<std::string, 14> ChipPictureType::AUDIOS = {
    "tree.mp3", "rabbit.mp3", "sun.mp3",    "tent.mp3", "star.mp3",   "rocket.mp3", "yacht.mp3",
    "box.mp3",  "watch.mp3",  "yellow.mp3", "taxi.mp3", "window.mp3", "well.mp3",   "yoyo.mp3"};
const std::array<std::string, 14> ChipPictureType::LETTERS = {"T", "R", "S", "T", "S", "R", "Y",
                                                              "X", "W", "Y", "X", "W", "W", "Y"};
const std::array<std::string, 14> ChipPictureType::LETTER_SOUNDS = {
    "t.mp3", "r.mp3", "s.mp3", "t.mp3", "s.mp3", "r.mp3", "y.mp3",
    "x.mp3", "w.mp3", "y.mp3", "x.mp3", "w.mp3", "w.mp3", "y.mp3"};

}  // namespace tiravo
