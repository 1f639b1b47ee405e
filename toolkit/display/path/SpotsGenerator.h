#pragma once

#include <vector>

#include "toolkit/display/path/Spot.h"

namespace toolkit {

// The base of the generators that turn one drawing command into spots. Each call of a
// generator's getSpotsFromCoordinates makes a new list, keeps it and returns it.
class SpotsGenerator {
 public:
  explicit SpotsGenerator(int spotsMaxDistance);
  virtual ~SpotsGenerator() = default;

  // The list made by the last call; empty before the first.
  const std::vector<Spot>& getSpotsFromCoordinates() const { return spots; }
  // Drops the current list.
  void destroy() { spots.clear(); }

 protected:
  std::vector<Spot> spots;
  int spotsMaxDistance;
};

}  // namespace toolkit
