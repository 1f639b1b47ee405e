/*
 * Turns pointer events into a traced stroke. Set-up finds the markers, builds the spot list from
 * the path containers and creates the painter, whose existence then marks the segment as ready. A
 * press near the first spot starts the painter and the listeners for leaving and releasing; these,
 * or the painter when the pointer loses the path, end the attempt through cancelInteraction(). A
 * written stroke goes through drawingComplete(), which switches the segment off before it
 * dispatches COMPLETE.
 */
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"

#include <algorithm>
#include <stdexcept>

#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "course/library/Library.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PointerEvent.h"
#include "toolkit/display/path/ShapePathParser.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr int kSpotsMaxDistance = 10;
// The default radius around the first spot in which a press begins the stroke, as a share of
// the start marker's full width.
constexpr double kTouchRadiusOfMarker = 0.8;
// Fewer spots make a dot, written by a press anywhere on it.
constexpr std::size_t LINE_SPOTS = 4;

}  // namespace

const platform::ClassInfo& TraceObjectSegment::staticClassInfo() {
  static const platform::ClassInfo info(Library::TRACE_OBJECT_SEGMENT,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& TraceObjectSegment::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::setter("settings", &TraceObjectSegment::setSettings)});
  return table;
}

void TraceObjectSegment::setSettings(const nlohmann::json& settings) {
  // Going through object_t makes a value that is no object throw before settings_ is touched, so
  // the record stays an object in which setting() can look up keys.
  settings_ = settings.get<nlohmann::json::object_t>();
}

bool TraceObjectSegment::isConsecutive() const {
  return setting("isConsecutive", false);
}

void TraceObjectSegment::initWithComponents() {
  startIndicator_ = getFirstChildOfType<BoundIndicator>();
  // With a single marker both pointers refer to it, so the check of the start marker covers both.
  endIndicator_ = getLastChildOfType<BoundIndicator>();
  if (!startIndicator_)
    throw std::runtime_error("A trace segment needs a marker at its start and at its end");
  // A marker 50 wide gives a radius of 40. It is written into the record, so mouseDown() reads it
  // like a given one.
  if (setting("allowedTouchRadius", 0.0) == 0)
    settings_["allowedTouchRadius"] = kTouchRadiusOfMarker * startIndicator_->width();
  collectSpots();
  createPainter();
  // An activation that came before the set-up is taken over now.
  const bool activationRequested = _isActivated;
  // Comes after createPainter(), because deactivate() resets the markers only when there is a
  // painter.
  deactivate();
  if (activationRequested)
    activate();
}

void TraceObjectSegment::collectSpots() {
  for (const auto& child : children()) {
    if (auto container = std::dynamic_pointer_cast<TracePathContainer>(child)) {
      const toolkit::ShapePathParser parser(*container, kSpotsMaxDistance);
      spots_->insert(spots_->end(), parser.getSpots().begin(), parser.getSpots().end());
    }
  }
  // Turns round the joined list, not each container's part: the parts a1 a2 and b1 b2 become b2 b1
  // a2 a1.
  if (setting("reverse", false))
    std::reverse(spots_->begin(), spots_->end());
}

void TraceObjectSegment::createPainter() {
  auto paintShape = platform::Factory::make<platform::Shape>();
  // The outline must be taken as the mask before the paint shape is inserted, because afterwards
  // child 0 is the paint shape itself.
  paintShape->setMask(childAt(0));
  addChildAt(paintShape, 0);
  painter_ = std::make_unique<TraceObjectPainter>(*this, paintShape, spots_);
  // Since 0 means not given, a black of 0x000000 leaves the painter's default colour in place.
  if (const auto color = setting<std::uint32_t>("color", 0))
    painter_->setColor(color);
  if (const auto thickness = setting("thickness", 0))
    painter_->setThickness(thickness);
  // Only the picture's pixels are needed, as a texture for the finished line; the bitmap itself
  // leaves the display so that it does not show beforehand.
  if (auto picture = getFirstChildOfType<platform::Bitmap>()) {
    painter_->setSuccessBitmap(picture->pixels());
    removeChild(*picture);
  }
}

void TraceObjectSegment::mouseDown(platform::Event& event) {
  // A path of up to three spots is finished by the press itself, with no radius check and without
  // starting the painter's pointer tracking.
  if (spots_->size() < LINE_SPOTS) {
    painter_->completeLine();
    drawingComplete();
    return;
  }
  const auto at = globalToLocal(static_cast<platform::PointerEvent&>(event).stagePoint());
  // The radius is cut to a whole number: a marker 51 wide gives 40.8, tested as 40.
  const auto radius = static_cast<int>(setting("allowedTouchRadius", 0.0));
  if (toolkit::Spot(at.x, at.y).isWithinRadius(spots_->front(), radius))
    initDrawing();
}

// Does not check where the pointer is: mouseDown() has done so, and TraceObject calls this right
// after activate() for a consecutive stroke.
void TraceObjectSegment::initDrawing() {
  if (!painter_)
    return;
  startIndicator_->hide();
  endIndicator_->show();
  painter_->startDrawing();
  listenForStrokeEnd(platform::Listening::On);
}

void TraceObjectSegment::mouseUp(platform::Event&) {
  cancelInteraction();
}

// Of the ways to lose a stroke, only leaving the segment plays the wrong-answer sound; releasing
// or straying from the path just cancels.
void TraceObjectSegment::mouseLeave(platform::Event&) {
  cancelInteraction();
  playSound("shortWrong.mp3");
}

// The listeners are bound anew on each call, so removal relies on two bindings of the same object
// and method being equal.
void TraceObjectSegment::listenForStrokeEnd(platform::Listening listen) {
  const std::pair<const char*, platform::Listener> listeners[] = {
      {platform::PointerEvent::LEAVE,
       platform::Listener::bind(this, &TraceObjectSegment::mouseLeave)},
      {platform::PointerEvent::RELEASE,
       platform::Listener::bind(this, &TraceObjectSegment::mouseUp)},
  };
  for (const auto& [type, listener] : listeners) {
    if (listen == platform::Listening::On)
      addEventListener(type, listener);
    else
      removeEventListener(type, listener);
  }
}

void TraceObjectSegment::cancelInteraction() {
  if (!painter_)
    return;
  // Only the leave and release listeners go; the press listener stays, so the stroke can be tried
  // again.
  listenForStrokeEnd(platform::Listening::Off);
  painter_->stopDrawing(true);
  startIndicator_->show();
  endIndicator_->hide();
}

void TraceObjectSegment::reset() {
  if (!painter_)
    return;
  startIndicator_->reset();
  endIndicator_->reset();
  painter_->reset();
}

void TraceObjectSegment::drawingComplete() {
  // Switched off before the event goes out, because TraceObject activates the next stroke during
  // the dispatch and this one must not react to the pointer any more.
  deactivate();
  playSound("shortCorrect.mp3");
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

void TraceObjectSegment::playSound(const char* name) {
  vellin::AudioManager::loadSound(name, /*supressSounds=*/true, /*autoPlay=*/true,
                                  /*isGlobal=*/true);
}

void TraceObjectSegment::activate() {
  ControllerWithPH::activate();
  // Before the set-up only the activation state is kept; initWithComponents() reads it and calls
  // activate() again.
  if (!painter_)
    return;
  setHandCursor(true);
  setInputEnabled(true);
  setChildrenInputEnabled(true);
  startIndicator_->show();
  endIndicator_->hide();
  addEventListener(platform::PointerEvent::PRESS,
                   platform::Listener::bind(this, &TraceObjectSegment::mouseDown));
}

void TraceObjectSegment::deactivate() {
  ControllerWithPH::deactivate();
  setHandCursor(false);
  setInputEnabled(false);
  setChildrenInputEnabled(false);
  removeEventListener(platform::PointerEvent::PRESS,
                      platform::Listener::bind(this, &TraceObjectSegment::mouseDown));
  listenForStrokeEnd(platform::Listening::Off);
  if (painter_) {
    startIndicator_->reset();
    endIndicator_->reset();
  }
}

void TraceObjectSegment::destroy() {
  spots_.reset();
  startIndicator_.reset();
  endIndicator_.reset();
  // The painter points back to this segment and shares the spot list, so it has to let go of both
  // before it is deleted.
  if (painter_)
    painter_->destroy();
  painter_.reset();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
