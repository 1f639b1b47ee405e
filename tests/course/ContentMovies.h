#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tiravo::walk {

// Every content movie of the install tree, by its path from the course root.
inline std::vector<std::string> contentMovies() {
  const std::filesystem::path root = TIRAVO_INSTALL_TREE;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "externalSWF")) {
    if (entry.path().filename() == "root.movie")
      paths.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace tiravo::walk
