/*
 * Builds small scenes on a headless 1024 x 768 stage and reads back single pixels to check how a
 * Renderer scales, clips and paints them. The fixture gives each test a fresh host and renderer
 * over a white stage; the three aliases only sort the tests into suites. A test adds objects to
 * stage() and then either calls renderedAt, which draws a frame before every read, or calls
 * renderFrame once and reads several pixels with pixelAt. Colours are compared through near, which
 * allows a difference of 3 per channel unless told otherwise, so rounding in blends does not
 * matter.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;
using RenderOutput = RenderTest;
using RenderVectors = RenderTest;
using RenderPictures = RenderTest;

// The scale is the smaller of width / 1024 and height / 768, and the room left over is split
// evenly. For 800 x 800 that is 0.78125, so the stage takes 800 x 600 and starts at y = (800 -
// 600) / 2 = 100.
TEST_F(RenderOutput, TheStageIsScaledToFitAndCentredInEveryOutput) {
  struct Case {
    int width, height;
    double scale;
    Point stageOrigin;
  };
  for (const auto& c :
       {Case{1024, 768, 1, {0, 0}}, Case{512, 384, 0.5, {0, 0}}, Case{2048, 768, 1, {512, 0}},
        Case{1024, 1536, 1, {0, 384}}, Case{800, 800, 800.0 / 1024, {0, 100}}}) {
    renderer.setOutputSize(c.width, c.height);
    EXPECT_EQ(renderer.outputWidth(), c.width);
    EXPECT_DOUBLE_EQ(renderer.scale(), c.scale) << c.width << " x " << c.height;
    // Points are compared exactly, which works because the scales used here, 0.78125 included, are
    // exact binary fractions.
    EXPECT_EQ(renderer.stageToOutput({0, 0}), c.stageOrigin) << c.width << " x " << c.height;
    Point back = renderer.outputToStage(renderer.stageToOutput({300, 200}));
    EXPECT_NEAR(back.x, 300, 1e-9);
    EXPECT_NEAR(back.y, 200, 1e-9);
    // The surface must have its new size as soon as setOutputSize returns; no frame is drawn in
    // this test.
    EXPECT_EQ(cairo_image_surface_get_width(renderer.surface()), c.width);
    EXPECT_EQ(cairo_image_surface_get_height(renderer.surface()), c.height);
  }
}

TEST_F(RenderOutput, NothingDrawnShowsOutsideTheStageAndTheBandsShowTheStageColour) {
  stage().setColor(0x0000FF);
  // Spans x -200 to 1300 and y -200 to 1000, so it overhangs the stage on all four sides.
  stage().addChild(filledRect(-200, -200, 1500, 1200, 0xFF0000));
  renderer.setOutputSize(2048, 768);
  renderer.renderFrame();

  EXPECT_TRUE(near(pixelAt(renderer.surface(), 100, 300), 0xFF0000FF));  // left band
  // Output x 511 is stage x -1, which the rectangle covers, so only clipping keeps it blue; x 1536
  // is stage x 1024 and tests the right edge alike. Output x 100 is stage x -412, beyond the
  // rectangle, and shows the band's own colour.
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 511, 300), 0xFF0000FF));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 512, 300), 0xFFFF0000));  // stage
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 1535, 300), 0xFFFF0000));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 1536, 300), 0xFF0000FF));  // right band
}

TEST_F(RenderOutput, VectorsAreRasterisedAtTheOutputScaleNotStretched) {
  // Half a point wide and on a half-point boundary: at scale 2 it covers two whole pixels,
  // where a stage-sized picture stretched would give two half-grey ones.
  stage().addChild(filledRect(10.5, 10, 1, 10, 0x000000));
  // At scale 2 the rectangle runs from x 21 to 23 and y 20 to 40, so columns 21 and 22 are fully
  // black and their neighbours stay white.
  renderer.setOutputSize(2048, 1536);
  renderer.renderFrame();
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 21, 30), 0xFF000000));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 22, 30), 0xFF000000));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 20, 30), 0xFFFFFFFF));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 23, 30), 0xFFFFFFFF));
}

TEST_F(RenderVectors, SolidFillsTakeTheirColourAndOpacity) {
  stage().addChild(filledRect(10, 10, 20, 20, 0xFF0000, 0.5));
  // Half-opaque red over white keeps red at 255 and leaves green and blue at about 128, or 0x80.
  EXPECT_TRUE(near(renderedAt(20, 20), 0xFFFF8080));
  EXPECT_TRUE(near(renderedAt(40, 20), 0xFFFFFFFF));
}

TEST_F(RenderVectors, RadialGradientHoldsItsFirstStopInsideAndFadesToTheRim) {
  struct Case {
    // Position of the first stop from 0 to 255: the fill stays solid up to hardRatio / 255 of the
    // radius. 128 gives about 25 of 50, while 255 puts both stops at the rim and leaves no fade.
    double hardRatio;
    double radius;  // where to probe, along the x axis from the centre
    std::uint32_t expected;
  };
  for (const auto& c :
       {Case{128, 10, 0xFF00FF00}, Case{128, 24, 0xFF00FF00}, Case{128, 37.6, 0xFF80FF80},
        Case{128, 51, 0xFFFFFFFF}, Case{255, 48, 0xFF00FF00}, Case{255, 52, 0xFFFFFFFF}}) {
    // The dot of the previous case must go, or it would show through the faded part of the new
    // one.
    stage().removeChildren();
    auto dot = Factory::make<Shape>();
    const double r = 50;
    // Both stops have the same green, so only the opacity changes along the radius. The box is
    // shifted by -r to centre the gradient on the shape's origin, where the circle is drawn.
    dot->graphics().beginRadialGradientFill({0x00FF00, 0x00FF00}, {1, 0}, {c.hardRatio, 255},
                                            Graphics::gradientBox(2 * r, 2 * r, 0, -r, -r));
    dot->graphics().drawCircle(0, 0, r);
    dot->graphics().endFill();
    dot->setX(200);
    dot->setY(200);
    stage().addChild(dot);
    // The cast drops the fraction: probe 37.6 reads column 237, whose centre is 37.5 from the
    // middle. That is about halfway between 25.1 and 50, hence half-faded green. The tolerance is
    // 6 because the colour changes from pixel to pixel here.
    EXPECT_TRUE(near(renderedAt(static_cast<int>(200 + c.radius), 200), c.expected, 6))
        << "ratio " << c.hardRatio << " at " << c.radius;
  }
}

// Returns one straight black stroke as a shape not yet on the stage; its coordinates are those of
// whatever parent the caller adds it to.
std::shared_ptr<Shape> line(Point from, Point to, double thickness, CapStyle caps,
                            LineScaleMode mode = LineScaleMode::Normal) {
  auto shape = Factory::make<Shape>();
  shape->graphics().lineStyle(thickness, 0x000000, 1, mode, caps);
  shape->graphics().moveTo(from.x, from.y);
  shape->graphics().lineTo(to.x, to.y);
  return shape;
}

TEST_F(RenderVectors, StrokesHaveTheirThicknessAndCaps) {
  stage().addChild(line({100, 100}, {200, 100}, 20, CapStyle::None));
  stage().addChild(line({100, 200}, {200, 200}, 20, CapStyle::Round));
  stage().addChild(line({100, 300}, {200, 300}, 20, CapStyle::Square));
  renderer.renderFrame();
  auto at = [&](int x, int y) { return pixelAt(renderer.surface(), x, y); };
  // A thickness of 20 is centred on the path, so the line at y 100 covers rows 90 to 109.
  EXPECT_TRUE(near(at(150, 91), 0xFF000000));
  EXPECT_TRUE(near(at(150, 111), 0xFFFFFFFF));
  EXPECT_TRUE(near(at(95, 100), 0xFFFFFFFF));  // no cap
  EXPECT_TRUE(near(at(95, 200), 0xFF000000));  // round cap reaches 10 beyond the end
  // This pixel's centre is 8.5 from the line's end on both axes, about 12 away in all and so
  // outside the round cap's radius of 10. A square cap fills that corner.
  EXPECT_TRUE(near(at(91, 191), 0xFFFFFFFF));  // but not into its corner
  EXPECT_TRUE(near(at(91, 291), 0xFF000000));  // a square one does
}

TEST_F(RenderVectors, ALineThatDoesNotScaleKeepsItsThicknessInsideAScaledObject) {
  auto holder = Factory::make<Container>();
  holder->setScaleX(4);
  holder->setScaleY(4);
  // Its path still scales, putting it at stage y 40, but its thickness stays 2 and covers y 39 to
  // 41. Scaled, it would cover 36 to 44 and blacken row 42.
  holder->addChild(line({10, 10}, {50, 10}, 2, CapStyle::None, LineScaleMode::None));
  holder->addChild(line({10, 40}, {50, 40}, 2, CapStyle::None, LineScaleMode::Normal));
  stage().addChild(holder);
  renderer.renderFrame();
  auto at = [&](int x, int y) { return pixelAt(renderer.surface(), x, y); };
  EXPECT_TRUE(near(at(100, 40), 0xFF000000));
  EXPECT_TRUE(near(at(100, 42), 0xFFFFFFFF));  // 2 points wide on the stage
  EXPECT_TRUE(near(at(100, 163), 0xFF000000));
  EXPECT_TRUE(near(at(100, 155), 0xFFFFFFFF));  // 8 points wide: 156 to 164
}

TEST_F(RenderVectors, QuadraticCurvesAreDrawnAsThemselves) {
  // The curve's midpoint lies halfway between the control point and the chord's middle.
  auto curve = Factory::make<Shape>();
  curve->graphics().lineStyle(4, 0x000000);
  curve->graphics().moveTo(100, 100);
  curve->graphics().curveTo(200, 300, 300, 100);
  stage().addChild(curve);
  // Midpoint y is 100 / 4 + 300 / 2 + 100 / 4 = 200, where the curve runs level and its stroke
  // covers 198 to 202. Rows 194 and 206 lie just clear of it.
  EXPECT_TRUE(near(renderedAt(200, 200), 0xFF000000));
  EXPECT_TRUE(near(renderedAt(200, 206), 0xFFFFFFFF));
  EXPECT_TRUE(near(renderedAt(200, 194), 0xFFFFFFFF));
}

TEST_F(RenderVectors, TexturedStrokesRepeatTheBlockFromTheShapesOrigin) {
  auto texture = std::make_shared<PixelBlock>(2, 1, false);
  texture->setPixel32(0, 0, 0xFFFF0000);
  texture->setPixel32(1, 0, 0xFF0000FF);
  auto stroke = Factory::make<Shape>();
  stroke->graphics().lineStyle(20, 0x000000, 1, LineScaleMode::Normal, CapStyle::None);
  // The block takes the place of the black set by lineStyle, while the thickness of 20 stays: the
  // stroke covers y 0 to 20, so row 25 is white.
  stroke->graphics().lineBitmapStyle(texture);
  stroke->graphics().moveTo(0, 10);
  stroke->graphics().lineTo(100, 10);
  stroke->setX(40);
  stage().addChild(stroke);
  // Even columns of the shape red, odd ones blue, whatever the shape's position.
  EXPECT_TRUE(near(renderedAt(40 + 10, 10), 0xFFFF0000));
  EXPECT_TRUE(near(renderedAt(40 + 11, 10), 0xFF0000FF));
  EXPECT_TRUE(near(renderedAt(40 + 10, 25), 0xFFFFFFFF));
}

TEST_F(RenderPictures, APictureShowsItsBlockAtItsOriginWithOrWithoutSmoothing) {
  auto block = std::make_shared<PixelBlock>(2, 1, true, 0x00000000);
  block->setPixel32(0, 0, 0xFF000000);
  block->setPixel32(1, 0, 0xFFFFFFFF);
  for (bool smoothing : {false, true}) {
    stage().removeChildren();
    auto picture = Factory::make<Bitmap>(block, smoothing);
    picture->setX(100);
    picture->setY(100);
    picture->setScaleX(40);
    picture->setScaleY(40);
    stage().addChild(picture);
    renderer.renderFrame();
    auto at = [&](int x, int y) { return pixelAt(renderer.surface(), x, y); };
    EXPECT_TRUE(near(at(105, 120), 0xFF000000)) << smoothing;
    EXPECT_TRUE(near(at(175, 120), 0xFFFFFFFF)) << smoothing;
    // Scaled by 40 from x 100, the two pixels meet at x 140, so column 139 is the last of the
    // black half. With smoothing it is a grey, given wide bounds so that the exact filter does not
    // matter.
    std::uint32_t middle = at(139, 120);
    // Smoothed, the blocks' two pixels blend across the middle; unsmoothed, they do not.
    if (smoothing) {
      EXPECT_GT(middle & 0xFF, 0x20u);
      EXPECT_LT(middle & 0xFF, 0xE0u);
    } else {
      EXPECT_TRUE(near(middle, 0xFF000000));
    }
  }
}

TEST_F(RenderPictures, OpaqueAndTransparentBlocksAndOpacity) {
  // The third argument says whether the block has transparency. The same fill, 0x00FF0000, shows
  // as solid red in an opaque block, where the zero alpha is ignored, and as nothing in a
  // transparent one.
  auto opaque = Factory::make<Bitmap>(std::make_shared<PixelBlock>(10, 10, false, 0x00FF0000));
  auto clear = Factory::make<Bitmap>(std::make_shared<PixelBlock>(10, 10, true, 0x00FF0000));
  auto faded = Factory::make<Bitmap>(std::make_shared<PixelBlock>(10, 10, false, 0xFF0000FF));
  clear->setX(20);
  faded->setX(40);
  faded->setAlpha(0.5);
  stage().addChild(opaque);
  stage().addChild(clear);
  stage().addChild(faded);
  EXPECT_TRUE(near(renderedAt(5, 5), 0xFFFF0000));
  EXPECT_TRUE(near(renderedAt(25, 5), 0xFFFFFFFF));
  EXPECT_TRUE(near(renderedAt(45, 5), 0xFF8080FF));
}

}  // namespace
}  // namespace platform
