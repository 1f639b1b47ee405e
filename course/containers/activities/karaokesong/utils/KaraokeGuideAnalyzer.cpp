/*
 * Reads the path of a song line out of a picture, scanning its columns from left to right. The
 * lowest non-zero pixel of a column gives a point, and one with a colour above kLastPathColor also
 * closes the part, recording its step count and duration.
 */
#include "course/containers/activities/karaokesong/utils/KaraokeGuideAnalyzer.h"

namespace tiravo {

namespace {

// Colours above pure blue carry red or green.
constexpr std::uint32_t kLastPathColor = 0x0000FF;

}  // namespace

KaraokeGuideData KaraokeGuideAnalyzer::analyzeGuide(const platform::Bitmap& guide,
                                                    const TimePairs& times) {
  KaraokeGuideData data;
  data.steps.emplace_back();
  const auto& pixels = guide.pixels();
  if (!pixels)
    return data;
  const int width = static_cast<int>(guide.width());
  const int height = static_cast<int>(guide.height());
  bool endedPart = false;
  for (int x = 0; x < width; ++x) {
    int row = height - 1;
    while (row >= 0 && pixels->getPixel(x, row) == 0)
      --row;
    // An empty column adds no point, so steps count points, not columns.
    if (row < 0)
      continue;
    auto& part = data.steps.back();
    part.push_back({static_cast<double>(x), static_cast<double>(row)});
    // The column right after a closing one never closes a part, so a mark two columns wide ends
    // one part and its second column starts the next.
    if (pixels->getPixel(x, row) > kLastPathColor && !endedPart) {
      const auto p = data.numStepsPerPart.size();
      data.numStepsPerPart.push_back(static_cast<std::int32_t>(part.size()));
      data.partsDuration.push_back(p < times.size() ? times[p][1] - times[p][0] : 0);
      data.steps.emplace_back();
      endedPart = true;
    } else {
      endedPart = false;
    }
  }
  return data;
}

}  // namespace tiravo
