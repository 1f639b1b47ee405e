/*
 * Holds the rules for comparing and applying looks, finding a placement, and building the frames.
 * The builder works on the last frame added, gives an object an instance number that carries over
 * from frame to frame, and widens that instance's span as it goes. Calls therefore have to follow
 * frame order; build hands the result over and leaves the builder ready for another timeline.
 */
#include "platform/display/Timeline.h"

#include <cassert>

#include "platform/display/DisplayObject.h"

namespace platform {

bool PlacementLook::operator==(const PlacementLook& other) const {
  // Filters compare by pointer, so two separately made filters with equal settings differ. The
  // has_value test comes first so that both transforms exist when they are dereferenced.
  return matrix == other.matrix && alpha == other.alpha && visible == other.visible &&
         filters == other.filters && blendMode == other.blendMode &&
         colorTransform.has_value() == other.colorTransform.has_value() &&
         (!colorTransform || *colorTransform == *other.colorTransform);
}

void PlacementLook::applyTo(DisplayObject& object) const {
  object.setMatrix(matrix);
  object.setAlpha(alpha);
  object.setVisible(visible);
  object.setFilters(filters);
  // An unset transform is applied as the default one, which clears whatever an earlier look left
  // on the object.
  object.setColorTransform(colorTransform.value_or(ColorTransform{}));
  object.setBlendMode(blendMode);
}

const Placement* Timeline::placement(int frame, std::uint32_t instance) const {
  if (frame < 1 || frame > numFrames())
    return nullptr;
  for (const auto& p : frames_[static_cast<std::size_t>(frame - 1)].placements) {
    if (p.instance == instance)
      return &p;
  }
  return nullptr;
}

TimelineBuilder::TimelineBuilder() : timeline_(std::make_shared<Timeline>()) {}

TimelineBuilder& TimelineBuilder::frame() {
  timeline_->frames_.emplace_back();
  return *this;
}

TimelineBuilder& TimelineBuilder::place(int depth, std::string symbol,
                                        std::function<std::shared_ptr<DisplayObject>()> make,
                                        std::string name, PlacementLook look, bool newInstance) {
  if (timeline_->frames_.empty())
    frame();
  const int frameNumber = timeline_->numFrames();
  auto& placements = timeline_->frames_.back().placements;
  for (const auto& p : placements) {
    assert(p.depth != depth && "two objects at one depth of one frame");
    (void)p;
  }

  std::uint32_t instance = 0;
  if (!newInstance && frameNumber > 1) {
    // Frame numbers count from 1, so the previous frame is at frameNumber - 2. Only that frame is
    // searched: "a" at depth 1 on frames 1 and 2 is instance 1 with span {1, 2}, but if frame 3
    // lacks it, "a" on frame 4 gets a new number and span {4, 4}. Zero can mean "none found"
    // because numbering starts at 1.
    for (const auto& previous : timeline_->frames_[frameNumber - 2].placements) {
      if (previous.depth == depth && previous.symbol == symbol)
        instance = previous.instance;
    }
  }
  if (instance == 0) {
    instance = nextInstance_++;
    timeline_->spans_[instance] = {frameNumber, frameNumber};
  } else {
    timeline_->spans_[instance].second = frameNumber;
  }

  Placement placement{depth,           instance,        std::move(symbol),
                      std::move(make), std::move(name), std::move(look)};
  auto position = placements.begin();
  while (position != placements.end() && position->depth < depth)
    ++position;
  placements.insert(position, std::move(placement));
  return *this;
}

TimelineBuilder& TimelineBuilder::script(FrameScript script) {
  if (timeline_->frames_.empty())
    frame();
  timeline_->frames_.back().scripts.push_back(std::move(script));
  return *this;
}

TimelineBuilder& TimelineBuilder::repeatFrame(int count) {
  assert(!timeline_->frames_.empty() && "nothing to repeat before the first frame");
  for (int i = 0; i < count; ++i) {
    // A copy is needed because frame() grows the vector and may move its elements. Scripts are
    // left out, so they do not run again on the repeated frames.
    auto previous = timeline_->frames_.back().placements;
    frame();
    for (auto& p : previous) {
      timeline_->spans_[p.instance].second = timeline_->numFrames();
      timeline_->frames_.back().placements.push_back(std::move(p));
    }
  }
  return *this;
}

std::shared_ptr<const Timeline> TimelineBuilder::build() {
  if (timeline_->frames_.empty())
    frame();
  // Later calls on the builder go to a fresh timeline, so they cannot change the one just
  // returned.
  auto built = std::move(timeline_);
  timeline_ = std::make_shared<Timeline>();
  nextInstance_ = 1;
  return built;
}

}  // namespace platform
