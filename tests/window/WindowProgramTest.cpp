#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the program with `arguments` after `environment` (both in shell words). No run here
// can open a window (none has a display, or its options are refused first), so each ends by
// itself, however slowly a busy machine runs it; a program that hung would be stopped by the
// test runner's own time limit.
ProgramRun runProgram(const std::string& environment, const std::string& arguments,
                      const std::filesystem::path& program = TIRAVO_PROGRAM) {
  const std::string command =
      "env " + environment + " '" + program.string() + "' " + arguments + " 2>&1 </dev/null";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return run;
  std::array<char, 512> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), pipe))
    run.output += chunk.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// No display of any kind named; SDL's drivers that draw nowhere must not stand in for one.
constexpr const char* kNoDisplay =
    "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER";

TEST(WindowProgram, WithoutADisplayItSaysSoInOneLineAndNamesTheHeadlessOption) {
  const auto run = runProgram(kNoDisplay, "");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.output.find("tiravo: no display available"), 0u) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

TEST(WindowProgram, HeadlessItRunsTheCourseOnTheVirtualClock) {
  const auto run = runProgram(kNoDisplay, "--headless --touch-screen yes --keyboard no");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tiravo: the course ran headless for 30 seconds"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("Library not loaded"), std::string::npos) << run.output;
}

// Copies of the installed course with a fault in them, in a folder of the test's own that is
// removed afterwards. The program finds its course beside the path it was started by, so it
// is linked in where the file system allows, and copied where not.
class BrokenInstall : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A fresh copy of the install.
  void install() {
    namespace fs = std::filesystem;
    const fs::path program = TIRAVO_PROGRAM;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* part : {"library.movie", "assets", "externalSWF"})
      fs::copy(program.parent_path() / part, folder_ / part, fs::copy_options::recursive);
    // The pictures the library draws lie beside it.
    for (const auto& entry : fs::directory_iterator(program.parent_path())) {
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), folder_ / entry.path().filename());
    }
    std::error_code crossesDevices;
    fs::create_hard_link(program, folder_ / "tiravo", crossesDevices);
    if (crossesDevices)
      fs::copy_file(program, folder_ / "tiravo");
  }

  ProgramRun runCopy(const std::string& arguments) {
    return runProgram(kNoDisplay, arguments, folder_ / "tiravo");
  }

  // Its name holds escapes, which must be read as the folder's own letters.
  const std::filesystem::path folder_ =
      std::filesystem::path(::testing::TempDir()) /
      ("tiravo-install-" + std::to_string(::getpid()) + "-%2e%25");
};

TEST_F(BrokenInstall, AHeadlessStartUpThatStopsExitsWithItsReason) {
  struct Case {
    const char* name;
    const char* file;      // the file of the install that is broken
    const char* contents;  // what it holds instead, or null when it is gone
    const char* reason;    // what the log says of it
  };
  for (const auto& c : std::vector<Case>{
           {"no library", "library.movie", nullptr, "The library could not be loaded"},
           {"a broken library", "library.movie", "{", "The library could not be loaded"},
           {"no intro", "assets/videos/intro.mp4", nullptr, "intro.mp4"},
           {"no home movie", "externalSWF/root.movie", nullptr, "externalSWF/root.movie"}}) {
    SCOPED_TRACE(c.name);
    install();
    if (c.contents)
      std::ofstream(folder_ / c.file) << c.contents;
    else
      std::filesystem::remove(folder_ / c.file);
    const auto run = runCopy("--headless");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tiravo: the start-up stopped"), std::string::npos) << run.output;
  }
}

TEST_F(BrokenInstall, AMovieByItselfWhoseLibraryCannotBeLoadedExitsWithItsReason) {
  install();
  std::filesystem::remove(folder_ / "library.movie");
  const auto movie = folder_ / "externalSWF" / "root.movie";
  const auto run = runCopy("--headless --movie '" + movie.string() + "'");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("The library could not be loaded"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tiravo: " + movie.string() + " did not start"), std::string::npos)
      << run.output;
}

TEST_F(BrokenInstall, AMovieByItselfFindsItsLibraryInAFolderWhoseNameHoldsEscapes) {
  install();
  const auto movie = folder_ / "externalSWF" / "{Unit 1}" / "Activity 2" / "root.movie";
  const auto run = runCopy("--headless --movie '" + movie.string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("could not be loaded"), std::string::npos) << run.output;
}

TEST(WindowProgram, AWrongOptionIsRefusedWithTheUsage) {
  for (const char* arguments : {"--fly", "--keyboard maybe", "--touch-screen", "--movie ''"}) {
    SCOPED_TRACE(arguments);
    const auto run = runProgram(kNoDisplay, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: tiravo"), std::string::npos) << run.output;
  }
}

}  // namespace
