#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/display/Forward.h"
#include "platform/render/KeptPerObject.h"

namespace platform {

// Cairo keeps the glyph images of a font at each scale onto the target it has drawn, with a copy
// in pixman, and keeps them once the font is let go, for the last 256 such fonts. Text and
// emoji shown at many sizes and through zooms would hold megabytes of them. This holds the fonts
// each text on the stage last drew with; once more than kLetGo fonts have been let go (by text
// taken off, or drawn at another scale), cairo's unused fonts are freed on the next frame that
// draws nothing, or before one that draws once more than kLetGoWhileDrawing were, as freeing adds
// to a frame's time. What is on the stage keeps its glyphs, so nothing drawn is rasterised again
// for it.
class GlyphCacheLimit {
 public:
  static constexpr std::size_t kLetGo = 32;
  static constexpr std::size_t kLetGoWhileDrawing = 128;

  GlyphCacheLimit();
  ~GlyphCacheLimit();
  GlyphCacheLimit(const GlyphCacheLimit&) = delete;
  GlyphCacheLimit& operator=(const GlyphCacheLimit&) = delete;

  // Holds the fonts that `layout`, just drawn on `cr` with its matrix as drawn, was drawn with,
  // as `field`'s, in place of those it held.
  void hold(const TextField& field, cairo_t* cr, PangoLayout* layout);
  // Lets go the fonts of text that `drawn` no longer finds.
  void keepOnly(const std::function<bool(const DisplayObject&)>& drawn);
  // Counts the fonts released since the last call that nothing holds any more, and frees
  // cairo's unused fonts when more than `allowed` were let go since it last did; true when it
  // did. Called where no drawing context is left holding fonts it drew with.
  bool freeIfDue(std::size_t allowed);
  // Frees every font cairo keeps that nothing holds, with its glyphs.
  static void dropUnusedFonts();

  using Fonts = std::vector<cairo_scaled_font_t*>;
  // The fonts, each once, that cairo draws `layout`'s runs with on `cr` through its matrix; they
  // are borrowed, and the last is left set on `cr`.
  static Fonts fontsDrawnWith(cairo_t* cr, PangoLayout* layout);

 private:
  // What a text's fonts follow from: its layout as it stands and the scale it is drawn at.
  struct Drawing {
    const PangoLayout* layout = nullptr;
    guint serial = 0;
    double xx = 0, yx = 0, xy = 0, yy = 0;
    bool operator==(const Drawing&) const = default;
  };
  // A text's fonts, referenced while kept; when they go, their references wait in `released`
  // to be counted by freeIfDue.
  class HeldFonts {
   public:
    HeldFonts(const Fonts& fonts, Fonts& released);
    ~HeldFonts();
    HeldFonts(const HeldFonts&) = delete;
    HeldFonts& operator=(const HeldFonts&) = delete;
    std::size_t bytes() const { return 1; }

   private:
    Fonts fonts_;
    Fonts& released_;
  };

  std::size_t letGo_ = 0;
  // Declared before `held_`, whose fonts go into it when they are let go.
  Fonts released_;
  KeptPerObject<Drawing, HeldFonts> held_;
};

}  // namespace platform
