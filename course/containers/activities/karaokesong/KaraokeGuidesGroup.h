#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/activities/karaokesong/KaraokeGuide.h"
#include "course/containers/activities/karaokesong/utils/TimeBounds.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// One screen of a karaoke song: its guide lines, stacked in time order with the earliest
// lowest, and whatever else the screen shows. It sends the activation event once every
// guide has read its picture.
class KaraokeGuidesGroup : public platform::Classed<KaraokeGuidesGroup, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Shows, and moves on, the guides whose span holds the time; hides the others.
  void updateWithTime(std::int32_t time);
  void hideGuides();
  bool timesSet() const { return _timesSet; }
  // From the first recorded guide span's start to the last one's end; [0, 0] before any.
  TimeBounds timeBounds() const;
  void refresh() override;
  void destroy() override;

 protected:
  // Records the spans of the guides already read and waits for the others.
  void initWithComponents() override;

 private:
  void guideTimesSet(platform::Event& event);
  void recordGuide(const KaraokeGuide& guide);
  void announceWhenAllSet();

  std::vector<std::shared_ptr<KaraokeGuide>> guides_;
  std::vector<TimeBounds> guidesBounds_;
  std::int32_t numGuides_ = 0;
  bool _timesSet = false;
};

}  // namespace tiravo
