/*
 * Formats a span as text, both ends as plain decimal integers.
 */
#include "course/containers/activities/karaokesong/utils/TimeBounds.h"

namespace tiravo {

std::string TimeBounds::toString() const {
  return "[start:" + std::to_string(start) + ", end:" + std::to_string(end) + "]";
}

}  // namespace tiravo
