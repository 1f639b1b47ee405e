/*
 * Checks the path text parser in both directions: what it reads, how exactly it reads numbers, how
 * the result is written back, and which error it gives for bad text. Parsing yields either a list
 * of commands with one flat list of coordinates, or a message with the position of the fault. The
 * second argument of parse limits the size of a coordinate, and each test picks one to suit its
 * numbers.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/movie/PathData.h"

namespace platform {
namespace {

TEST(MoviePathData, PathsReadBackInTheirOwnSpelling) {
  // These texts already use the form that format writes: single spaces, shortest numbers, and an
  // exponent for very small ones. Moves that draw nothing are included, since they too must
  // survive the trip.
  for (const char* text : {"M 0 0", "M 1.5 -2 L 10 10", "M 0 0 Q 5 -5 10 0 Q 15 5 20 0",
                           "M -10 0 C -5 -8 5 -8 10 0 L 0.125 3e-05", "M 0 0 M 5 5 L 6 6"}) {
    auto path = PathData::parse(text, 1e6);
    ASSERT_TRUE(path) << text << ": " << path.error();
    EXPECT_EQ(PathData::format(*path), text);
  }
}

TEST(MoviePathData, SeparatorsAndSignsAreTakenAsSvgWritesThem) {
  // Covers a leading plus sign, commas, a tab, a line break, and numbers placed directly after
  // their command.
  auto path = PathData::parse(" M+1,2\tL 3,-4\n Q5 6 7 8 ", 1e6);
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(path->commands,
            (std::vector<PathCommand>{PathCommand::Move, PathCommand::Line, PathCommand::Curve}));
  // The coordinates are flat, so only the commands tell how to split them: 2 for the move, 2 for
  // the line and 4 for the curve.
  EXPECT_EQ(path->data, (std::vector<double>{1, 2, 3, -4, 5, 6, 7, 8}));
}

TEST(MoviePathData, EveryCoordinateIsTheDoubleNearestToItsDecimal) {
  // The fixed list holds the edge cases: negative zero, a bare point on either side, exponents,
  // and lengths around 15 digits. The last is 2^53 + 1, which no double can hold, so it has to
  // round to 9007199254740992.
  std::vector<std::string> spellings = {"0",
                                        "-0",
                                        "12.5",
                                        ".5",
                                        "5.",
                                        "0.1",
                                        "0.3",
                                        "1e2",
                                        "-1E-3",
                                        "3.141592653",
                                        "3.1415926535",
                                        "123456789012345",
                                        "1234567890123456",
                                        "9007199254740993"};
  // And many as authors and tools write them: up to 15 digits, up to 9 of them decimals.
  std::uint64_t seed = 12345;
  // The start value is fixed, so each run tests the same spellings and a failure can be repeated.
  for (int i = 0; i < 5000; ++i) {
    // Unsigned arithmetic wraps at 2^64 by definition, which the sequence relies on.
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    auto whole = std::to_string(seed % 1000000);
    // The top 14 bits modulo 10 choose how many decimals to keep, from 0 to 9. With none, the
    // point is left out as well.
    auto fraction = std::to_string((seed >> 20) % 1000000000).substr(0, (seed >> 50) % 10);
    spellings.push_back((seed & 1 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction));
  }
  for (const auto& spelling : spellings) {
    // The limit is far above all of the spellings, so a refusal here can only come from reading
    // the number.
    auto path = PathData::parse("M " + spelling + " 0", 1e300);
    ASSERT_TRUE(path) << spelling << ": " << path.error();
    double expected = 0;
    std::from_chars(spelling.data(), spelling.data() + spelling.size(), expected);
    EXPECT_EQ(path->data[0], expected) << spelling;
    // Negative zero compares equal to zero, so the check above would miss a lost sign on "-0".
    EXPECT_EQ(std::signbit(path->data[0]), std::signbit(expected)) << spelling;
  }
}

TEST(MoviePathData, FaultsSayWhatWasExpectedWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Positions count from 0, and text that ends too early is faulted at its length, so "M 1" gives
  // 3. A missing number is reported where it should begin, but one beyond the limit just after its
  // end: 2000 starts at 4 and is reported at 8. "nan" and "inf" are read as numbers first and then
  // refused by the limit.
  for (const auto& [text, expected] : std::initializer_list<Case>{
           {"", "a path command at character 0"},
           {"L 1 2", "a move (M) to begin the path at character 0"},
           {"M 1 2 l 3 4", "one of the commands M, L, Q and C at character 6"},
           {"M 1 2 Z", "one of the commands M, L, Q and C at character 6"},
           {"M 1", "a number for M at character 3"},
           {"M 1 x", "a number for M at character 4"},
           {"M 1 nan", "a coordinate within the drawing's limits at character 7"},
           {"M 1 inf", "a coordinate within the drawing's limits at character 7"},
           {"M 1 2000", "a coordinate within the drawing's limits at character 8"}}) {
    auto path = PathData::parse(text, 1000);
    ASSERT_FALSE(path) << text;
    EXPECT_EQ(path.error(), expected) << text;
  }
}

}  // namespace
}  // namespace platform
