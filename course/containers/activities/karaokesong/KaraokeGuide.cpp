/*
 * Moves a dot along a path read from a picture and widens a mask to uncover the trace behind it.
 * initWithComponents() takes the children, has the picture analysed against the times and then
 * sends ACTIVATE. After that updateWithTime() maps a time to a part, then to a step and a point,
 * and the mask follows the dot's x. The times must be set before initialisation, because the part
 * durations are worked out there.
 */
#include "course/containers/activities/karaokesong/KaraokeGuide.h"

#include <algorithm>
#include <cmath>

#include "course/containers/activities/karaokesong/utils/KaraokeGuideAnalyzer.h"
#include "course/library/Library.h"
#include "platform/display/Factory.h"

namespace tiravo {

const platform::ClassInfo& KaraokeGuide::staticClassInfo() {
  static const platform::ClassInfo info(Library::KARAOKE_GUIDE,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& KaraokeGuide::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::setter("times", &KaraokeGuide::setTimes)});
  return table;
}

void KaraokeGuide::initWithComponents() {
  ControllerWithPH::initWithComponents();
  guide_ = std::dynamic_pointer_cast<platform::Bitmap>(childAt(0));
  dotTrace_ = childAt(1);
  dot_ = childAt(2);
  if (guide_)
    guide_->setVisible(false);
  traceMask_ = platform::Factory::make<platform::Shape>();
  // Added only after the three children are fetched by position, so the mask cannot be taken for
  // one of them.
  addChild(traceMask_);
  if (dotTrace_)
    dotTrace_->setMask(traceMask_);
  setVisible(false);
  guideData_ = std::make_unique<KaraokeGuideData>(
      guide_ ? KaraokeGuideAnalyzer::analyzeGuide(*guide_, _times) : KaraokeGuideData{});
  // Set before the event goes out, so a listener that asks timesSet() gets true.
  _timesSet = true;
  platform::Event activated(platform::Event::ACTIVATE);
  dispatchEvent(activated);
}

void KaraokeGuide::updateWithTime(std::int32_t time) {
  const auto part = getPartWithTime(time);
  if (part < 0 || !guideData_ ||
      part >= static_cast<std::int32_t>(guideData_->numStepsPerPart.size()))
    return;
  const auto duration = guideData_->partsDuration[part];
  const auto elapsed = time - _times[part][0];
  // For a part from 1000 to 3000 ms with 50 steps, 1500 ms gives ceil(500 * 50 / 2000) = 13. At
  // 3000 ms it gives 50, one past the last point, which updateDot() clamps to 49.
  const auto step =
      std::ceil(static_cast<double>(elapsed) * guideData_->numStepsPerPart[part] / duration);
  updateDot(part, static_cast<std::int32_t>(step));
  updateTrace();
}

void KaraokeGuide::updateDot(std::int32_t partIndex, std::int32_t pointIndex) {
  const auto& steps = guideData_->steps;
  // steps must hold at least one list, or size() - 1 would wrap round; the analyzer opens one
  // before it reads any pixel.
  const auto& points = steps[std::min<std::size_t>(partIndex, steps.size() - 1)];
  if (points.empty() || !dot_)
    return;
  const auto& point = points[std::min<std::size_t>(pointIndex, points.size() - 1)];
  dot_->setX(point.x);
  dot_->setY(point.y);
}

std::int32_t KaraokeGuide::getPartWithTime(std::int32_t time) const {
  for (std::size_t k = 0; k < _times.size(); ++k) {
    if (TimeBounds(_times[k][0], _times[k][1]).holds(time))
      return static_cast<std::int32_t>(k);
  }
  return -1;
}

void KaraokeGuide::updateTrace() {
  auto& graphics = traceMask_->graphics();
  // Without the clear, an earlier, wider rectangle would stay in the mask when the time moves
  // back.
  graphics.clear();
  graphics.beginFill(0);
  graphics.drawRect(0, 0, dot_ ? dot_->x() : 0, guide_ ? guide_->height() : 0);
  graphics.endFill();
}

TimeBounds KaraokeGuide::timeBounds() const {
  if (_times.empty())
    return {0, 0};
  // This relies on the parts being in time order: {0, 500} and {500, 900} give 0 to 900.
  return {_times.front()[0], _times.back()[1]};
}

void KaraokeGuide::refresh() {
  ControllerWithPH::refresh();
  if (guide_)
    guide_->setVisible(false);
}

void KaraokeGuide::destroy() {
  ControllerWithPH::destroy();
  guideData_.reset();
  dotTrace_.reset();
  traceMask_.reset();
  guide_.reset();
}

}  // namespace tiravo
