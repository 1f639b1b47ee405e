#pragma once

#include <string>
#include <utility>
#include <vector>

#include "course/containers/games/robotsgame/ChipPictureType.h"

namespace tiravo {

// One round of the robots game: the chip's picture and the letters offered.
struct RobotsRoundProps {
  RobotsRoundProps(const ChipPictureType& pictureType, std::vector<std::string> letters)
      : pictureType(&pictureType), letters(std::move(letters)) {}

  const ChipPictureType* pictureType;
  std::vector<std::string> letters;
};

}  // namespace tiravo
