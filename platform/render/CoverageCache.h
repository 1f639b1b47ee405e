#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display/Geometry.h"
#include "platform/render/KeptPerObject.h"
#include "platform/render/PixelRect.h"
#include "platform/render/ShapeCoverage.h"

namespace platform {

// What a shape's kept coverage was rasterised from.
struct CoverageCacheKey {
  // The drawing's revision (SubtreeSignature::contentOf).
  std::uint64_t drawing = 0;
  Matrix toTarget;
  double strokeScale = 1;
  PixelRect reach;
  friend bool operator==(const CoverageCacheKey&, const CoverageCacheKey&) = default;
};

// The rasterised drawings of shapes, kept for as long as the drawing, its place on the target
// and the output's size stay: drawing such a shape again costs no path work. Colours, opacity
// and colour transforms are applied when painting, so a fading or tinted shape keeps its own.
class CoverageCache : public KeptPerObject<CoverageCacheKey, ShapeCoverage> {
 public:
  using Key = CoverageCacheKey;
  // The coverage the kept drawings may hold together, in bytes.
  static constexpr std::size_t kBudgetBytes = std::size_t{16} << 20;

  CoverageCache() : KeptPerObject(kBudgetBytes) {}
};

}  // namespace platform
