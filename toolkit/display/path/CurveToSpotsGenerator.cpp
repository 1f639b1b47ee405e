/*
 * Samples a quadratic curve at equal parameter steps and starts over with two steps more whenever
 * two neighbouring spots lie too far apart.
 */
#include "toolkit/display/path/CurveToSpotsGenerator.h"

namespace toolkit {

Spot CurveToSpotsGenerator::B(const Spot& p0, const Spot& p1, const Spot& p2, double t) {
  const double u = 1 - t;
  return Spot(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x,
              u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y);
}

const std::vector<Spot>& CurveToSpotsGenerator::getSpotsFromCoordinates(
    const Spot& start, double controlX, double controlY, double anchorX, double anchorY) {
  const Spot control(controlX, controlY), anchor(anchorX, anchorY);
  // The gap from the start to the first spot is not tested, only those between spots.
  for (int steps = 4;; steps += 2) {
    spots.clear();
    bool tooFar = false;
    for (int i = 1; i <= steps && !tooFar; ++i) {
      spots.push_back(B(start, control, anchor, static_cast<double>(i) / steps));
      // Two spots are needed before a gap can be measured. An evenly run curve 50 long with a
      // maximum of 10 fails at 4 steps (12.5) and passes at 6 (8.3).
      tooFar = i >= 2 && spots[spots.size() - 1].getDistanceToSpot(spots[spots.size() - 2]) >
                             spotsMaxDistance;
    }
    if (!tooFar)
      return spots;
  }
}

}  // namespace toolkit
