// Feeds arbitrary bytes to the movie reader and builds whatever it accepts: the main object
// and each of its frames, through a class registry that knows one scripted class. Nothing may
// crash, leak or trip a sanitizer; faults are values.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/display/Clip.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieCheck.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/ScriptTarget.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Clock.h"

namespace {

using namespace platform;

// A clip that takes both frame calls, so scripted symbols run to the end.
class Scripted : public Clip, public ScriptTarget {
 public:
  bool setup(const PlaceholderSetup& setup) override { return !setup.componentType.empty(); }
  bool setProp(const std::string& key, const nlohmann::json&) override { return !key.empty(); }
};

struct Fixture {
  VirtualClock clock;
  Runtime runtime{clock};
  ClassRegistry classes;

  Fixture() {
    runtime.setClasses(&classes);
    // Content errors (unknown classes, refused calls) are expected here and not news.
    runtime.setUncaughtErrorHandler([](std::exception_ptr) { return true; });
    classes.registerClass<Scripted>("fuzz.Scripted");
  }
};

Result<std::shared_ptr<PixelBlock>> anyBitmap(const std::string& file) {
  if (file.size() % 5 == 0)
    return Failure{"refused to vary the path taken"};
  return std::make_shared<PixelBlock>(2, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  auto read = MovieReader::read(std::span(data, size), "fuzz.movie", anyBitmap);
  if (auto* error = std::get_if<MovieError>(&read)) {
    (void)error->message();
    return 0;
  }
  const auto& movieData = std::get<MovieData>(read);
  (void)tracePathFaults(movieData, "fuzz.movie");
  auto movie = Movie::build(movieData, "app:/fuzz.movie");
  try {
    auto main = movie->makeMain();
    if (auto clip = std::dynamic_pointer_cast<Clip>(main)) {
      for (int frame = 2; frame <= std::min(clip->numFrames(), 6); ++frame)
        clip->gotoAndStop(frame);
      clip->gotoAndStop(1);
    }
  } catch (const std::exception&) {
    // An unknown class of the main object: a value the loader reports.
  }
  return 0;
}
