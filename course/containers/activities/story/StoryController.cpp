/*
 * Zooms the story onto one panel and back by moving and scaling the story itself, not the panel. A
 * panel's event reaches partRequest, which starts a tween through zoom; when the tween ends,
 * partFocused or partUnfocused gives the panel its new state. isTweening is set as either zoom
 * starts and cleared in those two end steps, so the two directions cannot overlap. The resting
 * position and the area are recorded at wiring, before a zoom alters them.
 */
#include "course/containers/activities/story/StoryController.h"

#include "course/library/Library.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/events/ComponentEvent.h"

namespace tiravo {

namespace {

constexpr double kZoomSeconds = 0.8;
// Goes to both eases: zooming in runs slightly past the target and settles, zooming out first
// pulls slightly the other way.
constexpr double kOvershoot = 1.70158;

}  // namespace

const platform::ClassInfo& StoryController::staticClassInfo() {
  static const platform::ClassInfo info(Library::STORY_CONTROLLER,
                                        &ControllerWithPH::staticClassInfo());
  return info;
}

void StoryController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  initPosition = {x(), y()};
  parts.clear();
  collectChildrenToVector(parts);
  for (const auto& part : parts) {
    part->activate();
    part->addEventListener(toolkit::ComponentEvent::SELECTED,
                           platform::Listener::bind(this, &StoryController::partRequest));
    part->addEventListener(toolkit::ComponentEvent::DESELECTED,
                           platform::Listener::bind(this, &StoryController::partRequest));
  }
  scaleBounds = {x(), y(), width(), height()};
}

void StoryController::partRequest(platform::Event& event) {
  for (const auto& part : parts) {
    // The current target is the panel the listener was added to, even when the event began deeper
    // inside it.
    if (part.get() != event.currentTarget())
      continue;
    if (event.type() == toolkit::ComponentEvent::SELECTED)
      focusOnPart(part);
    else
      unfocusFromPart(part);
    return;
  }
}

void StoryController::focusOnPart(const std::shared_ptr<StoryPart>& part) {
  if (isTweening)
    return;
  isTweening = true;
  setPartsVisibility(false, part.get());
  const auto& area = scaleBounds;
  const double w = part->width();
  const double h = part->height();
  double scale = 0, targetX = 0, targetY = 0;
  // The smaller of the two possible scales wins, so the whole panel fits. With an area of 800 by
  // 600 at (0, 0) and a 200 by 100 panel centred on (300, 400), 2 > 1.33 picks the width: scale 4,
  // targetX -(300 - 100) * 4 = -800, targetY -1600 + 300 = -1300. The panel's left edge then lands
  // on 0 and its centre on height 300.
  if (w / h > area.width / area.height) {
    // Fitted by width, centred on the area's middle height.
    scale = area.width / w;
    targetX = -(part->x() - w * 0.5) * scale + area.x;
    targetY = -(part->y() * scale) + area.height * 0.5 + area.y;
  } else {
    // Fitted by height, centred on the area's middle width.
    scale = area.height / h;
    targetX = -(part->x() * scale) + area.width * 0.5 + area.x;
    targetY = -(part->y() - h * 0.5) * scale + area.y;
  }
  zoom(targetX, targetY, scale, platform::Easing::backOut(kOvershoot), part,
       &StoryController::partFocused);
}

void StoryController::unfocusFromPart(const std::shared_ptr<StoryPart>& part) {
  if (isTweening)
    return;
  isTweening = true;
  zoom(initPosition.x, initPosition.y, 1, platform::Easing::backIn(kOvershoot), part,
       &StoryController::partUnfocused);
}

void StoryController::zoom(double x, double y, double scale, platform::Ease ease,
                           const std::shared_ptr<StoryPart>& part,
                           void (StoryController::*done)(const std::shared_ptr<StoryPart>&)) {
  // The pending tween holds the panel weakly, so it does not keep it alive; if the panel is gone
  // by the end, `done` is not run.
  std::weak_ptr<StoryPart> weakPart = part;
  platform::Runtime::current().tweens().to(
      weak_from_this(), kZoomSeconds, {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}},
      {.ease = std::move(ease),
       .onComplete = platform::Callback<void()>::owned(*this, [this, weakPart, done] {
         if (auto zoomed = weakPart.lock())
           (this->*done)(zoomed);
       })});
}

void StoryController::partFocused(const std::shared_ptr<StoryPart>& part) {
  isTweening = false;
  part->setIsFocused(true);
}

void StoryController::partUnfocused(const std::shared_ptr<StoryPart>& part) {
  // Cleared before the panel becomes tappable again, so that its next request is accepted.
  isTweening = false;
  part->setIsFocused(false);
  setPartsVisibility(true);
}

void StoryController::setPartsVisibility(bool visible, const StoryPart* except) {
  for (const auto& part : parts) {
    if (part.get() != except)
      part->setVisible(visible);
  }
}

void StoryController::refresh() {
  ControllerWithPH::refresh();
  for (const auto& part : parts) {
    // A panel counts as focused from the end of its zoom in to the end of its zoom out, so there
    // is at most one to find.
    if (part->isFocused()) {
      unfocusFromPart(part);
      return;
    }
  }
}

void StoryController::destroy() {
  ControllerWithPH::destroy();
  parts.clear();
}

}  // namespace tiravo
