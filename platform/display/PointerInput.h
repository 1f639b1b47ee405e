#pragma once

#include <memory>
#include <optional>
#include <vector>
#include "platform/base/Callback.h"

#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"

namespace platform {

enum class Cursor { Arrow, Hand };

// Turns the pointer's press, moves and release (mouse, or the one touch that acts as the
// pointer) into pointer events on the display tree. Every move is delivered as it comes.
class PointerInput {
 public:
  explicit PointerInput(Stage& stage) : stage_(stage) {}

  void press(Point stagePoint);
  void move(Point stagePoint);
  void release(Point stagePoint);

  // Touches: the first finger down acts as the pointer until it lifts, though a second finger
  // calls off its press (a release outside, no click); every touch also goes to the touch
  // observers (the gesture recognisers).
  void touchBegin(int touchId, Point stagePoint);
  void touchMove(int touchId, Point stagePoint);
  void touchEnd(int touchId, Point stagePoint);
  enum class TouchPhase { Begin, Move, End };
  using TouchObserver = Callback<void(TouchPhase, int touchId, Point stagePoint)>;
  // Observers bound to an object that is gone are dropped as touches arrive.
  void addTouchObserver(TouchObserver observer) { touchObservers_.push_back(std::move(observer)); }
  void removeTouchObserver(const TouchObserver& observer) { std::erase(touchObservers_, observer); }

  Point position() const { return position_; }
  bool isDown() const { return down_; }
  Cursor cursor() const { return cursor_; }

  // The object that takes a pointer event at the stage point: the topmost hit by drawn
  // geometry, redirected to the nearest ancestor that takes input; the stage when nothing is.
  std::shared_ptr<DisplayObject> targetAt(Point stagePoint) const;

  // Whether the topmost drawing under the stage point belongs to the object's subtree, so a
  // touch there is the object's and not that of something drawn above it.
  bool isTopmostWithin(const DisplayObject& object, Point stagePoint) const;

  // Whether the stage point lies on what the subtree draws (hidden parts, parts at scale 0
  // and parts outside a mask do not count; opacity does not matter; masks never hit).
  static bool hitsSubtree(const DisplayObject& object, Point stagePoint);

 private:
  void send(const std::shared_ptr<DisplayObject>& target, const char* type, bool bubbles);
  void updateHover(const std::shared_ptr<DisplayObject>& target);
  void notifyTouch(TouchPhase phase, int touchId, Point stagePoint);

  Stage& stage_;
  Point position_;
  bool down_ = false;
  std::weak_ptr<DisplayObject> pressed_;
  // The hovered chain, innermost first.
  std::vector<std::weak_ptr<DisplayObject>> hovered_;
  Cursor cursor_ = Cursor::Arrow;
  std::optional<int> pointerTouch_;
  std::vector<TouchObserver> touchObservers_;
};

}  // namespace platform
