#pragma once

#include <cstdint>
#include <memory>

#include "course/containers/activities/karaokesong/utils/KaraokeGuideData.h"
#include "course/containers/activities/karaokesong/utils/TimeBounds.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Classed.h"
#include "platform/display/Shape.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// One line of a karaoke song: a dot runs along the path of its guide picture in time with
// the line's timed parts, and the trace behind the dot is revealed up to it. Its children, by
// position: the guide bitmap, the trace shape and the dot. Its prop: "times", one [start, end]
// pair per part. Once it has read its picture it hides itself and sends the activation event.
class KaraokeGuide : public platform::Classed<KaraokeGuide, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Moves the dot and the trace to the time; a time in no part leaves both where they are.
  void updateWithTime(std::int32_t time);
  void setTimes(TimePairs times) { _times = std::move(times); }
  bool timesSet() const { return _timesSet; }
  // From the first part's start to the last part's end.
  TimeBounds timeBounds() const;
  void refresh() override;
  void destroy() override;

 protected:
  // Takes the parts, masks the trace, reads the picture, hides itself and announces it.
  void initWithComponents() override;

 private:
  void updateDot(std::int32_t partIndex, std::int32_t pointIndex);
  std::int32_t getPartWithTime(std::int32_t time) const;
  void updateTrace();

  std::shared_ptr<platform::Bitmap> guide_;
  std::shared_ptr<platform::DisplayObject> dotTrace_;
  std::shared_ptr<platform::DisplayObject> dot_;
  std::shared_ptr<platform::Shape> traceMask_;
  std::unique_ptr<KaraokeGuideData> guideData_;
  TimePairs _times;
  bool _timesSet = false;
};

}  // namespace tiravo
