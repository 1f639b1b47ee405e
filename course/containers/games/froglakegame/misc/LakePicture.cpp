/*
 * Defines the fixed set of pictures and the tables that lead from a value or a name to a member
 * and from a member to its sound. The values run from 1 to 14 without a gap, and the tables follow
 * the same order, so a new picture needs an entry in each.
 */
#include "course/containers/games/froglakegame/misc/LakePicture.h"

#include "course/containers/games/misc/EnumLookup.h"

#include <nlohmann/json.hpp>

namespace tiravo {

// In this order: the blocker is clear while the members are made, and set right after.
bool LakePicture::instantiationBlocker = false;
const LakePicture LakePicture::FROG(1);
const LakePicture LakePicture::DOG(2);
const LakePicture LakePicture::BALL(3);
const LakePicture LakePicture::FOX(4);
const LakePicture LakePicture::CARROT(5);
const LakePicture LakePicture::FISH(6);
const LakePicture LakePicture::OX(7);
const LakePicture LakePicture::BOX(8);
const LakePicture LakePicture::TAXI(9);
const LakePicture LakePicture::WINDOW(10);
const LakePicture LakePicture::WATCH(11);
const LakePicture LakePicture::VASE(12);
const LakePicture LakePicture::VIOLET(13);
const LakePicture LakePicture::VAN(14);
const bool LakePicture::membersMade = (instantiationBlocker = true);

// Indexed by value minus one: VASE has value 12 and so takes entry 11, "vase.mp3".
const std::array<std::string, 14> LakePicture::AUDIOS = {
    "frog.mp3", "dog.mp3",  "ball.mp3",   "fox.mp3",   "carrot.mp3", "fish.mp3",   "ox.mp3",
    "box.mp3",  "taxi.mp3", "window.mp3", "watch.mp3", "vase.mp3",   "violet.mp3", "van.mp3"};

namespace {

// Members and names are matched by position. The table holds only addresses, so it can be built at
// compile time, before the members themselves are constructed.
constexpr EnumLookup<LakePicture, 14> lookup(
    {&LakePicture::FROG, &LakePicture::DOG, &LakePicture::BALL, &LakePicture::FOX,
     &LakePicture::CARROT, &LakePicture::FISH, &LakePicture::OX, &LakePicture::BOX,
     &LakePicture::TAXI, &LakePicture::WINDOW, &LakePicture::WATCH, &LakePicture::VASE,
     &LakePicture::VIOLET, &LakePicture::VAN},
    {"FROG", "DOG", "BALL", "FOX", "CARROT", "FISH", "OX", "BOX", "TAXI", "WINDOW", "WATCH", "VASE",
     "VIOLET", "VAN"});

}  // namespace

const LakePicture* LakePicture::fromValue(int value) {
  return lookup.fromValue(value);
}

const LakePicture& LakePicture::fromJson(const nlohmann::json& prop) {
  return lookup.fromJson(prop, "lake picture");
}

}  // namespace tiravo
