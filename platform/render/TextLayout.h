#pragma once

#include <pango/pangocairo.h>

#include <vector>

#include "platform/display/TextField.h"

namespace platform {

// A text field's text shaped by pango, with a run of attributes per run of equal formats. A
// field keeps its layout (as its TextLayoutCache) until its text, formats or box change, so
// measuring and drawing never shape the same text twice. Layouts are shaped without hinted
// metrics, so glyphs keep their places at every output scale.
class TextLayout final : public TextLayoutCache {
 public:
  TextLayout(PangoContext* context, const TextField& field);
  ~TextLayout() override;
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  PangoLayout* layout() const { return layout_; }
  TextExtent extent() const { return extent_; }
  // Where the layout's top-left corner sits in the field, after the gutter and the alignment
  // of the text in the box.
  Point origin(const TextField& field) const;
  // See TextMeasurer.
  Rect characterBounds(const TextField& field, int index) const;
  int characterAt(const TextField& field, Point local) const;

 private:
  PangoLayout* layout_;
  TextExtent extent_;
  double logicalX_ = 0;
  TextAlign align_ = TextAlign::Left;
  // The byte offset of every character in the text, and the text's length at the end.
  std::vector<int> byteOffsets_;
};

}  // namespace platform
