#pragma once

#include <cstdint>

#include "platform/display/Container.h"
#include "platform/display/PointerInput.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// The root of the display tree. Code reads the authored size (1024 x 768) whatever the
// window is; the hosts fit it into the output.
class Stage : public Container {
 public:
  static constexpr double kWidth = 1024;
  static constexpr double kHeight = 768;

  Stage();

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override { return nullptr; }

  double stageWidth() const { return kWidth; }
  double stageHeight() const { return kHeight; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double framesPerSecond);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb);

  PointerInput& pointer() { return pointer_; }
  Point pointerPosition() const { return pointer_.position(); }

  // Every error that code does not catch reaches the handler; returning true suppresses the
  // platform's own report. The program goes on with its next event either way.
  void setUncaughtErrorHandler(Runtime::UncaughtErrorHandler handler);

  // One stage frame of every playing clip on the stage. Clips that join during the pass
  // start playing on the next frame.
  void advanceTimelines();

 private:
  double frameRate_ = 24;
  std::uint32_t color_ = 0xFFFFFF;
  PointerInput pointer_;
};

}  // namespace platform
