/*
 * Loads a movie by address and answers with the movie and its main object. MovieLoader::load gives
 * the read to the file layer, whose callback runs built(): it resolves the address, validates the
 * bytes, builds the movie, links its classes and makes the main object, in that order. A file that
 * cannot be read, an invalid movie or a failing main object comes back as error text through the
 * same callback.
 */
#include "platform/movie/MovieLoader.h"

#include <cassert>

#include "platform/base/ErrorSink.h"
#include "platform/files/AddressResolver.h"
#include "platform/files/FileReader.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/PngFile.h"
#include "platform/runtime/Runtime.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A null movie is what makes ok() false.
MovieLoadResult failure(std::string error) {
  return MovieLoadResult{nullptr, nullptr, std::move(error)};
}

std::string addressOf(const AddressResolver& resolver, const fs::path& path, AddressForm form) {
  if (form == AddressForm::Application)
    return resolver.addressOf(path);
  // The same escaping, of the whole absolute path.
  std::string address = AddressResolver(CourseRoot("/")).addressOf(path);
  return "file://" + address.substr(std::string_view("app:").size());
}

// The movie's PNG files, through the resolver so that no link leads outside the course root.
MovieReader::BitmapSource bitmapsBeside(const AddressResolver& resolver, fs::path folder) {
  return [&resolver, folder = std::move(folder)](const std::string& file) {
    return PngFile::loadInside(resolver, folder / file);
  };
}

MovieLoadResult built(const AddressResolver& resolver, AddressForm form, ClassDomain domain,
                      std::string_view address, FileResult file) {
  if (!file.ok())
    return failure(file.error());
  auto path = resolver.resolve(address);
  if (!path)
    return failure("Cannot read \"" + std::string(address) + "\": " + path.error());

  auto read =
      MovieReader::read(file.bytes(), path->string(), bitmapsBeside(resolver, path->parent_path()));
  if (auto* error = std::get_if<MovieError>(&read))
    return failure(error->message());
  auto movie = Movie::build(std::get<MovieData>(read), addressOf(resolver, *path, form));

  // Linking comes before makeMain, so that the main object is made with the linked timelines
  // already registered. A linked symbol without frames has a null timeline and is passed over,
  // leaving its class as it is.
  if (domain == ClassDomain::Program) {
    auto& registry = Runtime::current().classes();
    for (const auto& linked : movie->linkedSymbols()) {
      if (linked.timeline)
        registry.linkTimeline(linked.className, linked.timeline);
    }
  }
  try {
    auto main = movie->makeMain();
    return MovieLoadResult{std::move(movie), std::move(main), {}};
  } catch (...) {
    return failure(path->string() + ": its main object cannot be made: " +
                   describeException(std::current_exception()));
  }
}

}  // namespace

void MovieLoader::load(std::string_view address, ClassDomain domain,
                       std::function<void(MovieLoadResult)> done) {
  assert(done && "load needs a callback for its answer");
  // The read ends after load has returned, so the address is copied out of the caller's view and
  // the callback is moved in. The resolver is held by reference, which is why it must outlive
  // pending loads.
  files_.read(address, [&resolver = resolver_, form = form_, domain, address = std::string(address),
                        done = std::move(done)](FileResult file) {
    done(built(resolver, form, domain, address, std::move(file)));
  });
}

}  // namespace platform
