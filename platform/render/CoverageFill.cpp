#include "platform/render/CoverageFill.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// Two 8-bit channels at a time, in bits 0-7 and 16-23, times `a` / 255, rounded with `bias`
// (cairo's fills add 127, its pixel library adds 128).
template <std::uint32_t bias>
std::uint32_t times(std::uint32_t channels, std::uint32_t a) {
  std::uint32_t t = (channels & 0xFF00FF) * a + bias * 0x10001;
  return ((t + ((t >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
}

// Two pairs of channels added, each held at 255.
std::uint32_t addSaturated(std::uint32_t x, std::uint32_t y) {
  std::uint32_t t = x + y;
  t |= 0x1000100 - ((t >> 8) & 0xFF00FF);
  return t & 0xFF00FF;
}

// An opaque colour where `a` of the pixel is covered, what lay there before in the rest.
std::uint32_t opaqueOver(std::uint32_t colour, std::uint32_t a, std::uint32_t under) {
  const std::uint32_t rest = 255 - a;
  return addSaturated(times<127>(colour, a), times<127>(under, rest)) |
         addSaturated(times<127>(colour >> 8, a), times<127>(under >> 8, rest)) << 8;
}

// A premultiplied colour, cut to `a` of the pixel, over what lies there.
std::uint32_t over(std::uint32_t colour, std::uint32_t a, std::uint32_t under) {
  const std::uint32_t low = times<128>(colour, a), high = times<128>(colour >> 8, a);
  const std::uint32_t rest = 255 - (high >> 16);
  return addSaturated(low, times<128>(under, rest)) |
         addSaturated(high, times<128>(under >> 8, rest)) << 8;
}

// A channel of a colour premultiplied as cairo does: through 16 bits, then cut to 8.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
  const double value = (channel / 255.0) * (alpha / 255.0);
  return static_cast<std::uint32_t>(value * 65535.0 + 0.5) >> 8;
}

// Blends every covered pixel of `painted`; wholly covered runs take `wholly` as they are when
// the colour is opaque.
template <class Blend>
void paintRuns(unsigned char* data, int stride, int dx, int dy, const CoverageRuns& coverage,
               const PixelRect& painted, std::optional<std::uint32_t> wholly, Blend blend) {
  for (int y = painted.y; y < painted.bottom(); ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + dy) * stride);
    for (const auto& run : coverage.row(y)) {
      const int from = std::max(run.x, painted.x),
                to = std::min(run.x + run.width, painted.right());
      if (from >= to)
        continue;
      std::uint32_t* pixels = row + (from + dx);
      const int width = to - from;
      if (run.bytes == CoverageRuns::kWhole) {
        if (wholly) {
          std::fill(pixels, pixels + width, *wholly);
        } else {
          for (int i = 0; i < width; ++i)
            pixels[i] = blend(255, pixels[i]);
        }
        continue;
      }
      const std::uint8_t* a = coverage.coverage(run) + (from - run.x);
      for (int i = 0; i < width; ++i)
        pixels[i] = blend(a[i], pixels[i]);
    }
  }
}

}  // namespace

bool CoverageFill::paint(cairo_surface_t* target, std::uint32_t argb, const CoverageRuns& coverage,
                         const std::vector<PixelRect>& clip) {
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32) {
    return false;
  }
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0)
    return true;
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const int dx = static_cast<int>(offsetX), dy = static_cast<int>(offsetY);
  // The target's pixels, in target coordinates.
  const PixelRect whole{-dx, -dy, cairo_image_surface_get_width(target),
                        cairo_image_surface_get_height(target)};
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  const std::uint32_t colour = alpha << 24 | premultiplied((argb >> 16) & 0xFF, alpha) << 16 |
                               premultiplied((argb >> 8) & 0xFF, alpha) << 8 |
                               premultiplied(argb & 0xFF, alpha);
  for (const PixelRect& rect : clip) {
    const PixelRect painted = rect.intersected(coverage.area()).intersected(whole);
    if (painted.isEmpty())
      continue;
    if (alpha == 255) {
      paintRuns(
          data, stride, dx, dy, coverage, painted, colour,
          [colour](std::uint32_t a, std::uint32_t under) { return opaqueOver(colour, a, under); });
    } else {
      paintRuns(data, stride, dx, dy, coverage, painted, std::nullopt,
                [colour](std::uint32_t a, std::uint32_t under) { return over(colour, a, under); });
    }
    // In target coordinates: cairo adds the offset itself.
    cairo_surface_mark_dirty_rectangle(target, painted.x, painted.y, painted.width, painted.height);
  }
  return true;
}

}  // namespace platform
