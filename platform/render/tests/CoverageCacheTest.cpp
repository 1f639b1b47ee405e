/*
 * Compares the renderer's frames, painted from kept shape coverage, pixel by pixel with the same
 * stage drawn directly by cairo. A scene draws a first frame to fill the cache, a test changes
 * something, and the next frame must still match. Where pixels cannot tell whether a hidden shape
 * was drawn, the number of kept entries does. That number means something only after a frame, so
 * the order of changes, frames and counts matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/display/ColorTransform.h"
#include "platform/display/Container.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/CoverageCache.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

// An open path with no fill, so only the stroke paints. Its fractional points put the edges on
// part pixels, where an error in coverage would show.
std::shared_ptr<Shape> stroked(double thickness, std::uint32_t colour, double alpha,
                               LineScaleMode mode = LineScaleMode::Normal) {
  auto shape = Factory::make<Shape>();
  shape->graphics().lineStyle(thickness, colour, alpha, mode);
  shape->graphics().moveTo(10.3, 20.6);
  shape->graphics().curveTo(80, -10, 150.5, 60.2);
  shape->graphics().lineTo(40, 90);
  return shape;
}

// Drawings over a see-through card on the stage, so that their edges blend over pixels of every
// kind, beside a neighbour that moves on its own.
struct CoverageScene {
  // The card goes in first and so lies beneath the drawing. It spans 100 to 400 across and 100 to
  // 300 down; a circle of radius 35.3 about (40, 40), placed at 150.4, reaches from 155.1 to 225.7
  // and blends wholly over it.
  explicit CoverageScene(const std::function<std::shared_ptr<DisplayObject>()>& make) {
    stage().setColor(0xFFFFFF);
    stage().addChild(filledRect(100, 100, 300, 200, 0x2255AA, 0.5));
    drawing = stage().addChild(make());
    drawing->setX(150.4);
    drawing->setY(140.7);
    neighbour = stage().addChild(filledRect(600, 150, 100, 100, 0x00AA00));
  }

  // The renderer's picture against the stage drawn afresh by cairo, fill by fill, with nothing
  // kept.
  int differencesFromADirectDrawing() {
    // Draws the pending frame first, so that changes made since the last one are in the picture
    // compared. The direct picture starts opaque white, the stage colour set in the constructor,
    // so bands beside a letterboxed stage must be white as well for the count to be 0.
    renderer.renderFrame();
    PixelBlock direct(renderer.outputWidth(), renderer.outputHeight(), true, 0xFFFFFFFF);
    const Point corner = renderer.stageToOutput({0, 0});
    // Scales both axes alike and moves the stage's origin to where the output has it, so both
    // pictures share one pixel grid even with bands.
    Renderer::drawInto(direct, stage(),
                       {renderer.scale(), 0, 0, renderer.scale(), corner.x, corner.y});
    return differingPixels(renderer.surface(), direct.surface());
  }

  Stage& stage() { return host.stage(); }

  // The host must stay declared before the renderer: members are made in this order and destroyed
  // in reverse, and the renderer is built on the host's stage.
  HeadlessHost host;
  Renderer renderer{host.stage()};
  std::shared_ptr<DisplayObject> drawing, neighbour;
};

// Functions rather than finished objects, so that every scene gets a drawing of its own with no
// parent or changes from an earlier one.
const struct {
  const char* name;
  std::function<std::shared_ptr<DisplayObject>()> make;
} kDrawings[] = {
    {"an opaque circle", [] { return filledCircle(40, 40, 35.3, 0xCC3300); }},
    {"a see-through fill", [] { return filledRect(0.5, 0.25, 120.3, 60.6, 0x33CC66, 0.45); }},
    {"a radial gradient",
     [] {
       auto shape = Factory::make<Shape>();
       // The gradient's box runs from -5 to 85, exactly the extent of the circle of radius 45
       // about 40, so the fill fades from opaque to 0.3 right at the rim.
       shape->graphics().beginRadialGradientFill({0xFF0000, 0x0000FF}, {1, 0.3}, {0, 255},
                                                 Graphics::gradientBox(90, 90, 0, -5, -5));
       shape->graphics().drawCircle(40, 40, 45);
       shape->graphics().endFill();
       return shape;
     }},
    {"an opaque stroke", [] { return stroked(7.5, 0x993399, 1); }},
    {"a see-through stroke", [] { return stroked(4, 0x000000, 0.6); }},
    {"a stroke that does not scale, in a scaled parent",
     [] {
       auto parent = Factory::make<Container>();
       parent->addChild(stroked(3, 0x336699, 1, LineScaleMode::None));
       parent->setScaleX(1.7);
       parent->setScaleY(0.8);
       return std::static_pointer_cast<DisplayObject>(parent);
     }},
    {"a stroke of pixels",
     [] {
       auto shape = stroked(9, 0, 1);
       // The black path from stroked() stays in the shape, which therefore holds two strokes with
       // different paints.
       shape->graphics().lineBitmapStyle(std::make_shared<PixelBlock>(4, 4, true, 0xC0FF8800));
       shape->graphics().moveTo(0, 0);
       shape->graphics().lineTo(100, 30.5);
       return shape;
     }},
    {"a turned fill",
     [] {
       auto shape = filledRect(0, 0, 90, 40, 0x445566);
       shape->setRotation(23);
       return shape;
     }},
    {"a faded fill",
     [] {
       auto shape = filledCircle(30, 30, 28, 0x11AA22);
       shape->setAlpha(0.35);
       return shape;
     }},
    {"a tinted fill",
     [] {
       auto shape = filledCircle(30, 30, 28, 0x11AA22);
       ColorTransform tint;
       // Takes 0x11AA22 from red 17 to about 5 and blue 34 to 124, leaving green at 170.
       tint.redMultiplier = 0.3;
       tint.blueOffset = 90;
       shape->setColorTransform(tint);
       return shape;
     }},
    {"a fill clipped to a curved mask",
     [] {
       auto parent = Factory::make<Container>();
       auto shape = parent->addChild(filledRect(0, 0, 120, 80, 0xAA0000));
       // The circle reaches from 11.5 to 88.5 across and 1.5 to 78.5 down, inside the 120 x 80
       // fill, so the whole curved edge does the cutting.
       shape->setMask(parent->addChild(filledCircle(50, 40, 38.5, 0)));
       return std::static_pointer_cast<DisplayObject>(parent);
     }},
    {"a fill in a multiplying layer",
     [] {
       auto shape = filledCircle(30, 30, 50, 0xFFCC00);
       shape->setBlendMode(BlendMode::Multiply);
       return shape;
     }},
};

// Kept coverage paints what cairo paints filling or stroking the path itself, on the frame that
// makes it, on a later frame redrawing only part of it, and on one redrawing all from it.
TEST(CoverageCache, AKeptDrawingPaintsTheSamePixelsAsADirectOne) {
  for (const auto& d : kDrawings) {
    CoverageScene scene(d.make);
    EXPECT_EQ(scene.differencesFromADirectDrawing(), 0) << d.name << ", when first drawn";
    EXPECT_GT(scene.renderer.coverageCache().size(), 0u) << d.name;
    // Opacity changes the paint but not the outline, so the object is redrawn while its coverage
    // still fits. Multiplying keeps the faded drawing faded: 0.35 becomes 0.315.
    scene.drawing->setAlpha(scene.drawing->alpha() * 0.9);
    EXPECT_EQ(scene.differencesFromADirectDrawing(), 0) << d.name << ", redrawn from what is kept";
    scene.renderer.invalidate();
    EXPECT_EQ(scene.differencesFromADirectDrawing(), 0) << d.name << ", redrawn whole";
  }
}

// Stale coverage is caught by its pixels: if it were used after one of these changes, the old
// outline or place would differ from the direct drawing. The part-pixel move shifts the circle by
// 0.25, which alters only its edges.
TEST(CoverageCache, AKeptDrawingIsDroppedWhenItsDrawingPlaceOrTheOutputChanges) {
  const struct {
    const char* change;
    std::function<void(CoverageScene&)> make;
  } cases[] = {
      {"the drawing",
       [](CoverageScene& t) {
         // Adds to the circle without clearing it; the square starts at 60, inside the circle's
         // right edge at 75.3, and runs past it to 90.
         auto& graphics = std::static_pointer_cast<Shape>(t.drawing)->graphics();
         graphics.beginFill(0x0000FF);
         graphics.drawRect(60, 10, 30, 30);
         graphics.endFill();
       }},
      {"a part-pixel move", [](CoverageScene& t) { t.drawing->setX(150.65); }},
      {"a whole-pixel move", [](CoverageScene& t) { t.drawing->setY(170.7); }},
      {"the size", [](CoverageScene& t) { t.drawing->setScaleY(1.3); }},
      {"the output scale", [](CoverageScene& t) { t.renderer.setOutputSize(1920, 1080); }},
      {"the output scale, letterboxed",
       [](CoverageScene& t) { t.renderer.setOutputSize(900, 900); }},
  };
  for (const auto& c : cases) {
    CoverageScene scene([] { return filledCircle(40, 40, 35.3, 0xCC3300); });
    // Without this frame nothing would be kept yet for the change to make stale.
    scene.renderer.renderFrame();
    c.make(scene);
    EXPECT_EQ(scene.differencesFromADirectDrawing(), 0) << "after a change of " << c.change;
  }
}

// An opaque fill over the whole stage, with a see-through circle above it.
struct CoveredScene : CoverageScene {
  // The base scene is built first, so its card, circle and neighbour lie under the cover. The blue
  // circle above spans 319.5 to 480.5 down and crosses the strip later put at 300 to 350, so
  // something over the cover is redrawn too.
  explicit CoveredScene(std::shared_ptr<DisplayObject> coverOrItsHolder)
      : CoverageScene([] { return filledCircle(40, 40, 35.3, 0xCC3300); }) {
    stage().addChild(std::move(coverOrItsHolder));
    stage().addChild(filledCircle(500, 400, 80.5, 0x0000FF))->setAlpha(0.5);
    renderer.renderFrame();
  }

  // Whether a strip across the stage put beneath everything is drawn on the next frame, which
  // redraws the strip: a shape drawn once keeps its coverage.
  bool aShapeBeneathIsDrawn() {
    // Counted before the strip is added. The strip is a new shape with no coverage yet, so the
    // count grows only if it is really drawn.
    const auto kept = renderer.coverageCache().size();
    stage().addChildAt(filledRect(0, 300, 1024, 50, 0x00FF00), 0);
    renderer.renderFrame();
    return renderer.coverageCache().size() > kept;
  }
};

TEST(CoverageCache, WhatLiesBeneathAnOpaqueFillCoveringAllThatIsRedrawnIsNotDrawn) {
  CoveredScene scene(filledRect(0, 0, 1024, 768, 0x777777));
  EXPECT_FALSE(scene.aShapeBeneathIsDrawn());
  EXPECT_EQ(scene.differencesFromADirectDrawing(), 0);
  scene.renderer.setOutputSize(1920, 1080);
  // Settles the cache at the new size before the next count. The stage is then 1440 pixels wide at
  // a scale of 1.40625, which leaves 480 of the 1920 to the bands.
  scene.renderer.renderFrame();
  EXPECT_FALSE(scene.aShapeBeneathIsDrawn()) << "with bands beside the stage";
  EXPECT_EQ(scene.differencesFromADirectDrawing(), 0) << "with bands beside the stage";
}

// In these cases something of the strip can show through: half of the first column when the edge
// is at 0.5, the last 24 points where the mask ends at 1000, or a faint share of every pixel when
// the colour or the parent is not opaque.
TEST(CoverageCache, AFillThatLeavesAnyRedrawnPixelUncoveredHidesNothing) {
  const struct {
    const char* cover;
    std::function<std::shared_ptr<DisplayObject>()> make;
  } cases[] = {
      {"an edge on a part pixel", [] { return filledRect(0.5, 0, 1024, 768, 0x777777); }},
      {"a see-through colour", [] { return filledRect(0, 0, 1024, 768, 0x777777, 0.99); }},
      {"a mask cutting it",
       [] {
         auto holder = Factory::make<Container>();
         holder->addChild(filledRect(0, 0, 1024, 768, 0x777777));
         holder->setMask(holder->addChild(filledRect(0, 0, 1000, 768, 0)));
         return std::static_pointer_cast<DisplayObject>(holder);
       }},
      {"a faded parent",
       [] {
         auto holder = Factory::make<Container>();
         holder->addChild(filledRect(0, 0, 1024, 768, 0x777777));
         holder->setAlpha(0.8);
         return std::static_pointer_cast<DisplayObject>(holder);
       }},
  };
  for (const auto& c : cases) {
    CoveredScene scene(c.make());
    EXPECT_TRUE(scene.aShapeBeneathIsDrawn()) << "under " << c.cover;
    EXPECT_EQ(scene.differencesFromADirectDrawing(), 0) << "under " << c.cover;
  }
}

TEST(CoverageCache, AShapeTakenOffTheStageTakesItsKeptDrawingWithIt) {
  CoverageScene scene([] { return filledCircle(40, 40, 35.3, 0xCC3300); });
  scene.renderer.renderFrame();
  const auto kept = scene.renderer.coverageCache().size();
  // The scene still holds the shape through its own pointer, so the entry must go because the
  // shape left the stage, not because it was destroyed. The card and the neighbour keep theirs,
  // hence one fewer.
  scene.stage().removeChild(*scene.drawing);
  scene.renderer.renderFrame();
  EXPECT_EQ(scene.renderer.coverageCache().size(), kept - 1);
}

}  // namespace
}  // namespace platform
