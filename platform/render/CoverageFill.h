#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/render/CoverageRuns.h"
#include "platform/render/PixelRect.h"

namespace platform {

// Lays a solid colour through kept coverage onto an ARGB32 target with the arithmetic cairo
// uses for that colour when it fills a path directly: its own rounding for opaque colours, its
// pixel library's for see-through ones. A coverage kept from an earlier frame then paints the
// pixels a direct fill paints.
class CoverageFill {
 public:
  // Paints `argb` (not premultiplied) through `coverage` within the whole pixel rectangles
  // `clip` (target coordinates, not overlapping); false, with nothing drawn, when the target
  // is not an ARGB32 image.
  static bool paint(cairo_surface_t* target, std::uint32_t argb, const CoverageRuns& coverage,
                    const std::vector<PixelRect>& clip);
};

}  // namespace platform
