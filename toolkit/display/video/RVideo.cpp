/*
 * Shows the stream in a platform video object that is rebuilt at each set-up, placed and attached
 * when play starts, and shrunk and hidden on deactivation.
 */
#include "toolkit/display/video/RVideo.h"

namespace toolkit {

const platform::ClassInfo& RVideo::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.video.RVideo",
                                        &CoreVideo::staticClassInfo());
  return info;
}

void RVideo::deactivate() {
  // The pointer is null until initialize has run, so a surface that was never set up skips this
  // part.
  if (video) {
    video->setWidth(0);
    video->setHeight(0);
    video->setVisible(false);
  }
  CoreVideo::deactivate();
}

void RVideo::initialize() {
  if (video)
    removeChild(*video);
  video = platform::Factory::make<platform::Video>();
  video->setSmoothing(true);
  addChild(video);
  CoreVideo::initialize();
}

void RVideo::closeStream() {
  CoreVideo::closeStream();
  video->detach();
}

void RVideo::playStream() {
  video->setX(_viewport.x);
  video->setY(_viewport.y);
  video->setWidth(_viewport.width);
  video->setHeight(_viewport.height);
  video->setVisible(true);
  video->attach(netStream);
  CoreVideo::playStream();
}

}  // namespace toolkit
