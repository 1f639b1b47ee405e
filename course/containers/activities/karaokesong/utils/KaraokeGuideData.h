#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace tiravo {

// The timed parts of a guide line, one [start, end] pair in milliseconds per part, in order.
using TimePairs = std::vector<std::array<std::int32_t, 2>>;

// The dot positions read from a guide picture.
class KaraokeGuideData {
 public:
  // The points of each part, left to right, each part ending on its separator point; one list
  // more than there are parts, holding the points after the last separator.
  std::vector<std::vector<platform::Point>> steps;
  // For each part, the number of its points, the separator point included.
  std::vector<std::int32_t> numStepsPerPart;
  // For each part, end minus start of its time pair.
  std::vector<std::int32_t> partsDuration;
};

}  // namespace tiravo
