#pragma once

#include <cairo.h>

#include "platform/display/DisplayObject.h"

namespace platform {

// Projective resampling of a picture with pixman, which cairo draws with but whose transforms
// go beyond cairo's affine ones.
class PerspectiveWarp {
 public:
  // Replaces `destination` (ARGB32) with `source` (ARGB32) seen through `destinationToSource`,
  // which maps destination pixel coordinates to source ones; bilinear, clear outside the
  // source. Returns false, drawing nothing, when the transform cannot be used.
  static bool warp(cairo_surface_t* source, cairo_surface_t* destination,
                   const PerspectiveMatrix& destinationToSource);
};

}  // namespace platform
