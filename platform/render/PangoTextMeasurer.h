#pragma once

#include <pango/pangocairo.h>

#include "platform/display/TextField.h"
#include "platform/render/TextLayout.h"

namespace platform {

// Measures and lays out text fields with pango. There is one for the program, as there is one
// set of fonts; the renderer installs it as the text fields' measurer.
class PangoTextMeasurer final : public TextMeasurer {
 public:
  static PangoTextMeasurer& instance();
  // Makes every text field measure with pango.
  static void install() { TextField::setMeasurer(&instance()); }

  // The field's layout, shaped now unless the field still holds it.
  const TextLayout& layoutOf(const TextField& field) const;

  TextExtent measure(const TextField& field) const override;
  Rect characterBounds(const TextField& field, int index) const override;
  int characterAt(const TextField& field, Point local) const override;

 private:
  PangoTextMeasurer();
  ~PangoTextMeasurer() override;

  PangoFontMap* fontMap_;
  PangoContext* context_;
};

}  // namespace platform
