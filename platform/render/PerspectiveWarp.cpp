#include "platform/render/PerspectiveWarp.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

pixman_image_t* wrap(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  return pixman_image_create_bits(
      PIXMAN_a8r8g8b8, cairo_image_surface_get_width(surface),
      cairo_image_surface_get_height(surface),
      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
      cairo_image_surface_get_stride(surface));
}

}  // namespace

bool PerspectiveWarp::warp(cairo_surface_t* source, cairo_surface_t* destination,
                           const PerspectiveMatrix& destinationToSource) {
  // pixman holds the transform, and the homogeneous point it makes of every destination pixel,
  // in 16.16 fixed point. The matrix acts up to a common factor, so it is scaled as large as
  // that point allows over the whole destination: large, so that the small perspective terms
  // stay exact, and no larger, so that no coordinate of the point overflows.
  const double width = cairo_image_surface_get_width(destination) + 1;
  const double height = cairo_image_surface_get_height(destination) + 1;
  double largest = 0;
  for (double v : destinationToSource.m)
    largest = std::max(largest, std::abs(v));
  for (double x : {0.0, width}) {
    for (double y : {0.0, height}) {
      for (int row = 0; row < 3; ++row) {
        const double* r = &destinationToSource.m[row * 3];
        largest = std::max(largest, std::abs(r[0] * x + r[1] * y + r[2]));
      }
    }
  }
  if (!(largest > 0) || !std::isfinite(largest))
    return false;
  const double factor = 16384.0 / largest;
  pixman_f_transform scaled;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      scaled.m[row][column] = destinationToSource.m[row * 3 + column] * factor;
  }
  pixman_transform_t fixed;
  if (!pixman_transform_from_pixman_f_transform(&fixed, &scaled))
    return false;

  pixman_image_t* from = wrap(source);
  pixman_image_t* to = wrap(destination);
  bool drawn = from && to && pixman_image_set_transform(from, &fixed);
  if (drawn) {
    pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(from, PIXMAN_REPEAT_NONE);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0,
                             cairo_image_surface_get_width(destination),
                             cairo_image_surface_get_height(destination));
  }
  if (from)
    pixman_image_unref(from);
  if (to)
    pixman_image_unref(to);
  cairo_surface_mark_dirty(destination);
  return drawn;
}

}  // namespace platform
