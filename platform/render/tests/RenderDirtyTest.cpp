/*
 * Checks that redrawing just the changed regions gives the same picture as drawing the whole
 * stage. The fixture builds a page of shapes, a bitmap and a text and draws it once, so a test
 * starts with no change outstanding. A test then changes some objects, draws a frame, and looks at
 * how many pixels that frame rasterised, at the picture, or at both. The comparison reads the
 * renderer's surface as it is, so the frame under test has to be drawn before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/TextField.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;
using FilterList = std::vector<std::shared_ptr<const Filter>>;

// A page with a little of everything, drawn once before each test.
class RenderDirty : public RenderTest {
 protected:
  // The closing frame uses up the marks left by this setup, so later counts hold only what a test
  // changed. The box is added first and so has child index 0, which the test of unchanged values
  // relies on.
  RenderDirty() {
    page = std::static_pointer_cast<Container>(stage().addChild(Factory::make<Container>()));
    box = page->addChild(filledRect(0, 0, 50, 50, 0x336699));
    box->setX(100);
    box->setY(100);
    dot = page->addChild(filledCircle(600, 300, 40, 0xCC3300));
    block = std::make_shared<PixelBlock>(30, 30, false, 0xFF00AA00);
    picture = page->addChild(Factory::make<Bitmap>(block));
    picture->setX(800);
    picture->setY(500);
    auto field = Factory::make<TextField>();
    field->setText("Ee");
    label = std::static_pointer_cast<TextField>(page->addChild(field));
    label->setY(600);
    renderer.renderFrame();
  }

  // Draws first, then reads the count, so a call also uses up the outstanding changes: a second
  // call with nothing changed in between gives 0.
  std::uint64_t pixelsOfNextFrame() {
    renderer.renderFrame();
    return renderer.pixelsRasterised();
  }

  // Whether every pixel the renderer holds equals a full redraw by a fresh renderer. Cairo
  // smooths an edge a few levels differently when it draws under a smaller clip; a region left
  // stale differs by far more.
  ::testing::AssertionResult sameAsAFullRedraw() {
    Renderer fresh(stage());
    fresh.renderFrame();
    cairo_surface_t* have = renderer.surface();
    cairo_surface_t* want = fresh.surface();
    // One stride serves both surfaces, and the loops run over 1024 by 768 pixels, so this check
    // fits the fixture's first output size and not a smaller one set later.
    const int stride = cairo_image_surface_get_stride(have);
    for (int y = 0; y < 768; ++y) {
      const auto* a = cairo_image_surface_get_data(have) + y * stride;
      const auto* b = cairo_image_surface_get_data(want) + y * stride;
      // Rows are compared whole first, since most are expected to match; pixels are looked at
      // singly just in a row that differs. The length is the 1024 visible pixels of 4 bytes,
      // leaving out padding the stride may add.
      if (std::memcmp(a, b, 1024 * 4) == 0)
        continue;
      for (int x = 0; x < 1024; ++x) {
        if (channelDistance(pixelAt(have, x, y), pixelAt(want, x, y)) > 16) {
          return ::testing::AssertionFailure()
                 << "pixel " << x << ", " << y << " is " << std::hex << pixelAt(have, x, y)
                 << " not " << pixelAt(want, x, y);
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Child of the stage and parent of the other objects, so a change to it must reach them.
  std::shared_ptr<Container> page;
  std::shared_ptr<DisplayObject> box, dot, picture;
  std::shared_ptr<TextField> label;
  // The pixels that picture shows, kept so that a test can change them without calling the bitmap.
  std::shared_ptr<PixelBlock> block;
};

TEST_F(RenderDirty, AStillPageRasterisesNothing) {
  EXPECT_TRUE(renderer.renderFrame().empty());
  EXPECT_EQ(renderer.pixelsRasterised(), 0u);
  EXPECT_EQ(pixelsOfNextFrame(), 0u);
}

// The values are those the constructor set or the ones the objects start with. Each setter gets a
// frame of its own, so a failure names the setter that marked something.
TEST_F(RenderDirty, SettingAValueItAlreadyHasMarksNothing) {
  const auto sameFilters = box->filters();
  const std::vector<std::pair<const char*, std::function<void()>>> setters{
      {"x", [&] { box->setX(100); }},
      {"alpha", [&] { box->setAlpha(1); }},
      {"visible", [&] { box->setVisible(true); }},
      {"filters", [&] { box->setFilters(sameFilters); }},
      {"blend", [&] { box->setBlendMode(BlendMode::Normal); }},
      {"text", [&] { label->setText("Ee"); }},
      {"text format", [&] { label->setTextFormat(label->textFormat()); }},
      {"word wrap", [&] { label->setWordWrap(false); }},
      {"child order", [&] { page->setChildIndex(*box, 0); }},
  };
  for (const auto& [name, set] : setters) {
    set();
    EXPECT_EQ(pixelsOfNextFrame(), 0u) << name;
  }
}

// Two regions of 54 by 54 come to 5832 pixels, while a single rectangle around both places would
// be 350 by 50, or 17500. The limit therefore also shows that the old and new places are kept as
// separate regions.
TEST_F(RenderDirty, AMoveRedrawsWhereTheObjectWasAndWhereItIs) {
  box->setX(400);
  // This is a reference to the renderer's list, not a copy, so it is read before that renderer
  // draws again.
  const auto& changed = renderer.renderFrame();
  ASSERT_FALSE(changed.empty());
  // Regions are half open: a pixel at right() or bottom() is already outside.
  auto covers = [&](int x, int y) {
    for (const auto& r : changed) {
      if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom())
        return true;
    }
    return false;
  };
  // 100 and 149 are the first and last pixels of a 50-pixel square that starts at 100.
  EXPECT_TRUE(covers(100, 100) && covers(149, 149));
  EXPECT_TRUE(covers(400, 100) && covers(449, 149));
  EXPECT_FALSE(covers(600, 300));
  // Two 50-point squares and a pixel of smoothing around each.
  EXPECT_LE(renderer.pixelsRasterised(), 2u * 54 * 54);
  EXPECT_EQ(pixelAt(renderer.surface(), 120, 120), 0xFFFFFFFFu);
  EXPECT_TRUE(sameAsAFullRedraw());
}

TEST_F(RenderDirty, SwitchingAGlowOnRedrawsLittleMoreThanTheGlowsArea) {
  auto glow = std::make_shared<GlowFilter>(0xFF0000, 1, 12, 12, 2);
  box->setFilters({glow});
  std::uint64_t pixels = pixelsOfNextFrame();
  // A blur of 12 reaches 6 pixels out on each side, so the 50-pixel box grows to 62 by 62, or 3844
  // pixels. The limit of 1.1 allows about 4228.
  const double grownArea = (50 + 12) * (50 + 12);
  EXPECT_GE(pixels, grownArea);
  EXPECT_LE(pixels / grownArea, 1.1);
  EXPECT_TRUE(sameAsAFullRedraw());
  // Taking the glow off must also redraw the ring around the box, or red would stay there; the
  // comparison finds such a leftover.
  box->setFilters({});
  EXPECT_GT(pixelsOfNextFrame(), 0u);
  EXPECT_TRUE(sameAsAFullRedraw());
}

TEST_F(RenderDirty, EveryKindOfChangeRedrawsWhatItTouches) {
  TextFormat red;
  red.color = 0xFF0000;
  auto shelf = std::static_pointer_cast<Container>(stage().addChild(Factory::make<Container>()));
  shelf->setX(300);
  shelf->setY(200);
  // Uses up the marks from adding the shelf, so the first change below is counted by itself.
  renderer.renderFrame();
  // The changes build on one another and their order matters: the dot is drawn into before it is
  // removed, and the box moves to the shelf before it moves back.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"drawing", [&] { static_cast<Shape&>(*dot).graphics().drawCircle(700, 300, 20); }},
      {"pixels drawn into", [&] { Renderer::drawInto(*block, *filledRect(0, 0, 10, 10, 0)); }},
      {"pixels set", [&] { block->setPixel32(29, 29, 0xFFFFFFFF); }},
      {"text", [&] { label->setText("Ff"); }},
      {"text colour", [&] { label->setTextFormat(red, 0, 1); }},
      {"removal", [&] { page->removeChild(*dot); }},
      {"addition", [&] { page->addChild(filledCircle(300, 600, 20, 0x00FF00)); }},
      {"order", [&] { page->setChildIndex(*picture, 0); }},
      {"moved to another parent", [&] { shelf->addChild(box); }},
      {"moved back", [&] { page->addChild(box); }},
      {"visibility", [&] { box->setVisible(false); }},
      {"ancestor moved", [&] { page->setY(10); }},
      {"colour transform",
       [&] {
         // Halves the red and keeps green, blue and opacity. It is set on the page, so the
         // children's pixels must change though no child was touched.
         page->setColorTransform({0.5, 1, 1, 1, 0, 0, 0, 0});
       }},
      {"turn", [&] { picture->setRotationY(30); }},
      {"stage colour", [&] { stage().setColor(0x123456); }},
  };
  // The count shows that something was marked; the comparison shows that it was enough.
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_GT(pixelsOfNextFrame(), 0u) << name;
    EXPECT_TRUE(sameAsAFullRedraw()) << name;
  }
}

TEST_F(RenderDirty, AnyRunOfChangesDrawsWhatAFullRedrawDraws) {
  // The fixed seed makes a failing step repeatable with the same standard library. The
  // distribution's results may differ between libraries.
  std::mt19937 random(2024);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto shelf = std::static_pointer_cast<Container>(stage().addChild(Factory::make<Container>()));
  shelf->setX(200);
  shelf->setRotation(10);
  std::vector<std::shared_ptr<Container>> holders{page, shelf};
  std::vector<std::shared_ptr<DisplayObject>> leaves{box, dot, picture, label};
  for (int i = 0; i < 4; ++i)
    leaves.push_back(page->addChild(filledRect(60.0 * i, 400, 80, 60, 0x224466 * (i + 1))));
  // One filter object is shared by both holders.
  auto glow = std::make_shared<GlowFilter>(0xFF0000, 1, 10, 10, 2, 2);
  renderer.renderFrame();
  for (int step = 0; step < 120; ++step) {
    auto& leaf = leaves[static_cast<std::size_t>(pick(static_cast<int>(leaves.size())))];
    auto& holder = holders[static_cast<std::size_t>(pick(2))];
    switch (pick(9)) {
      case 0:
        leaf->setX(leaf->x() + pick(200) - 100);
        break;
      case 1:
        leaf->setVisible(!leaf->visible());
        break;
      case 2:
        holder->addChild(leaf);
        break;
      case 3:
        holder->setFilters(holder->filters().empty() ? FilterList{glow} : FilterList{});
        break;
      case 4:
        // Gives 0, 1/3, 2/3 or 1, so fully hidden and fully opaque both occur.
        leaf->setAlpha(pick(4) / 3.0);
        break;
      case 5:
        holder->setScaleX(0.5 + pick(3) * 0.5);
        break;
      case 6:
        // Gives 0, 40 or 80 degrees, short of the edge-on 90.
        leaf->setRotationY(pick(3) * 40.0);
        break;
      case 7:
        holder->setChildIndex(*holder->childAt(0), holder->numChildren());
        break;
      case 8: {
        auto& other = leaves[static_cast<std::size_t>(pick(static_cast<int>(leaves.size())))];
        // A leaf that already has a mask loses it, and a leaf is not made its own mask. Two leaves
        // can still come to mask each other.
        leaf->setMask(other == leaf || leaf->mask() ? nullptr : other);
        break;
      }
    }
    renderer.renderFrame();
    const auto same = sameAsAFullRedraw();
    // An expectation, not an assertion: an assertion would leave the test at once and skip the
    // clearing of the masks below. The loop stops at the first bad step, since a stale region
    // would go on failing in later ones.
    EXPECT_TRUE(same) << "after step " << step;
    if (!same)
      break;
  }
  // Objects that mask each other hold each other.
  for (const auto& leaf : leaves)
    leaf->setMask(nullptr);
}

TEST_F(RenderDirty, ChangingAMaskRedrawsWhatItMasks) {
  auto mask = Factory::make<Container>();
  auto hole = mask->addChild(filledRect(0, 0, 20, 20, 0));
  stage().addChild(mask);
  dot->setMask(mask);
  renderer.renderFrame();
  EXPECT_TRUE(sameAsAFullRedraw());
  // The mask's child moves: nothing the mask itself draws changes, yet the dot shows elsewhere.
  hole->setX(560);
  // The dot spans 560 to 640 across and 260 to 340 down, so the hole now lies over its upper left
  // corner. Before, at 0 to 20, it met no part of the dot.
  hole->setY(260);
  EXPECT_GT(pixelsOfNextFrame(), 0u);
  EXPECT_TRUE(sameAsAFullRedraw());
  // Moves the hole to 580 to 600 across, where more of the dot lies under it.
  mask->setX(20);
  EXPECT_GT(pixelsOfNextFrame(), 0u);
  EXPECT_TRUE(sameAsAFullRedraw());
  dot->setMask(nullptr);
  EXPECT_GT(pixelsOfNextFrame(), 0u);
  EXPECT_TRUE(sameAsAFullRedraw());
}

// The box ends at 150 and the dot starts at 560, so the mask leaves nothing of the box, and the
// dot is no longer drawn for itself.
TEST_F(RenderDirty, AnObjectThatBecomesAMaskLeavesTheScreen) {
  box->setMask(dot);
  renderer.renderFrame();
  EXPECT_TRUE(sameAsAFullRedraw());
}

// The count is in output pixels, not stage points. The last frame shows that neither the new size
// nor invalidate() goes on forcing full redraws.
TEST_F(RenderDirty, ANewOutputSizeRedrawsEverything) {
  renderer.setOutputSize(512, 384);
  EXPECT_EQ(pixelsOfNextFrame(), 512u * 384u);
  renderer.invalidate();
  EXPECT_EQ(pixelsOfNextFrame(), 512u * 384u);
  EXPECT_EQ(pixelsOfNextFrame(), 0u);
}

}  // namespace
}  // namespace platform
