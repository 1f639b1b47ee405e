/*
 * Holds an image surface whose device offset lets callers draw in target coordinates and paint it
 * back without moving it. The context exists only once the surface does, so ok() stands for both;
 * pixels() and stride() need an ok() layer.
 */
#include "platform/render/Layer.h"

namespace platform {

Layer::Layer(const PixelRect& area, cairo_format_t format) : area_(area) {
  if (area.isEmpty())
    return;
  auto made = cairo::imageSurface(format, area.width, area.height);
  if (!made)
    return;
  surface_ = std::move(*made);
  // Drawing and reading the layer both use the target's pixel coordinates.
  cairo_surface_set_device_offset(surface_.get(), -area.x, -area.y);
  context_.reset(cairo_create(surface_.get()));
}

unsigned char* Layer::pixels() {
  // Cairo may still hold drawing back, so flush before touching memory.
  cairo_surface_flush(surface_.get());
  return cairo_image_surface_get_data(surface_.get());
}

std::size_t Layer::bytes() const {
  return ok() ? static_cast<std::size_t>(stride()) * static_cast<std::size_t>(area_.height) : 0;
}

void Layer::paintOnto(cairo_t* target, cairo_operator_t op, double alpha) const {
  if (!ok())
    return;
  cairo_save(target);
  cairo_identity_matrix(target);
  cairo_set_source_surface(target, surface_.get(), 0, 0);
  cairo_set_operator(target, op);
  // Some operators also change the target where the source is clear, so the clip confines them.
  cairo_rectangle(target, area_.x, area_.y, area_.width, area_.height);
  cairo_clip(target);
  cairo_paint_with_alpha(target, alpha);
  cairo_restore(target);
}

}  // namespace platform
