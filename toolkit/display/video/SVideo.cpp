/*
 * Shows the stream on hardware plane 0, which it borrows from the current runtime and does not
 * own.
 */
#include "toolkit/display/video/SVideo.h"

#include "platform/runtime/Runtime.h"
#include "platform/video/VideoPlanes.h"

namespace toolkit {

const platform::ClassInfo& SVideo::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.video.SVideo",
                                        &CoreVideo::staticClassInfo());
  return info;
}

void SVideo::deactivate() {
  if (svideo)
    svideo->setViewport(ZERO_VIEWPORT);
  // The stored rectangle is emptied too: playStream would hand the plane an empty viewport until
  // _viewport is set again.
  _viewport = ZERO_VIEWPORT;
  CoreVideo::deactivate();
}

void SVideo::initialize() {
  svideo = &platform::Runtime::current().videoPlanes().plane(0);
  CoreVideo::initialize();
}

void SVideo::closeStream() {
  CoreVideo::closeStream();
  svideo->detach();
}

void SVideo::playStream() {
  svideo->setViewport(_viewport);
  svideo->attach(netStream);
  CoreVideo::playStream();
}

}  // namespace toolkit
