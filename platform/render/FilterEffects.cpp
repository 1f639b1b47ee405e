#include "platform/render/FilterEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/render/Layer.h"

namespace platform {

namespace {

// Half the width of the box a blur of `size` points spans, in pixels: the box covers 2r + 1.
int radiusOf(double size, double scale) {
  return std::max(0, static_cast<int>(std::lround(size * scale / 2)));
}

int passesOf(int quality) {
  return std::clamp(quality, 0, 15);
}

int blurReach(double blurX, double blurY, int quality, double scale) {
  return passesOf(quality) * std::max(radiusOf(blurX, scale), radiusOf(blurY, scale));
}

struct Offset {
  double x = 0, y = 0;
};

Offset offsetOf(double distance, double angleDegrees, double scale) {
  double angle = angleDegrees * std::numbers::pi / 180;
  return {std::cos(angle) * distance * scale, std::sin(angle) * distance * scale};
}

// The layer's opacity, one value in 0..1 per pixel, blurred in place.
class AlphaPlane {
 public:
  explicit AlphaPlane(Layer& layer)
      : width_(layer.area().width),
        height_(layer.area().height),
        values_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    const unsigned char* data = layer.pixels();
    for (int y = 0; y < height_; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(data + y * layer.stride());
      for (int x = 0; x < width_; ++x)
        values_[index(x, y)] = static_cast<float>(row[x] >> 24) / 255.0f;
    }
  }

  void blur(int radiusX, int radiusY, int passes) {
    std::vector<float> scratch(values_.size());
    for (int pass = 0; pass < passes; ++pass) {
      if (radiusX > 0)
        blurRows(radiusX, scratch);
      if (radiusY > 0)
        blurColumns(radiusY, scratch);
    }
  }

  // The value at a fractional position, interpolated; 0 outside the plane.
  float sample(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    float tx = static_cast<float>(x - fx), ty = static_cast<float>(y - fy);
    float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
  }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
      return 0;
    return values_[index(x, y)];
  }

  // A running sum over the box, with nothing beyond the edges.
  void blurRows(int radius, std::vector<float>& scratch) {
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height_; ++y) {
      const float* in = &values_[index(0, y)];
      float* out = &scratch[index(0, y)];
      double sum = 0;
      for (int i = 0; i <= radius && i < width_; ++i)
        sum += in[i];
      for (int x = 0; x < width_; ++x) {
        out[x] = static_cast<float>(sum) * norm;
        if (x + radius + 1 < width_)
          sum += in[x + radius + 1];
        if (x - radius >= 0)
          sum -= in[x - radius];
      }
    }
    values_.swap(scratch);
  }

  void blurColumns(int radius, std::vector<float>& scratch) {
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<double> sums(static_cast<std::size_t>(width_), 0.0);
    auto addRow = [&](int y, double sign) {
      const float* row = &values_[index(0, y)];
      for (int x = 0; x < width_; ++x)
        sums[static_cast<std::size_t>(x)] += sign * row[x];
    };
    for (int i = 0; i <= radius && i < height_; ++i)
      addRow(i, 1);
    for (int y = 0; y < height_; ++y) {
      float* out = &scratch[index(0, y)];
      for (int x = 0; x < width_; ++x)
        out[x] = static_cast<float>(sums[static_cast<std::size_t>(x)]) * norm;
      if (y + radius + 1 < height_)
        addRow(y + radius + 1, 1);
      if (y - radius >= 0)
        addRow(y - radius, -1);
    }
    values_.swap(scratch);
  }

  int width_;
  int height_;
  std::vector<float> values_;
};

struct Colour {
  float r, g, b;  // 0..255

  static Colour of(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
            static_cast<float>(rgb & 0xFF)};
  }
};

// Where an effect lies: over the object's inside, around it outside, or both.
struct Placement {
  bool inside;
  bool outside;
  bool knockout;     // the object itself is taken away, and the effect with it inside
  bool hideObject;   // the object is taken away, the effect stays whole
};

// Combines an effect of `amount` (0..1) in `colour` with the object's pixel.
std::uint32_t combine(std::uint32_t pixel, Colour colour, float amount, const Placement& place) {
  float a = static_cast<float>(pixel >> 24) / 255.0f;
  float inside = place.inside ? 1.0f : 0.0f, outside = place.outside ? 1.0f : 0.0f;
  float keep = (place.knockout || place.hideObject) ? 0.0f : 1.0f - amount * inside;
  float cover = amount * (inside * a + outside * (place.hideObject ? 1.0f : 1.0f - a));
  auto channel = [&](int shift, float effect) {
    float value = static_cast<float>((pixel >> shift) & 0xFF) * keep + effect * cover;
    return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)) << shift;
  };
  return channel(24, 255.0f) | channel(16, colour.r) | channel(8, colour.g) | channel(0, colour.b);
}

template <class PerPixel>
void eachPixel(Layer& layer, PerPixel&& perPixel) {
  unsigned char* data = layer.pixels();
  for (int y = 0; y < layer.area().height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * layer.stride());
    for (int x = 0; x < layer.area().width; ++x)
      row[x] = perPixel(row[x], x, y);
  }
  layer.pixelsChanged();
}

struct ShadowSettings {
  std::uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout, hideObject;
  Offset offset;
};

void applyShadow(Layer& layer, const ShadowSettings& s, double scale) {
  AlphaPlane plane(layer);
  plane.blur(radiusOf(s.blurX, scale), radiusOf(s.blurY, scale), passesOf(s.quality));
  const Colour colour = Colour::of(s.color);
  const Placement place{s.inner, !s.inner, s.knockout, s.hideObject};
  const float strength = static_cast<float>(s.strength), alpha = static_cast<float>(s.alpha);
  eachPixel(layer, [&](std::uint32_t pixel, int x, int y) {
    float blurred = plane.sample(x - s.offset.x, y - s.offset.y);
    float source = s.inner ? 1.0f - blurred : blurred;
    return combine(pixel, colour, std::clamp(source * strength, 0.0f, 1.0f) * alpha, place);
  });
}

// The shadow falls on the side the angle points to, as a drop shadow does, and the highlight
// on the side facing the light.
void applyBevel(Layer& layer, const BevelFilter& f, double scale) {
  AlphaPlane plane(layer);
  plane.blur(radiusOf(f.blurX, scale), radiusOf(f.blurY, scale), passesOf(f.quality));
  Offset half = offsetOf(f.distance / 2, f.angle, scale);
  const Colour highlight = Colour::of(f.highlightColor), shadow = Colour::of(f.shadowColor);
  const Placement place{f.type != BevelType::Outer, f.type != BevelType::Inner, f.knockout,
                        false};
  const float strength = static_cast<float>(f.strength);
  eachPixel(layer, [&](std::uint32_t pixel, int x, int y) {
    float lit = plane.sample(x - half.x, y - half.y) - plane.sample(x + half.x, y + half.y);
    if (lit >= 0) {
      float amount = std::min(lit * strength, 1.0f) * static_cast<float>(f.shadowAlpha);
      return combine(pixel, shadow, amount, place);
    }
    float amount = std::min(-lit * strength, 1.0f) * static_cast<float>(f.highlightAlpha);
    return combine(pixel, highlight, amount, place);
  });
}

}  // namespace

// Offsets are sampled between pixels, so they reach one pixel further.
int FilterEffects::margin(const FilterList& filters, double scale) {
  int total = 0;
  for (const auto& filter : filters) {
    switch (filter->kind()) {
      case FilterKind::Glow: {
        const auto& f = static_cast<const GlowFilter&>(*filter);
        total += blurReach(f.blurX, f.blurY, f.quality, scale);
        break;
      }
      case FilterKind::DropShadow: {
        const auto& f = static_cast<const DropShadowFilter&>(*filter);
        total += blurReach(f.blurX, f.blurY, f.quality, scale) +
                 static_cast<int>(std::ceil(f.distance * scale)) + 1;
        break;
      }
      case FilterKind::Bevel: {
        const auto& f = static_cast<const BevelFilter&>(*filter);
        total += blurReach(f.blurX, f.blurY, f.quality, scale) +
                 static_cast<int>(std::ceil(f.distance * scale / 2)) + 1;
        break;
      }
      case FilterKind::ColorMatrix:
        break;
    }
  }
  return total;
}

void FilterEffects::apply(Layer& layer, const FilterList& filters, double scale) {
  if (!layer.ok())
    return;
  for (const auto& filter : filters) {
    switch (filter->kind()) {
      case FilterKind::Glow: {
        const auto& f = static_cast<const GlowFilter&>(*filter);
        applyShadow(layer,
                    {f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner,
                     f.knockout, false, {}},
                    scale);
        break;
      }
      case FilterKind::DropShadow: {
        const auto& f = static_cast<const DropShadowFilter&>(*filter);
        applyShadow(layer,
                    {f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner,
                     f.knockout, f.hideObject, offsetOf(f.distance, f.angle, scale)},
                    scale);
        break;
      }
      case FilterKind::Bevel:
        applyBevel(layer, static_cast<const BevelFilter&>(*filter), scale);
        break;
      case FilterKind::ColorMatrix:
        applyColorMatrix(layer, static_cast<const ColorMatrixFilter&>(*filter).matrix);
        break;
    }
  }
}

void FilterEffects::applyColorMatrix(Layer& layer, const ColorMatrixFilter::Values& m) {
  if (!layer.ok())
    return;
  eachPixel(layer, [&m](std::uint32_t pixel, int, int) {
    // Nothing is drawn where the picture is clear, whatever the offsets say.
    float a = static_cast<float>(pixel >> 24);
    if (a == 0)
      return pixel;
    float unit = 255.0f / a;
    float in[4] = {static_cast<float>((pixel >> 16) & 0xFF) * unit,
                   static_cast<float>((pixel >> 8) & 0xFF) * unit,
                   static_cast<float>(pixel & 0xFF) * unit, a};
    float out[4];
    for (int row = 0; row < 4; ++row) {
      const double* r = &m[static_cast<std::size_t>(row) * 5];
      double value = r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4];
      out[row] = std::clamp(static_cast<float>(value), 0.0f, 255.0f);
    }
    float alpha = out[3] / 255.0f;
    auto channel = [&](float v, int shift) {
      return static_cast<std::uint32_t>(v * alpha + 0.5f) << shift;
    };
    return (static_cast<std::uint32_t>(out[3] + 0.5f) << 24) | channel(out[0], 16) |
           channel(out[1], 8) | channel(out[2], 0);
  });
}

ColorMatrixFilter::Values FilterEffects::matrixOf(const ColorTransform& t) {
  return {t.redMultiplier,  0, 0, 0, t.redOffset,  0, t.greenMultiplier, 0, 0, t.greenOffset,
          0, 0, t.blueMultiplier, 0, t.blueOffset, 0, 0, 0, t.alphaMultiplier, t.alphaOffset};
}

}  // namespace platform
