/*
 * Declares a display object that holds a shared pixel block and a smoothing flag. The setters
 * report only real changes, and the bounds and hit overrides work from the block's rectangle.
 */
#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/PixelBlock.h"

namespace platform {

// Shows a pixel block with its top-left corner at the origin.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<PixelBlock> pixels = nullptr, bool smoothing = true)
      : pixels_(std::move(pixels)), smoothing_(smoothing) {}

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override;

  const std::shared_ptr<PixelBlock>& pixels() const { return pixels_; }
  void setPixels(std::shared_ptr<PixelBlock> pixels);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing);

 protected:
  Rect contentBounds(const Matrix& toSpace) const override;
  bool hitsOwnContent(Point local) const override;

 private:
  // In local space, one unit per pixel; an empty rectangle when there is no block.
  Rect pixelRect() const;

  // May be null, and the same block can be shared with other holders.
  std::shared_ptr<PixelBlock> pixels_;
  bool smoothing_;
};

}  // namespace platform
