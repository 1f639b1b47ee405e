#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display/Geometry.h"
#include "platform/render/KeptPerObject.h"
#include "platform/render/Layer.h"
#include "platform/render/PixelRect.h"

namespace platform {

// What a kept filtered picture was made from.
struct FilterCacheKey {
  // The subtree's objects, revisions, drawings and masks (SubtreeSignature::of).
  std::uint64_t signature = 0;
  Matrix toTarget;
  Matrix stageToTarget;
  double filterScale = 1;
  bool smoothing = true;
  PixelRect area;
  friend bool operator==(const FilterCacheKey&, const FilterCacheKey&) = default;
};

// The filtered pictures of objects (their subtree drawn into a layer, then shadows, glows,
// bevels, blurs and colour matrices applied), kept for as long as nothing they show, their
// size, their place on the target or the output's scale changes: drawing such an object again
// is one composite. A picture whose key no longer matches is dropped and made again.
class FilterCache : public KeptPerObject<FilterCacheKey, Layer> {
 public:
  using Key = FilterCacheKey;
  // The pixels the kept pictures may hold together, in bytes.
  static constexpr std::size_t kBudgetBytes = std::size_t{24} << 20;

  FilterCache() : KeptPerObject(kBudgetBytes) {}
};

}  // namespace platform
