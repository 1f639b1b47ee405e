/*
 * Checks the shared filters and the ready-made shapes of VisualUtil. The filter tests compare the
 * fields of the shared objects with fixed settings, and the shape test reads the recorded drawing
 * back from the graphics, so nothing has to be rendered.
 */
#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "toolkit/utils/VisualUtil.h"

namespace toolkit {
namespace {

using platform::GlowFilter;

TEST(VisualUtil, TheSharedGlowsHaveTheirCourseSettings) {
  const struct {
    const char* name;
    // A reference, so the test reads the shared filter itself and not a copy.
    const GlowFilter& filter;
    std::uint32_t color;
    double blur;
  } glows[] = {{"GF", *VisualUtil::GF, 0xFF0000, 6},
               {"BLUE_GF", *VisualUtil::BLUE_GF, 0x0033FF, 12},
               {"RED_GF", *VisualUtil::RED_GF, 0xFF0000, 12},
               {"GREEN_GF", *VisualUtil::GREEN_GF, 0x00FF00, 12}};
  for (const auto& glow : glows) {
    SCOPED_TRACE(glow.name);
    EXPECT_EQ(glow.filter.color, glow.color);
    EXPECT_EQ(glow.filter.alpha, 1);
    EXPECT_EQ(glow.filter.blurX, glow.blur);
    EXPECT_EQ(glow.filter.blurY, glow.blur);
    EXPECT_EQ(glow.filter.strength, 2);
    EXPECT_EQ(glow.filter.quality, 1);
    EXPECT_FALSE(glow.filter.inner);
    EXPECT_FALSE(glow.filter.knockout);
  }
}

TEST(VisualUtil, TheShadowAndBevelHaveTheirCourseSettings) {
  const auto& shadow = *VisualUtil::DSF;
  EXPECT_EQ(shadow.distance, 4);
  EXPECT_EQ(shadow.angle, 45);
  EXPECT_EQ(shadow.color, 0u);
  EXPECT_EQ(shadow.alpha, 1);
  EXPECT_EQ(shadow.blurX, 4);
  EXPECT_EQ(shadow.blurY, 4);
  EXPECT_EQ(shadow.strength, 1);
  EXPECT_EQ(shadow.quality, 1);
  EXPECT_FALSE(shadow.inner || shadow.knockout || shadow.hideObject);

  const auto& bevel = *VisualUtil::BF;
  EXPECT_EQ(bevel.distance, 4);
  EXPECT_EQ(bevel.angle, 45);
  EXPECT_EQ(bevel.highlightColor, 0xFFFFFFu);
  EXPECT_EQ(bevel.shadowColor, 0u);
  EXPECT_EQ(bevel.blurX, 4);
  EXPECT_EQ(bevel.strength, 1);
  EXPECT_EQ(bevel.type, platform::BevelType::Inner);
}

TEST(VisualUtil, TheGreyScaleFilterIsMadeOnceAndKeepsBrightness) {
  auto filter = VisualUtil::grayscaleFilter();
  // The two results are compared as pointers: callers receive the same object, so a change made
  // through one of them is seen by the others.
  EXPECT_EQ(filter, VisualUtil::grayscaleFilter());
  // The matrix is stored row by row with five values each: the factors for red, green, blue and
  // opacity, then an offset. Row r therefore starts at r * 5.
  const auto& m = filter->matrix;
  for (int row = 0; row < 3; ++row) {
    // When the three colour factors add up to 1, equal inputs keep their value: 255 in each
    // channel gives 255 again, within rounding.
    const double sum = m[row * 5] + m[row * 5 + 1] + m[row * 5 + 2];
    EXPECT_NEAR(sum, 1, 1e-9) << "white stays white";
    // Each row is compared with the first one, so red, green and blue all receive the same
    // weighted sum.
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(m[row * 5 + column], m[column]) << "every channel the same: no colour";
  }
  // Index 18 is 3 * 5 + 3, the factor by which opacity feeds into itself.
  EXPECT_EQ(m[18], 1) << "opacity untouched";
}

TEST(VisualUtil, ABorderKeepsItsThicknessWhenScaledAndARectHasNoOutline) {
  platform::HeadlessHost host;
  auto border = VisualUtil::getBorder(1024, 768, 3, 0x123456);
  auto elements = border->graphics().readBack();
  // The count is asserted first because the next lines index the list. The stroke has to come
  // before the outline it draws, hence element 0.
  ASSERT_EQ(elements.size(), 2u);
  const auto& stroke = std::get<platform::GraphicsStroke>(elements[0]);
  EXPECT_EQ(stroke.thickness, 3);
  // With no scale mode the line stays 3 thick even when the border is stretched.
  EXPECT_EQ(stroke.scaleMode, platform::LineScaleMode::None);
  EXPECT_EQ(std::get<platform::SolidPaint>(stroke.paint).color, 0x123456u);

  auto rect = VisualUtil::getRect(10, 20, 0xFF0000, 0.5);
  EXPECT_EQ(rect->width(), 10);
  EXPECT_EQ(rect->height(), 20);
  // The rectangle is a fill alone, so every element is checked, wherever a stroke might stand in
  // the list.
  for (const auto& element : rect->graphics().readBack())
    EXPECT_FALSE(std::holds_alternative<platform::GraphicsStroke>(element));
}

}  // namespace
}  // namespace toolkit
