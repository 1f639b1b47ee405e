/*
 * Cuts a straight line into equal gaps, counted from its length and the maximum distance.
 */
#include "toolkit/display/path/LineToSpotsGenerator.h"

#include <cmath>

namespace toolkit {

const std::vector<Spot>& LineToSpotsGenerator::getSpotsFromCoordinates(const Spot& start, double x,
                                                                       double y) {
  const Spot end(x, y);
  const double distance = start.getDistanceToSpot(end);
  spots.clear();
  if (distance <= spotsMaxDistance) {
    spots = {start, end};
    return spots;
  }
  // Rounded down: 25 with a maximum of 10 gives 2 gaps of 12.5. The short lines have returned
  // above, so the count is at least 1.
  const int gaps = static_cast<int>(distance / spotsMaxDistance);
  for (int i = 1; i <= gaps; ++i)
    spots.push_back(start.getSpotBetween(end, static_cast<double>(i) / gaps));
  return spots;
}

}  // namespace toolkit
