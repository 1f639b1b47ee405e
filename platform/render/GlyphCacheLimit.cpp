#include "platform/render/GlyphCacheLimit.h"

#include <cairo.h>

#include <functional>
#include <string>

#include "platform/display/TextField.h"

namespace platform {

namespace {

void combine(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
}

// One font of a text at one scale onto the target: what cairo keeps glyphs apart for.
std::size_t sizeOf(const TextFormat& format, const Matrix& toTarget) {
  const std::hash<double> number;
  std::size_t hash = std::hash<std::string>()(format.font.value_or(""));
  for (double value : {format.size.value_or(0), toTarget.a, toTarget.b, toTarget.c, toTarget.d})
    combine(hash, number(value));
  combine(hash, format.bold.value_or(false) ? 1 : 0);
  combine(hash, format.italic.value_or(false) ? 2 : 0);
  return hash;
}

}  // namespace

void GlyphCacheLimit::noteText(const TextField& field, const Matrix& toTarget) {
  for (int i = 0; i < field.length(); ++i) {
    if (i == 0 || field.formatAt(i) != field.formatAt(i - 1)) {
      const std::size_t size = sizeOf(field.formatAt(i), toTarget);
      sizes_.insert(size);
      frame_.insert(size);
    }
  }
}

bool GlyphCacheLimit::endFrame() {
  // Every size of this frame is among those since the last push.
  const bool due = sizes_.size() - frame_.size() > kNewSizes;
  if (due) {
    dropUnusedFonts();
    sizes_ = frame_;
  }
  frame_.clear();
  return due;
}

void GlyphCacheLimit::dropUnusedFonts() {
  // A font let go takes the newest of cairo's places for unused fonts and, once they are all
  // taken, frees the oldest; cairo lets the font it made last go only when it makes the next.
  // One more font than there are places, of a face with no glyphs and each at a size of its
  // own, frees all the others; they hold nothing themselves.
  constexpr int kUnusedFontsCairoKeeps = 256;
  cairo_font_face_t* face = cairo_user_font_face_create();
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (int i = 1; i <= kUnusedFontsCairoKeeps + 1; ++i) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, i, i);
    cairo_scaled_font_destroy(cairo_scaled_font_create(face, &size, &identity, options));
  }
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
}

}  // namespace platform
