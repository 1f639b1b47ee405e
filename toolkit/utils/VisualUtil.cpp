/*
 * Draws rectangles into newly made shapes and hands out one greyscale filter. Each shape belongs
 * to its caller alone, while the filter sits in a static pointer and is shared by whoever asks for
 * it.
 */
#include "toolkit/utils/VisualUtil.h"

#include "platform/display/Factory.h"

namespace toolkit {

using platform::Factory;
using platform::Shape;

std::shared_ptr<Shape> VisualUtil::getRect(double w, double h, std::uint32_t c, double a) {
  auto shape = Factory::make<Shape>();
  shape->graphics().beginFill(c, a);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  return shape;
}

std::shared_ptr<Shape> VisualUtil::getBorder(double w, double h, double t, std::uint32_t c,
                                             double a) {
  auto shape = Factory::make<Shape>();
  // No fill is begun, so the inside stays empty.
  shape->graphics().lineStyle(t, c, a, platform::LineScaleMode::None);
  shape->graphics().drawRect(0, 0, w, h);
  return shape;
}

std::shared_ptr<Shape> VisualUtil::getRectWithBorder(double w, double h, std::uint32_t rc,
                                                     double ra, double t, std::uint32_t bc) {
  auto shape = Factory::make<Shape>();
  // The outline's alpha is fixed at 1, so ra fades the fill alone.
  shape->graphics().lineStyle(t, bc, 1, platform::LineScaleMode::Normal);
  shape->graphics().beginFill(rc, ra);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  return shape;
}

std::shared_ptr<const platform::ColorMatrixFilter> VisualUtil::grayscaleFilter() {
  // Built on the first request, then handed out again. It is const, so one holder can't alter it
  // for the others.
  if (!grayscaleColorFilter) {
    grayscaleColorFilter = std::make_shared<const platform::ColorMatrixFilter>(
        platform::ColorMatrixFilter::greyscale());
  }
  return grayscaleColorFilter;
}

}  // namespace toolkit
