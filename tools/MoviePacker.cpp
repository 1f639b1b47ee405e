/*
 * Joins a movie's JSON sources into one document and puts it, with its bitmaps, in the output
 * folder. pack() reads movie.json and the symbol files through readJson(), copies the PNGs and
 * hands the joined document to write() last, so a fault in any source is returned before the movie
 * file is touched.
 */
#include "tools/MoviePacker.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

namespace tools {

namespace fs = std::filesystem;
using nlohmann::json;

platform::Result<json> MoviePacker::readJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return platform::Failure{file.string() + ": cannot be read"};
  try {
    // Parse errors arrive as exceptions and are turned into a Failure that carries the file name.
    return json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const json::exception& fault) {
    return platform::Failure{file.string() + ": " + fault.what()};
  }
}

platform::Status MoviePacker::write(const json& movie, const fs::path& output) {
  std::error_code made;
  // The error code is not looked at, since a folder that could not be made shows up as a failed
  // stream below.
  fs::create_directories(output.parent_path(), made);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << movie.dump(1) << "\n";
  if (!out)
    return platform::Failure{output.string() + ": cannot be written"};
  return platform::Done{};
}

platform::Status MoviePacker::pack(const fs::path& sources, const fs::path& output) {
  auto read = readJson(sources / "movie.json");
  if (!read)
    return platform::Failure{read.error()};
  json movie = std::move(*read);
  // Symbols come from their own files alone; a "symbols" key here would be overwritten further
  // down, so it is refused.
  if (!movie.is_object() || movie.contains("symbols"))
    return platform::Failure{(sources / "movie.json").string() +
                             ": must be an object without \"symbols\""};

  // Sorted, so the file comes out the same whatever order the folder lists its files in.
  std::map<std::string, fs::path> symbolFiles;
  std::error_code listing;
  // On an error the iterator starts at its end and the loop is skipped; the test after it then
  // reports, for instance, a missing symbols folder.
  for (const auto& entry : fs::directory_iterator(sources / "symbols", listing)) {
    if (entry.path().extension() == ".json")
      symbolFiles.emplace(entry.path().stem().string(), entry.path());
  }
  if (listing)
    return platform::Failure{(sources / "symbols").string() + ": " + listing.message()};
  // Starting from an object makes a folder without symbol files give {} and not null.
  json symbols = json::object();
  for (const auto& [name, file] : symbolFiles) {
    auto symbol = readJson(file);
    if (!symbol)
      return platform::Failure{symbol.error()};
    symbols[name] = std::move(*symbol);
  }
  movie["symbols"] = std::move(symbols);

  std::error_code made;
  // The bitmaps are copied before write() runs, so the folder has to be made here already.
  fs::create_directories(output.parent_path(), made);
  for (const auto& entry : fs::directory_iterator(sources, listing)) {
    if (entry.path().extension() != ".png")
      continue;
    std::error_code copied;
    fs::copy_file(entry.path(), output.parent_path() / entry.path().filename(),
                  fs::copy_options::overwrite_existing, copied);
    if (copied)
      return platform::Failure{entry.path().string() + ": cannot be copied: " + copied.message()};
  }
  return write(movie, output);
}

}  // namespace tools
