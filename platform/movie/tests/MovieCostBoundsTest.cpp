#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MovieTestSupport.h"
#include "platform/movie/MovieLimits.h"

namespace platform {
namespace {

using Limits = MovieLimits;

std::string withPlacements(const std::string& placements, const std::string& moreFrames = "") {
  return R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [{"place": [)" +
         placements + "]}" + moreFrames + "]}}}";
}

// One shape with two glows of one pass each, the second of blur `secondBlur`.
std::string withFilterCost(long firstBlur, long secondBlur) {
  const auto glow = [](long blur) {
    return R"({"glow": {"blurX": )" + std::to_string(blur) + R"(, "blurY": 0, "quality": 1}})";
  };
  return withPlacements(R"({"depth": 1, "shape": [], "filters": [)" + glow(firstBlur) + ", " +
                        glow(secondBlur) + "]}");
}

// One shape stroking a path of `points` points with a line 10 thick.
std::string withStrokeCost(long points) {
  std::string path = "M 0 0";
  for (long i = 1; i < points; ++i)
    path += " L " + std::to_string(i % 100) + " " + std::to_string(i % 7);
  return withPlacements(R"({"depth": 1, "shape": [{"line": {"thickness": 10}}, {"path": ")" + path +
                        R"("}]})");
}

// A first frame of `shapes` drawings before an empty frame: each loop back builds them anew.
std::string withRebuiltObjects(long shapes) {
  std::string placements;
  for (long i = 0; i < shapes; ++i)
    placements +=
        std::string(i ? "," : "") + R"({"depth": )" + std::to_string(i) + R"(, "shape": []})";
  return withPlacements(placements, ", {}");
}

struct CostBound {
  const char* name;
  std::string atTheBound;
  std::string justOver;
  std::string message;
};

void PrintTo(const CostBound& bound, std::ostream* out) {
  *out << bound.name;
}

std::vector<CostBound> costBounds() {
  // Two passes whose blurs add up to the bound.
  const long blurs = Limits::kFilterCost - 2 * Limits::kFilterPassCost;
  static_assert(Limits::kFilterCost - 2 * Limits::kFilterPassCost > 1);
  static_assert(Limits::kStrokeCost % 10 == 0);
  const long points = Limits::kStrokeCost / 10;
  const long shapes = Limits::kObjectsRebuiltPerFrame;
  return {
      {"FilterBlurPasses", withFilterCost(blurs / 2, blurs - blurs / 2),
       withFilterCost(blurs / 2, blurs - blurs / 2 + 1),
       "bad.movie: /symbols/Main/frames/0/place/0/filters: expected filters whose blur passes "
       "cost at most " +
           std::to_string(Limits::kFilterCost) + ", found " +
           std::to_string(Limits::kFilterCost + 1)},
      {"PathPointsTimesLineThickness", withStrokeCost(points), withStrokeCost(points + 1),
       "bad.movie: /symbols/Main/frames/0/place/0/shape/1/path: expected paths whose points times "
       "line thickness add up to at most " +
           std::to_string(Limits::kStrokeCost) + " in one shape, found " +
           std::to_string(Limits::kStrokeCost + 10)},
      {"ObjectsRebuiltPerFrame", withRebuiltObjects(shapes), withRebuiltObjects(shapes + 1),
       "bad.movie: /symbols/Main/frames/0: expected a frame that builds at most " +
           std::to_string(shapes) +
           " objects anew over the frame before it (the last, for the first), nested clips "
           "included, found " +
           std::to_string(shapes + 1)},
  };
}

class MovieCostBound : public ::testing::TestWithParam<CostBound> {};

TEST_P(MovieCostBound, IsReadAtTheBoundAndRefusedJustOverIt) {
  EXPECT_EQ(testing::readFault(GetParam().atTheBound), "");
  EXPECT_EQ(testing::readFault(GetParam().justOver), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Bounds, MovieCostBound, ::testing::ValuesIn(costBounds()),
                         [](const auto& info) { return std::string(info.param.name); });

// A clip that stays from frame to frame costs nothing to keep; one placed anew on a frame builds
// its own first frame again, and so does every placement asked to start a new object.
TEST(MovieCostBounds, RebuiltObjectsCountKeptClipsOnceAndNewOnesWithTheirInsides) {
  const long inside = Limits::kObjectsRebuiltPerFrame / 2;
  std::string leaf;
  for (long i = 0; i < inside; ++i)
    leaf += std::string(i ? "," : "") + R"({"depth": )" + std::to_string(i) + R"(, "shape": []})";
  auto movie = [&](const std::string& second) {
    return R"({"version": 1, "root": "Main", "symbols": {"Leaf": {"frames": [{"place": [)" + leaf +
           R"(]}]}, "Main": {"frames": [{"place": [{"depth": 1, "symbol": "Leaf"}]}, {"place": [)" +
           second + "]}]}}}";
  };
  EXPECT_EQ(testing::readFault(movie(R"({"depth": 1, "symbol": "Leaf"})")), "");
  EXPECT_EQ(testing::readFault(
                movie(R"({"depth": 1, "symbol": "Leaf"}, {"depth": 2, "symbol": "Leaf"})")),
            "");
  EXPECT_NE(testing::readFault(movie(R"({"depth": 1, "symbol": "Leaf", "new": true},
                                         {"depth": 2, "symbol": "Leaf"})")),
            "");
}

}  // namespace
}  // namespace platform
