#pragma once

#include <memory>

#include "platform/video/Video.h"
#include "toolkit/display/video/CoreVideo.h"

namespace toolkit {

// The video surface that shows its stream in a video object, its only child, placed over the
// viewport in the display tree.
class RVideo : public platform::Classed<RVideo, CoreVideo> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // The video object shrinks to nothing and hides; then the base's.
  void deactivate() override;

 protected:
  // A new smoothed video object in place of the earlier one; then the base's.
  void initialize() override;
  // The base's; then the video object lets go of the stream.
  void closeStream() override;
  // The video object covers the viewport, shows and takes the stream; then the base's.
  void playStream() override;

 private:
  std::shared_ptr<platform::Video> video;
};

}  // namespace toolkit
