#include <gtest/gtest.h>

#include "platform/movie/PathData.h"

namespace platform {
namespace {

TEST(MoviePathData, PathsReadBackInTheirOwnSpelling) {
  for (const char* text : {"M 0 0", "M 1.5 -2 L 10 10", "M 0 0 Q 5 -5 10 0 Q 15 5 20 0",
                           "M -10 0 C -5 -8 5 -8 10 0 L 0.125 3e-05", "M 0 0 M 5 5 L 6 6"}) {
    std::string error;
    auto path = PathData::parse(text, 1e6, error);
    ASSERT_TRUE(path) << text << ": " << error;
    EXPECT_EQ(PathData::format(*path), text);
  }
}

TEST(MoviePathData, SeparatorsAndSignsAreTakenAsSvgWritesThem) {
  std::string error;
  auto path = PathData::parse(" M+1,2\tL 3,-4\n Q5 6 7 8 ", 1e6, error);
  ASSERT_TRUE(path) << error;
  EXPECT_EQ(path->commands,
            (std::vector<PathCommand>{PathCommand::Move, PathCommand::Line, PathCommand::Curve}));
  EXPECT_EQ(path->data, (std::vector<double>{1, 2, 3, -4, 5, 6, 7, 8}));
}

TEST(MoviePathData, FaultsSayWhatWasExpectedWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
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
    std::string error;
    EXPECT_FALSE(PathData::parse(text, 1000, error)) << text;
    EXPECT_EQ(error, expected) << text;
  }
}

}  // namespace
}  // namespace platform
