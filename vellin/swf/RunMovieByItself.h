#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Stage.h"

namespace vellin {

// The launch mode in which one content movie runs by itself, as the player's main object.

// The course root of a movie run by itself: the folder above its content folder, the last
// folder of the movie file's path named `contentFolder`. None when the path has no such
// folder.
std::optional<std::filesystem::path> courseRootOfMovie(const std::filesystem::path& movieFile,
                                                       std::string_view contentFolder);

// Loads the content movie file below `courseRoot` (the running host's course root) and makes
// it the stage's main object, with its address on the disk. The movie then plays the
// application's part: it sets the stage up, loads the component library from the course root
// and shows its own bar; its quit ends the player. `failed` hears, in a later turn, why a file
// that cannot be loaded was not.
void runMovieByItself(platform::Stage& stage, const std::filesystem::path& courseRoot,
                      const std::filesystem::path& movieFile,
                      std::function<void(const std::string& error)> failed);

}  // namespace vellin
