/*
 * Checks the number and point helpers of MathUtil against fixed inputs, calling them directly with
 * no host or shared state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/utils/MathUtil.h"

namespace toolkit {
namespace {

// The whole part is taken first and then reduced modulo 4294967296, so -4294967303.5 is cut to
// -4294967303 and comes out as -7. NaN and infinity have no whole part and give 0.
TEST(MathUtil, WholeNumbersAreCutTowardsZeroAndWrappedInto32Bits) {
  const struct {
    double x;
    std::int32_t toInt;
    std::int32_t abs;
  } cases[] = {
      {-3.7, -3, 3},
      {0.9, 0, 0},
      {-0.5, 0, 0},
      {2147483647.9, 2147483647, 2147483647},
      {2147483648.0, -2147483647 - 1, -2147483647 - 1},  // wraps; its absolute value too
      {4294967296.0 + 5, 5, 5},
      {-4294967296.0 - 7.5, -7, 7},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {std::numeric_limits<double>::infinity(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(MathUtil::toInt(c.x), c.toInt);
    EXPECT_EQ(MathUtil::abs(c.x), c.abs);
  }
}

TEST(MathUtil, EvennessIsTheLowestBit) {
  EXPECT_TRUE(MathUtil::isEven(0));
  EXPECT_TRUE(MathUtil::isEven(-4));
  EXPECT_FALSE(MathUtil::isEven(-3));
  EXPECT_FALSE(MathUtil::isEven(7));
}

TEST(MathUtil, TheCentreOfTwoPointsHalvesTheWholeDistanceRoundingDown) {
  auto centre = MathUtil::pointsCenter({10, 7.5}, {3, 2});
  EXPECT_EQ(centre.x, 6);  // 3 + (7 >> 1)
  EXPECT_EQ(centre.y, 4);  // 2 + (5 >> 1)
  // The sides are 3 and 4, so the distance comes out as a whole 5 and an exact comparison works.
  EXPECT_EQ(MathUtil::calculateDistance({1, 1}, {4, 5}), 5);
}

}  // namespace
}  // namespace toolkit
