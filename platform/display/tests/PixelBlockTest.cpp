/*
 * Checks the pixel store behind bitmaps: how sizes are cut to whole pixels, how colours are
 * written and read, and how blocks go to PNG files and back. Colours are 32-bit values with
 * opacity in the top byte, and blocks without transparency report full opacity whatever they were
 * given. Blocks with no pixels, whether created that way or released, have no surface but must
 * still accept reads and writes.
 */
#include "platform/display/PixelBlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/files/tests/TemporaryFile.h"

namespace platform {
namespace {

TEST(PixelBlockSize, TakesWholePixelsWithFractionsCut) {
  struct Case {
    double width, height;
    int expectedWidth, expectedHeight;
  };
  // When either side comes out below one pixel, both are reported as 0 and there is no surface:
  // 0.5 x 10 gives 0 x 0, not 0 x 10. Negative and NaN sizes end the same way.
  for (const auto& c : {Case{25.4, 25.4, 25, 25}, Case{3.99, 1, 3, 1}, Case{0.5, 10, 0, 0},
                        Case{-4, 10, 0, 0}, Case{std::nan(""), 2, 0, 0}}) {
    PixelBlock block(c.width, c.height);
    EXPECT_EQ(block.width(), c.expectedWidth) << c.width;
    EXPECT_EQ(block.height(), c.expectedHeight) << c.width;
    EXPECT_EQ(block.surface() != nullptr, c.expectedWidth > 0) << c.width;
  }
}

TEST(PixelBlockFill, StartsWithTheGivenColour) {
  PixelBlock clear(4, 3, true, 0x00000000);
  PixelBlock white(4, 3, false, 0xFFFFFFFF);
  PixelBlock opaqueIgnoresAlpha(2, 2, false, 0x00123456);

  EXPECT_TRUE(clear.transparent());
  EXPECT_FALSE(white.transparent());
  EXPECT_EQ(cairo_image_surface_get_format(clear.surface()), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(cairo_image_surface_get_format(white.surface()), CAIRO_FORMAT_RGB24);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(clear.getPixel32(x, y), 0x00000000u);
      EXPECT_EQ(white.getPixel32(x, y), 0xFFFFFFFFu);
    }
  }
  // The opacity byte was given as 00 but reads back as FF, while the colour bytes are kept.
  EXPECT_EQ(opaqueIgnoresAlpha.getPixel32(1, 1), 0xFF123456u);
}

TEST(PixelBlockPixels, ReadsIgnoreOpacityAndGiveZeroOutsideTheBlock) {
  PixelBlock block(3, 2, true, 0x00000000);
  // Cairo's ARGB32 format stores colour multiplied by opacity, so reading has to undo that. Blue
  // FF at opacity 80 must come back as FF and not as its stored, darker value.
  block.setPixel32(0, 0, 0x800000FF);
  block.setPixel32(1, 0, 0xFF00FF00);
  block.setPixel32(2, 1, 0x00FF0000);

  EXPECT_EQ(block.getPixel(0, 0), 0x0000FFu);
  EXPECT_EQ(block.getPixel32(0, 0), 0x800000FFu);
  EXPECT_EQ(block.getPixel(1, 0), 0x00FF00u);
  // A fully transparent pixel keeps no colour, so it reads as undrawn.
  EXPECT_EQ(block.getPixel(2, 1), 0u);
  // The block has columns 0 to 2 and rows 0 to 1, so these points lie exactly one step beyond each
  // of its four sides.
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, -1}, std::pair{0, 2}}) {
    EXPECT_EQ(block.getPixel(x, y), 0u) << x << ", " << y;
    EXPECT_EQ(block.getPixel32(x, y), 0u) << x << ", " << y;
  }
  block.setPixel32(5, 5, 0xFFFFFFFF);  // outside: ignored
}

TEST(PixelBlockPixels, FillRectCoversWholePixelsInsideTheBlock) {
  PixelBlock block(4, 4, false, 0xFFFFFFFF);
  // The row 1.7 is cut to 1, and the width 3.9 starting from -1 ends before column 2. That leaves
  // columns 0 and 1, from row 1 down to the bottom, where the height of 10 is cut off.
  block.fillRect({-1, 1.7, 3.9, 10}, 0xFF102030);

  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      bool filled = x < 2 && y >= 1;
      EXPECT_EQ(block.getPixel(x, y), filled ? 0x102030u : 0xFFFFFFu) << x << ", " << y;
    }
  }
}

TEST(PixelBlockRelease, LeavesAnEmptyBlockThatReadsZero) {
  PixelBlock block(5, 5, false, 0xFFFFFFFF);
  block.release();

  EXPECT_EQ(block.width(), 0);
  EXPECT_EQ(block.height(), 0);
  EXPECT_EQ(block.surface(), nullptr);
  EXPECT_EQ(block.getPixel(0, 0), 0u);
  // Writing after the release must be ignored and must not bring the pixels back, so the read
  // below still gives 0.
  block.setPixel32(0, 0, 0xFFFFFFFF);
  block.fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
  EXPECT_EQ(block.getPixel32(0, 0), 0u);
  const testing::TemporaryFile file("released.png");
  EXPECT_FALSE(block.writePng(file.string()));
}

TEST(PixelBlockPng, RoundTripKeepsColoursAndTransparency) {
  const testing::TemporaryFile file("pixel-block-round-trip.png");
  const std::string path = file.string();
  PixelBlock block(3, 2, true, 0x00000000);
  // One pixel is pure blue and the other pure red, so swapped channels would show. They sit in
  // opposite corners, which would reveal mixed-up rows or columns as well.
  block.setPixel32(0, 0, 0xFF0000FF);
  block.setPixel32(2, 1, 0xFFFF0000);
  ASSERT_TRUE(block.writePng(path));

  auto loaded = PixelBlock::fromPng(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->transparent());
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(loaded->getPixel32(x, y), block.getPixel32(x, y)) << x << ", " << y;
    }
  }
}

TEST(PixelBlockPng, OpaqueBlockLoadsOpaque) {
  const testing::TemporaryFile file("pixel-block-opaque.png");
  const std::string path = file.string();
  ASSERT_TRUE(PixelBlock(2, 2, false, 0xFF336699).writePng(path));

  auto loaded = PixelBlock::fromPng(path);
  ASSERT_NE(loaded, nullptr);
  // The transparency flag is not passed to fromPng(), so it has to be recovered from the file
  // itself.
  EXPECT_FALSE(loaded->transparent());
  EXPECT_EQ(loaded->getPixel32(1, 1), 0xFF336699u);
}

TEST(PixelBlockPng, UnreadableFileGivesNull) {
  EXPECT_EQ(PixelBlock::fromPng(::testing::TempDir() + "no-such-file.png"), nullptr);
  const testing::TemporaryFile scratch("not-a-png.png");
  const std::string notPng = scratch.string();
  // This file exists and can be opened, so unlike the missing one above it gets as far as decoding
  // before it fails.
  std::FILE* file = std::fopen(notPng.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("not a picture", file);
  std::fclose(file);
  EXPECT_EQ(PixelBlock::fromPng(notPng), nullptr);
}

}  // namespace
}  // namespace platform
