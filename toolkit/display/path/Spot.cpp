/*
 * Does the geometry on single spots; distances use the exact coordinates, equality their rounded
 * text.
 */
#include "toolkit/display/path/Spot.h"

#include <cmath>

#include "toolkit/utils/NumberText.h"

namespace toolkit {

double Spot::getDistanceToSpot(const Spot& other) const {
  return std::hypot(other.x - x, other.y - y);
}

Spot Spot::getSpotBetween(const Spot& other, double ratio) const {
  return Spot(x * (1 - ratio) + other.x * ratio, y * (1 - ratio) + other.y * ratio);
}

bool Spot::equals(const Spot& other) const {
  // Rounding decides, not closeness: 10.04 and 10.06 differ, though only 0.02 apart, because they
  // read 10.0 and 10.1.
  return NumberText::oneDecimal(x) == NumberText::oneDecimal(other.x) &&
         NumberText::oneDecimal(y) == NumberText::oneDecimal(other.y);
}

bool Spot::isWithinRadius(const Spot& other, int radius) const {
  return getDistanceToSpot(other) < radius;
}

std::string Spot::toString() const {
  return "(x:" + NumberText::of(x) + ", y:" + NumberText::of(y) + ")";
}

}  // namespace toolkit
