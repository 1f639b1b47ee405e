#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// Writes a movie file from its sources in the content folder:
//   movie.json        the document without its symbols ({"version": 1, "root": "Library"})
//   symbols/NAME.json one symbol each, named after its file
//   *.png             the movie's bitmaps, copied beside the movie file
// The result is what the movie reader reads; checking it is the caller's next step.
class MoviePacker {
 public:
  // Writes `output` (making its folder); returns the first fault, naming its file, or "".
  static std::string pack(const std::filesystem::path& sources,
                          const std::filesystem::path& output);

  // The JSON in `file`, or null with the fault, naming the file, in `error`.
  static nlohmann::json readJson(const std::filesystem::path& file, std::string& error);
  // Writes the document to `output`, making its folder; returns the fault, or "".
  static std::string write(const nlohmann::json& movie, const std::filesystem::path& output);
};

}  // namespace tools
