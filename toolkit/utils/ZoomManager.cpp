/*
 * Turns pinch and drag gestures into changes of the target's matrix and position. A zoom event
 * scales the target about the pinch; when the pinch ends, the allowed positions are worked out and
 * panning is switched on if the target is enlarged. Zoom and pan handlers test the limits before
 * they apply their own step, and a target found outside is tweened back instead. The position test
 * reads the stored bounds, so these must be renewed whenever the scale may have changed.
 */
#include "toolkit/utils/ZoomManager.h"

#include <cassert>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/gestures/GestureEvent.h"
#include "platform/runtime/Runtime.h"

namespace toolkit {

using platform::GestureEvent;
using platform::Listener;

ZoomManager::ZoomManager(platform::DisplayObject* target,
                         std::optional<platform::Rect> containerDims, double minZoom,
                         double maxZoom)
    : _containerDims(containerDims), _minZoom(minZoom), _maxZoom(maxZoom) {
  // Without a target both gestures stay null, and activate() and deactivate() return at once until
  // updateTarget() supplies one.
  if (target)
    initWithTarget(target);
}

ZoomManager::~ZoomManager() = default;

void ZoomManager::initWithTarget(platform::DisplayObject* target) {
  assert(target && "the zoom needs a target to attach to");
  _target = DisplayRef(target);
  defaultPosition = {target->x(), target->y()};
  // The gestures of an earlier target must not move this one.
  if (zoom)
    zoom->dispose();
  if (pan)
    pan->dispose();
  // No listeners are added here, so after a change of target activate() has to be called again.
  zoom = std::make_unique<platform::ZoomGesture>(target->shared_from_this());
  pan = std::make_unique<platform::PanGesture>(target->shared_from_this());
  // The stage is read only while no area is known, and the target must be on it then. The area
  // found is kept for later targets too.
  if (!_containerDims) {
    const auto* stage = target->stage();
    _containerDims = platform::Rect{0, 0, stage->stageWidth(), stage->stageHeight()};
  }
}

void ZoomManager::activateGesture(platform::TouchGesture* gesture, Handler handler) {
  const auto listener = Listener::bind(this, handler);
  for (const char* type :
       {GestureEvent::GESTURE_BEGIN, GestureEvent::GESTURE_CHANGE, GestureEvent::GESTURE_END})
    gesture->addEventListener(type, listener);
}

void ZoomManager::deactivateGesture(platform::TouchGesture* gesture, Handler handler) {
  gesture->reset();
  // This is a newly built listener, so removal depends on its matching the one added: use the same
  // handler as in activateGesture().
  const auto listener = Listener::bind(this, handler);
  for (const char* type :
       {GestureEvent::GESTURE_BEGIN, GestureEvent::GESTURE_CHANGE, GestureEvent::GESTURE_END})
    gesture->removeEventListener(type, listener);
}

void ZoomManager::activate() {
  if (!zoom)
    return;
  activateGesture(zoom.get(), &ZoomManager::onZoom);
  // Panning waits for onZoom(), which switches it on when a pinch ends with the target enlarged.
  deactivateGesture(pan.get(), &ZoomManager::onPan);
}

void ZoomManager::deactivate() {
  if (!zoom)
    return;
  deactivateGesture(zoom.get(), &ZoomManager::onZoom);
  deactivateGesture(pan.get(), &ZoomManager::onPan);
}

void ZoomManager::resetTarget() {
  auto* target = _target.get();
  if (!target)
    return;
  // The tweens go first, or a running spring-back would overwrite the values set below.
  platform::Runtime::current().tweens().killTweensOf(target);
  target->setX(defaultPosition.x);
  target->setY(defaultPosition.y);
  target->setScaleX(1);
  target->setScaleY(1);
}

void ZoomManager::updateTarget(platform::DisplayObject* target) {
  initWithTarget(target);
}

void ZoomManager::destroy() {
  if (zoom)
    zoom->dispose();
  if (pan)
    pan->dispose();
  zoom.reset();
  pan.reset();
  _target = DisplayRef();
}

void ZoomManager::onZoom(platform::Event& event) {
  auto* target = _target.get();
  if (!target)
    return;
  // Panning is off during a pinch, so the two gestures don't move the target at once.
  if (event.type() == GestureEvent::GESTURE_BEGIN)
    deactivateGesture(pan.get(), &ZoomManager::onPan);
  if (event.type() == GestureEvent::GESTURE_END) {
    // The pinch has changed the scale, so the bounds must be renewed before the position is tested
    // against them.
    bounds = getCurrentBounds();
    offPositionBoundsCheck();
    if (target->scaleX() > _minZoom || target->scaleY() > _minZoom)
      activateGesture(pan.get(), &ZoomManager::onPan);
  }
  // A step is applied before it is tested, so a pinch may carry the target one step past a
  // limit; this event then springs it back and skips its own step.
  if (offScaleBoundsCheck())
    return;
  // The target's matrix works in its parent's coordinates, so the pinch point is converted to them
  // first.
  const platform::Point centre =
      target->parent() ? target->parent()->globalToLocal(zoom->location()) : zoom->location();
  // Read from the right: move the centre to the origin, scale, move back. With the centre at x =
  // 100 and a factor of 1.1, a target at x = 0 goes to 100 - 100 * 1.1 = -10, and the point under
  // the fingers stays put.
  const auto aboutCentre = platform::Matrix::translation(centre.x, centre.y) *
                           platform::Matrix::scaling(zoom->scaleX(), zoom->scaleY()) *
                           platform::Matrix::translation(-centre.x, -centre.y);
  target->setMatrix(aboutCentre * target->matrix());
}

void ZoomManager::onPan(platform::Event& event) {
  auto* target = _target.get();
  if (!target)
    return;
  if (event.type() == GestureEvent::GESTURE_BEGIN)
    bounds = getCurrentBounds();
  if (offPositionBoundsCheck())
    return;
  target->setX(target->x() + pan->offsetX());
  target->setY(target->y() + pan->offsetY());
}

// Either axis out of range is enough to correct both. Below the minimum the target also returns to
// its default position; above the maximum only the scale is tweened.
bool ZoomManager::offScaleBoundsCheck() {
  const auto* target = _target.get();
  if (target->scaleX() < _minZoom || target->scaleY() < _minZoom) {
    springBack({{"scaleX", _minZoom},
                {"scaleY", _minZoom},
                {"x", defaultPosition.x},
                {"y", defaultPosition.y}});
    return true;
  }
  if (target->scaleX() > _maxZoom || target->scaleY() > _maxZoom) {
    springBack({{"scaleX", _maxZoom}, {"scaleY", _maxZoom}});
    return true;
  }
  return false;
}

bool ZoomManager::offPositionBoundsCheck() {
  const auto* target = _target.get();
  // Each on its own tween, so that one direction never stops the other's.
  bool off = false;
  if (target->x() > bounds.right()) {
    springBack({{"x", bounds.right()}});
    off = true;
  }
  if (target->x() < bounds.x) {
    springBack({{"x", bounds.x}});
    off = true;
  }
  if (target->y() < bounds.y) {
    springBack({{"y", bounds.y}});
    off = true;
  }
  if (target->y() > bounds.bottom()) {
    springBack({{"y", bounds.bottom()}});
    off = true;
  }
  return off;
}

// The result holds positions, not an area on screen. For an area 1024 wide at scale 2, overWidth
// is 1024 and x may run from -1024 to 0; at scale 1 the range shrinks to the single point 0.
platform::Rect ZoomManager::getCurrentBounds() const {
  const auto* target = _target.get();
  const double overWidth = _containerDims->width * (target->scaleX() - 1);
  const double overHeight = _containerDims->height * (target->scaleY() - 1);
  return {-overWidth, -overHeight, overWidth, overHeight};
}

void ZoomManager::springBack(std::vector<std::pair<std::string, double>> values) {
  // The tween gets a weak reference, so it doesn't keep the target alive while it runs.
  platform::Runtime::current().tweens().to(_target.weak(), TWEEN_DUR, std::move(values));
}

}  // namespace toolkit
