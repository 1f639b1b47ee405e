/*
 * Shapes text fields with pango and answers questions about size, character bounds and hits from
 * the resulting layout. The three queries go through layoutOf, which keeps the layout on the field
 * itself, so asking again does not shape the text again. The layouts it makes share one pango
 * context.
 */
#include "platform/render/PangoTextMeasurer.h"

#include <memory>

#include "platform/render/CairoHandles.h"

namespace platform {

PangoTextMeasurer& PangoTextMeasurer::instance() {
  static PangoTextMeasurer measurer;
  return measurer;
}

PangoTextMeasurer::PangoTextMeasurer()
    : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_)) {
  // Unhinted metrics keep glyph advances independent of the output scale, so a layout shaped
  // once draws the same at every size and a colour change never moves a glyph.
  const cairo::FontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, options.get());
}

PangoTextMeasurer::~PangoTextMeasurer() {
  // Text fields must not keep a pointer to a destroyed measurer, but one installed since then
  // stays.
  if (TextField::measurer() == this)
    TextField::setMeasurer(nullptr);
  g_object_unref(context_);
  g_object_unref(fontMap_);
}

const TextLayout& PangoTextMeasurer::layoutOf(const TextField& field) const {
  // An empty cache, or one of another type, fails the cast and is replaced.
  if (auto* layout = dynamic_cast<const TextLayout*>(field.layoutCache()))
    return *layout;
  auto made = std::make_unique<TextLayout>(context_, field);
  // Taken before the move, which leaves `made` null.
  const TextLayout& layout = *made;
  field.setLayoutCache(std::move(made));
  return layout;
}

TextExtent PangoTextMeasurer::measure(const TextField& field) const {
  return layoutOf(field).extent();
}

Rect PangoTextMeasurer::characterBounds(const TextField& field, int index) const {
  return layoutOf(field).characterBounds(field, index);
}

int PangoTextMeasurer::characterAt(const TextField& field, Point local) const {
  return layoutOf(field).characterAt(field, local);
}

}  // namespace platform
