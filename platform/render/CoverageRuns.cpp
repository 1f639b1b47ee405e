/*
 * Packs an A8 coverage image into runs, dropping uncovered pixels, and answers queries from the
 * packed form or unpacks it again. The constructor does all the packing; the other methods only
 * read what it stored. Runs hold their x in target coordinates, while rows count from the area's
 * top.
 */
#include "platform/render/CoverageRuns.h"

#include <algorithm>

#include <cstring>

namespace platform {

CoverageRuns::CoverageRuns(cairo_surface_t* a8, const PixelRect& area) : area_(area) {
  cairo_surface_flush(a8);
  const unsigned char* data = cairo_image_surface_get_data(a8);
  const int stride = cairo_image_surface_get_stride(a8);
  rowStarts_.reserve(static_cast<std::size_t>(area.height) + 1);
  for (int y = 0; y < area.height; ++y) {
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    int x = 0;
    while (x < area.width) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      // With area.x at 10, a first row of 0 0 255 255 128 64 0 gives the runs {12, 2, kWhole} and
      // {14, 2, 0}, and partial_ holds 128, 64.
      if (row[x] == 255) {
        while (x < area.width && row[x] == 255)
          ++x;
        runs_.push_back({area.x + start, x - start, kWhole});
        continue;
      }
      while (x < area.width && row[x] != 0 && row[x] != 255)
        ++x;
      runs_.push_back({area.x + start, x - start, static_cast<int>(partial_.size())});
      partial_.insert(partial_.end(), row + start, row + x);
    }
  }
  // One more start than there are rows, so that row() can end the last row too at the start that
  // follows it.
  rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
  runs_.shrink_to_fit();
  partial_.shrink_to_fit();
}

bool CoverageRuns::coversWhole(const PixelRect& rect) const {
  if (rect.isEmpty())
    return true;
  // row() does not check its range, so a rectangle reaching past the area has to be turned away
  // first.
  if (rect.intersected(area_) != rect)
    return false;
  for (int y = rect.y; y < rect.bottom(); ++y) {
    const auto runs = row(y);
    // A single run must span the row: the constructor never splits neighbouring 255s, so two runs
    // always have a gap or partly covered pixels between them.
    if (std::none_of(runs.begin(), runs.end(), [&](const Run& run) {
          return run.bytes == kWhole && run.x <= rect.x && run.x + run.width >= rect.right();
        })) {
      return false;
    }
  }
  return true;
}

Result<cairo::Surface> CoverageRuns::surface() const {
  auto made = cairo::imageSurface(CAIRO_FORMAT_A8, area_.width, area_.height);
  if (!made)
    return made;
  cairo_surface_t* surface = made->get();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = area_.y; y < area_.bottom(); ++y) {
    unsigned char* row = data + static_cast<std::ptrdiff_t>(y - area_.y) * stride;
    for (const Run& run : this->row(y)) {
      unsigned char* at = row + (run.x - area_.x);
      if (run.bytes == kWhole)
        std::memset(at, 255, static_cast<std::size_t>(run.width));
      else
        std::memcpy(at, coverage(run), static_cast<std::size_t>(run.width));
    }
  }
  cairo_surface_mark_dirty(surface);
  // Puts target pixel (area_.x, area_.y) on the surface's first pixel.
  cairo_surface_set_device_offset(surface, -area_.x, -area_.y);
  return made;
}

std::size_t CoverageRuns::bytes() const {
  return sizeof(*this) + rowStarts_.capacity() * sizeof(std::uint32_t) +
         runs_.capacity() * sizeof(Run) + partial_.capacity();
}

}  // namespace platform
