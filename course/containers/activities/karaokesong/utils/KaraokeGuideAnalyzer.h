#pragma once

#include "course/containers/activities/karaokesong/utils/KaraokeGuideData.h"
#include "platform/display/Bitmap.h"

namespace tiravo {

// Reads the dot path out of a guide picture. In each pixel column only the lowest drawn
// (non-black) pixel counts and gives that column's point; one with any red or green in it is
// a separator mark that ends the current part, unless the column before it ended one.
class KaraokeGuideAnalyzer {
 public:
  KaraokeGuideAnalyzer() = delete;

  // Scans the bitmap's shown width and height. A mark beyond the pairs gets a duration of 0.
  static KaraokeGuideData analyzeGuide(const platform::Bitmap& guide, const TimePairs& times);
};

}  // namespace tiravo
