/*
 * Drives the guide lines of one screen and works out the time span they cover together. At
 * initialisation each guide is either recorded at once or listened to until its ACTIVATE event
 * comes. numGuides_ counts the guides still awaited, and when none is left the group sends its own
 * ACTIVATE.
 */
#include "course/containers/activities/karaokesong/KaraokeGuidesGroup.h"

#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& KaraokeGuidesGroup::staticClassInfo() {
  static const platform::ClassInfo info(Library::KARAOKE_GUIDES_GROUP,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

void KaraokeGuidesGroup::initWithComponents() {
  ControllerWithPH::initWithComponents();
  collectChildrenToVector(guides_);
  // With three guides, one of them ready, the loop brings the count from 3 to 2 and two calls of
  // guideTimesSet() finish it.
  numGuides_ = static_cast<std::int32_t>(guides_.size());
  for (const auto& guide : guides_) {
    if (guide->timesSet()) {
      recordGuide(*guide);
    } else {
      guide->addEventListener(platform::Event::ACTIVATE,
                              platform::Listener::bind(this, &KaraokeGuidesGroup::guideTimesSet));
    }
  }
  // Needed for a group with no guides or with all of them ready, since no guide event would then
  // lead to the announcement.
  announceWhenAllSet();
}

void KaraokeGuidesGroup::guideTimesSet(platform::Event& event) {
  for (const auto& guide : guides_) {
    if (guide.get() == event.currentTarget()) {
      // Unsubscribing keeps a second ACTIVATE from the same guide from recording its span twice
      // and lowering the count again.
      guide->removeEventListener(
          platform::Event::ACTIVATE,
          platform::Listener::bind(this, &KaraokeGuidesGroup::guideTimesSet));
      recordGuide(*guide);
      announceWhenAllSet();
      return;
    }
  }
}

void KaraokeGuidesGroup::recordGuide(const KaraokeGuide& guide) {
  guidesBounds_.push_back(guide.timeBounds());
  --numGuides_;
}

void KaraokeGuidesGroup::announceWhenAllSet() {
  if (numGuides_ > 0 || _timesSet)
    return;
  _timesSet = true;
  platform::Event activated(platform::Event::ACTIVATE);
  dispatchEvent(activated);
}

void KaraokeGuidesGroup::updateWithTime(std::int32_t time) {
  for (const auto& guide : guides_) {
    const bool running = guide->timeBounds().holds(time);
    // A pause between two parts of a line lies inside its span, so the line stays visible with its
    // dot at rest.
    guide->setVisible(running);
    if (running)
      guide->updateWithTime(time);
  }
}

void KaraokeGuidesGroup::hideGuides() {
  for (const auto& guide : guides_)
    guide->setVisible(false);
}

TimeBounds KaraokeGuidesGroup::timeBounds() const {
  if (guidesBounds_.empty())
    return {0, 0};
  return {guidesBounds_.front().start, guidesBounds_.back().end};
}

void KaraokeGuidesGroup::refresh() {
  ControllerWithPH::refresh();
  hideGuides();
}

void KaraokeGuidesGroup::destroy() {
  ControllerWithPH::destroy();
  guides_.clear();
  guidesBounds_.clear();
}

}  // namespace tiravo
