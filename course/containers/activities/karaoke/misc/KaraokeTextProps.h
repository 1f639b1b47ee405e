#pragma once

#include <cstdint>
#include <string>

#include "course/containers/activities/karaoke/misc/KaraokeItemProps.h"

namespace tiravo {

// A word of the karaoke text: the occurence-th match of `string` in the text. The text
// controller fills in the character range [startIndex, endIndex) when it takes the items;
// startIndex is -1 when the text holds fewer matches.
class KaraokeTextProps : public KaraokeItemProps {
 public:
  KaraokeTextProps(std::int32_t startTime, std::int32_t endTime, std::string string,
                   std::int32_t occurence = 1)
      : KaraokeItemProps(startTime, endTime), string(std::move(string)), occurence(occurence) {}

  std::string string;
  std::int32_t occurence;
  std::int32_t startIndex = 0;
  std::int32_t endIndex = 0;
};

}  // namespace tiravo
