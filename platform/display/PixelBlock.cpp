/*
 * Creates, loads and edits 32-bit pixels held in a cairo image surface. Constructors and PNG
 * loaders either end up with a usable surface or leave none, and a block without one is 0 x 0.
 * Colours are converted to the stored form on writing and back on reading. Writes made here go
 * through fillRect, which clips, tells cairo about the change and raises the revision.
 */
#include "platform/display/PixelBlock.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whole pixels of a size: fractions cut, negatives and NaN give 0.
int wholePixels(double size) {
  // 2.9 gives 2 and 0.9 gives 0. NaN fails the comparison and gives 0 too, and the cap keeps the
  // cast within int.
  return size >= 1 ? static_cast<int>(std::min(size, 1e9)) : 0;
}

std::uint32_t premultiplied(std::uint32_t argb) {
  std::uint32_t alpha = argb >> 24;
  auto channel = [&](int shift) {
    // Adding 127 rounds to the nearest value: 0x80FF0000 is stored as 0x80800000, since 255 * 128
    // / 255 is 128.
    return ((((argb >> shift) & 0xFF) * alpha + 127) / 255) << shift;
  };
  return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  std::uint32_t alpha = pixel >> 24;
  // No colour can be recovered at zero alpha, and the division below would be by zero.
  if (alpha == 0)
    return 0;
  auto channel = [&](int shift) {
    // 0x80800000 reads back as 0x80FF0000. Low alphas lose colour: 0x01640000 is stored as
    // 0x01000000 and reads back as that. The cap keeps a channel stored larger than its alpha from
    // spilling into its neighbour.
    return std::min<std::uint32_t>(255, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha)
           << shift;
  };
  return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

PixelBlock::PixelBlock(double width, double height, bool transparent, std::uint32_t fillArgb)
    : transparent_(transparent) {
  int w = wholePixels(width), h = wholePixels(height);
  if (w == 0 || h == 0)
    return;
  cairo_surface_t* surface =
      cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // On failure cairo returns an error surface, not null, so the status is what tells, and the
    // members keep their empty defaults.
    cairo_surface_destroy(surface);
    return;
  }
  surface_ = surface;
  width_ = w;
  height_ = h;
  fillRect({0, 0, static_cast<double>(w), static_cast<double>(h)}, fillArgb);
}

PixelBlock::PixelBlock(cairo_surface_t* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      transparent_(cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {}

PixelBlock::~PixelBlock() {
  release();
}

std::shared_ptr<PixelBlock> PixelBlock::fromPng(const std::string& path) {
  return adoptDecoded(cairo_image_surface_create_from_png(path.c_str()));
}

std::shared_ptr<PixelBlock> PixelBlock::fromPngData(const std::uint8_t* bytes, std::size_t size) {
  struct Reader {
    const std::uint8_t* next;
    std::size_t left;
  } reader{bytes, size};
  auto read = [](void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // A read is served in full or fails, so truncated data ends as a decoding error and nothing is
    // read past the end of `bytes`.
    if (length > r->left)
      return CAIRO_STATUS_READ_ERROR;
    std::copy(r->next, r->next + length, out);
    r->next += length;
    r->left -= length;
    return CAIRO_STATUS_SUCCESS;
  };
  return adoptDecoded(cairo_image_surface_create_from_png_stream(read, &reader));
}

std::shared_ptr<PixelBlock> PixelBlock::adoptDecoded(cairo_surface_t* surface) {
  cairo_format_t format = cairo_image_surface_get_format(surface);
  // The pixel accessors read 32-bit pixels; cairo decodes ordinary PNGs to one of these two.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::shared_ptr<PixelBlock>(new PixelBlock(surface));
}

bool PixelBlock::writePng(const std::string& path) const {
  return surface_ && cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The stride is in bytes, so the step is made on the byte pointer before the cast. There is no
// range check: callers must pass a row inside a block that has a surface.
std::uint32_t* PixelBlock::row(int y) const {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                     cairo_image_surface_get_stride(surface_));
}

// The stored form of a colour: premultiplied in a transparent block, opaque in an opaque one.
std::uint32_t PixelBlock::encode(std::uint32_t argb) const {
  return transparent_ ? premultiplied(argb) : (argb | 0xFF000000);
}

std::uint32_t PixelBlock::getPixel32(int x, int y) const {
  // An empty or released block is 0 x 0, so every coordinate returns here before the null surface
  // is touched.
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  // The renderer may have drawn into the surface since the last read.
  cairo_surface_flush(surface_);
  std::uint32_t pixel = row(y)[x];
  return transparent_ ? unpremultiplied(pixel) : (pixel | 0xFF000000);
}

void PixelBlock::setPixel32(int x, int y, std::uint32_t argb) {
  fillRect({static_cast<double>(x), static_cast<double>(y), 1, 1}, argb);
}

void PixelBlock::fillRect(const Rect& area, std::uint32_t argb) {
  if (!surface_)
    return;
  // Cut to whole pixels as the size is, with care for NaN and huge values.
  auto cut = [](double v) { return std::isnan(v) ? 0.0 : std::trunc(std::clamp(v, -1e9, 1e9)); };
  double left = cut(area.x), top = cut(area.y);
  int x0 = static_cast<int>(std::max(left, 0.0));
  int y0 = static_cast<int>(std::max(top, 0.0));
  // The far edge is counted from the unclipped left, so a part outside the block is lost, not
  // shifted in: x = -2 with width 5 fills columns 0 to 2. Clamping happens in double, before the
  // cast to int.
  int x1 = static_cast<int>(std::clamp(left + cut(area.width), 0.0, static_cast<double>(width_)));
  int y1 = static_cast<int>(std::clamp(top + cut(area.height), 0.0, static_cast<double>(height_)));
  if (x0 >= x1 || y0 >= y1)
    return;
  // cairo needs a flush before its pixels are touched directly and a dirty mark afterwards, or it
  // may work from stale contents.
  cairo_surface_flush(surface_);
  std::uint32_t pixel = encode(argb);
  for (int y = y0; y < y1; ++y)
    std::fill(row(y) + x0, row(y) + x1, pixel);
  cairo_surface_mark_dirty_rectangle(surface_, x0, y0, x1 - x0, y1 - y0);
  // Reached only when at least one pixel was covered, so a fill wholly outside the block does not
  // count as a change.
  ++revision_;
}

void PixelBlock::pixelsDrawn() {
  if (surface_)
    cairo_surface_mark_dirty(surface_);
  ++revision_;
}

void PixelBlock::release() {
  if (surface_)
    cairo_surface_destroy(surface_);
  // The null pointer makes a second release, or the destructor after one, free nothing.
  surface_ = nullptr;
  width_ = 0;
  height_ = 0;
  ++revision_;
}

}  // namespace platform
