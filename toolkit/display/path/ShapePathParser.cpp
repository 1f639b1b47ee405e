/*
 * Turns a stroke's path into spots in one pass at construction: the drawing is checked, its
 * commands are walked in step with their coordinates, and neighbours that read alike are merged
 * last. Lines and curves start from the last spot collected so far, which is why the path must
 * begin with a move.
 */
#include "toolkit/display/path/ShapePathParser.h"

#include <stdexcept>
#include <variant>

namespace toolkit {

using platform::PathCommand;

ShapePathParser::ShapePathParser(const platform::Graphics& drawing, Spot shapePosition,
                                 int spotsMaxDistance)
    : lineToGen(std::make_unique<LineToSpotsGenerator>(spotsMaxDistance)),
      curveToGen(std::make_unique<CurveToSpotsGenerator>(spotsMaxDistance)) {
  const auto& elements = drawing.readBack();
  const auto* path =
      elements.size() > 1 ? std::get_if<platform::GraphicsPath>(&elements[1]) : nullptr;
  if (!path)
    throw std::invalid_argument("A stroke's drawing needs its path as the second element.");
  if (path->commands.empty() || path->commands.front() != PathCommand::Move)
    throw std::invalid_argument("A stroke's path must begin with a move.");
  parse(*path, shapePosition);
  removeSubsequentDuplicates();
}

void ShapePathParser::parse(const platform::GraphicsPath& path, const Spot& shapePosition) {
  std::size_t at = 0;
  auto next = [&] {
    // The checked access throws std::out_of_range when the commands need more coordinates than the
    // path holds.
    const Spot point(path.data.at(at) + shapePosition.x, path.data.at(at + 1) + shapePosition.y);
    at += 2;
    return point;
  };
  auto append = [this](const std::vector<Spot>& more) {
    spots.insert(spots.end(), more.begin(), more.end());
  };
  for (const auto command : path.commands) {
    switch (command) {
      case PathCommand::Move:
        spots.push_back(next());
        break;
      case PathCommand::Line: {
        const Spot end = next();
        // A short line gives its start again, which is already the last spot; the merge at the end
        // removes the repeat.
        append(lineToGen->getSpotsFromCoordinates(spots.back(), end.x, end.y));
        break;
      }
      case PathCommand::Curve: {
        // Read in two statements because the order in which call arguments are evaluated is not
        // fixed, and the control point comes first in the data.
        const Spot control = next();
        const Spot anchor = next();
        append(curveToGen->getSpotsFromCoordinates(spots.back(), control.x, control.y, anchor.x,
                                                   anchor.y));
        break;
      }
      case PathCommand::Cubic:
        // Artwork only, never a stroke: its coordinates are passed over, and it adds no spots.
        at += 6;
        break;
    }
  }
}

void ShapePathParser::removeSubsequentDuplicates() {
  std::vector<Spot> kept;
  for (const auto& spot : spots) {
    // Compared with the last spot kept, not the last one seen: of 10, 10.04 and 10.08 the second
    // is dropped and the third, reading 10.1, stays.
    if (kept.empty() || !kept.back().equals(spot))
      kept.push_back(spot);
  }
  spots = std::move(kept);
}

void ShapePathParser::destroy() {
  lineToGen.reset();
  curveToGen.reset();
}

}  // namespace toolkit
