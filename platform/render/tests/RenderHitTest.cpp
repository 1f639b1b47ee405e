/*
 * Asks the stage which object lies under a point, and objects for their width and height. Scenes
 * use strokes, masks and a card turned in depth; where a point hits nothing, the stage itself is
 * the answer. Two of the tests also read drawn pixels at probed points, so that what takes the
 * pointer agrees with what is seen.
 */
#include <gtest/gtest.h>

#include "platform/display/Filters.h"
#include "platform/display/TextField.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;
using RenderHitTest = RenderTest;
using RenderSize = RenderTest;

// The pointer's target is the container and not the shape inside it, so the tests compare with
// what this returns.
std::shared_ptr<Container> holding(std::shared_ptr<DisplayObject> child) {
  auto container = Factory::make<Container>();
  container->addChild(std::move(child));
  return container;
}

TEST_F(RenderHitTest, StrokesHitWithinTheirWidthOnly) {
  for (double thickness : {20.0, 64.0}) {
    stage().removeChildren();
    auto stroke = Factory::make<Shape>();
    stroke->graphics().lineStyle(thickness, 0x000000, 0);  // invisible, yet it takes taps
    stroke->graphics().moveTo(100, 300);
    stroke->graphics().lineTo(400, 300);
    auto segment = stage().addChild(holding(stroke));
    // For a thickness of 20, half is 10: y 309 and 291 hit and 311 does not; at the left end x 91
    // hits and 89 does not.
    const double half = thickness / 2;
    EXPECT_EQ(stage().pointer().targetAt({250, 300 + half - 1}), segment) << thickness;
    EXPECT_EQ(stage().pointer().targetAt({250, 300 - half + 1}), segment) << thickness;
    EXPECT_NE(stage().pointer().targetAt({250, 300 + half + 1}), segment) << thickness;
    // Round caps reach half the width beyond the ends.
    EXPECT_EQ(stage().pointer().targetAt({100 - half + 1, 300}), segment) << thickness;
    EXPECT_NE(stage().pointer().targetAt({100 - half - 1, 300}), segment) << thickness;
  }
}

TEST_F(RenderHitTest, MaskedContentHitsOnlyInsideTheMaskAndTheMaskNever) {
  auto segment = Factory::make<Container>();
  auto outline = segment->addChild(filledCircle(200, 200, 50, 0));
  // Put at index 0, beneath the circle that was added before it.
  auto painting = segment->addChildAt(filledRect(0, 0, 400, 400, 0xFF0000), 0);
  painting->setMask(outline);
  stage().addChild(segment);
  auto above = stage().addChild(holding(filledRect(0, 0, 100, 400, 0x00FF00)));
  above->setX(380);
  // The circle now spans 300 to 400 and the green area starts at 380. So 390 is in both, 360 is in
  // the circle alone, and 200, the circle's old centre, is on the painting but outside the mask.
  outline->setX(150);  // the circle now lies about (350, 200)
  // The painting shows, and hits, only where the mask lies; what lies above it wins.
  EXPECT_EQ(stage().pointer().targetAt({390, 200}), above);
  EXPECT_EQ(stage().pointer().targetAt({360, 200}), segment);
  EXPECT_EQ(stage().pointer().targetAt({200, 200}).get(), &stage());
  EXPECT_TRUE(near(renderedAt(360, 200), 0xFFFF0000));
  EXPECT_TRUE(near(renderedAt(200, 200), 0xFFFFFFFF));
}

TEST_F(RenderHitTest, ATurnedObjectTakesThePointerOnItsProjectedShape) {
  auto card = holding(filledRect(-100, -60, 200, 120, 0x3366CC));
  card->setX(400);
  card->setY(300);
  // The flat card spans 300 to 500. At 60 degrees its half width of 100 shrinks to about 50,
  // perspective aside, so 480 falls outside.
  card->setRotationY(60);
  stage().addChild(card);
  renderer.renderFrame();
  // Inside the flat card but outside its turned picture: no hit.
  EXPECT_EQ(stage().pointer().targetAt({480, 300}).get(), &stage());
  EXPECT_TRUE(near(pixelAt(renderer.surface(), 480, 300), 0xFFFFFFFF));
  // Points of the card, where the perspective puts them, hit it and are drawn in its colour.
  for (Point local : {Point{-90, -50}, Point{0, 0}, Point{90, 50}, Point{-90, 55}}) {
    Point onStage = card->localToGlobal(local);
    EXPECT_EQ(stage().pointer().targetAt(onStage), card) << local.x << ", " << local.y;
    EXPECT_TRUE(
        near(pixelAt(renderer.surface(), static_cast<int>(onStage.x), static_cast<int>(onStage.y)),
             0xFF3366CC, 12))
        << local.x << ", " << local.y;
    // The way back undoes the perspective, so a stage point on the card gives the local point it
    // came from.
    Point back = card->globalToLocal(onStage);
    EXPECT_NEAR(back.x, local.x, 1e-6);
    EXPECT_NEAR(back.y, local.y, 1e-6);
  }
  // A point of the card's plane beyond its edge does not hit.
  EXPECT_EQ(stage().pointer().targetAt(card->localToGlobal({110, 0})).get(), &stage());
}

TEST_F(RenderSize, SizesCountHiddenPartsAndTextBoxesAndAreClippedToMasks) {
  // The objects are not put on a stage and no frame is drawn: sizes come from the objects alone.
  struct Case {
    const char* what;
    std::shared_ptr<DisplayObject> object;
    double width, height;
  };
  auto partlyHidden = holding(filledRect(0, 0, 100, 50, 0));
  partlyHidden->addChild(filledRect(0, 0, 300, 20, 0))->setVisible(false);
  // Scaled to no width, this child must add no height either, or the expected 50 would be 500. The
  // hidden child above does count and makes the width 300.
  partlyHidden->addChild(filledRect(0, 0, 500, 500, 0))->setScaleX(0);
  auto masked = holding(filledRect(0, 0, 400, 400, 0));
  // The circle of radius 30 cuts the 400-point square down to 60 by 60.
  masked->childAt(0)->setMask(masked->addChild(filledCircle(100, 100, 30, 0)));
  auto glowing = holding(filledRect(0, 0, 80, 40, 0));
  // The glow draws beyond the edges, but the size stays 80 by 40.
  glowing->setFilters({std::make_shared<GlowFilter>()});
  auto label = Factory::make<TextField>();
  label->setText("Ee");
  label->setWidth(120);
  label->setHeight(30);
  // The size is that of the box, not of the letters, and includes the object's own scale: 30 * 2
  // is 60.
  label->setScaleY(2);
  for (const auto& c : {Case{"hidden child", partlyHidden, 300, 50}, Case{"mask", masked, 60, 60},
                        Case{"filters", glowing, 80, 40}, Case{"text box", label, 120, 60}}) {
    EXPECT_NEAR(c.object->width(), c.width, 1e-6) << c.what;
    EXPECT_NEAR(c.object->height(), c.height, 1e-6) << c.what;
  }
}

}  // namespace
}  // namespace platform
