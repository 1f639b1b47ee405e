#pragma once

#include <memory>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/render/Forward.h"

namespace platform {

// Turns filters into pixels on a layer holding an object's picture. Blur and distance are in
// screen points, `scale` pixels each, whatever the object's own scale.
class FilterEffects {
 public:
  using FilterList = std::vector<std::shared_ptr<const Filter>>;

  // How far the filters' pictures can reach beyond the object's, in pixels.
  static int margin(const FilterList& filters, double scale);
  // Applies the filters in order, each to the result of the one before, in place.
  static void apply(Layer& layer, const FilterList& filters, double scale);
  // Every drawn pixel through the colour matrix, on un-premultiplied channels; clear pixels
  // stay clear.
  static void applyColorMatrix(Layer& layer, const ColorMatrixFilter::Values& matrix);
  // The colour matrix that does what the colour transform does.
  static ColorMatrixFilter::Values matrixOf(const ColorTransform& transform);
};

}  // namespace platform
