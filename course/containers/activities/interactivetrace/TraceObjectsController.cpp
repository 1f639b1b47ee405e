/*
 * Leads through a row of letters: a letter's COMPLETE activates the one after it, and the last
 * letter's SOUND_COMPLETE starts the celebration. No current position is stored; it is looked up
 * from the event's target. The celebration, made during set-up, also tells refresh() whether
 * set-up has run.
 */
#include "course/containers/activities/interactivetrace/TraceObjectsController.h"

#include <algorithm>

#include "course/library/Library.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

const platform::ClassInfo& TraceObjectsController::staticClassInfo() {
  static const platform::ClassInfo info(Library::TRACE_OBJECTS_CONTROLLER,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

void TraceObjectsController::initWithComponents() {
  collectChildrenToVector(objects_);
  for (const auto& object : objects_) {
    object->addEventListener(
        platform::Event::COMPLETE,
        platform::Listener::bind(this, &TraceObjectsController::objectTracingComplete));
  }
  // Only the last letter is heard for its sound, so the sounds of earlier letters do not start the
  // celebration.
  if (!objects_.empty()) {
    objects_.back()->addEventListener(
        platform::Event::SOUND_COMPLETE,
        platform::Listener::bind(this, &TraceObjectsController::playAnimation));
  }
  // Made by name, so that it is drawn as the component library draws it.
  gameAnimation_ = platform::Runtime::current().classes().makeByOwnName<GamesAnimation>();
  gameAnimation_->setX(width() / 2);
  gameAnimation_->setY(height() / 2);
  addChild(gameAnimation_);
  if (!objects_.empty())
    objects_.front()->activate();
}

void TraceObjectsController::objectTracingComplete(platform::Event& event) {
  const auto written = std::find_if(objects_.begin(), objects_.end(),
                                    [&event](const auto& o) { return o.get() == event.target(); });
  // After the last letter there is nothing to activate; playAnimation() follows when its sound has
  // ended.
  if (written != objects_.end() && written + 1 != objects_.end())
    (*(written + 1))->activate();
}

void TraceObjectsController::playAnimation(platform::Event&) {
  gameAnimation_->startAnimation();
}

void TraceObjectsController::refresh() {
  if (!gameAnimation_)
    return;
  // Every letter is switched off before the first is activated, so a letter reached further along
  // the row does not stay open beside it.
  for (const auto& object : objects_) {
    object->reset();
    object->deactivate();
  }
  if (!objects_.empty())
    objects_.front()->activate();
  gameAnimation_->stopAnimation();
}

void TraceObjectsController::destroy() {
  gameAnimation_.reset();
  objects_.clear();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
