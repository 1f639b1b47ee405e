// tiravo_pack_movie SOURCES OUTPUT: writes the movie file OUTPUT from the sources in the folder
// SOURCES (see MoviePacker) and checks it as `tiravo --check` does. On any fault it prints it,
// leaves no output behind and exits non-zero, so the build stops there.

#include <filesystem>
#include <iostream>

#include "platform/movie/MovieCheck.h"
#include "tools/MoviePacker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tiravo_pack_movie SOURCE_FOLDER OUTPUT_FILE\n";
    return 2;
  }
  const std::filesystem::path output = argv[2];
  if (auto packed = tools::MoviePacker::pack(argv[1], output); !packed) {
    std::cerr << packed.error() << "\n";
    return 1;
  }
  if (platform::checkMovies({output.string()}, std::cerr) != 0) {
    std::filesystem::remove(output);
    return 1;
  }
  return 0;
}
