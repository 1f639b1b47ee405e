#include "course/containers/games/froglakegame/misc/LakePicture.h"

#include <stdexcept>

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

const std::array<std::string, 14> LakePicture::NAMES = {"FROG",  "DOG",  "BALL",   "FOX",  "CARROT",
                                                        "FISH",  "OX",   "BOX",    "TAXI", "WINDOW",
                                                        "WATCH", "VASE", "VIOLET", "VAN"};
const std::array<std::string, 14> LakePicture::AUDIOS = {
    "frog.mp3", "dog.mp3",  "ball.mp3",   "fox.mp3",   "carrot.mp3", "fish.mp3",   "ox.mp3",
    "box.mp3",  "taxi.mp3", "window.mp3", "watch.mp3", "vase.mp3",   "violet.mp3", "van.mp3"};

const LakePicture* LakePicture::fromValue(int value) {
  static const std::array<const LakePicture*, 14> members = {&FROG,  &DOG,  &BALL,   &FOX,  &CARROT,
                                                             &FISH,  &OX,   &BOX,    &TAXI, &WINDOW,
                                                             &WATCH, &VASE, &VIOLET, &VAN};
  if (value < 1 || value > static_cast<int>(members.size()))
    return nullptr;
  return members[static_cast<std::size_t>(value - 1)];
}

const LakePicture& LakePicture::fromJson(const nlohmann::json& prop) {
  if (prop.is_number_integer()) {
    if (const auto* picture = fromValue(prop.get<int>()))
      return *picture;
  } else if (prop.is_string()) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
      if (NAMES[i] == prop.get<std::string>())
        return *fromValue(static_cast<int>(i + 1));
    }
  }
  throw std::invalid_argument("No lake picture is named " + prop.dump());
}

}  // namespace tiravo
