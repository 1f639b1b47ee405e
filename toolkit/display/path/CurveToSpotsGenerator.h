#pragma once

#include "toolkit/display/path/SpotsGenerator.h"

namespace toolkit {

// Spots along a quadratic curve at equal steps of its parameter, as few as keep neighbours
// within the maximum distance: 4 steps, then 6, 8 and so on.
class CurveToSpotsGenerator : public SpotsGenerator {
 public:
  using SpotsGenerator::getSpotsFromCoordinates;
  using SpotsGenerator::SpotsGenerator;

  // From the start through the control point to the anchor: the spots after the start, the
  // last one the anchor exactly.
  const std::vector<Spot>& getSpotsFromCoordinates(const Spot& start, double controlX,
                                                   double controlY, double anchorX, double anchorY);

 private:
  // The curve's point at t.
  static Spot B(const Spot& p0, const Spot& p1, const Spot& p2, double t);
};

}  // namespace toolkit
