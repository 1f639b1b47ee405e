#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

namespace platform {

// A pointer notice: mouse, or the one touch that acts as the pointer. Press, release, click
// and move bubble; enter and leave concern the whole subtree of their target and do not.
class PointerEvent : public Event {
 public:
  static constexpr const char* PRESS = "pointerPress";
  // To whatever is under the pointer when it comes up.
  static constexpr const char* RELEASE = "pointerRelease";
  // To the pressed object, when the pointer comes up anywhere else.
  static constexpr const char* RELEASE_OUTSIDE = "pointerReleaseOutside";
  // A press and a release on the same target.
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOVE = "pointerMove";
  // The pointer came over, or left, the object's whole subtree.
  static constexpr const char* ENTER = "pointerEnter";
  static constexpr const char* LEAVE = "pointerLeave";

  PointerEvent(std::string type, bool bubbles, Point stagePoint, Point localPoint, bool buttonDown)
      : Event(std::move(type), bubbles),
        stagePoint_(stagePoint),
        localPoint_(localPoint),
        buttonDown_(buttonDown) {}

  Point stagePoint() const { return stagePoint_; }
  double stageX() const { return stagePoint_.x; }
  double stageY() const { return stagePoint_.y; }
  // In the target's coordinates.
  Point localPoint() const { return localPoint_; }
  bool buttonDown() const { return buttonDown_; }

 private:
  Point stagePoint_;
  Point localPoint_;
  bool buttonDown_;
};

}  // namespace platform
