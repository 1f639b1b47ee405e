/*
 * Draws small strokes, parses them and compares the resulting spots, mostly as text, with lists
 * worked out by hand. The stroke helper puts a line style ahead of the path, as the parser expects
 * its path second, and spotsOf runs one parse and returns the texts. Unless a test says otherwise
 * the maximum distance is 10.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/path/ShapePathParser.h"

namespace toolkit {
namespace {

using platform::Graphics;

// What the tracing pages hand the parser: a stroke's shape and the position of its holder.
struct Stroke {
  std::shared_ptr<platform::Shape> drawn = platform::Factory::make<platform::Shape>();
  double left = 0, top = 0;

  // Returns the pointer itself, since the parser reaches the drawing through
  // source.shape()->graphics().
  const std::shared_ptr<platform::Shape>& shape() const { return drawn; }
  double x() const { return left; }
  double y() const { return top; }
};

// A stroke drawn as the authoring tool draws one: a line style, then the path.
Stroke stroke(const std::function<void(Graphics&)>& path, double left = 0, double top = 0) {
  Stroke s{.left = left, .top = top};
  // The style becomes the drawing's first element, which leaves the second place to the path.
  s.drawn->graphics().lineStyle(20, 0x000000);
  path(s.drawn->graphics());
  return s;
}

std::vector<std::string> spotsOf(const Stroke& s, int maxDistance = 10) {
  // Text makes the comparison exact, so a coordinate that is off in its last digits shows up too.
  std::vector<std::string> texts;
  ShapePathParser parser(s, maxDistance);
  for (const auto& spot : parser.getSpots())
    texts.push_back(spot.toString());
  return texts;
}

class ShapePathParserTest : public ::testing::Test {
 protected:
  platform::HeadlessHost host;
};

TEST_F(ShapePathParserTest, LinesAreCutIntoEqualGapsNoShorterThanTheMaximumDistance) {
  // With a maximum of 10, a length of 10.5 still makes one gap, 25 makes two of 12.5 and 35 makes
  // three of about 11.67. The first spot comes from the move.
  const struct {
    double length;
    std::vector<std::string> spots;
  } cases[] = {
      {8, {"(x:0, y:0)", "(x:8, y:0)"}},
      {10, {"(x:0, y:0)", "(x:10, y:0)"}},
      {10.5, {"(x:0, y:0)", "(x:10.5, y:0)"}},
      {25, {"(x:0, y:0)", "(x:12.5, y:0)", "(x:25, y:0)"}},
      {35,
       {"(x:0, y:0)", "(x:11.666666666666666, y:0)", "(x:23.333333333333332, y:0)", "(x:35, y:0)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(spotsOf(stroke([&](Graphics& g) {
                g.moveTo(0, 0);
                g.lineTo(c.length, 0);
              })),
              c.spots);
  }
}

TEST_F(ShapePathParserTest, ACurveTakesTheFewestEvenStepsThatKeepNeighboursClose) {
  // Through (45, 0) to (90, 0) the curve runs evenly along the line: 8 steps would be 11.25
  // apart, so it takes 10 of 9.
  auto even = ShapePathParser(stroke([](Graphics& g) {
                                g.moveTo(0, 0);
                                g.curveTo(45, 0, 90, 0);
                              }),
                              10)
                  .getSpots();
  // The move's spot and the ten steps after it.
  ASSERT_EQ(even.size(), 11u);
  for (std::size_t i = 0; i < even.size(); ++i)
    EXPECT_NEAR(even[i].x, 9.0 * static_cast<double>(i), 1e-9);

  auto bent = ShapePathParser(stroke([](Graphics& g) {
                                g.moveTo(0, 0);
                                g.curveTo(0, 60, 60, 60);
                              }),
                              10)
                  .getSpots();
  EXPECT_EQ(bent.back().toString(), "(x:60, y:60)");
  // Starts with the second step: the gap between the move and the first step is not held to the
  // maximum.
  for (std::size_t i = 2; i < bent.size(); ++i)
    EXPECT_LE(bent[i].getDistanceToSpot(bent[i - 1]), 10);
  // Without the move's spot the size is the number of steps, which starts at 4 and grows by 2.
  EXPECT_EQ((bent.size() - 1) % 2, 0u) << "4, 6, 8 ... steps";
}

TEST_F(ShapePathParserTest, APathReadsBackInItsDrawnOrderAndDirection) {
  // Both lines are no longer than the maximum, so only their ends appear, and the shared corner
  // appears once.
  EXPECT_EQ(spotsOf(stroke([](Graphics& g) {
              g.moveTo(100, 0);
              g.lineTo(90, 0);
              g.lineTo(90, 5);
            })),
            (std::vector<std::string>{"(x:100, y:0)", "(x:90, y:0)", "(x:90, y:5)"}));
}

TEST_F(ShapePathParserTest, ASecondMoveJumpsWithoutSpotsAcross) {
  EXPECT_EQ(
      spotsOf(stroke([](Graphics& g) {
        g.moveTo(0, 0);
        g.lineTo(5, 0);
        // A move adds its own point and nothing else, so the neighbours on either side of the jump
        // may lie much further apart than the maximum.
        g.moveTo(100, 100);
        g.lineTo(100, 105);
      })),
      (std::vector<std::string>{"(x:0, y:0)", "(x:5, y:0)", "(x:100, y:100)", "(x:100, y:105)"}));
}

TEST_F(ShapePathParserTest, NeighboursThatReadAlikeAreMergedButAClosedPathKeepsBothEnds) {
  EXPECT_EQ(spotsOf(stroke([](Graphics& g) { g.moveTo(3, 4); })),
            std::vector<std::string>{"(x:3, y:4)"});
  EXPECT_EQ(spotsOf(stroke([](Graphics& g) {
              g.moveTo(10, 10);
              // 10.04 reads 10.0 with one decimal, like the start, so the earlier spot stands for
              // both.
              g.lineTo(10.04, 10);
            })),
            std::vector<std::string>{"(x:10, y:10)"});
  EXPECT_EQ(spotsOf(stroke([](Graphics& g) {
              g.moveTo(10, 10);
              // All points of this curve coincide: its four steps and the move's spot merge into
              // one.
              g.curveTo(10, 10, 10, 10);
            })),
            std::vector<std::string>{"(x:10, y:10)"});
  EXPECT_EQ(spotsOf(stroke([](Graphics& g) {
              g.moveTo(0, 0);
              g.lineTo(5, 0);
              // Only neighbours are merged. The last spot equals the first, but (5, 0) stands
              // between them.
              g.lineTo(0, 0);
            })),
            (std::vector<std::string>{"(x:0, y:0)", "(x:5, y:0)", "(x:0, y:0)"}));
}

TEST_F(ShapePathParserTest, SpotsLieWhereTheHolderStoodWhenParsed) {
  auto s = stroke(
      [](Graphics& g) {
        g.moveTo(0, 0);
        g.lineTo(0, 8);
      },
      100, 50);
  ShapePathParser parser(s, 10);
  // Moving the holder after the parse changes nothing, because the offset was added to the
  // coordinates as they were read.
  s.left = 500;
  EXPECT_EQ(parser.getSpots().front().toString(), "(x:100, y:50)");
  EXPECT_EQ(parser.getSpots().back().toString(), "(x:100, y:58)");
}

TEST_F(ShapePathParserTest, OtherCommandsAddNothingAndKeepTheRestInStep) {
  EXPECT_EQ(spotsOf(stroke([](Graphics& g) {
              g.moveTo(0, 0);
              // Its six numbers must be skipped, or the line after it would take 1 and 2 for its
              // end. That line starts from the move's spot, as the cubic leaves none.
              g.cubicCurveTo(1, 2, 3, 4, 5, 6);
              g.lineTo(0, 7);
            })),
            (std::vector<std::string>{"(x:0, y:0)", "(x:0, y:7)"}));
}

TEST_F(ShapePathParserTest, SpotsOutliveTheParser) {
  auto parser = std::make_unique<ShapePathParser>(stroke([](Graphics& g) {
                                                    g.moveTo(0, 0);
                                                    g.lineTo(25, 0);
                                                  }),
                                                  10);
  const auto& spots = parser->getSpots();
  // The same address, so the list is handed out by reference and not made anew.
  EXPECT_EQ(&spots, &parser->getSpots());
  // Lets go of the generators but not of the list, and the reference taken above still reads the
  // spots at 0, 12.5 and 25.
  parser->destroy();
  EXPECT_EQ(spots.size(), 3u);
}

TEST_F(ShapePathParserTest, ADrawingWithoutAPathSecondOrWithoutALeadingMoveIsRefused) {
  Stroke pathFirst;
  // Without a line style the path is the drawing's first element, and the parser finds none in
  // second place.
  pathFirst.drawn->graphics().moveTo(0, 0);
  pathFirst.drawn->graphics().lineTo(5, 5);
  EXPECT_THROW(ShapePathParser(pathFirst, 10), std::invalid_argument);
  // Here the path is in second place but opens with a line, which would have no spot to start
  // from.
  EXPECT_THROW(ShapePathParser(stroke([](Graphics& g) { g.lineTo(5, 5); }), 10),
               std::invalid_argument);
}

}  // namespace
}  // namespace toolkit
