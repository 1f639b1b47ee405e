#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Run {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the program with `arguments` after `environment` (both in shell words). A program
// that opened a window nobody sees would run on; it is stopped after a while.
Run runProgram(const std::string& environment, const std::string& arguments) {
  const std::string command = "timeout 20 env " + environment + " '" + TIRAVO_PROGRAM + "' " +
                              arguments + " 2>&1 </dev/null";
  Run run;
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

TEST(WindowProgram, AWrongOptionIsRefusedWithTheUsage) {
  for (const char* arguments : {"--fly", "--keyboard maybe", "--touch-screen"}) {
    SCOPED_TRACE(arguments);
    const auto run = runProgram("", arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: tiravo"), std::string::npos) << run.output;
  }
}

}  // namespace
