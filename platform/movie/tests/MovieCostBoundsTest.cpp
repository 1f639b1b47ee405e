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

// One shape with `glows` glows of blur 125 and quality 2, and one of blur 1 when `onePast`.
std::string withFilterCost(long glows, bool onePast) {
  std::string filters;
  for (long i = 0; i < glows; ++i)
    filters += std::string(i ? "," : "") + R"({"glow": {"blurX": 125, "blurY": 0, "quality": 2}})";
  if (onePast)
    filters += R"(, {"glow": {"blurX": 1, "blurY": 1, "quality": 1}})";
  return withPlacements(R"({"depth": 1, "shape": [], "filters": [)" + filters + "]}");
}

// One shape stroking a path of `points` points with a line 10 thick.
std::string withStrokeCost(long points) {
  std::string path = "M 0 0";
  for (long i = 1; i < points; ++i)
    path += " L " + std::to_string(i % 100) + " " + std::to_string(i % 7);
  return withPlacements(R"({"depth": 1, "shape": [{"line": {"thickness": 10}}, {"path": ")" +
                        path + R"("}]})");
}

// A first frame of `shapes` drawings before an empty frame: each loop back builds them anew.
std::string withRebuiltObjects(long shapes) {
  std::string placements;
  for (long i = 0; i < shapes; ++i)
    placements += std::string(i ? "," : "") + R"({"depth": )" + std::to_string(i) +
                  R"(, "shape": []})";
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
  static_assert(Limits::kFilterCost % 250 == 0 && Limits::kFilterCost / 250 <= 15);
  static_assert(Limits::kStrokeCost % 10 == 0);
  const long glows = Limits::kFilterCost / 250;
  const long points = Limits::kStrokeCost / 10;
  const long shapes = Limits::kObjectsRebuiltPerFrame;
  return {
      {"FiltersBlurTimesQuality", withFilterCost(glows, false), withFilterCost(glows, true),
       "bad.movie: /symbols/Main/frames/0/place/0/filters: expected filters whose blur times "
       "quality adds up to at most " +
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
  EXPECT_EQ(testing::readFault(movie(R"({"depth": 1, "symbol": "Leaf"}, {"depth": 2, "symbol": "Leaf"})")),
            "");
  EXPECT_NE(testing::readFault(movie(R"({"depth": 1, "symbol": "Leaf", "new": true},
                                         {"depth": 2, "symbol": "Leaf"})")),
            "");
}

}  // namespace
}  // namespace platform
