// The course player. It opens a window (or, with --headless, runs without one) and, until the
// course's start-up exists, shows the empty stage and says that the course is not built yet.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/CourseRoot.h"
#include "platform/host/HeadlessHost.h"
#include "platform/movie/MovieCheck.h"
#include "platform/sdl/SdlHost.h"

namespace {

constexpr const char* kUsage =
    "usage: tiravo [--headless] [--windowed] [--touch-screen yes|no] [--keyboard yes|no]\n"
    "       tiravo --check FILE...\n";

struct CommandLine {
  bool headless = false;
  // Movie files to check instead of running the course.
  std::vector<std::string> filesToCheck;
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

int runHeadless(const platform::CourseRoot& root, const platform::DeviceSettings& device) {
  platform::HeadlessHost host(root.path());
  auto& services = host.services();
  services.touchScreen = device.touchScreen.value_or(services.touchScreen);
  services.keyboard = device.physicalKeyboard.value_or(services.keyboard);
  host.advanceFrames(1);
  std::cout << "tiravo: the platform started headless at " << host.stage().frameRate()
            << " frames per second; the course is not built yet.\n";
  return 0;
}

int runInWindow(const platform::CourseRoot& root, const platform::DeviceSettings& device) {
  std::string error;
  auto host = platform::SdlHost::open({.courseRoot = root.path(), .device = device}, error);
  if (!host) {
    std::cerr << "tiravo: no display available (" << error << "); run with --headless\n";
    return 1;
  }
  std::cout << "tiravo: the course is not built yet; the window shows the empty stage.\n"
            << std::flush;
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
  auto root = platform::CourseRoot::fromExecutable();
  if (!root) {
    std::cerr << "tiravo: cannot find the install folder of the program.\n";
    return 1;
  }
  return line->headless ? runHeadless(*root, line->device) : runInWindow(*root, line->device);
}
