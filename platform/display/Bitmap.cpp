/*
 * Implements a display object that shows a pixel block, with its bounds and pointer hits both
 * taken from the block's size.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Factory.h"

namespace platform {

const ClassInfo& Bitmap::staticClassInfo() {
  static const ClassInfo info("platform.Bitmap", &DisplayObject::staticClassInfo());
  return info;
}

std::shared_ptr<DisplayObject> Bitmap::newInstance() const {
  // Made without arguments, so this object's pixels and smoothing are not passed on.
  return Factory::make<Bitmap>();
}

void Bitmap::setPixels(std::shared_ptr<PixelBlock> pixels) {
  // Compares pointers, not contents: setting the same block again after drawing into it does not
  // reach changed().
  if (pixels_ == pixels)
    return;
  pixels_ = std::move(pixels);
  changed();
}

void Bitmap::setSmoothing(bool smoothing) {
  if (smoothing_ == smoothing)
    return;
  smoothing_ = smoothing;
  changed();
}

Rect Bitmap::pixelRect() const {
  if (!pixels_)
    return {};
  return {0, 0, static_cast<double>(pixels_->width()), static_cast<double>(pixels_->height())};
}

Rect Bitmap::contentBounds(const Matrix& toSpace) const {
  return toSpace.applyToRect(pixelRect());
}

// A picture takes the pointer over its whole block, transparent pixels included.
bool Bitmap::hitsOwnContent(Point local) const {
  Rect r = pixelRect();
  // The far edges are outside: a block 4 wide takes x from 0 up to but not including 4.
  return !r.isEmpty() && local.x >= 0 && local.y >= 0 && local.x < r.width && local.y < r.height;
}

}  // namespace platform
