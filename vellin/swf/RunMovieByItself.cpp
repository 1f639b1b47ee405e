/*
 * Finds the course root of a single content movie from its path, and loads that movie with a
 * resolver and a loader made for this one load. The load's answer either puts the movie on the
 * stage or passes an error text to the caller.
 */
#include "vellin/swf/RunMovieByItself.h"

#include <memory>

#include "platform/files/AddressResolver.h"
#include "platform/movie/MovieLoader.h"
#include "platform/runtime/Runtime.h"
#include "vellin/swf/ExternalSWF.h"

namespace vellin {

std::optional<std::filesystem::path> courseRootOfMovie(const std::filesystem::path& movieFile,
                                                       std::string_view contentFolder) {
  const auto file = std::filesystem::absolute(movieFile).lexically_normal();
  std::optional<std::filesystem::path> root;
  std::filesystem::path above;
  for (const auto& piece : file.parent_path()) {
    // The test comes before the piece is appended, so `above` is still the parent of the match,
    // and a later match replaces an earlier one. For "externalSWF", the file
    // "/c/externalSWF/x/externalSWF/root.movie" gives "/c/externalSWF/x".
    if (piece == contentFolder)
      root = above;
    above /= piece;
  }
  return root;
}

void runMovieByItself(platform::Stage& stage, const std::filesystem::path& courseRoot,
                      const std::filesystem::path& movieFile,
                      std::function<void(const std::string& error)> failed) {
  // A loader of its own, since the movie knows its address on the disk; what the load needs
  // lives until its answer.
  struct Launch {
    Launch(const std::filesystem::path& root, platform::FileReader& files)
        : resolver(platform::CourseRoot(root)),
          loader(resolver, files, platform::AddressForm::Disk) {}
    // Declared before the loader, which is built from it: members are made in the order of their
    // declaration.
    platform::AddressResolver resolver;
    platform::MovieLoader loader;
  };
  auto launch = std::make_shared<Launch>(courseRoot, platform::Runtime::current().files());
  launch->loader.load(
      launch->resolver.addressOf(movieFile), platform::ClassDomain::Own,
      [launch, &stage, failed = std::move(failed)](platform::MovieLoadResult result) {
        auto movie = std::dynamic_pointer_cast<ExternalSWF>(result.main);
        // Null stands for a failed load as well as for a main object of another class; result.ok()
        // picks the message.
        if (!movie) {
          failed(result.ok() ? result.movie->address() + ": its main object is no content movie"
                             : result.error);
          return;
        }
        // Has to come before addChild, since reaching the stage starts the set-up that needs the
        // address.
        movie->setLoaderURL(result.movie->address());
        stage.addChild(movie);
      });
}

}  // namespace vellin
