#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/PixelBlock.h"
#include "platform/video/Forward.h"

namespace platform {

// Shows the picture of an attached video stream, scaled to the object's box (width x height
// in its own coordinates, from its origin), smoothed or not. Without a stream, or before the
// first picture, it shows nothing but still takes the pointer over its box.
class Video : public DisplayObject {
 public:
  explicit Video(double width = 320, double height = 240);
  ~Video() override;

  static const ClassInfo& staticClassInfo();
  const ClassInfo& classInfo() const override { return staticClassInfo(); }
  std::shared_ptr<DisplayObject> newInstance() const override;

  // Shows the stream's pictures from now on, in place of any stream attached before.
  void attach(std::shared_ptr<VideoStream> stream);
  // Shows nothing from now on.
  void detach();
  const std::shared_ptr<VideoStream>& stream() const { return stream_; }

  // The picture to draw, or null.
  const std::shared_ptr<PixelBlock>& currentFrame() const { return frame_; }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing);

  // The box, not a rescale: a video's size is where its picture fits.
  void setWidth(double width) override;
  void setHeight(double height) override;
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }

 protected:
  Rect contentBounds(const Matrix& toSpace) const override;
  bool hitsOwnContent(Point local) const override;

 private:
  void frameChanged(Event& event);

  double boxWidth_;
  double boxHeight_;
  bool smoothing_ = false;
  std::shared_ptr<VideoStream> stream_;
  std::shared_ptr<PixelBlock> frame_;
};

}  // namespace platform
