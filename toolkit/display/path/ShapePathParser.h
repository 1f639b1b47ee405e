#pragma once

#include <memory>
#include <vector>

#include "platform/display/Graphics.h"
#include "toolkit/display/path/CurveToSpotsGenerator.h"
#include "toolkit/display/path/LineToSpotsGenerator.h"
#include "toolkit/display/path/Spot.h"

namespace toolkit {

// Reads the drawn path of a stroke back into one ordered list of spots, in the direction it
// was drawn, no two neighbours alike. The source is anything with a shape (`source.shape()`,
// pointing to a platform::Shape) and a position (`source.x()`, `source.y()`): the drawing's
// second element is its path, whose moves, lines and quadratic curves become spots, offset by
// the source's position at this moment.
class ShapePathParser {
 public:
  // Parses at once. Throws std::invalid_argument when the drawing's second element is not a
  // path or the path does not begin with a move.
  template <class Source>
  ShapePathParser(const Source& source, int spotsMaxDistance)
      : ShapePathParser(source.shape()->graphics(), Spot(source.x(), source.y()),
                        spotsMaxDistance) {}

  // The parsed spots; the same list on every call.
  const std::vector<Spot>& getSpots() const { return spots; }
  // Drops the generators; the spots already handed out stay valid.
  void destroy();

 private:
  ShapePathParser(const platform::Graphics& drawing, Spot shapePosition, int spotsMaxDistance);

  void parse(const platform::GraphicsPath& path, const Spot& shapePosition);
  void removeSubsequentDuplicates();

  std::vector<Spot> spots;
  std::unique_ptr<LineToSpotsGenerator> lineToGen;
  std::unique_ptr<CurveToSpotsGenerator> curveToGen;
};

}  // namespace toolkit
