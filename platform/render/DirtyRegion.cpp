#include "platform/render/DirtyRegion.h"

#include <limits>

namespace platform {

namespace {

constexpr std::size_t kMostRects = 8;
// Past this many changes in a frame, merging pair by pair costs more than it saves.
constexpr std::size_t kMostToMerge = 64;

// What drawing two rectangles as one costs beyond drawing them apart, in pixels.
std::int64_t waste(const PixelRect& a, const PixelRect& b) {
  return static_cast<std::int64_t>(a.united(b).area()) - static_cast<std::int64_t>(a.area()) -
         static_cast<std::int64_t>(b.area()) + static_cast<std::int64_t>(a.intersected(b).area());
}

}  // namespace

void DirtyRegion::add(const Rect& area) {
  PixelRect pixels = PixelRect::enclosing(area).intersected(bounds_);
  if (pixels.isEmpty())
    return;
  rects_.push_back(pixels);
  merged_ = false;
}

const std::vector<PixelRect>& DirtyRegion::rects() {
  merge();
  return rects_;
}

std::uint64_t DirtyRegion::area() {
  std::uint64_t total = 0;
  for (const auto& r : rects())
    total += r.area();
  return total;
}

PixelRect DirtyRegion::boundingBox() const {
  PixelRect box;
  for (const auto& r : rects_)
    box = box.united(r);
  return box;
}

void DirtyRegion::merge() {
  if (merged_)
    return;
  merged_ = true;
  if (rects_.size() > kMostToMerge) {
    rects_.assign(1, boundingBox());
    return;
  }
  // Overlapping pairs always merge (so the areas add up); beyond the limit, the pair that
  // wastes least merges too.
  for (bool again = true; again;) {
    again = false;
    std::size_t bestI = 0, bestJ = 0;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < rects_.size() && !again; ++i) {
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        std::int64_t cost = waste(rects_[i], rects_[j]);
        if (!rects_[i].intersected(rects_[j]).isEmpty() || cost <= 0) {
          bestI = i, bestJ = j, best = std::numeric_limits<std::int64_t>::min();
          again = true;
          break;
        }
        if (cost < best)
          bestI = i, bestJ = j, best = cost;
      }
    }
    if (!again && rects_.size() > kMostRects)
      again = true;
    if (again) {
      rects_[bestI] = rects_[bestI].united(rects_[bestJ]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
  }
}

}  // namespace platform
