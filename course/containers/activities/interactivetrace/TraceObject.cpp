/*
 * Chains the strokes of a letter: set-up collects the segments and subscribes to their completion,
 * and a completed segment passes activation to the one after it. When the last segment reports,
 * the letter dispatches its own COMPLETE and then starts its sound, whose end leads to
 * SOUND_COMPLETE. The burst emitter doubles as the sign that set-up has run, so an earlier
 * activate() only sets a flag that initWithComponents() acts on.
 */
#include "course/containers/activities/interactivetrace/TraceObject.h"

#include <algorithm>

#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

// The burst's dots are this share of the letter's larger side in radius.
constexpr double kBlastRadiusOfSize = 0.08;
constexpr int kBlastParticles = 20;

}  // namespace

const platform::ClassInfo& TraceObject::staticClassInfo() {
  static const platform::ClassInfo info(Library::TRACE_OBJECT,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& TraceObject::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::setter("sound", &TraceObject::setSound)});
  return table;
}

void TraceObject::setSound(const std::string& sound) {
  sound_ = sound;
}

void TraceObject::initWithComponents() {
  collectChildrenToVector(segments_);
  // Sized from the letter's larger side: a letter 300 wide and 200 high gives 0.08 x 300 = 24. The
  // emitter must exist before the activate() below, which takes a missing one to mean that set-up
  // has not run.
  blastEmitter_ = platform::Factory::make<toolkit::BlastEmitter>(
      kBlastRadiusOfSize * std::max(width(), height()), kBlastParticles);
  for (const auto& segment : segments_) {
    segment->addEventListener(platform::Event::COMPLETE,
                              platform::Listener::bind(this, &TraceObject::segmentComplete));
  }
  if (activateOnInit_)
    activate();
}

void TraceObject::segmentComplete(platform::Event& event) {
  // The stroke's place in the order is looked up from the event's target; an event from any other
  // object is ignored.
  const auto written = std::find_if(segments_.begin(), segments_.end(),
                                    [&event](const auto& s) { return s.get() == event.target(); });
  if (written == segments_.end())
    return;
  showBlast();
  if (auto next = written + 1; next != segments_.end()) {
    (*next)->activate();
    // A consecutive stroke goes on from its first spot while the pointer stays down.
    if ((*next)->isConsecutive())
      (*next)->initDrawing();
    return;
  }
  // COMPLETE goes out before the sound is started, so the controller can activate the next letter
  // without waiting for this one to be spoken.
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
  if (sound_.empty()) {
    // Without a sound of its own the letter has nothing to wait for.
    soundComplete();
    return;
  }
  vellin::AudioManager::loadSound(
      sound_, /*supressSounds=*/true, /*autoPlay=*/true,
      /*isGlobal=*/false, /*belongsToPlayer=*/false,
      platform::Callback<void()>::bind(this, &TraceObject::soundComplete));
}

void TraceObject::soundComplete() {
  platform::Event complete(platform::Event::SOUND_COMPLETE);
  dispatchEvent(complete);
}

void TraceObject::showBlast() {
  const auto at = pointerPosition();
  blastEmitter_->setX(at.x);
  blastEmitter_->setY(at.y);
  addChild(blastEmitter_);
  blastEmitter_->blast();
}

void TraceObject::reset() {
  for (const auto& segment : segments_)
    segment->reset();
}

void TraceObject::activate() {
  ControllerWithPH::activate();
  if (!blastEmitter_) {
    activateOnInit_ = true;
    return;
  }
  if (!segments_.empty())
    segments_.front()->activate();
}

void TraceObject::deactivate() {
  ControllerWithPH::deactivate();
  // Also withdraws an activation that is still waiting for the set-up.
  activateOnInit_ = false;
  for (const auto& segment : segments_)
    segment->deactivate();
}

void TraceObject::destroy() {
  segments_.clear();
  if (blastEmitter_)
    blastEmitter_->destroy();
  blastEmitter_.reset();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
