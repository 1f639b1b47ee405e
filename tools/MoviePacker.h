#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Result.h"

namespace tools {

// Writes a movie file from its sources in the content folder:
//   movie.json        the document without its symbols ({"version": 1, "root": "Library"})
//   symbols/NAME.json one symbol each, named after its file
//   *.png             the movie's bitmaps, copied beside the movie file
// The result is what the movie reader reads; checking it is the caller's next step.
class MoviePacker {
 public:
  // Writes `output` (making its folder); fails with the first fault, naming its file.
  static platform::Status pack(const std::filesystem::path& sources,
                               const std::filesystem::path& output);

  // The JSON in `file`, or the fault, naming the file.
  static platform::Result<nlohmann::json> readJson(const std::filesystem::path& file);
  // Writes the document to `output`, making its folder; fails naming the file.
  static platform::Status write(const nlohmann::json& movie, const std::filesystem::path& output);
};

}  // namespace tools
