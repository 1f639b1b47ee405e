#include "platform/render/CairoHandles.h"

#include <string>

namespace platform::cairo {

Result<Surface> imageSurface(cairo_format_t format, int width, int height) {
  Surface surface(cairo_image_surface_create(format, width, height));
  // cairo gives back an inert surface in an error state rather than null.
  if (const cairo_status_t status = cairo_surface_status(surface.get());
      status != CAIRO_STATUS_SUCCESS) {
    return Failure{"no image surface of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels: " + cairo_status_to_string(status)};
  }
  return surface;
}

}  // namespace platform::cairo
