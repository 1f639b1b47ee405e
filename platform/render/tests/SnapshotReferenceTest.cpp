/*
 * Draws scenes with filters, masks, blends, textures and turned objects, and compares each with a
 * stored PNG, since a few probed pixels would not describe them. Most of the work lies in
 * snapshotMatchesReference, which writes the object's snapshot, reads it back and compares it
 * within a tolerance. A new or changed scene needs a matching reference picture under the same
 * name; on a mismatch the drawn picture is written to the output folder.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

// A picture with colour everywhere: hue across, brightness down.
std::shared_ptr<PixelBlock> colourfulPicture(int width, int height) {
  auto block = std::make_shared<PixelBlock>(width, height, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Multiplying before the integer division keeps the steps fine; x / width alone would be 0
      // throughout. At width 200 the last column gives 255 * 199 / 200 = 253.
      auto r = static_cast<std::uint32_t>(255 * x / width);
      auto g = static_cast<std::uint32_t>(255 * y / height);
      // x + y stays below width + height, so the subtraction cannot go negative.
      auto b = static_cast<std::uint32_t>(255 - 255 * (x + y) / (width + height));
      block->setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
    }
  }
  return block;
}

// A letter outline: a filled "A" with its counter cut out (even-odd).
std::shared_ptr<Shape> letterOutline() {
  auto letter = Factory::make<Shape>();
  auto& g = letter->graphics();
  // Both outlines must belong to one fill: under the even-odd rule the inner triangle is crossed
  // twice and stays open, whereas a fill of its own would paint it black.
  g.beginFill(0x000000);
  // Each outline repeats its first point at the end, which closes it without a separate call.
  for (const auto& outline : {std::vector<Point>{{100, 10},
                                                 {180, 190},
                                                 {145, 190},
                                                 {128, 150},
                                                 {72, 150},
                                                 {55, 190},
                                                 {20, 190},
                                                 {100, 10}},
                              std::vector<Point>{{100, 70}, {118, 120}, {82, 120}, {100, 70}}}) {
    g.moveTo(outline[0].x, outline[0].y);
    for (const auto& p : outline)
      g.lineTo(p.x, p.y);
  }
  g.endFill();
  return letter;
}

TEST(SnapshotReference, Glow) {
  auto item = Factory::make<Container>();
  item->addChild(filledCircle(50, 50, 40, 0x3366CC));
  item->addChild(filledRect(30, 70, 100, 30, 0xFFCC00));
  // The filter sits on the container, so the glow follows the circle and rectangle as one
  // silhouette.
  item->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 12, 12, 2)});
  EXPECT_TRUE(snapshotMatchesReference(*item, "glow"));
}

TEST(SnapshotReference, TexturedStroke) {
  auto texture = std::make_shared<PixelBlock>(8, 8, false);
  for (int y = 0; y < 8; ++y) {
    // Makes checks of 4 x 4 pixels: (5, 2) gives 1 + 0, odd and green, while (5, 6) gives 1 + 1,
    // even and yellow.
    for (int x = 0; x < 8; ++x)
      texture->setPixel32(x, y, ((x / 4 + y / 4) % 2) ? 0xFF33AA33 : 0xFFEEDD22);
  }
  auto stroke = Factory::make<Shape>();
  stroke->graphics().lineStyle(30, 0x0099FF);
  stroke->graphics().lineBitmapStyle(texture, {}, true, true);
  stroke->graphics().moveTo(20, 120);
  stroke->graphics().curveTo(60, 10, 120, 60);
  stroke->graphics().lineTo(180, 130);
  EXPECT_TRUE(snapshotMatchesReference(*stroke, "textured-stroke"));
}

TEST(SnapshotReference, MaskedPainting) {
  auto segment = Factory::make<Container>();
  auto outline = segment->addChild(letterOutline());
  auto painting = Factory::make<Shape>();
  painting->graphics().lineStyle(64, 0x006699);
  painting->graphics().moveTo(100, 0);
  painting->graphics().lineTo(40, 200);
  painting->graphics().lineStyle(30, 0xFF6600);
  painting->graphics().moveTo(0, 130);
  painting->graphics().lineTo(200, 140);
  // Index 0 puts the painting below the outline, which is both a sibling in the container and the
  // painting's mask.
  segment->addChildAt(painting, 0);
  painting->setMask(outline);
  EXPECT_TRUE(snapshotMatchesReference(*segment, "masked-painting", 2));
}

TEST(SnapshotReference, MultiplyTintOverAPicture) {
  auto page = Factory::make<Container>();
  page->addChild(Factory::make<Bitmap>(colourfulPicture(200, 150)));
  auto area = Factory::make<Container>();
  auto shape = area->addChild(filledCircle(100, 75, 60, 0x000000));
  // The colour is replaced, the opacity kept; the area multiplies with the picture beneath.
  shape->setColorTransform({0, 0, 0, 1, 255, 200, 0, 0});
  // Multiplying by that colour keeps the picture's red, lowers green to 200 / 255 of itself and
  // removes blue.
  area->setBlendMode(BlendMode::Multiply);
  page->addChild(area);
  EXPECT_TRUE(snapshotMatchesReference(*page, "multiply-tint"));
}

TEST(SnapshotReference, GreyScale) {
  auto answer = Factory::make<Container>();
  answer->addChild(Factory::make<Bitmap>(colourfulPicture(120, 90)));
  auto content = answer->addChild(filledCircle(60, 45, 30, 0x00AA00));
  content->setFilters({std::make_shared<GlowFilter>(0x0033FF, 1, 12, 12, 2)});
  // Set on the parent, the grey applies to the finished content, so the child's blue glow has to
  // turn grey as well.
  answer->setFilters({std::make_shared<const ColorMatrixFilter>(ColorMatrixFilter::greyscale())});
  EXPECT_TRUE(snapshotMatchesReference(*answer, "grey-scale"));
}

TEST(SnapshotReference, TurnedCard) {
  HeadlessHost host;
  host.stage().setColor(0xDDFAFB);
  Renderer renderer(host.stage());
  // Half the stage size, so the scene is drawn at scale 0.5 and the reference is 512 x 384.
  renderer.setOutputSize(512, 384);
  auto card = Factory::make<Container>();
  // addChild returns the child, here moved by half its size on each axis. This puts the picture's
  // middle on the card's origin, the point the card turns about; the card itself is placed at the
  // stage's centre.
  card->addChild(Factory::make<Bitmap>(colourfulPicture(240, 160)))->setX(-120);
  card->childAt(0)->setY(-80);
  card->addChild(filledCircle(-60, -20, 30, 0xFFFFFF));
  card->setX(512);
  card->setY(384);
  card->setRotationY(40);
  card->setRotationX(-20);
  host.stage().addChild(card);
  renderer.renderFrame();
  EXPECT_TRUE(matchesReference(renderer.surface(), "turned-card"));
  // The snapshot of the whole output is the same picture.
  auto written = testing::outputPath("turned-card-output");
  ASSERT_TRUE(renderer.writeSnapshot(written));
  cairo_surface_t* read = cairo_image_surface_create_from_png(written.string().c_str());
  EXPECT_TRUE(matchesReference(read, "turned-card"));
  cairo_surface_destroy(read);
}

}  // namespace
}  // namespace platform
