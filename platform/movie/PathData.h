#pragma once

#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/display/Graphics.h"

namespace platform {

// Paths written as SVG path data with absolute commands only: "M x y", "L x y", "Q cx cy x y"
// and "C c1x c1y c2x c2y x y", each letter followed by exactly its coordinates, separated by
// blanks or commas, the first command a move. Quadratic curves stay quadratic both ways, so an
// authored path reads back exactly as written.
class PathData {
 public:
  // The path, or a failure saying what was expected and where (a character index).
  // Coordinates must be finite and within +-`limit`.
  static Result<GraphicsPath> parse(std::string_view text, double limit);
  // The path's text in the form `parse` reads, each number in its shortest exact spelling.
  static std::string format(const GraphicsPath& path);
};

}  // namespace platform
