#pragma once

#include <cstdint>

#include "course/containers/activities/karaoke/misc/KaraokeItemProps.h"

namespace tiravo {

// A picture of the karaoke. Content numbers the pictures from 1, the lowest first; the
// record keeps the place counted from 0.
class KaraokeImageProps : public KaraokeItemProps {
 public:
  KaraokeImageProps(std::int32_t startTime, std::int32_t endTime, std::int32_t imageNumber)
      : KaraokeItemProps(startTime, endTime), imageIndex(imageNumber - 1) {}

  std::int32_t imageIndex;
};

}  // namespace tiravo
