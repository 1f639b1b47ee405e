#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "platform/gestures/PanGesture.h"
#include "platform/gestures/ZoomGesture.h"
#include "toolkit/display/core/DisplayRef.h"

namespace toolkit {

// Lets the learner pinch to zoom into a display object (the content movie shown) and, once
// zoomed in, drag it about with two fingers, within limits: its scale between the minimum and
// the maximum, its edges never inside the edges of the area it fills at normal size. Whatever
// goes past a limit springs back in 0.4 s. Panning is on only after a zoom that ended with the
// target larger than the minimum, until the next zoom begins.
class ZoomManager : public platform::Lifetime {
 public:
  // Seconds of every spring-back.
  static constexpr double TWEEN_DUR = 0.4;

  // With a target (which must be on the stage), attaches to it at once. Without container
  // dimensions the area is the target's stage.
  explicit ZoomManager(platform::DisplayObject* target = nullptr,
                       std::optional<platform::Rect> containerDims = std::nullopt,
                       double minZoom = 1, double maxZoom = 2.5);
  ~ZoomManager();
  ZoomManager(const ZoomManager&) = delete;
  ZoomManager& operator=(const ZoomManager&) = delete;

  // Zooming on, panning off.
  void activate();
  // Zooming and panning off.
  void deactivate();
  // The target back at its first position and normal size at once, its running spring-backs
  // stopped.
  void resetTarget();
  // Attaches to another target, with new gestures and a new default position.
  void updateTarget(platform::DisplayObject* target);
  // Ends both gestures and forgets the target; nothing works any more.
  void destroy();

 private:
  using Handler = void (ZoomManager::*)(platform::Event&);

  void initWithTarget(platform::DisplayObject* target);
  void activateGesture(platform::TouchGesture* gesture, Handler handler);
  void deactivateGesture(platform::TouchGesture* gesture, Handler handler);
  void onZoom(platform::Event& event);
  void onPan(platform::Event& event);
  // Each starts the spring-back it finds needed and says whether it found the target off limits.
  bool offScaleBoundsCheck();
  bool offPositionBoundsCheck();
  // The range of positions allowed at the target's present scale: the target's edges stay
  // outside the area's.
  platform::Rect getCurrentBounds() const;
  void springBack(std::vector<std::pair<std::string, double>> values);

  std::unique_ptr<platform::ZoomGesture> zoom;
  std::unique_ptr<platform::PanGesture> pan;
  platform::Rect bounds;
  platform::Point defaultPosition;
  DisplayRef _target;
  std::optional<platform::Rect> _containerDims;
  double _minZoom;
  double _maxZoom;
};

}  // namespace toolkit
