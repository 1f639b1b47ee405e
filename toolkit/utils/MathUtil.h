#pragma once

#include <cstdint>

#include "platform/display/Geometry.h"

namespace toolkit {

// Integer arithmetic with 32-bit whole numbers, and distances between points.
class MathUtil {
 public:
  MathUtil() = delete;

  // The absolute value of toInt(x): abs(-3.7) is 3. The lowest 32-bit number stays itself.
  static std::int32_t abs(double x);
  // The 32-bit whole part of x: the fraction dropped towards zero, then wrapped into 32 bits
  // (2^31 gives -2^31); NaN and the infinities give 0.
  static std::int32_t toInt(double x);
  static bool isEven(std::int32_t n);
  // Each coordinate: the smaller one plus half (rounded down) of the whole distance between
  // the two.
  static platform::Point pointsCenter(platform::Point p1, platform::Point p2);
  static double calculateDistance(platform::Point p1, platform::Point p2);
};

}  // namespace toolkit
