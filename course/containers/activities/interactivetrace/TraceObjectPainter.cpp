/*
 * Keeps the index of the spot reached and redraws the line from the first spot through it whenever
 * it changes. Pointer moves, heard through a listener on the segment, look for the closest spot by
 * walking from that index. A result of -1 makes the segment cancel the attempt, which comes back
 * here as stopDrawing(true) and starts a timer that lowers the index step by step. Near the end of
 * the path the whole stroke is painted and the segment is told through drawingComplete().
 */
#include "course/containers/activities/interactivetrace/TraceObjectPainter.h"

#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

namespace {

constexpr double kRetractMs = 32;
constexpr int kRetractSpots = 4;
// A stroke is written once the painting reaches one of its last three spots.
constexpr int kWrittenFromEnd = 4;
constexpr std::uint32_t COMPLETE_COLOR = 0x0099FF;
// Distances that differ by less than this are the same: where a stroke doubles back on
// itself, the spots on the way there and back lie at one place, and rounding must not turn the
// painting back at the turn.
constexpr double kSameDistance = 1e-6;

}  // namespace

TraceObjectPainter::TraceObjectPainter(TraceObjectSegment& owner,
                                       std::shared_ptr<platform::Shape> paintShape,
                                       std::shared_ptr<const std::vector<toolkit::Spot>> spots)
    : owner_(&owner), spots_(std::move(spots)), paintShape_(std::move(paintShape)) {}

TraceObjectPainter::~TraceObjectPainter() {
  stopRetraction();
}

platform::Listener TraceObjectPainter::moveListener() {
  return platform::Listener::bind(this, &TraceObjectPainter::drawPositionUpdated);
}

void TraceObjectPainter::startDrawing() {
  // Also ends a retraction left over from a lost attempt, which would otherwise go on lowering the
  // index while the pointer paints.
  reset();
  owner_->addEventListener(platform::PointerEvent::MOVE, moveListener());
}

void TraceObjectPainter::stopDrawing(bool retract) {
  owner_->removeEventListener(platform::PointerEvent::MOVE, moveListener());
  if (retract)
    retractLine();
}

void TraceObjectPainter::drawPositionUpdated(platform::Event& event) {
  const auto at = owner_->globalToLocal(static_cast<platform::PointerEvent&>(event).stagePoint());
  const int index = serialGetSpotIndexClosestTo(toolkit::Spot(at.x, at.y));
  // The reached index is left as it was, so the shrinking that cancelInteraction() starts begins
  // at the spot last painted.
  if (index == -1) {
    owner_->cancelInteraction();
    return;
  }
  activeSpotIndex_ = index;
  drawLineToSpotIndex(index);
}

void TraceObjectPainter::drawLineToSpotIndex(int index) {
  auto& drawing = paintShape_->graphics();
  drawing.clear();
  drawing.lineStyle(thickness_, color_, 1);
  strokeThrough(index);
  // With 20 spots the stroke counts as written at index 17, 18 or 19, since 17 > 20 - 4. The cast
  // keeps the subtraction signed; size() is unsigned and would wrap for fewer than four spots.
  if (index > static_cast<int>(spots_->size()) - kWrittenFromEnd) {
    completeLine();
    owner_->drawingComplete();
  }
}

void TraceObjectPainter::completeLine() {
  // Without this, a later move could clear the finished stroke and paint a partial line again.
  stopDrawing();
  auto& drawing = paintShape_->graphics();
  drawing.clear();
  drawing.lineStyle(thickness_, COMPLETE_COLOR, 1);
  if (successBitmap_)
    drawing.lineBitmapStyle(successBitmap_, {}, true, true);
  strokeThrough(static_cast<int>(spots_->size()) - 1);
}

void TraceObjectPainter::strokeThrough(int last) {
  // A retraction can pass a negative index; the shape has just been cleared then, so drawing
  // nothing leaves it empty.
  if (last < 1)
    return;
  auto& drawing = paintShape_->graphics();
  const auto& spots = *spots_;
  drawing.moveTo(spots[0].x, spots[0].y);
  for (int i = 1; i <= last; ++i)
    drawing.lineTo(spots[i].x, spots[i].y);
}

void TraceObjectPainter::retractLine() {
  // An interval still running would lose its id when interval_ is overwritten and could no longer
  // be cancelled.
  stopRetraction();
  interval_ = platform::Runtime::current().timers().setInterval(
      kRetractMs, platform::Callback<void()>::bind(this, &TraceObjectPainter::eraseLinePart));
}

void TraceObjectPainter::eraseLinePart() {
  if (activeSpotIndex_ < 0) {
    stopRetraction();
    return;
  }
  // From 10 the index goes to 6, 2 and -2: the third tick leaves the shape empty, and the fourth
  // finds the negative index and stops the timer.
  activeSpotIndex_ -= kRetractSpots;
  drawLineToSpotIndex(activeSpotIndex_);
}

void TraceObjectPainter::stopRetraction() {
  // The destructor comes here too, perhaps when no runtime is current any more; the id is then
  // just dropped.
  if (interval_ != 0 && platform::Runtime::hasCurrent())
    platform::Runtime::current().timers().cancel(interval_);
  interval_ = 0;
}

int TraceObjectPainter::serialGetSpotIndexClosestTo(const toolkit::Spot& pointer) const {
  const auto& spots = *spots_;
  const int n = static_cast<int>(spots.size());
  if (n == 0)
    return -1;
  const int reached = activeSpotIndex_;
  auto distanceTo = [&](int index) { return pointer.getDistanceToSpot(spots[index]); };

  bool backwards;
  int index;
  if (reached > 0 && reached < n - 1) {
    // Farther than the whole line width from the reached spot: the pointer has jumped away.
    if (distanceTo(reached) > thickness_)
      return -1;
    // Between the ends the two neighbours decide the direction: the walk turns back only when the
    // next spot is clearly farther from the pointer than the previous one, and a tie goes
    // forwards.
    backwards = distanceTo(reached + 1) > distanceTo(reached - 1) + kSameDistance;
    index = reached;
  } else {
    backwards = reached == n - 1;
    index = backwards ? n - 1 : 0;
  }
  // At the first spot the pointer may not turn back towards the stroke's end.
  if (reached == 0 && n > 1 && distanceTo(1) > distanceTo(n - 1))
    return -1;

  const int step = backwards ? -1 : 1;
  double last = distanceTo(index);
  // Stops at the first spot that is farther than the one before, so a nearby part of the stroke is
  // not reached across a stretch that leads away from the pointer. Distances of 30, 18, 9 and 14
  // at spots 5 to 8 give spot 7.
  for (int next = index + step; next >= 0 && next < n; next += step) {
    const double distance = distanceTo(next);
    if (distance > last + kSameDistance)
      break;
    last = distance;
    index = next;
  }
  return index;
}

void TraceObjectPainter::reset() {
  stopRetraction();
  activeSpotIndex_ = -1;
  paintShape_->graphics().clear();
  stopDrawing();
}

void TraceObjectPainter::destroy() {
  // The timer goes first, because its callback draws on the shape released below.
  stopRetraction();
  owner_ = nullptr;
  spots_.reset();
  paintShape_.reset();
}

}  // namespace tiravo
