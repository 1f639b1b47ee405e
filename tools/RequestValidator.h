#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/movie/MovieData.h"

namespace tools {

// What a content movie's placeholder requests must hold together, beyond what the movie
// checker reads: every request names a catalogue constant with that constant's flags, every
// list in props has one entry per child of the kind it addresses, every position lies within
// its kind, and each controller holds the parts it wires (exercises their solution button,
// lesson menus four buttons, strokes their two markers and a path).
struct RequestReport {
  std::vector<std::string> faults;  // one line each, naming the file and the symbol
  std::set<std::string> sounds;     // the movie's own sound files its props name
};

class RequestValidator {
 public:
  static RequestReport validate(const platform::MovieData& movie, const std::string& file);
  // Reads the movie file first; a file the reader refuses is reported as one fault.
  static RequestReport validateFile(const std::string& file);
};

}  // namespace tools
