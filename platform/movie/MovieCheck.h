#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/movie/MovieData.h"
#include "platform/movie/MovieError.h"

namespace platform {

// Checks movie files as the content build does (`tiravo --check FILE...`): each file is read
// and validated with its bitmaps, then checked for what the engine will need of it. Prints
// every fault on a line of its own to `out`; returns 0 when there is none, else 1.
int checkMovies(const std::vector<std::string>& files, std::ostream& out);

// The faults of a valid movie that the engine would meet later: the path shape of every
// trace-path placeholder (its first child) must be a line style and then one path of moves,
// lines and quadratic curves only.
std::vector<MovieError> tracePathFaults(const MovieData& movie, const std::string& file);

}  // namespace platform
