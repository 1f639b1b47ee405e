/*
 * Passes on the attached stream's picture; without a stream, a static null outlives the returned
 * reference.
 */
#include "platform/video/VideoPlane.h"

#include "platform/video/VideoStream.h"

namespace platform {

const std::shared_ptr<PixelBlock>& VideoPlane::currentFrame() const {
  static const std::shared_ptr<PixelBlock> none;
  return stream_ ? stream_->currentFrame() : none;
}

}  // namespace platform
