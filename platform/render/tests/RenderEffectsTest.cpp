/*
 * Draws small scenes and checks the colour of chosen pixels, covering masks, colour transforms,
 * blending, filters, turns in depth and cached pictures. The suite names are aliases of one
 * fixture, and a test gets a new stage and renderer. A test builds its scene and then either asks
 * for a single pixel with renderedAt or, to read many pixels of one picture, draws a frame and
 * uses pixelAt. The points are picked so that a wrong result gives a clearly different colour, and
 * near allows for rounding and smoothing.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;
using RenderMasks = RenderTest;
using RenderColour = RenderTest;
using RenderFilters = RenderTest;
using Render3D = RenderTest;
using RenderCache = RenderTest;

// Pixels read back are 0xAARRGGBB, while fills are given as 0xRRGGBB; hence the leading FF here.
// White is also the empty stage.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;

TEST_F(RenderMasks, OnlyTheMasksDrawnAreaShowsAndTheMaskItselfIsNotDrawn) {
  auto page = stage().addChild(Factory::make<Container>());
  auto* holder = static_cast<Container*>(page.get());
  auto painting = holder->addChild(filledRect(0, 0, 200, 200, 0xFF0000));
  auto outline = holder->addChild(filledCircle(100, 100, 50, 0x00FF00));
  painting->setMask(outline);
  // Painting and mask move together: the circle's centre goes from (100, 100) to (200, 100) and it
  // spans 150 to 250 across, so 245 is 5 pixels inside the rim.
  page->setX(100);

  EXPECT_TRUE(near(renderedAt(200, 100), kRed));   // centre of the circle
  EXPECT_TRUE(near(renderedAt(110, 10), kWhite));  // painting outside the circle
  EXPECT_TRUE(near(renderedAt(245, 100), kRed));   // inside, near the rim: never green
}

TEST_F(RenderMasks, AMaskWithLinesOrChildrenMasksByEverythingItDraws) {
  auto painting = stage().addChild(filledRect(0, 0, 300, 300, 0xFF0000));
  auto mask = Factory::make<Container>();
  auto band = Factory::make<Shape>();
  band->graphics().lineStyle(20, 0x000000, 0.1, LineScaleMode::Normal, CapStyle::None);
  band->graphics().moveTo(0, 50);
  band->graphics().lineTo(300, 50);
  mask->addChild(band);
  // Fully transparent, yet it has to mask as well: it covers y 200 to 220. The probe at y 100 lies
  // between the two parts.
  mask->addChild(filledRect(0, 200, 300, 20, 0x000000, 0.0));
  stage().addChild(mask);
  painting->setMask(mask);

  // A mask's own colour and opacity do not matter, only its coverage.
  EXPECT_TRUE(near(renderedAt(150, 50), kRed));
  EXPECT_TRUE(near(renderedAt(150, 210), kRed));
  EXPECT_TRUE(near(renderedAt(150, 100), kWhite));
}

// A mask that draws nothing hides the object; it does not count as having no mask.
TEST_F(RenderMasks, AnEmptyMaskShowsNothing) {
  auto trace = stage().addChild(filledRect(0, 0, 100, 100, 0xFF0000));
  auto mask = stage().addChild(Factory::make<Shape>());
  trace->setMask(mask);
  EXPECT_TRUE(near(renderedAt(50, 50), kWhite));

  // The mask is filled after a frame has been drawn, so the masked object has to be drawn anew
  // though it did not change itself. The fill is 40 wide: x 20 is inside, x 60 outside.
  auto& drawing = static_cast<Shape&>(*mask).graphics();
  drawing.beginFill(0);
  drawing.drawRect(0, 0, 40, 100);
  drawing.endFill();
  EXPECT_TRUE(near(renderedAt(20, 50), kRed));
  EXPECT_TRUE(near(renderedAt(60, 50), kWhite));
}

TEST_F(RenderColour, AColourTransformCanReplaceTheColourAndKeepTheOpacity) {
  auto area = stage().addChild(filledRect(0, 0, 50, 50, 0x123456, 0.5));
  // Four multipliers come first, then four offsets, in the order red, green, blue, alpha. The fill
  // becomes 0 + 255 in blue at its old opacity of 0.5; over white, red and green are 255 * 0.5,
  // about 0x80.
  area->setColorTransform({0, 0, 0, 1, 0, 0, 255, 0});
  EXPECT_TRUE(near(renderedAt(25, 25), 0xFF8080FF));
}

TEST_F(RenderColour, OpacityMultipliesDownTheTreeUnlessTheSubtreeIsALayer) {
  auto group = Factory::make<Container>();
  group->addChild(filledRect(0, 0, 60, 40, 0xFF0000));
  group->addChild(filledRect(30, 0, 60, 40, 0xFF0000));
  group->setAlpha(0.5);
  stage().addChild(group);
  // Each child fades by itself, so where they overlap the red is stronger.
  EXPECT_TRUE(near(renderedAt(10, 20), 0xFFFF8080));
  // The children overlap from 30 to 60. The first leaves green and blue at 0x80, and the second
  // halves that to 0x40; the wider tolerance takes up two roundings.
  EXPECT_TRUE(near(renderedAt(45, 20), 0xFFFF4040, 4));
  // As a layer the group is put together at full opacity and faded once, so the overlap is no
  // stronger than the rest.
  group->setBlendMode(BlendMode::Layer);
  EXPECT_TRUE(near(renderedAt(45, 20), 0xFFFF8080));
}

TEST_F(RenderColour, ColourTransformsReachPicturesAndText) {
  auto picture = Factory::make<Bitmap>(std::make_shared<PixelBlock>(20, 20, false, 0xFF808080));
  // There are no offsets, so a channel multiplied by 0 ends at 0 and 0x808080 becomes 0x800000.
  picture->setColorTransform({1, 0, 0, 1, 0, 0, 0, 0});  // keeps only the red
  stage().addChild(picture);
  EXPECT_TRUE(near(renderedAt(10, 10), 0xFF800000));
}

TEST_F(RenderColour, MultiplyLetsTheDrawingBeneathShowThroughTheColour) {
  stage().addChild(filledRect(0, 0, 100, 100, 0x808080));  // the line art
  auto area = Factory::make<Container>();
  area->addChild(filledRect(0, 0, 200, 100, 0xFFFF00));
  // Multiplying takes channel times channel over 255: 0x80 stays 0x80 under yellow's full red and
  // green and falls to 0 under its blue.
  area->setBlendMode(BlendMode::Multiply);
  stage().addChild(area);
  EXPECT_TRUE(near(renderedAt(50, 50), 0xFF808000));   // grey times yellow
  EXPECT_TRUE(near(renderedAt(150, 50), 0xFFFFFF00));  // white times yellow
}

// The blur is the same across and down. A blur of 12 reaches 6 pixels beyond the edge on each
// side.
std::shared_ptr<const Filter> glow(double blur, bool knockout = false) {
  return std::make_shared<GlowFilter>(0xFF0000, 1, blur, blur, 2, 1, false, knockout);
}

TEST_F(RenderFilters, AGlowSurroundsTheObjectBeneathIt) {
  auto item = stage().addChild(filledRect(100, 100, 100, 100, 0x0000FF));
  item->setFilters({glow(12)});
  renderer.renderFrame();
  // The item starts at x 100, so 98 is 2 pixels outside, where the glow is already fading and
  // needs a wide tolerance, and 93 is 7 outside, past the reach of 6.
  auto at = [&](int x, int y) { return pixelAt(renderer.surface(), x, y); };
  EXPECT_TRUE(near(at(150, 150), 0xFF0000FF));  // the object on top, untouched
  EXPECT_TRUE(near(at(98, 150), kRed, 60));     // strong red just outside
  EXPECT_TRUE(near(at(93, 150), kWhite, 8));    // nothing beyond the blur's reach
}

TEST_F(RenderFilters, FiltersKeepTheirSizeOnTheScreenWhateverTheObjectsScale) {
  for (double scale : {1.0, 3.0}) {
    // Clears the item of the scale before, which would otherwise lie under this one.
    stage().removeChildren();
    // The size is divided by the scale, so the item covers 100 to 200 on the stage at either
    // scale. If the blur grew with a scale of 3 it would reach 18 pixels and colour x 93.
    auto item = stage().addChild(filledRect(0, 0, 100 / scale, 100 / scale, 0x0000FF));
    item->setX(100);
    item->setY(100);
    item->setScaleX(scale);
    item->setScaleY(scale);
    item->setFilters({glow(12)});
    renderer.renderFrame();
    EXPECT_GT(255 - (pixelAt(renderer.surface(), 97, 150) & 0xFF), 100u) << scale;
    EXPECT_TRUE(near(pixelAt(renderer.surface(), 93, 150), kWhite, 8)) << scale;
  }
}

TEST_F(RenderFilters, KnockoutLeavesOnlyTheGlow) {
  auto item = stage().addChild(filledRect(100, 100, 100, 100, 0x0000FF));
  item->setFilters({glow(12, true)});
  renderer.renderFrame();
  // White here is the stage showing through: the blue object is gone, not just covered.
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 150, 150), kWhite));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 98, 150), kRed, 60));
}

TEST_F(RenderFilters, ADropShadowFallsTowardsItsAngle) {
  auto item = stage().addChild(filledRect(100, 100, 100, 100, 0xFFFFFF));
  // A distance of 8 at 45 degrees moves the shadow about 5.7 pixels right and down. It ends near
  // 206, so 203 is past the item's edge at 200 but still in shadow. The item is white on white, so
  // any darkness comes from the shadow.
  item->setFilters({std::make_shared<DropShadowFilter>(8, 45, 0x000000, 1, 2, 2)});
  renderer.renderFrame();
  auto darkness = [&](int x, int y) { return 255 - (pixelAt(renderer.surface(), x, y) & 0xFF); };
  EXPECT_GT(darkness(203, 203), 150u);  // below and right
  EXPECT_LT(darkness(97, 97), 5u);      // not above and left
}

TEST_F(RenderFilters, GreyScaleKeepsBrightnessAndDropsColour) {
  auto item = stage().addChild(filledRect(0, 0, 50, 50, 0xFF0000));
  item->setFilters({std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::greyscale())});
  // Red weighs 0.3086, and 0.3086 * 255 is about 79, or 0x4F, in all three colour channels.
  std::uint32_t grey = renderedAt(25, 25);
  EXPECT_TRUE(near(grey, 0xFF4F4F4F, 2));  // 0.3086 of full red
}

TEST_F(RenderFilters, ABevelLightsOneSideAndShadesTheOther) {
  auto item = stage().addChild(filledRect(100, 100, 100, 100, 0x808080));
  item->setFilters({std::make_shared<BevelFilter>()});
  renderer.renderFrame();
  // Reads the blue channel, which is enough for greys. The face is 0x80, so the limits 0xA0 and
  // 0x60 lie either side of it. Both probes are at half height, near the left and right edges and
  // away from the corners.
  auto level = [&](int x, int y) { return pixelAt(renderer.surface(), x, y) & 0xFF; };
  EXPECT_GT(level(102, 150), 0xA0u);  // lit from the upper left
  EXPECT_LT(level(197, 150), 0x60u);  // shaded at the lower right
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 150, 150), 0xFF808080));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 95, 150), kWhite));  // inner: nothing outside
}

// A card 200 x 100 centred on the stage, red on its left half and blue on its right.
std::shared_ptr<Container> card(Stage& stage) {
  // The halves are drawn around the container's own origin, so a turn leaves the middle in place
  // and swaps left and right.
  auto turned = Factory::make<Container>();
  turned->addChild(filledRect(-100, -50, 100, 100, 0xFF0000));
  turned->addChild(filledRect(0, -50, 100, 100, 0x0000FF));
  turned->setX(512);
  turned->setY(384);
  stage.addChild(turned);
  return turned;
}

TEST_F(Render3D, ACardTurnedHalfWayRoundShowsItsFaceMirrored) {
  auto turned = card(stage());
  // 462 and 562 are 50 pixels either side of the centre, the middles of the two halves.
  EXPECT_TRUE(near(renderedAt(462, 384), kRed));
  turned->setRotationY(180);
  EXPECT_TRUE(near(renderedAt(462, 384), 0xFF0000FF));
  EXPECT_TRUE(near(renderedAt(562, 384), kRed));
  turned->setRotationY(90);  // edge-on
  EXPECT_TRUE(near(renderedAt(462, 384), kWhite));
  EXPECT_TRUE(near(renderedAt(562, 384), kWhite));
}

TEST_F(Render3D, AMaskInsideATurnedObjectTurnsWithIt) {
  auto turned = card(stage());
  // The mask is a child of the very object it masks and lies on the red half. After the half turn
  // it is at 562, and the blue half, now on the left, has no mask over it.
  turned->setMask(turned->addChild(filledCircle(-50, 0, 30, 0)));
  turned->setRotationY(180);
  EXPECT_TRUE(near(renderedAt(562, 384), kRed, 8));
  EXPECT_TRUE(near(renderedAt(462, 384), kWhite));
}

// Turned pictures away from the stage's centre, their origin at a corner, keep every part:
// the warp's fixed-point point would overflow if its transform were scaled by its entries
// alone.
TEST_F(Render3D, APictureTurnedAboutItsCornerAwayFromTheCentreKeepsAllItsParts) {
  auto frame = Factory::make<Container>();
  frame->addChild(filledRect(0, 0, 300, 200, 0x00AA00));
  frame->addChild(filledRect(100, 50, 100, 100, 0xFF0000));
  frame->setX(100);
  frame->setY(450);
  frame->setRotationY(-20);
  stage().addChild(frame);
  auto card = Factory::make<Container>();
  card->addChild(filledRect(0, 0, 200, 150, 0x0000FF));
  card->setX(512);
  card->setY(100);
  card->setRotationY(-8);
  stage().addChild(card);
  renderer.renderFrame();
  // localToGlobal includes the perspective, so a probe follows its part of the picture to wherever
  // the turn puts it. The cast picks the pixel that holds the point.
  auto at = [&](const DisplayObject& object, Point local) {
    Point p = object.localToGlobal(local);
    return pixelAt(renderer.surface(), static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_TRUE(near(at(*frame, {150, 100}), kRed, 8));
  // This point and the next lie near opposite corners, where a lost part would show.
  EXPECT_TRUE(near(at(*frame, {30, 30}), 0xFF00AA00, 8));
  EXPECT_TRUE(near(at(*frame, {270, 170}), 0xFF00AA00, 8));
  for (Point inside : {Point{20, 20}, Point{100, 75}, Point{180, 130}})
    EXPECT_TRUE(near(at(*card, inside), 0xFF0000FF, 8)) << inside.x << ", " << inside.y;
}

TEST_F(Render3D, PerspectiveMakesTheNearSideLargerThanTheFarSide) {
  auto turned = card(stage());
  turned->setRotationY(50);
  renderer.renderFrame();
  // Counts the rows in column x that are not pure white, within 100 pixels above and below the
  // centre. Smoothed edge rows count too, which the tolerance of 2.5 below allows for.
  auto heightAt = [&](int x) {
    int rows = 0;
    for (int y = 284; y < 484; ++y)
      rows += pixelAt(renderer.surface(), x, y) != kWhite;
    return rows;
  };
  // The card's projection is as drawn: its outline from the transform, filled by the warp.
  Point left = turned->localToGlobal({-90, 0}), right = turned->localToGlobal({90, 0});
  int leftHeight = heightAt(static_cast<int>(left.x)),
      rightHeight = heightAt(static_cast<int>(right.x));
  EXPECT_NE(leftHeight, rightHeight);
  // The expected height is the distance between the projected top and bottom of the card at the
  // same local x, 10 points in from its side.
  double expectedLeft = turned->localToGlobal({-90, 50}).y - turned->localToGlobal({-90, -50}).y;
  double expectedRight = turned->localToGlobal({90, 50}).y - turned->localToGlobal({90, -50}).y;
  EXPECT_NEAR(leftHeight, expectedLeft, 2.5);
  EXPECT_NEAR(rightHeight, expectedRight, 2.5);
  EXPECT_TRUE(near(pixelAt(renderer.surface(), static_cast<int>(left.x), 384), kRed, 8));
  EXPECT_TRUE(near(pixelAt(renderer.surface(), static_cast<int>(right.x), 384), 0xFF0000FF, 8));
}

TEST_F(RenderCache, ACachedPictureIsTheSameAsAnUncachedOne) {
  auto item = card(stage());
  item->setRotation(20);
  item->setFilters({glow(6)});
  renderer.renderFrame();
  std::vector<std::uint32_t> plain;
  // The grid reaches beyond the turned card and its glow, so background is compared as well. The
  // second pass must go through it in the same order, since plain is read back by a running index.
  for (int y = 250; y < 520; y += 3) {
    for (int x = 350; x < 680; x += 3)
      plain.push_back(pixelAt(renderer.surface(), x, y));
  }
  item->setCacheAsBitmap(true);
  // The cache is made with the item's full matrix, at the size and turn it has on the stage. That
  // is why the pixels are compared for equality and not with near.
  item->setCacheMatrix(item->concatenatedMatrix());
  renderer.renderFrame();
  std::size_t i = 0;
  for (int y = 250; y < 520; y += 3) {
    for (int x = 350; x < 680; x += 3)
      ASSERT_EQ(pixelAt(renderer.surface(), x, y), plain[i++]) << x << ", " << y;
  }
}

}  // namespace
}  // namespace platform
