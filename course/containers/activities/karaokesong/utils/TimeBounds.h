#pragma once

#include <cstdint>
#include <string>

namespace tiravo {

// A span of the page sound in milliseconds; a time lies within it when start < t < end.
class TimeBounds {
 public:
  TimeBounds(std::int32_t start, std::int32_t end) : start(start), end(end) {}

  bool holds(std::int32_t time) const { return start < time && time < end; }
  // "[start:0, end:500]".
  std::string toString() const;

  std::int32_t start;
  std::int32_t end;
};

}  // namespace tiravo
