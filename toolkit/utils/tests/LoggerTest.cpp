/*
 * Compares what Logger writes to standard error, character by character for messages and by its
 * frame for stack traces.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/utils/Logger.h"

namespace toolkit {
namespace {

struct Sender {
  std::string toString() const { return "[object Sender]"; }
};

// googletest allows one capture of standard error at a time, so write must not call logged()
// itself.
std::string logged(const std::function<void()>& write) {
  ::testing::internal::CaptureStderr();
  write();
  return ::testing::internal::GetCapturedStderr();
}

TEST(Logger, WritesTheSenderThenEachArgumentOnItsOwnLineThenAnEmptyLine) {
  EXPECT_EQ(logged([] { Logger::msg(Sender{}); }), "MESSAGE FROM: [object Sender]\n\n");
  auto error = std::make_exception_ptr(std::runtime_error("Library not loaded"));
  EXPECT_EQ(logged([&] { Logger::msg(Sender{}, "text", 12.5, 3, true, error); }),
            "MESSAGE FROM: [object Sender]\ntext\n12.5\n3\ntrue\nLibrary not loaded\n\n");
}

TEST(Logger, WritesNothingWhenDisabled) {
  Logger::enabled = false;
  EXPECT_EQ(logged([] { Logger::msg(Sender{}, "x"); }), "");
  EXPECT_EQ(logged([] { Logger::stackTrace(); }), "");
  // The switch is static and outlives the test; left off, it would silence the tests that run
  // after this one.
  Logger::enabled = true;
}

TEST(Logger, AStackTraceIsFramedByItsMarkers) {
  auto text = logged([] { Logger::stackTrace(); });
  EXPECT_TRUE(text.starts_with("STACK TRACE START\n")) << text;
  EXPECT_TRUE(text.ends_with("\nSTACK TRACE END\n")) << text;
  // The two markers alone could share a line break and make 2, so a third proves that something
  // stands between them.
  EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
}  // namespace toolkit
