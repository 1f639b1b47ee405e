#pragma once

#include <string>

namespace toolkit {

// A point of a traced stroke, in stage points.
class Spot {
 public:
  explicit Spot(double x = 0, double y = 0) : x(x), y(y) {}

  double getDistanceToSpot(const Spot& other) const;
  // The spot at `ratio` of the way from this spot to the other (0 here, 1 there).
  Spot getSpotBetween(const Spot& other, double ratio) const;
  // True when both coordinates read the same written with one decimal (10.04 and 10.0 do,
  // 10.0 and 10.1 do not; exact ties round away from zero).
  bool equals(const Spot& other) const;
  // Strictly closer than the radius.
  bool isWithinRadius(const Spot& other, int radius) const;
  // "(x:12.5, y:3)".
  std::string toString() const;

  double x;
  double y;
};

}  // namespace toolkit
