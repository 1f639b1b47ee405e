#pragma once

#include <string>

namespace platform {

// The first fault found in a movie file: the file, where in its JSON (a JSON pointer, empty for
// the whole document) and what was expected there.
struct MovieError {
  std::string file;
  std::string jsonPath;
  std::string expected;

  // "file: /symbols/Main/frames/0: expected ..."
  std::string message() const;
};

}  // namespace platform
