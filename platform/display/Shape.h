#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A vector drawing in the display tree. It takes no input itself: what it draws counts for
// the nearest ancestor that does.
class Shape : public DisplayObject {
 public:
  Shape() = default;

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override;

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

 protected:
  Rect contentBounds(const Matrix& toSpace) const override;
  bool hitsOwnContent(Point local) const override;

 private:
  Graphics graphics_;
};

}  // namespace platform
