#pragma once

#include <cairo.h>

#include <memory>

#include "platform/base/Result.h"
#include "platform/display/Geometry.h"

namespace platform::cairo {

// Owning handles for the cairo objects the renderer makes: each is given back to cairo once,
// when its handle goes.
struct DestroyContext {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct DestroySurface {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct DestroyPattern {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
struct DestroyFontOptions {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

struct DestroyFontFace {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

using Context = std::unique_ptr<cairo_t, DestroyContext>;
using Surface = std::unique_ptr<cairo_surface_t, DestroySurface>;
using Pattern = std::unique_ptr<cairo_pattern_t, DestroyPattern>;
using FontOptions = std::unique_ptr<cairo_font_options_t, DestroyFontOptions>;
using FontFace = std::unique_ptr<cairo_font_face_t, DestroyFontFace>;

// The same affine map as cairo holds it.
inline cairo_matrix_t matrixOf(const Matrix& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return out;
}

// A new image surface, cleared; a size cairo cannot hold or a lack of memory is a Failure that
// names the size and cairo's reason, with nothing left to draw on.
Result<Surface> imageSurface(cairo_format_t format, int width, int height);

}  // namespace platform::cairo
