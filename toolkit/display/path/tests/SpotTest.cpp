/*
 * Checks the arithmetic on single spots at its edges: rounding ties, a distance equal to the
 * radius, and both ends of the way between two spots.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/display/path/Spot.h"

namespace toolkit {
namespace {

TEST(Spot, SpotsAreEqualWhenTheirCoordinatesReadAlikeWithOneDecimal) {
  const struct {
    double a, b;
    bool equal;
  } cases[] = {
      {10.04, 10.0, true},  {10.0, 10.1, false},   {10.25, 10.3, true},  // an exact tie rounds up
      {10.25, 10.2, false}, {-10.25, -10.3, true}, {10.75, 10.8, true},  // and away from zero
      {10.049, 10.0, true}, {10.05, 10.1, true},   {0.04, -0.04, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " against " + std::to_string(c.b));
    // One axis is varied at a time while the other stays equal, so neither can hide a mistake in
    // the other.
    EXPECT_EQ(Spot(c.a, 0).equals(Spot(c.b, 0)), c.equal);
    EXPECT_EQ(Spot(1, c.a).equals(Spot(1, c.b)), c.equal);
  }
}

TEST(Spot, ASpotAtExactlyTheRadiusIsOutsideIt) {
  const Spot centre(0, 0);
  // A 3-4-5 triangle: the distance is exactly 5, and the radius itself is already outside.
  EXPECT_FALSE(centre.isWithinRadius(Spot(3, 4), 5));
  EXPECT_TRUE(centre.isWithinRadius(Spot(3, 3.99), 5));
  EXPECT_FALSE(centre.isWithinRadius(centre, 0));
}

TEST(Spot, TheSpotBetweenRunsFromThisSpotToTheOther) {
  const Spot a(10, 20), b(30, -20);
  EXPECT_EQ(a.getSpotBetween(b, 0).toString(), "(x:10, y:20)");
  EXPECT_EQ(a.getSpotBetween(b, 1).toString(), "(x:30, y:-20)");
  // A quarter of the way: 10 * 0.75 + 30 * 0.25 = 15 and 20 * 0.75 - 20 * 0.25 = 10.
  EXPECT_EQ(a.getSpotBetween(b, 0.25).toString(), "(x:15, y:10)");
  EXPECT_EQ(Spot(12.5, 3).toString(), "(x:12.5, y:3)");
  EXPECT_EQ(a.getDistanceToSpot(b), std::hypot(20, 40));
}

}  // namespace
}  // namespace toolkit
