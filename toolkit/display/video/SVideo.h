#pragma once

#include "platform/video/VideoPlane.h"
#include "toolkit/display/video/CoreVideo.h"

namespace toolkit {

// The video surface that shows its stream on the stage's first hardware video plane, beneath
// the whole display tree: the picture is seen only where nothing of the tree covers the
// viewport.
class SVideo : public platform::Classed<SVideo, CoreVideo> {
 public:
  static constexpr platform::Rect ZERO_VIEWPORT{0, 0, 0, 0};

  static const platform::ClassInfo& staticClassInfo();

  // The plane shows nothing any more; then the base's.
  void deactivate() override;

 protected:
  // Takes the stage's first plane; then the base's.
  void initialize() override;
  // The base's; then the plane lets go of the stream.
  void closeStream() override;
  // The plane takes the viewport and the stream; then the base's.
  void playStream() override;

 private:
  platform::VideoPlane* svideo = nullptr;
};

}  // namespace toolkit
