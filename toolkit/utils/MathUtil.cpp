/*
 * Reduces doubles to 32-bit integers and builds absolute values and midpoints on that, while
 * distances stay in double.
 */
#include "toolkit/utils/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

std::int32_t MathUtil::toInt(double x) {
  if (!std::isfinite(x))
    return 0;
  // The remainder fits 64 bits, where casting a huge double directly would be undefined.
  // 4294967295 then becomes -1.
  const double wrapped = std::fmod(std::trunc(x), 4294967296.0);
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
  return static_cast<std::int32_t>(bits);
}

std::int32_t MathUtil::abs(double x) {
  const auto bits = static_cast<std::uint32_t>(toInt(x));
  // For a negative number, flipping all bits and adding 1 negates it; unsigned arithmetic avoids
  // signed overflow for the lowest one.
  const std::uint32_t sign = bits >> 31 ? 0xFFFFFFFFu : 0u;
  return static_cast<std::int32_t>((bits ^ sign) - sign);
}

bool MathUtil::isEven(std::int32_t n) {
  return (n & 1) == 0;
}

platform::Point MathUtil::pointsCenter(platform::Point p1, platform::Point p2) {
  auto center = [](double a, double b) { return std::min(a, b) + (MathUtil::abs(a - b) >> 1); };
  return {center(p1.x, p2.x), center(p1.y, p2.y)};
}

double MathUtil::calculateDistance(platform::Point p1, platform::Point p2) {
  return std::hypot(p2.x - p1.x, p2.y - p1.y);
}

}  // namespace toolkit
