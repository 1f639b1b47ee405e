/*
 * Shows the current frame of a VideoStream in a box of a set size. attach listens for the stream's
 * FRAME event, and each event fetches the new frame and calls changed(); detach undoes this.
 * Bounds and hits come from the box alone, whatever the frame's size.
 */
#include "platform/video/Video.h"

#include <algorithm>

#include "platform/display/Factory.h"
#include "platform/video/VideoStream.h"

namespace platform {

Video::Video(double width, double height)
    : boxWidth_(std::max(0.0, width)), boxHeight_(std::max(0.0, height)) {}

Video::~Video() {
  // A fresh bind of the same object and method matches the listener that attach added.
  if (stream_)
    stream_->removeEventListener(VideoStream::FRAME, Listener::bind(this, &Video::frameChanged));
}

const ClassInfo& Video::staticClassInfo() {
  static const ClassInfo info("platform.Video", &DisplayObject::staticClassInfo());
  return info;
}

std::shared_ptr<DisplayObject> Video::newInstance() const {
  return Factory::make<Video>();
}

void Video::attach(std::shared_ptr<VideoStream> stream) {
  // Leaves the old stream first, so attaching the same one again does not add a second listener.
  detach();
  stream_ = std::move(stream);
  if (!stream_)
    return;
  stream_->addEventListener(VideoStream::FRAME, Listener::bind(this, &Video::frameChanged));
  // Takes the frame the stream already has instead of waiting for its next event.
  frame_ = stream_->currentFrame();
  changed();
}

void Video::detach() {
  if (!stream_)
    return;
  stream_->removeEventListener(VideoStream::FRAME, Listener::bind(this, &Video::frameChanged));
  stream_.reset();
  frame_.reset();
  changed();
}

void Video::frameChanged(Event&) {
  frame_ = stream_->currentFrame();
  changed();
}

void Video::setSmoothing(bool smoothing) {
  smoothing_ = smoothing;
  changed();
}

void Video::setWidth(double width) {
  boxWidth_ = std::max(0.0, width);
  changed();
}

void Video::setHeight(double height) {
  boxHeight_ = std::max(0.0, height);
  changed();
}

Rect Video::contentBounds(const Matrix& toSpace) const {
  return toSpace.applyToRect({0, 0, boxWidth_, boxHeight_});
}

bool Video::hitsOwnContent(Point local) const {
  // The right and bottom edges lie outside: at width 100, x = 0 hits and x = 100 does not. A box
  // with a zero side is never hit.
  return local.x >= 0 && local.y >= 0 && local.x < boxWidth_ && local.y < boxHeight_;
}

}  // namespace platform
