#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "vellin/tests/ContentMovieFixture.h"

namespace tiravo {

// A content movie of the course's own document and props classes with `pages` pages and the
// given props calls.
inline std::string courseMovie(int pages, const std::string& propsCalls = "") {
  auto movie = vellin::testing::contentMovie(pages, propsCalls);
  for (auto [from, to] : {std::pair{"test.SWF", "vendel.tiravo.swf.SWF"},
                          std::pair{"test.MovieProps", "vendel.tiravo.props.SWFProps"}}) {
    movie.replace(movie.find(from), std::string_view(from).size(), to);
  }
  return movie;
}

}  // namespace tiravo
