/*
 * Checks that a filtered object painted from its kept picture looks the same as one filtered
 * afresh, and that the picture goes when it no longer fits. The scene draws one frame while it is
 * built, so a picture is already kept when a test makes its change. The next frame is then
 * compared with that of a second renderer on the same stage, whose cache starts empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display/ColorTransform.h"
#include "platform/display/Container.h"
#include "platform/display/Filters.h"
#include "platform/render/FilterCache.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

// A bar button's look: a card with a drop shadow and a glow, holding a face and a badge clipped
// to a mask that lies outside it, beside an unfiltered neighbour that changes on its own.
struct ButtonScene {
  // The badge spans 320.5 to 380.5 across and 130 to 190 down on the stage, and its mask 300 to
  // 360 and 130 to 170, so only its upper left part shows. The mask is a child of the stage, so
  // moving it changes the button's look without touching anything inside the button.
  ButtonScene() {
    stage().setColor(0xFFFFFF);
    button = std::static_pointer_cast<Container>(stage().addChild(Factory::make<Container>()));
    button->setFilters({std::make_shared<DropShadowFilter>(5, 45, 0x000000, 0.6, 8, 8),
                        std::make_shared<GlowFilter>(0xFFCC00, 1, 10, 10, 2)});
    button->setX(200.5);
    button->setY(150);
    face = std::static_pointer_cast<Shape>(button->addChild(filledRect(0, 0, 160, 100, 0x3366CC)));
    badge = button->addChild(filledCircle(150, 10, 30, 0xCC0000));
    badgeMask = stage().addChild(filledRect(300, 130, 60, 40, 0));
    badge->setMask(badgeMask);
    neighbour = stage().addChild(filledRect(600, 150, 100, 100, 0x00AA00));
    renderer.renderFrame();
  }

  // The renderer's picture against one drawn afresh by a renderer that kept nothing.
  int differencesFromAFreshDrawing() {
    renderer.renderFrame();
    Renderer fresh(stage());
    // Both surfaces need the same size and scale, or their pixels would not correspond.
    fresh.setOutputSize(renderer.outputWidth(), renderer.outputHeight());
    fresh.renderFrame();
    return differingPixels(renderer.surface(), fresh.surface());
  }

  Stage& stage() { return host.stage(); }

  HeadlessHost host;
  Renderer renderer{host.stage()};
  std::shared_ptr<Container> button;
  std::shared_ptr<Shape> face;
  std::shared_ptr<DisplayObject> badge, badgeMask, neighbour;
};

TEST(FilterCache, AnUnchangedFilteredObjectIsRedrawnFromItsKeptPicture) {
  ButtonScene scene;
  auto& renderer = scene.renderer;
  // Only the button has filters, so one picture is kept however many children it holds.
  ASSERT_EQ(renderer.filterCache().size(), 1u);
  // A frame that redraws the neighbour only, then one that redraws everything.
  scene.neighbour->setY(160);
  EXPECT_EQ(scene.differencesFromAFreshDrawing(), 0);
  renderer.invalidate();
  EXPECT_EQ(scene.differencesFromAFreshDrawing(), 0);
  EXPECT_EQ(renderer.filterCache().size(), 1u);
}

TEST(FilterCache, AKeptPictureIsDroppedWhenItsObjectsLookSizeOrTheOutputScaleChanges) {
  const struct {
    const char* change;
    std::function<void(ButtonScene&)> make;
  } cases[] = {
      {"a child's drawing",
       [](ButtonScene& t) {
         // The new face has the same 160 x 100 outline, so the change cannot be noticed from the
         // bounds alone.
         t.face->graphics().clear();
         t.face->graphics().beginFill(0x993399);
         t.face->graphics().drawRect(0, 0, 160, 100);
       }},
      {"a child's opacity", [](ButtonScene& t) { t.badge->setAlpha(0.4); }},
      {"a child added", [](ButtonScene& t) { t.button->addChild(filledRect(20, 20, 30, 30, 0)); }},
      {"the filters",
       [](ButtonScene& t) {
         t.button->setFilters({std::make_shared<GlowFilter>(0x00FFFF, 1, 16, 16, 3)});
       }},
      {"the mask of a child, from outside", [](ButtonScene& t) { t.badgeMask->setX(20); }},
      {"the size", [](ButtonScene& t) { t.button->setScaleX(1.5); }},
      {"a part-pixel move", [](ButtonScene& t) { t.button->setX(200.25); }},
      {"the output scale", [](ButtonScene& t) { t.renderer.setOutputSize(1920, 1080); }},
      {"the output scale, letterboxed", [](ButtonScene& t) { t.renderer.setOutputSize(900, 900); }},
  };
  for (const auto& c : cases) {
    ButtonScene scene;
    // The constructor has already drawn a frame, so this change meets a kept picture. Moving the
    // badge's mask to 20, for example, hides the badge altogether, and the old picture would still
    // show it.
    c.make(scene);
    EXPECT_EQ(scene.differencesFromAFreshDrawing(), 0) << "after a change of " << c.change;
  }
}

// A tint and a mask act on a copy of the kept picture: taking them off shows it as it was.
TEST(FilterCache, ATintOrAMaskLeavesTheKeptPictureAsItWas) {
  const struct {
    const char* change;
    std::function<void(ButtonScene&)> on, off;
  } cases[] = {
      {"a tint",
       [](ButtonScene& t) {
         ColorTransform tint;
         tint.redMultiplier = 0.2;
         // The face's blue of 204 goes to 324 and is held at 255, a loss that could not be undone
         // if it were written into the kept picture.
         tint.blueOffset = 120;
         t.button->setColorTransform(tint);
       },
       [](ButtonScene& t) { t.button->setColorTransform({}); }},
      {"a mask",
       [](ButtonScene& t) {
         // The square remains on the stage after the mask is taken off. Both renderers draw that
         // same stage, so it adds no difference.
         t.button->setMask(t.stage().addChild(filledRect(180, 120, 90, 90, 0)));
       },
       [](ButtonScene& t) { t.button->setMask(nullptr); }},
  };
  for (const auto& c : cases) {
    ButtonScene scene;
    c.on(scene);
    EXPECT_EQ(scene.differencesFromAFreshDrawing(), 0) << "with " << c.change;
    c.off(scene);
    EXPECT_EQ(scene.differencesFromAFreshDrawing(), 0) << "after " << c.change << " was taken off";
  }
}

TEST(FilterCache, AnObjectTakenOffTheStageTakesItsKeptPictureWithIt) {
  ButtonScene scene;
  // The scene's own pointer keeps the button alive, so leaving the stage is what must free the
  // picture and bring the byte count back to 0.
  scene.stage().removeChild(*scene.button);
  scene.renderer.renderFrame();
  EXPECT_EQ(scene.renderer.filterCache().size(), 0u);
  EXPECT_EQ(scene.renderer.filterCache().bytes(), 0u);
}

}  // namespace
}  // namespace platform
