/*
 * Draws glows, shadows, bevels and colour matrices straight into a layer's premultiplied 32-bit
 * pixels. For a glow, shadow or bevel, the layer's opacity is copied into an AlphaPlane and
 * blurred; the plane, read at an offset, gives an amount through a lookup table, and combine joins
 * the effect's colour with the object's pixel. FilterEffects::apply runs the filters in turn on
 * the same layer and does not resize it, so the layer must already have the room that margin
 * counts, or effects are cut at its edges.
 */
#include "platform/render/FilterEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/render/Layer.h"

namespace platform {

namespace {

// Half the width of the box a blur of `size` points spans, in pixels: the box covers 2r + 1.
int radiusOf(double size, double scale) {
  // lround takes halves away from zero: at scale 1, 4 points give radius 2 and a box of 5, while 5
  // points give 2.5, so radius 3 and a box of 7.
  return std::max(0, static_cast<int>(std::lround(size * scale / 2)));
}

int passesOf(int quality) {
  // Quality is the number of blur passes; 0 leaves the opacity unblurred, and the cap bounds both
  // the time and the reach.
  return std::clamp(quality, 0, 15);
}

int blurReach(double blurX, double blurY, int quality, double scale) {
  // Each pass carries opacity one radius further, so 3 passes of radius 4 reach 12 pixels. The
  // wider axis serves for both, as the margin is a single number.
  return passesOf(quality) * std::max(radiusOf(blurX, scale), radiusOf(blurY, scale));
}

struct Offset {
  double x = 0, y = 0;
};

Offset offsetOf(double distance, double angleDegrees, double scale) {
  // Rows run downwards, so an angle of 0 moves right and 90 moves down.
  double angle = angleDegrees * std::numbers::pi / 180;
  return {std::cos(angle) * distance * scale, std::sin(angle) * distance * scale};
}

// The layer's opacity, one value in 0..255 per pixel, blurred in place.
class AlphaPlane {
 public:
  // Works on a copy, so the effects can read the opacity around a pixel while the layer's own
  // pixels are being overwritten.
  explicit AlphaPlane(Layer& layer)
      : width_(layer.area().width),
        height_(layer.area().height),
        values_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    const unsigned char* data = layer.pixels();
    for (int y = 0; y < height_; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(data + y * layer.stride());
      std::uint8_t* out = &values_[index(0, y)];
      for (int x = 0; x < width_; ++x)
        out[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
  }

  void blur(int radiusX, int radiusY, int passes) {
    std::vector<std::uint8_t> scratch(values_.size());
    // Repeated box blurs come close to a smooth bell-shaped one. A radius of 0 leaves that axis
    // sharp.
    for (int pass = 0; pass < passes; ++pass) {
      if (radiusX > 0)
        blurRows(radiusX, scratch);
      if (radiusY > 0)
        blurColumns(radiusY, scratch);
    }
  }

  // The value at a whole-pixel position; 0 outside the plane.
  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
      return 0;
    return values_[index(x, y)];
  }
  // The value at a fractional position, interpolated.
  int sample(double x, double y) const {
    // floor rather than a cast, which would turn -0.5 into 0 and take the wrong neighbours left of
    // or above the plane. At x = 2.25, between 100 and 200 in both rows, the result is 100 * 0.75
    // + 200 * 0.25 = 125.
    double fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return static_cast<int>(top * (1 - ty) + bottom * ty + 0.5);
  }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  // A running sum over the box, with nothing beyond the edges; the division is a fixed-point
  // multiplication.
  void blurRows(int radius, std::vector<std::uint8_t>& scratch) {
    // The largest sum is 255 * (2r + 1), so sum * scale is at most 255 << 24 and still fits 32
    // bits with the rounding half added. The divisor is the full box even at the edges, so opacity
    // fades there. With radius 1, a row of 0 255 0 becomes 85 85 85.
    const std::uint32_t scale = (1u << 24) / static_cast<std::uint32_t>(2 * radius + 1);
    for (int y = 0; y < height_; ++y) {
      const std::uint8_t* in = &values_[index(0, y)];
      std::uint8_t* out = &scratch[index(0, y)];
      std::uint32_t sum = 0;
      // The sum starts as the box around x = 0, whose left half lies outside the row.
      for (int i = 0; i <= radius && i < width_; ++i)
        sum += in[i];
      for (int x = 0; x < width_; ++x) {
        out[x] = static_cast<std::uint8_t>((sum * scale + (1u << 23)) >> 24);
        // The box slides only after the pixel is written: x + r + 1 comes in and x - r goes out,
        // which leaves the box of x + 1.
        if (x + radius + 1 < width_)
          sum += in[x + radius + 1];
        if (x - radius >= 0)
          sum -= in[x - radius];
      }
    }
    values_.swap(scratch);
  }

  // One running sum per column lets the blur go through memory row by row instead of jumping a row
  // for each pixel. Rows are read from values_ and written to scratch, so a row leaving the box is
  // subtracted with the same values it was added with.
  void blurColumns(int radius, std::vector<std::uint8_t>& scratch) {
    const std::uint32_t scale = (1u << 24) / static_cast<std::uint32_t>(2 * radius + 1);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(width_), 0);
    auto add = [&](int y) {
      const std::uint8_t* row = &values_[index(0, y)];
      for (int x = 0; x < width_; ++x)
        sums[static_cast<std::size_t>(x)] += row[x];
    };
    auto remove = [&](int y) {
      const std::uint8_t* row = &values_[index(0, y)];
      for (int x = 0; x < width_; ++x)
        sums[static_cast<std::size_t>(x)] -= row[x];
    };
    for (int i = 0; i <= radius && i < height_; ++i)
      add(i);
    for (int y = 0; y < height_; ++y) {
      std::uint8_t* out = &scratch[index(0, y)];
      for (int x = 0; x < width_; ++x) {
        out[x] = static_cast<std::uint8_t>(
            (sums[static_cast<std::size_t>(x)] * scale + (1u << 23)) >> 24);
      }
      if (y + radius + 1 < height_)
        add(y + radius + 1);
      if (y - radius >= 0)
        remove(y - radius);
    }
    values_.swap(scratch);
  }

  // values_ is sized from width_ and height_, so it must stay declared after them.
  int width_;
  int height_;
  std::vector<std::uint8_t> values_;
};

// The effect's opacity (0..255) for each blurred opacity: times the strength, clamped, times
// the effect's own opacity.
std::array<std::uint8_t, 256> amounts(double strength, double alpha) {
  // The table saves this arithmetic for each pixel. With strength 2 and alpha 0.5, an opacity of
  // 64 gives 64, while 200 is clamped to full before alpha applies and gives 128.
  std::array<std::uint8_t, 256> table;
  for (int v = 0; v < 256; ++v) {
    double amount = std::clamp(v / 255.0 * strength, 0.0, 1.0) * std::clamp(alpha, 0.0, 1.0);
    table[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(std::lround(amount * 255));
  }
  return table;
}

struct Colour {
  std::uint32_t r, g, b;

  static Colour of(std::uint32_t rgb) {
    return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
  }
};

// Where an effect lies: over the object's inside, around it outside, or both.
struct Placement {
  bool inside;
  bool outside;
  bool knockout;    // the object itself is taken away, and the effect with it inside
  bool hideObject;  // the object is taken away, the effect stays whole
};

// Combines an effect of `amount` (0..255) in `colour` with the object's premultiplied pixel.
inline std::uint32_t combine(std::uint32_t pixel, Colour colour, std::uint32_t amount,
                             const Placement& place) {
  // keep and cover are the shares, in 0..255, of the object's and the effect's colour. When the
  // object is kept, an outer effect lies beneath it (amount times 255 - a), an inner one lies over
  // it only where it is (amount times a), and one that is both lies over everything.
  const std::uint32_t a = pixel >> 24;
  const bool keepsObject = !place.knockout && !place.hideObject;
  // An effect beneath the object changes nothing where there is none or the object is opaque.
  if (keepsObject && (amount == 0 || (!place.inside && a == 0xFF)))
    return pixel;
  const std::uint32_t inside = place.inside ? amount : 0;
  const std::uint32_t keep = keepsObject ? 255 - inside : 0;
  const std::uint32_t outside = place.outside ? (place.hideObject ? 255 : 255 - a) : 0;
  // With a = 128 and an outer amount of 200, cover is 100 and the resulting opacity 228. No caller
  // sets hideObject together with both inside and outside, which keeps cover within 255. Adding
  // 127 rounds to the nearest value.
  const std::uint32_t cover = (amount * ((place.inside ? a : 0) + outside) + 127) / 255;
  auto channel = [&](std::uint32_t value, std::uint32_t effect) {
    return std::min<std::uint32_t>(255, (value * keep + effect * cover + 127) / 255);
  };
  return (channel(a, 255) << 24) | (channel((pixel >> 16) & 0xFF, colour.r) << 16) |
         (channel((pixel >> 8) & 0xFF, colour.g) << 8) | channel(pixel & 0xFF, colour.b);
}

// Every pixel of the layer through `perPixel(pixel, x, y)`.
template <class PerPixel>
void eachPixel(Layer& layer, PerPixel&& perPixel) {
  unsigned char* data = layer.pixels();
  for (int y = 0; y < layer.area().height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * layer.stride());
    for (int x = 0; x < layer.area().width; ++x)
      row[x] = perPixel(row[x], x, y);
  }
  // The pixels were written directly through the pointer, so the layer is told once, after the
  // last row.
  layer.pixelsChanged();
}

// The blurred opacity moved by the offset, read whole pixels at a time where it is whole.
template <class Use>
void eachShifted(Layer& layer, const AlphaPlane& plane, Offset offset, Use&& use) {
  if (offset.x == std::round(offset.x) && offset.y == std::round(offset.y)) {
    // The plane moves by the offset, so a pixel reads from the opposite side: with an offset of 8,
    // x = 10 shows the opacity at 2. A glow's zero offset comes this way too.
    const int dx = static_cast<int>(offset.x), dy = static_cast<int>(offset.y);
    eachPixel(layer,
              [&](std::uint32_t p, int x, int y) { return use(p, plane.at(x - dx, y - dy)); });
  } else {
    eachPixel(layer, [&](std::uint32_t p, int x, int y) {
      return use(p, plane.sample(x - offset.x, y - offset.y));
    });
  }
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
  const auto amount = amounts(s.strength, s.alpha);
  eachShifted(layer, plane, s.offset, [&](std::uint32_t pixel, int blurred) {
    // An inner effect grows in from the edge: from where the object is not.
    return combine(pixel, colour,
                   amount[static_cast<std::size_t>(s.inner ? 255 - blurred : blurred)], place);
  });
}

// The shadow falls on the side the angle points to, as a drop shadow does, and the highlight
// on the side facing the light.
void applyBevel(Layer& layer, const BevelFilter& f, double scale) {
  AlphaPlane plane(layer);
  plane.blur(radiusOf(f.blurX, scale), radiusOf(f.blurY, scale), passesOf(f.quality));
  // The two reads go half the distance each way, so they lie a full distance apart.
  Offset half = offsetOf(f.distance / 2, f.angle, scale);
  const Colour highlight = Colour::of(f.highlightColor), shadow = Colour::of(f.shadowColor);
  // A type that is neither Outer nor Inner lies on both sides of the edge.
  const Placement place{f.type != BevelType::Outer, f.type != BevelType::Inner, f.knockout, false};
  const auto shadowAmount = amounts(f.strength, f.shadowAlpha);
  const auto highlightAmount = amounts(f.strength, f.highlightAlpha);
  eachPixel(layer, [&](std::uint32_t pixel, int x, int y) {
    // The slope of the opacity along the angle, in -255..255: 0 in flat areas, negative where the
    // object begins in that direction and positive where it ends. At angle 0 a square's left edge
    // is highlighted and its right edge shaded.
    int lit = plane.sample(x - half.x, y - half.y) - plane.sample(x + half.x, y + half.y);
    if (lit >= 0)
      return combine(pixel, shadow, shadowAmount[static_cast<std::size_t>(lit)], place);
    return combine(pixel, highlight, highlightAmount[static_cast<std::size_t>(-lit)], place);
  });
}

}  // namespace

// Offsets are sampled between pixels, so they reach one pixel further.
int FilterEffects::margin(const FilterList& filters, double scale) {
  // A sum rather than the largest, because each filter works on the picture the one before has
  // already spread.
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
        // With blur 4, quality 1, distance 4 and scale 2 this adds 4 + 8 + 1 = 13 pixels.
        total += blurReach(f.blurX, f.blurY, f.quality, scale) +
                 static_cast<int>(std::ceil(f.distance * scale)) + 1;
        break;
      }
      case FilterKind::Bevel: {
        const auto& f = static_cast<const BevelFilter&>(*filter);
        // applyBevel shifts each read by only half the distance, so only that half counts.
        total += blurReach(f.blurX, f.blurY, f.quality, scale) +
                 static_cast<int>(std::ceil(f.distance * scale / 2)) + 1;
        break;
      }
      // Each pixel is computed from itself alone, so the picture does not spread.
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
    // The casts below rely on kind() naming the filter's real class.
    switch (filter->kind()) {
      case FilterKind::Glow: {
        const auto& f = static_cast<const GlowFilter&>(*filter);
        // A glow is a shadow with no offset that does not hide the object.
        applyShadow(layer,
                    {f.color,
                     f.alpha,
                     f.blurX,
                     f.blurY,
                     f.strength,
                     f.quality,
                     f.inner,
                     f.knockout,
                     false,
                     {}},
                    scale);
        break;
      }
      case FilterKind::DropShadow: {
        const auto& f = static_cast<const DropShadowFilter&>(*filter);
        applyShadow(layer,
                    {f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner, f.knockout,
                     f.hideObject, offsetOf(f.distance, f.angle, scale)},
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
    // Undoes the premultiplication, as the matrix works on plain colours: red 64 at alpha 128
    // becomes 127.5.
    float unit = 255.0f / a;
    float in[4] = {static_cast<float>((pixel >> 16) & 0xFF) * unit,
                   static_cast<float>((pixel >> 8) & 0xFF) * unit,
                   static_cast<float>(pixel & 0xFF) * unit, a};
    float out[4];
    for (int row = 0; row < 4; ++row) {
      // Five values a row: the shares of red, green, blue and alpha, then an offset on the 0..255
      // scale. Rows read only the input values, so one row's result does not affect the next.
      const double* r = &m[static_cast<std::size_t>(row) * 5];
      double value = r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4];
      out[row] = std::clamp(static_cast<float>(value), 0.0f, 255.0f);
    }
    // Premultiplied again by the new opacity, not the old one, so no colour channel exceeds it.
    // The clamp above keeps each rounded value within its byte.
    float alpha = out[3] / 255.0f;
    auto channel = [&](float v, int shift) {
      return static_cast<std::uint32_t>(v * alpha + 0.5f) << shift;
    };
    return (static_cast<std::uint32_t>(out[3] + 0.5f) << 24) | channel(out[0], 16) |
           channel(out[1], 8) | channel(out[2], 0);
  });
}

ColorMatrixFilter::Values FilterEffects::matrixOf(const ColorTransform& t) {
  // Each channel depends on itself alone, with its multiplier on the diagonal and its offset in
  // the fifth place. A red multiplier of 0.5 with an offset of 20 takes 100 to 70.
  return {t.redMultiplier,
          0,
          0,
          0,
          t.redOffset,
          0,
          t.greenMultiplier,
          0,
          0,
          t.greenOffset,
          0,
          0,
          t.blueMultiplier,
          0,
          t.blueOffset,
          0,
          0,
          0,
          t.alphaMultiplier,
          t.alphaOffset};
}

}  // namespace platform
