/*
 * Follows up to two touches on a target and turns them into begin, change and end notices. The
 * stage's pointer input calls touched(), which passes the touch on by phase; the subclass hooks
 * judge the movement and set the values, and notify() sends the event. State and values are set
 * before a notice goes out, since listeners read them from the recogniser while it runs.
 */
#include "platform/gestures/TouchGesture.h"

#include <algorithm>
#include <cassert>

#include "platform/base/ErrorSink.h"
#include "platform/display/Stage.h"
#include "platform/gestures/GestureEvent.h"
#include "platform/runtime/Runtime.h"

namespace platform {

namespace {
constexpr std::size_t kFingers = 2;
}  // namespace

TouchGesture::TouchGesture(const std::shared_ptr<DisplayObject>& target) : target_(target) {
  assert(target && target->stage() && "a gesture's target must be on the stage it listens to");
  // Bound weakly: the stage drops it once this recogniser is gone.
  target->stage()->pointer().addTouchObserver(
      PointerInput::TouchObserver::bind(this, &TouchGesture::touched));
}

void TouchGesture::touched(PointerInput::TouchPhase phase, int id, Point at) {
  if (disposed_)
    return;
  switch (phase) {
    case PointerInput::TouchPhase::Begin:
      began(id, at);
      break;
    case PointerInput::TouchPhase::Move:
      moved(id, at);
      break;
    case PointerInput::TouchPhase::End:
      ended(id);
      break;
  }
}

void TouchGesture::began(int id, Point at) {
  auto target = target_.lock();
  // Only the beginning of a touch is tested against the target; a followed finger may later leave
  // it and still counts.
  if (!target || !target->isOnStage() || touches_.size() == kFingers ||
      !target->stage()->pointer().isTopmostWithin(*target, at)) {
    return;
  }
  touches_.push_back({id, at});
  if (touches_.size() == kFingers)
    touchesBegan(touches_[0].at, touches_[1].at);
}

void TouchGesture::moved(int id, Point at) {
  auto touch =
      std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
  if (touch == touches_.end())
    return;
  touch->at = at;
  if (touches_.size() < kFingers)
    return;
  // The subclass is asked on recognised moves too, because the call also refreshes its values; its
  // answer then no longer matters.
  const bool begins = touchesMoved(touches_[0].at, touches_[1].at);
  if (recognized_) {
    notify(GestureEvent::GESTURE_CHANGE);
  } else if (begins) {
    recognized_ = true;
    notify(GestureEvent::GESTURE_BEGIN);
  }
}

void TouchGesture::ended(int id) {
  // A finger that is not followed erases nothing and ends nothing. The one still down stays in
  // touches_, so another finger can make a new pair with it.
  const auto count = std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
  if (count == 0 || !recognized_)
    return;
  recognized_ = false;
  touchesEnded();
  notify(GestureEvent::GESTURE_END);
}

void TouchGesture::notify(const char* type) {
  GestureEvent event(type);
  // The touches arrive outside any pointer event, so each notice is an error boundary itself.
  if (Runtime::hasCurrent()) {
    runGuarded(Runtime::current().errorSink(), [&] { dispatchEvent(event); });
  } else {
    dispatchEvent(event);
  }
}

void TouchGesture::reset() {
  touches_.clear();
  recognized_ = false;
}

void TouchGesture::dispose() {
  reset();
  disposed_ = true;
  // If the target is gone or off the stage the observer cannot be removed here; disposed_ then
  // keeps touched() from acting.
  if (auto target = target_.lock(); target && target->stage()) {
    target->stage()->pointer().removeTouchObserver(
        PointerInput::TouchObserver::bind(this, &TouchGesture::touched));
  }
}

}  // namespace platform
