/*
 * Checks vector drawings from several sides: the element list that readBack() returns, the bounds,
 * hit tests and the order in which replay paints. Most tests issue drawing calls on a fresh
 * Graphics and compare the outcome with values worked out by hand. Element lists are compared
 * exactly, since they must hold the coordinates as given, while measured bounds get a small
 * tolerance. The replay test goes one level lower and hands the elements to GraphicsGeometry with
 * a cairo context.
 */
#include "platform/display/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/GraphicsGeometry.h"
#include "platform/display/PixelBlock.h"

namespace platform {
namespace {

// cairo's extents follow curves and round caps to within its tolerance.
constexpr double kExtentsTolerance = 0.05;

// Compares the four numbers separately, so a failure shows which side or extent is off.
void expectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, kExtentsTolerance);
  EXPECT_NEAR(actual.y, expected.y, kExtentsTolerance);
  EXPECT_NEAR(actual.width, expected.width, kExtentsTolerance);
  EXPECT_NEAR(actual.height, expected.height, kExtentsTolerance);
}

// Builds the element that lineStyle() is expected to record when called with just a thickness and
// a colour. The values fixed here therefore mirror that call's defaults, and changing a default
// means changing this helper too.
GraphicsStroke roundStroke(double thickness, std::uint32_t rgb) {
  return GraphicsStroke{thickness,       SolidPaint{rgb, 1}, LineScaleMode::Normal,
                        CapStyle::Round, JointStyle::Round,  3};
}

TEST(GraphicsReadBack, StrokeComesBackAsStyleThenPathWithCommandsExactlyAsDrawn) {
  Graphics g;
  g.lineStyle(64, 0x006699, 1);
  g.moveTo(1.5, 2.25);
  g.lineTo(10.125, 20);
  g.curveTo(30, 40.5, 50, 60);
  g.lineTo(-7, 3);
  g.curveTo(0.1, 0.2, 0.3, 0.4);

  // Commands and coordinates are kept in two parallel lists. A move or line takes two numbers and
  // a curve four, control point first, so these five commands use 2 + 2 + 4 + 2 + 4 = 14 numbers.
  std::vector<GraphicsElement> expected = {
      roundStroke(64, 0x006699),
      GraphicsPath{{PathCommand::Move, PathCommand::Line, PathCommand::Curve, PathCommand::Line,
                    PathCommand::Curve},
                   {1.5, 2.25, 10.125, 20, 30, 40.5, 50, 60, -7, 3, 0.1, 0.2, 0.3, 0.4}}};
  EXPECT_EQ(g.readBack(), expected);
}

TEST(GraphicsReadBack, EachStyleStartsItsOwnPathInDrawingOrder) {
  Graphics g;
  g.lineStyle(3, 0xFF0000);
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.lineStyle(5, 0x00FF00);
  g.moveTo(10, 10);
  g.cubicCurveTo(1, 2, 3, 4, 5, 6);
  g.beginFill(0x0000FF, 0.5);
  g.drawRect(1, 2, 3, 4);
  g.endFill();

  // A change of style ends the current path, so each style is followed by the path drawn under it.
  // The rectangle (1, 2, 3, 4) becomes a move and four lines through x 1 to 4 and y 2 to 6, the
  // last returning to its start.
  std::vector<GraphicsElement> expected = {
      roundStroke(3, 0xFF0000),
      GraphicsPath{{PathCommand::Move, PathCommand::Line}, {0, 0, 10, 0}},
      roundStroke(5, 0x00FF00),
      GraphicsPath{{PathCommand::Move, PathCommand::Cubic}, {10, 10, 1, 2, 3, 4, 5, 6}},
      GraphicsFill{SolidPaint{0x0000FF, 0.5}},
      GraphicsPath{{PathCommand::Move, PathCommand::Line, PathCommand::Line, PathCommand::Line,
                    PathCommand::Line},
                   {1, 2, 4, 2, 4, 6, 1, 6, 1, 2}},
      GraphicsEndFill{}};
  EXPECT_EQ(g.readBack(), expected);
}

TEST(GraphicsReadBack, CircleIsEightQuadraticCurvesOnTheCircleBackToItsStart) {
  Graphics g;
  g.drawCircle(10, 20, 5);

  auto elements = g.readBack();
  ASSERT_EQ(elements.size(), 1u);
  const auto& path = std::get<GraphicsPath>(elements[0]);
  std::vector<PathCommand> commands(9, PathCommand::Curve);
  commands[0] = PathCommand::Move;
  EXPECT_EQ(path.commands, commands);
  // One move with two numbers and eight curves with four each make 34. The path starts at the
  // rightmost point, (10 + 5, 20).
  ASSERT_EQ(path.data.size(), 2u + 8 * 4);
  EXPECT_EQ(path.data[0], 15);
  EXPECT_EQ(path.data[1], 20);
  // Index 2 holds the first curve's control point and index 4 its end point, so steps of 4 visit
  // the end points alone. The control points do not lie on the circle and are left out of the
  // check.
  for (std::size_t anchor = 4; anchor < path.data.size(); anchor += 4) {
    EXPECT_NEAR(std::hypot(path.data[anchor] - 10, path.data[anchor + 1] - 20), 5, 1e-12);
  }
  EXPECT_NEAR(path.data[path.data.size() - 2], 15, 1e-12);
  EXPECT_NEAR(path.data[path.data.size() - 1], 20, 1e-12);
}

TEST(GraphicsReadBack, TextureRightAfterItsLineStyleJoinsThatStyleElement) {
  auto texture = std::make_shared<PixelBlock>(4, 4);
  Matrix matrix = Matrix::translation(2, 3);
  Graphics g;
  g.lineStyle(20, 0x0099FF);
  g.lineBitmapStyle(texture, matrix, true, true);
  g.moveTo(0, 0);
  g.lineTo(5, 5);

  auto elements = g.readBack();
  ASSERT_EQ(elements.size(), 2u);
  // The colour passed here does not matter, because the next line replaces the whole paint.
  // Thickness, caps and joints must still be those of the lineStyle() call, since the texture
  // changes the paint alone.
  GraphicsStroke expected = roundStroke(20, 0);
  expected.paint = BitmapPaint{texture, matrix, true, true};
  EXPECT_EQ(elements[0], GraphicsElement(expected));
  EXPECT_TRUE(std::holds_alternative<GraphicsPath>(elements[1]));
}

TEST(GraphicsReadBack, TextureWithoutALineDoesNothing) {
  Graphics g;
  // No line style is set yet at this point, so the texture has nothing to join. The second attempt
  // follows lineStyle() without arguments, which records a stroke that draws no line. That stroke
  // is the single element left at the end.
  g.lineBitmapStyle(std::make_shared<PixelBlock>(4, 4));
  g.lineStyle();
  g.lineBitmapStyle(std::make_shared<PixelBlock>(4, 4));

  auto elements = g.readBack();
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_FALSE(std::get<GraphicsStroke>(elements[0]).drawsLine());
}

TEST(GraphicsReadBack, ClearEmptiesTheDrawingAndEveryEditChangesTheRevision) {
  Graphics g;
  // The revision is compared for inequality alone, so the test does not depend on how it counts.
  // Starting a fill must change it even though nothing has been drawn yet.
  auto revision = g.revision();
  g.beginFill(0xFF0000);
  EXPECT_NE(g.revision(), revision);
  revision = g.revision();
  g.drawRect(0, 0, 10, 10);
  EXPECT_NE(g.revision(), revision);
  revision = g.revision();

  g.clear();
  EXPECT_NE(g.revision(), revision);
  EXPECT_TRUE(g.readBack().empty());
  EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(GraphicsReadBack, DrawingAReadBackDrawingAgainContinuesAnOpenPathAsTheCallsWould) {
  Graphics source;
  source.beginFill(0xFFEE00, 0.5);
  source.drawRect(0, 0, 40, 40);
  source.endFill();
  source.lineStyle(6, 0x0099FF);
  source.moveTo(1, 2);
  source.curveTo(3, 4, 5, 6);

  Graphics copy;
  copy.draw(source.readBack());
  EXPECT_EQ(copy.readBack(), source.readBack());

  // Drawn after an open path, the copy's first path goes on with it, as moveTo would.
  Graphics continued;
  continued.moveTo(-1, -1);
  auto revision = continued.revision();
  // The given path begins with a line and has no move of its own, so it carries on from the pen at
  // (-1, -1). The result is one path of two commands, not two paths.
  continued.draw({GraphicsPath{{PathCommand::Line}, {7, 8}}, GraphicsEndFill{}});
  EXPECT_NE(continued.revision(), revision);
  std::vector<GraphicsElement> expected = {
      GraphicsPath{{PathCommand::Move, PathCommand::Line}, {-1, -1, 7, 8}}, GraphicsEndFill{}};
  EXPECT_EQ(continued.readBack(), expected);
}

// A cap style with the box expected for a line from (10, 20) to (110, 20) at thickness 10. Half
// the thickness, 5, is added above and below, giving y 15 to 25. Round and square caps also reach
// 5 past both ends, giving x 5 to 115, while no caps leave x at 10 to 110.
struct CapCase {
  CapStyle caps;
  Rect expected;
};

class GraphicsStrokeBounds : public ::testing::TestWithParam<CapCase> {};

TEST_P(GraphicsStrokeBounds, IncludeHalfTheThicknessOnEachSide) {
  Graphics g;
  g.lineStyle(10, 0, 1, LineScaleMode::Normal, GetParam().caps);
  g.moveTo(10, 20);
  g.lineTo(110, 20);
  expectRectNear(g.bounds(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Caps, GraphicsStrokeBounds,
                         ::testing::Values(CapCase{CapStyle::Round, {5, 15, 110, 10}},
                                           CapCase{CapStyle::Square, {5, 15, 110, 10}},
                                           CapCase{CapStyle::None, {10, 15, 100, 10}}));

TEST(GraphicsBounds, CoverFillsAndStrokesAndFollowEditsAfterBeingRead) {
  Graphics g;
  EXPECT_TRUE(g.bounds().isEmpty());
  g.beginFill(0xFF0000);
  g.drawRect(10, 20, 30, 40);
  expectRectNear(g.bounds(), {10, 20, 30, 40});

  g.endFill();
  g.lineStyle(4, 0, 1, LineScaleMode::Normal, CapStyle::None);
  g.moveTo(0, 100);
  g.lineTo(50, 100);
  // The earlier read must not leave stale bounds behind. The line at y 100 with thickness 4
  // reaches down to 102, so the union with the rectangle runs from y 20 to 102, a height of 82. In
  // x the line's 0 to 50 already covers the rectangle's 10 to 40.
  expectRectNear(g.bounds(), {0, 20, 50, 82});
}

TEST(GraphicsBounds, MoveWithoutALineDrawsNothing) {
  Graphics g;
  g.lineStyle(64, 0x006699);
  // A move places the pen without adding a segment. Even with a thick round-capped style there
  // must be no dot here, neither measured nor hit.
  g.moveTo(10, 10);
  EXPECT_TRUE(g.bounds().isEmpty());
  EXPECT_FALSE(g.hitTest({10, 10}));
}

TEST(GraphicsBounds, NonScalingStrokeCountsScreenThicknessOverScale) {
  Graphics g;
  g.lineStyle(10, 0, 1, LineScaleMode::None, CapStyle::None);
  g.moveTo(0, 0);
  g.lineTo(100, 0);
  expectRectNear(g.bounds(), {0, -5, 100, 10});
  // At scale 2 a stroke that stays 10 thick on screen is 10 / 2 = 5 thick in the drawing's own
  // units, so it reaches 2.5 to each side instead of 5. That is why the point 4 away from the line
  // hits at scale 1 and misses at scale 2.
  expectRectNear(g.bounds(2), {0, -2.5, 100, 5});
  EXPECT_TRUE(g.hitTest({50, 4}));
  EXPECT_FALSE(g.hitTest({50, 4}, 2));
}

TEST(GraphicsHitTest, FilledRectHitsInsideOnly) {
  Graphics g;
  g.beginFill(0x00FF00);
  g.drawRect(10, 10, 100, 50);
  g.endFill();

  struct Probe {
    Point point;
    bool hits;
  };
  // The rectangle covers x 10 to 110 and y 10 to 60. The probes stay a whole unit away from its
  // edges, so the test does not settle what happens exactly on them.
  for (const auto& [point, hits] :
       {Probe{{11, 11}, true}, Probe{{60, 35}, true}, Probe{{109, 59}, true}, Probe{{9, 35}, false},
        Probe{{60, 61}, false}, Probe{{200, 200}, false}}) {
    EXPECT_EQ(g.hitTest(point), hits) << point.x << ", " << point.y;
  }
}

TEST(GraphicsHitTest, StrokeWidthHitsOutsideTheFill) {
  Graphics g;
  g.lineStyle(10, 0);
  g.beginFill(0xFFFFFF);
  g.drawRect(0, 0, 100, 100);
  g.endFill();

  EXPECT_TRUE(g.hitTest({50, 50}));
  // Half of the thickness of 10 lies outside the edge at x 100, so the shape reaches to 105: 104
  // hits and 106 does not.
  EXPECT_TRUE(g.hitTest({104, 50}));
  EXPECT_TRUE(g.hitTest({50, -4}));
  EXPECT_FALSE(g.hitTest({106, 50}));
}

TEST(GraphicsHitTest, RingOfTwoCirclesHasAHole) {
  Graphics g;
  g.beginFill(0x000000);
  g.drawCircle(0, 0, 50);
  g.drawCircle(0, 0, 25);
  g.endFill();

  // Circles drawn within one fill cut each other out, so a point inside both is not filled. Only
  // distances between 25 and 50 hit: 37 and 45 do, while 0 and 20 fall in the hole and 52 lies
  // outside.
  EXPECT_FALSE(g.hitTest({0, 0}));
  EXPECT_FALSE(g.hitTest({20, 0}));
  EXPECT_TRUE(g.hitTest({37, 0}));
  EXPECT_TRUE(g.hitTest({0, -45}));
  EXPECT_FALSE(g.hitTest({52, 0}));
}

TEST(GraphicsHitTest, RadialGradientCircleHitsOverItsArea) {
  constexpr double r = 12.7;
  // The box maps the unit circle around the origin onto the circle of radius r: (1, 0) goes to (r,
  // 0) and (0, 1) to (0, r). The offsets of -r centre it on the origin.
  Matrix box = Graphics::gradientBox(2 * r, 2 * r, 0, -r, -r);
  EXPECT_EQ(box.apply({0, 0}), (Point{0, 0}));
  EXPECT_EQ(box.apply({1, 0}), (Point{r, 0}));
  EXPECT_EQ(box.apply({0, 1}), (Point{0, r}));

  Graphics g;
  g.beginRadialGradientFill({0xFFCC00, 0xFFCC00}, {1, 0}, {128, 255}, box);
  g.drawCircle(0, 0, r);
  g.endFill();

  EXPECT_TRUE(g.hitTest({0, 0}));
  // The gradient has faded almost to nothing this close to the edge, yet the point still hits.
  // Hits go by the filled area and not by the opacity of the paint there.
  EXPECT_TRUE(g.hitTest({0, r - 0.5}));
  EXPECT_FALSE(g.hitTest({r + 0.5, 0}));
  expectRectNear(g.bounds(), {-r, -r, 2 * r, 2 * r});
}

TEST(GraphicsHitTest, OpenFillIsClosedAndANewFillStartsItsOwnArea) {
  Graphics g;
  g.beginFill(0xFF0000);
  g.moveTo(0, 0);
  g.lineTo(100, 0);
  g.lineTo(100, 100);
  // Had the two fills been one path, this would close a square.
  g.beginFill(0x0000FF);
  // The pen is still at (100, 100), so the second fill consists of one line along y 100 and
  // encloses no area. The first fill closes itself into the triangle (0, 0), (100, 0), (100, 100),
  // which holds (70, 30) but not (30, 70).
  g.lineTo(0, 100);
  g.endFill();

  EXPECT_TRUE(g.hitTest({70, 30}));
  EXPECT_FALSE(g.hitTest({30, 70}));
}

TEST(GraphicsReplay, StrokesAlongAnOpenFillPaintAboveIt) {
  Graphics g;
  g.lineStyle(2, 0);
  g.beginFill(0xFF0000);
  g.drawRect(0, 0, 10, 10);
  g.lineStyle(4, 0);
  g.lineTo(20, 0);
  g.endFill();

  struct Painted {
    double strokeThickness;  // 0 for the fill
    Rect pathBox;
  };
  std::vector<Painted> painted;
  // The callback reads path extents, which do not depend on the size of the surface, so one pixel
  // is enough to obtain a context.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  // The callback runs once per painting step with that step's path set on the context. A step
  // without a stroke is a fill and is recorded with thickness 0. Cairo gives the extents as two
  // corners, which are turned into a position and size here.
  GraphicsGeometry::replay(g.readBack(), cr, [&](cairo_t* c, const GraphicsGeometry::Step& step) {
    double x1, y1, x2, y2;
    cairo_path_extents(c, &x1, &y1, &x2, &y2);
    painted.push_back({step.stroke ? step.stroke->thickness : 0, {x1, y1, x2 - x1, y2 - y1}});
  });
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  // The second line starts where the rectangle left the pen, at its corner.
  ASSERT_EQ(painted.size(), 3u);
  // The fill comes first although a line style was set before it, because strokes must not be
  // covered by the area they outline. Its path spans both strokes, hence the width of 20, while
  // each stroke has just the part drawn under its own style.
  EXPECT_EQ(painted[0].strokeThickness, 0);
  EXPECT_EQ(painted[0].pathBox, (Rect{0, 0, 20, 10}));
  EXPECT_EQ(painted[1].strokeThickness, 2);
  EXPECT_EQ(painted[1].pathBox, (Rect{0, 0, 10, 10}));
  EXPECT_EQ(painted[2].strokeThickness, 4);
  EXPECT_EQ(painted[2].pathBox, (Rect{0, 0, 20, 0}));
}

}  // namespace
}  // namespace platform
