#pragma once

#include <cstddef>
#include <unordered_set>

#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"

namespace platform {

// Cairo keeps the glyph images of a font at each scale onto the target it has drawn, with a copy
// in pixman, and keeps them once the font is let go, for the last 256 such font sizes. Text and
// emoji shown at many sizes and through zooms would hold megabytes of them. This counts the
// font sizes text is drawn at; once more than kNewSizes that the last frame did not draw have
// come since the last time, cairo's unused font sizes are pushed out, so that only glyphs drawn
// again are rasterised again. A page drawing many sizes at once does not push its own out each
// frame.
class GlyphCacheLimit {
 public:
  static constexpr std::size_t kNewSizes = 32;

  // Notes the fonts of `field` drawn through `toTarget`.
  void noteText(const TextField& field, const Matrix& toTarget);
  // Ends a frame: pushes cairo's unused font sizes out when more than kNewSizes noted since it
  // last did were not drawn in this frame; true when it did.
  bool endFrame();
  // Frees every font size cairo keeps that nothing holds, with its glyphs.
  static void dropUnusedFonts();

 private:
  // Since the last push, and in the frame being drawn.
  std::unordered_set<std::size_t> sizes_, frame_;
};

}  // namespace platform
