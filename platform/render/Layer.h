#pragma once

#include <cairo.h>

#include <cstddef>

#include "platform/render/CairoHandles.h"
#include "platform/render/PixelRect.h"

namespace platform {

// A transparent offscreen picture covering `area` of a target, drawn in the target's pixel
// coordinates: what an object with filters, a mask, a blend mode or a turn is drawn into before
// it is combined with what lies beneath.
class Layer {
 public:
  // An empty area, or one cairo cannot hold, gives a layer that is not ok() and draws nothing.
  explicit Layer(const PixelRect& area, cairo_format_t format = CAIRO_FORMAT_ARGB32);
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  bool ok() const { return context_ != nullptr; }
  const PixelRect& area() const { return area_; }
  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }

  // The pixels for direct access, ARGB32 premultiplied (or A8), `stride` bytes a row; call
  // pixelsChanged() after writing them.
  unsigned char* pixels();
  int stride() const { return cairo_image_surface_get_stride(surface_.get()); }
  void pixelsChanged() { cairo_surface_mark_dirty(surface_.get()); }
  // The pixels held, in bytes.
  std::size_t bytes() const;

  // Paints the layer onto `target` where it belongs, through the operator and with `alpha`.
  void paintOnto(cairo_t* target, cairo_operator_t op = CAIRO_OPERATOR_OVER,
                 double alpha = 1) const;

 private:
  PixelRect area_;
  cairo::Surface surface_;
  cairo::Context context_;
};

}  // namespace platform
