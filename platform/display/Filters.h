#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class FilterKind { Glow, DropShadow, Bevel, ColorMatrix };

// A filter's settings. Filters are data: a display object holds them as
// `std::shared_ptr<const Filter>`, one filter may sit on many objects, and the renderer turns
// them into pixels. Blur and distance are in screen pixels, whatever the object's scale.
class Filter {
 public:
  virtual ~Filter() = default;

  FilterKind kind() const { return kind_; }

 protected:
  explicit Filter(FilterKind kind) : kind_(kind) {}
  Filter(const Filter&) = default;
  Filter& operator=(const Filter&) = default;

 private:
  FilterKind kind_;
};

// A blurred copy of the object's opacity in one colour, around it (outer) or inside its edge
// (inner). Blur is a box blur over blurX x blurY, repeated `quality` times; strength multiplies
// the blurred opacity before it is clamped. Knockout leaves only the glow.
class GlowFilter final : public Filter {
 public:
  explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6,
                      double blurY = 6, double strength = 2, int quality = 1, bool inner = false,
                      bool knockout = false)
      : Filter(FilterKind::Glow),
        color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        inner(inner),
        knockout(knockout) {}

  std::uint32_t color;
  double alpha;
  double blurX;
  double blurY;
  double strength;
  int quality;
  bool inner;
  bool knockout;
};

// A glow moved by `distance` towards `angle` (degrees, 0 pointing right, 45 down and right).
// hideObject draws the shadow without the object.
class DropShadowFilter final : public Filter {
 public:
  explicit DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0,
                            double alpha = 1, double blurX = 4, double blurY = 4,
                            double strength = 1, int quality = 1, bool inner = false,
                            bool knockout = false, bool hideObject = false)
      : Filter(FilterKind::DropShadow),
        distance(distance),
        angle(angle),
        color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        inner(inner),
        knockout(knockout),
        hideObject(hideObject) {}

  double distance;
  double angle;
  std::uint32_t color;
  double alpha;
  double blurX;
  double blurY;
  double strength;
  int quality;
  bool inner;
  bool knockout;
  bool hideObject;
};

enum class BevelType { Inner, Outer, Full };

// `angle` is the way the light falls, as for a drop shadow: the shadow lies on the side the
// angle points to and the highlight on the side the light comes from.
class BevelFilter final : public Filter {
 public:
  explicit BevelFilter(double distance = 4, double angle = 45,
                       std::uint32_t highlightColor = 0xFFFFFF, double highlightAlpha = 1,
                       std::uint32_t shadowColor = 0, double shadowAlpha = 1, double blurX = 4,
                       double blurY = 4, double strength = 1, int quality = 1,
                       BevelType type = BevelType::Inner, bool knockout = false)
      : Filter(FilterKind::Bevel),
        distance(distance),
        angle(angle),
        highlightColor(highlightColor),
        highlightAlpha(highlightAlpha),
        shadowColor(shadowColor),
        shadowAlpha(shadowAlpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        type(type),
        knockout(knockout) {}

  double distance;
  double angle;
  std::uint32_t highlightColor;
  double highlightAlpha;
  std::uint32_t shadowColor;
  double shadowAlpha;
  double blurX;
  double blurY;
  double strength;
  int quality;
  BevelType type;
  bool knockout;
};

// A 4 x 5 matrix, row-major, applied to un-premultiplied (r, g, b, a, 1) with channels in
// 0..255: row 0 gives red, row 1 green, row 2 blue, row 3 alpha; column 4 is an offset.
class ColorMatrixFilter final : public Filter {
 public:
  using Values = std::array<double, 20>;

  explicit ColorMatrixFilter(const Values& matrix = identity())
      : Filter(FilterKind::ColorMatrix), matrix(matrix) {}

  static constexpr Values identity() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  }

  // Saturation -100 %: every colour channel becomes the pixel's luminance, so brightness stays
  // and opacity is untouched.
  static ColorMatrixFilter greyscale() {
    constexpr double r = 0.3086, g = 0.6094, b = 0.0820;
    return ColorMatrixFilter({r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0});
  }

  Values matrix;
};

}  // namespace platform
