#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "platform/movie/JsonCursor.h"
#include "platform/movie/MovieData.h"

namespace platform {

// How a movie's symbols contain one another. Building a clip builds its symbol's instances
// recursively, so the graph must keep that finite: no symbol may contain itself, directly or
// through others; nesting stays within MovieLimits::kNesting; and entering any frame builds at
// most MovieLimits::kObjectsPerFrame objects, nested first frames included.
class SymbolGraph {
 public:
  // Every symbol after the symbols it places, or the fault of the first rule broken.
  static std::variant<std::vector<std::size_t>, JsonFault> buildOrder(const MovieData& movie);
};

}  // namespace platform
