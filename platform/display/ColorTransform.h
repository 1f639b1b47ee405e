#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// A per-channel colour change: each channel becomes channel * multiplier + offset, clamped to
// 0..255. Offsets lie in -255..255. Fields are in constructor order, so
// `ColorTransform{0, 0, 0, 1, r, g, b, 0}` replaces the colour and keeps the opacity.
struct ColorTransform {
  double redMultiplier = 1;
  double greenMultiplier = 1;
  double blueMultiplier = 1;
  double alphaMultiplier = 1;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;
  double alphaOffset = 0;

  // The transform that applies this one and then `after` (a child's transform concatenated
  // with its parent's). Clamping happens once, at the end.
  ColorTransform concat(const ColorTransform& after) const {
    return {redMultiplier * after.redMultiplier,
            greenMultiplier * after.greenMultiplier,
            blueMultiplier * after.blueMultiplier,
            alphaMultiplier * after.alphaMultiplier,
            redOffset * after.redMultiplier + after.redOffset,
            greenOffset * after.greenMultiplier + after.greenOffset,
            blueOffset * after.blueMultiplier + after.blueOffset,
            alphaOffset * after.alphaMultiplier + after.alphaOffset};
  }

  // An un-premultiplied 0xAARRGGBB colour after the transform.
  std::uint32_t apply(std::uint32_t argb) const {
    auto channel = [argb](int shift, double multiplier, double offset) {
      double value = static_cast<double>((argb >> shift) & 0xFF) * multiplier + offset;
      return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
    };
    return channel(24, alphaMultiplier, alphaOffset) | channel(16, redMultiplier, redOffset) |
           channel(8, greenMultiplier, greenOffset) | channel(0, blueMultiplier, blueOffset);
  }

  bool isIdentity() const { return *this == ColorTransform{}; }

  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace platform
