// tiravo_build_content CONTENT_FOLDER INSTALL_FOLDER SOUND_LIST: writes every content movie of
// CONTENT_FOLDER/externalSWF to INSTALL_FOLDER/externalSWF/<its folder>/root.movie (see
// ContentSource), with the PNG files of its source folder beside it, checks each as
// `tiravo --check` does and validates its requests. It writes SOUND_LIST, one line per movie
// sound ("<movie folder>\t<file name>"), only when that list changes, so that the sounds are
// made again only then. Any fault is printed, the movie that has it is removed and the exit
// status is non-zero, so the build stops there.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/movie/MovieCheck.h"
#include "tools/ContentSource.h"
#include "tools/MoviePacker.h"
#include "tools/RequestValidator.h"

namespace fs = std::filesystem;

namespace {

// Writes the text unless the file already holds it.
bool writeIfChanged(const fs::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream held;
  held << in.rdbuf();
  if (in && held.str() == text)
    return true;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tiravo_build_content CONTENT_FOLDER INSTALL_FOLDER SOUND_LIST\n";
    return 2;
  }
  const fs::path install = argv[2];
  int faults = 0;
  std::string soundList;
  const auto source = tools::ContentSource::open(argv[1]);
  if (!source) {
    std::cerr << source.error() << "\n";
    return 1;
  }
  for (const auto& folder : source->movieFolders()) {
    const auto output = install / "externalSWF" / folder / "root.movie";
    auto movie = source->movie(folder);
    if (!movie) {
      std::cerr << movie.error() << "\n";
      return 1;
    }
    if (auto written = tools::MoviePacker::write(*movie, output); !written) {
      std::cerr << written.error() << "\n";
      return 1;
    }
    // The movie's bitmaps lie beside it.
    for (const auto& entry : fs::directory_iterator(fs::path(argv[1]) / "externalSWF" / folder)) {
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), output.parent_path() / entry.path().filename(),
                      fs::copy_options::update_existing);
    }
    auto report = tools::RequestValidator::validateFile(output.string());
    if (platform::checkMovies({output.string()}, std::cerr) != 0 || !report.faults.empty()) {
      for (const auto& fault : report.faults)
        std::cerr << fault << "\n";
      fs::remove(output);
      ++faults;
      continue;
    }
    for (const auto& sound : report.sounds)
      soundList += folder.generic_string() + "\t" + sound + "\n";
  }
  if (faults > 0)
    return 1;
  if (!writeIfChanged(argv[3], soundList)) {
    std::cerr << argv[3] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
