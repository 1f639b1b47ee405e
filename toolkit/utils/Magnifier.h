#pragma once

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"

namespace toolkit {

// A circular, enlarged view of a picture that follows a point: a snapshot of the picture,
// scaled up, seen through a circular lens. The snapshot is taken once per set-up, so moving the
// lens is cheap enough to follow a tween frame by frame.
class Magnifier {
 public:
  Magnifier() = default;
  Magnifier(const Magnifier&) = delete;
  Magnifier& operator=(const Magnifier&) = delete;

  // Takes down an earlier set-up; then snapshots `drawable` (its own drawing, as wide and high
  // as it is shown, white where it draws nothing), puts the snapshot enlarged by `zoom` into a
  // view that takes no pointer input, masks the view with a circle of `radius` and adds view and
  // circle on top of `container`'s children. The view starts hidden.
  void setupArea(const platform::DisplayObject& drawable, platform::Container& container,
                 double zoom = 2, double radius = 100);
  // Puts the lens centre at (x, y) in the container's coordinates, showing enlarged what lies
  // about that point of the picture. Nothing before set-up.
  void updatePosition(double x, double y);
  // Shows or hides the view; nothing before set-up.
  void setEnabled(bool enabled);
  // Takes the view and the circle off the container, each if it is still there, and lets go of
  // everything; nothing before set-up.
  void destroy();

 private:
  std::shared_ptr<platform::Container> area;
  std::shared_ptr<platform::Bitmap> bitmap;
  std::shared_ptr<platform::Container> mask;
  std::weak_ptr<platform::Container> container;
  double drawableScale = 1;
  platform::Point drawablePosition;
};

}  // namespace toolkit
