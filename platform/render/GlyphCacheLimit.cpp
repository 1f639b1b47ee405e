#include "platform/render/GlyphCacheLimit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/display/TextField.h"
#include "platform/render/CairoHandles.h"

namespace platform {

GlyphCacheLimit::HeldFonts::HeldFonts(const Fonts& fonts, Fonts& released)
    : fonts_(fonts), released_(released) {
  for (auto* font : fonts_)
    cairo_scaled_font_reference(font);
}

GlyphCacheLimit::HeldFonts::~HeldFonts() {
  released_.insert(released_.end(), fonts_.begin(), fonts_.end());
}

GlyphCacheLimit::GlyphCacheLimit() : held_(std::numeric_limits<std::size_t>::max()) {}

GlyphCacheLimit::~GlyphCacheLimit() {
  held_.clear();
  for (auto* font : released_)
    cairo_scaled_font_destroy(font);
}

void GlyphCacheLimit::hold(const TextField& field, cairo_t* cr, PangoLayout* layout) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const Drawing drawing{layout, pango_layout_get_serial(layout), m.xx, m.yx, m.xy, m.yy};
  if (held_.find(field, drawing))
    return;
  held_.keep(field, drawing, std::make_unique<HeldFonts>(fontsDrawnWith(cr, layout), released_));
}

GlyphCacheLimit::Fonts GlyphCacheLimit::fontsDrawnWith(cairo_t* cr, PangoLayout* layout) {
  // The font cairo draws a run with is the run's font made for the context's matrix.
  Fonts fonts;
  PangoLayoutIter* run = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* glyphs = pango_layout_iter_get_run_readonly(run);
    if (!glyphs)
      continue;
    if (auto* font =
            pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(glyphs->item->analysis.font))) {
      cairo_set_scaled_font(cr, font);
      fonts.push_back(cairo_get_scaled_font(cr));
    }
  } while (pango_layout_iter_next_run(run));
  pango_layout_iter_free(run);
  std::sort(fonts.begin(), fonts.end());
  fonts.erase(std::unique(fonts.begin(), fonts.end()), fonts.end());
  return fonts;
}

void GlyphCacheLimit::keepOnly(const std::function<bool(const DisplayObject&)>& drawn) {
  held_.keepOnly(drawn);
}

bool GlyphCacheLimit::freeIfDue(std::size_t allowed) {
  // A text drawn anew holds its fonts again before its old hold is counted here, so a font is
  // let go only when nothing else holds it: no text, no drawing context, nor pango, whose own
  // fonts stay.
  for (auto* font : released_) {
    if (cairo_scaled_font_get_reference_count(font) == 1)
      ++letGo_;
    cairo_scaled_font_destroy(font);
  }
  released_.clear();
  if (letGo_ <= allowed)
    return false;
  dropUnusedFonts();
  letGo_ = 0;
  return true;
}

void GlyphCacheLimit::dropUnusedFonts() {
  // A font let go takes the newest of cairo's places for unused fonts and, once they are all
  // taken, frees the oldest; cairo lets the font it made last go only when it makes the next.
  // One more font than there are places, of a face with no glyphs and each at a size of its
  // own, frees all the others; they hold nothing themselves.
  constexpr int kUnusedFontsCairoKeeps = 256;
  const cairo::FontFace face(cairo_user_font_face_create());
  const cairo::FontOptions options(cairo_font_options_create());
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (int i = 1; i <= kUnusedFontsCairoKeeps + 1; ++i) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, i, i);
    cairo_scaled_font_destroy(
        cairo_scaled_font_create(face.get(), &size, &identity, options.get()));
  }
}

}  // namespace platform
