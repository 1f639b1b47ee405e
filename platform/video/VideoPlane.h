#pragma once

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/PixelBlock.h"
#include "platform/video/Forward.h"

namespace platform {

// A hardware video plane: a stream's picture drawn beneath the whole display tree, scaled into
// a viewport given in stage points, so it shows only where nothing of the tree covers it.
class VideoPlane {
 public:
  const Rect& viewport() const { return viewport_; }
  // An empty rectangle shows nothing.
  void setViewport(const Rect& viewport) { viewport_ = viewport; }

  void attach(std::shared_ptr<VideoStream> stream) { stream_ = std::move(stream); }
  void detach() { stream_.reset(); }
  const std::shared_ptr<VideoStream>& stream() const { return stream_; }

  // The picture to draw in the viewport, or null.
  const std::shared_ptr<PixelBlock>& currentFrame() const;

 private:
  Rect viewport_;
  std::shared_ptr<VideoStream> stream_;
};

}  // namespace platform
