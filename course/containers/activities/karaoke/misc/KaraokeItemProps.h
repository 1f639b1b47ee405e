#pragma once

#include <cstdint>

namespace tiravo {

// One timed item of a karaoke: current for every time from startTime to endTime, both
// included, in milliseconds from the start of the sound.
class KaraokeItemProps {
 public:
  KaraokeItemProps(std::int32_t startTime, std::int32_t endTime)
      : startTime(startTime), endTime(endTime) {}
  virtual ~KaraokeItemProps() = default;

  // Whether the item is current at the time.
  bool holds(std::int32_t time) const { return startTime <= time && time <= endTime; }

  std::int32_t startTime;
  std::int32_t endTime;
};

}  // namespace tiravo
