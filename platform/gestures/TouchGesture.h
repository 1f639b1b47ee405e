#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/PointerInput.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

// A recogniser of a two-finger gesture on one display object, fed with every touch of the
// target's stage. It follows the first two touches that begin on what the target draws where
// nothing else is drawn above it (a touch belongs to the topmost object under it); further
// fingers, and fingers that begin elsewhere, are not its business. A gesture is
// recognised when a subclass says so, then sends a change notice on every move of a followed
// finger, and ends when either finger lifts. Recognisers never exclude one another: several on
// one object are recognised together.
class TouchGesture : public EventDispatcher {
 public:
  TouchGesture(const TouchGesture&) = delete;
  TouchGesture& operator=(const TouchGesture&) = delete;

  // Drops the touches being followed, without an end notice; fingers still down are not
  // followed again.
  void reset();
  // Stops following touches for good.
  void dispose();
  bool isRecognized() const { return recognized_; }
  const std::weak_ptr<DisplayObject>& target() const { return target_; }

 protected:
  // Starts listening to the touches of the target's stage; the target must be on it.
  explicit TouchGesture(const std::shared_ptr<DisplayObject>& target);

  // Two fingers are down, at these stage points.
  virtual void touchesBegan(Point first, Point second) = 0;
  // A followed finger moved; while not recognised, returns whether the gesture begins now.
  // Values for the notice that follows are set here.
  virtual bool touchesMoved(Point first, Point second) = 0;
  // A finger lifted from a recognised gesture: set the values for the end notice.
  virtual void touchesEnded() = 0;

  static Point centreOf(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

 private:
  struct Touch {
    int id;
    Point at;
  };

  void touched(PointerInput::TouchPhase phase, int id, Point at);
  void began(int id, Point at);
  void moved(int id, Point at);
  void ended(int id);
  void notify(const char* type);

  std::weak_ptr<DisplayObject> target_;
  std::vector<Touch> touches_;
  bool recognized_ = false;
  bool disposed_ = false;
};

}  // namespace platform
