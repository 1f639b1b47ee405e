// The course player. It opens a window (or, with --headless, runs without one) and starts the
// course from its install folder; it can also run one content movie by itself or check movie
// files.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "course/Tiravo.h"
#include "course/library/CourseClasses.h"
#include "course/props/TiravoProps1a.h"
#include "platform/display/Factory.h"
#include "platform/files/CourseRoot.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/MovieCheck.h"
#include "platform/sdl/SdlHost.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/containers/MasterContainer.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/swf/ExternalSWF.h"
#include "vellin/swf/RunMovieByItself.h"

namespace {

constexpr const char* kUsage =
    "usage: tiravo [--headless] [--windowed] [--touch-screen yes|no] [--keyboard yes|no]\n"
    "       tiravo [--headless] [--windowed] --movie FILE\n"
    "       tiravo --check FILE...\n";

struct CommandLine {
  bool headless = false;
  // Movie files to check instead of running the course.
  std::vector<std::string> filesToCheck;
  // A content movie to run by itself.
  std::optional<std::filesystem::path> movie;
  platform::DeviceSettings device;
};

std::optional<bool> yesOrNo(std::string_view word) {
  if (word == "yes")
    return true;
  if (word == "no")
    return false;
  return std::nullopt;
}

// The options, or nothing with the reason in `error`.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--check") {
      if (i + 1 >= argc) {
        error = "--check takes the movie files to check";
        return std::nullopt;
      }
      line.filesToCheck.assign(argv + i + 1, argv + argc);
      break;
    } else if (option == "--movie") {
      std::error_code fault;
      if (i + 1 < argc && *argv[i + 1])
        line.movie = std::filesystem::absolute(argv[++i], fault);
      if (!line.movie || fault) {
        error = "--movie takes a content movie file";
        return std::nullopt;
      }
    } else if (option == "--headless") {
      line.headless = true;
    } else if (option == "--windowed") {
      line.device.windowed = true;
    } else if (option == "--touch-screen" || option == "--keyboard") {
      const auto answer = i + 1 < argc ? yesOrNo(argv[++i]) : std::nullopt;
      if (!answer) {
        error = std::string(option) + " takes yes or no";
        return std::nullopt;
      }
      auto& setting =
          option == "--touch-screen" ? line.device.touchScreen : line.device.physicalKeyboard;
      setting = answer;
    } else {
      error = "unknown option " + std::string(option);
      return std::nullopt;
    }
  }
  return line;
}

void registerClasses(platform::ClassRegistry& classes) {
  vellin::registerEngineClasses(classes);
  tiravo::registerCourseClasses(classes);
}

// Whether a content movie on the stage has set itself up and shows its first page.
bool showsActiveMovie(const platform::Container& holder) {
  for (const auto& child : holder.children()) {
    const auto* movie = dynamic_cast<const vellin::ExternalSWF*>(child.get());
    if (movie && movie->isActivated())
      return true;
  }
  return false;
}

// A content movie by itself: its course root is the folder above its content folder, and it
// plays the application's part, bar and quit included.
int runMovie(const std::filesystem::path& movie, bool headless,
             const platform::DeviceSettings& device) {
  const auto contentFolder =
      tiravo::TiravoProps1a().getProp(vellin::CommonProps::EXTERNAL_SWF_FOLDER).asText();
  const auto root = vellin::courseRootOfMovie(movie, contentFolder);
  if (!root) {
    std::cerr << "tiravo: " << movie.string() << " is not inside a content folder named \""
              << contentFolder << "\"\n";
    return 1;
  }
  bool failed = false;
  auto report = [&failed](const std::string& error) {
    failed = true;
    std::cerr << "tiravo: " << error << "\n";
  };
  if (headless) {
    platform::HeadlessHost host(*root);
    registerClasses(host.classes());
    vellin::runMovieByItself(host.stage(), *root, movie, report);
    host.advanceBy(1000);
    if (!failed && !showsActiveMovie(host.stage()))
      report(movie.string() + " did not start (the messages above say why)");
    return failed ? 1 : 0;
  }
  auto opened = platform::SdlHost::open({.courseRoot = *root, .device = device});
  if (!opened) {
    std::cerr << "tiravo: no display available (" << opened.error() << "); run with --headless\n";
    return 1;
  }
  auto& host = *opened;
  registerClasses(host->runtime().classes());
  vellin::runMovieByItself(host->stage(), *root, movie, [&](const std::string& why) {
    report(why);
    host->services().quit();
  });
  host->run();
  return failed ? 1 : 0;
}

// The course without a window, on the virtual clock: a check that it starts. It runs the
// start-up for `kSeconds` and fails unless the course shows its home movie by then, as a
// smoke test of an install needs: a library, intro or home movie that cannot be loaded stops
// the start-up, and the log says why.
int runHeadless(const platform::CourseRoot& root, const platform::DeviceSettings& device) {
  constexpr int kSeconds = 30;
  platform::HeadlessHost host(root.path());
  auto& services = host.services();
  services.touchScreen = device.touchScreen.value_or(services.touchScreen);
  services.keyboard = device.physicalKeyboard.value_or(services.keyboard);
  registerClasses(host.classes());
  auto course = platform::Factory::makeOnStage<tiravo::Tiravo>(host.stage(), nullptr);
  host.advanceBy(kSeconds * 1000);
  const auto shown = course->getFirstChildOfType<vellin::MasterContainer>();
  if (!shown || !showsActiveMovie(*shown)) {
    std::cerr << "tiravo: the start-up stopped: after " << kSeconds
              << " seconds the course shows no content movie (the messages above say why)\n";
    return 1;
  }
  std::cout << "tiravo: the course ran headless for " << kSeconds << " seconds at "
            << host.stage().frameRate() << " frames per second.\n";
  return 0;
}

int runInWindow(const platform::CourseRoot& root, const platform::DeviceSettings& device) {
  auto opened = platform::SdlHost::open({.courseRoot = root.path(), .device = device});
  if (!opened) {
    std::cerr << "tiravo: no display available (" << opened.error() << "); run with --headless\n";
    return 1;
  }
  auto& host = *opened;
  registerClasses(host->runtime().classes());
  auto course = platform::Factory::makeOnStage<tiravo::Tiravo>(host->stage(), nullptr);
  host->run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto line = parseCommandLine(argc, argv, error);
  if (!line) {
    std::cerr << "tiravo: " << error << "\n" << kUsage;
    return 2;
  }
  if (!line->filesToCheck.empty())
    return platform::checkMovies(line->filesToCheck, std::cout);
  if (line->movie)
    return runMovie(*line->movie, line->headless, line->device);
  auto root = platform::CourseRoot::fromExecutable();
  if (!root) {
    std::cerr << "tiravo: cannot find the install folder of the program.\n";
    return 1;
  }
  return line->headless ? runHeadless(*root, line->device) : runInWindow(*root, line->device);
}
