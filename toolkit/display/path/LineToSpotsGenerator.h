#pragma once

#include "toolkit/display/path/SpotsGenerator.h"

namespace toolkit {

// Spots along a straight line, never closer together than the maximum distance: a line no
// longer than it gives its two ends; a longer one is cut into as many equal gaps as the maximum
// distance fits into it whole, each between one and two maximum distances long.
class LineToSpotsGenerator : public SpotsGenerator {
 public:
  using SpotsGenerator::getSpotsFromCoordinates;
  using SpotsGenerator::SpotsGenerator;

  // From the start to (x, y): the start and the end for a short line; else the cut points
  // after the start, the last one the end exactly.
  const std::vector<Spot>& getSpotsFromCoordinates(const Spot& start, double x, double y);
};

}  // namespace toolkit
