#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {

// A block of whole pixels backed by a cairo image surface: ARGB32 (premultiplied) when
// transparent, RGB24 when opaque. Colours going in and out are un-premultiplied 0xAARRGGBB.
class PixelBlock {
 public:
  // A block of width x height pixels, fractions cut and negatives made 0, every pixel set to
  // `fillArgb` (an opaque block ignores its alpha). A size cairo cannot hold gives an empty
  // block.
  PixelBlock(double width, double height, bool transparent = true,
             std::uint32_t fillArgb = 0xFFFFFFFF);
  ~PixelBlock();
  PixelBlock(const PixelBlock&) = delete;
  PixelBlock& operator=(const PixelBlock&) = delete;

  // The PNG file at `path` as a block (transparent when the file has an alpha channel), or null
  // when it cannot be read or decoded.
  static std::shared_ptr<PixelBlock> fromPng(const std::string& path);
  // The PNG image held in `bytes` as a block, or null when they are not a PNG cairo can decode.
  static std::shared_ptr<PixelBlock> fromPngData(const std::uint8_t* bytes, std::size_t size);
  // Writes the block to `path` as PNG; false when there are no pixels or the write fails.
  bool writePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }

  // The colour at (x, y) as 0xRRGGBB, ignoring opacity (a fully transparent pixel reads 0);
  // 0 outside the block.
  std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
  // The colour at (x, y) as 0xAARRGGBB; 0 outside the block.
  std::uint32_t getPixel32(int x, int y) const;
  // Sets one pixel; outside the block nothing happens. An opaque block ignores the alpha.
  void setPixel32(int x, int y, std::uint32_t argb);
  // Sets every whole pixel of `area` (fractions cut, as for the size) that lies in the block.
  void fillRect(const Rect& area, std::uint32_t argb);

  // Frees the pixels: the block is 0 x 0 from then on and reads give 0.
  void release();
  // The pixels for the renderer, or null when the block holds none.
  cairo_surface_t* surface() const { return surface_; }
  // Told by whoever drew into surface() directly (the renderer), so readers see the new pixels
  // and pictures showing the block are redrawn.
  void pixelsDrawn();
  // Changes whenever the pixels do.
  std::uint64_t revision() const { return revision_; }

 private:
  // Takes ownership of a 32-bit image surface.
  explicit PixelBlock(cairo_surface_t* surface);
  // The block for a freshly decoded surface, or null (and the surface freed) when decoding
  // failed or gave pixels that are not 32-bit.
  static std::shared_ptr<PixelBlock> adoptDecoded(cairo_surface_t* surface);

  std::uint32_t* row(int y) const;
  std::uint32_t encode(std::uint32_t argb) const;

  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool transparent_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
