/*
 * Asks for pictures larger than cairo can hold and checks that the failure comes back as a message
 * or a false result, with nothing half made left behind. Cairo's image surfaces stop at 32767
 * pixels a side, so a width of 40000 fails on its own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/CairoHandles.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;
using RenderOutputSize = RenderTest;

TEST(CairoHandles, ASurfaceCairoCannotHoldIsAFailureThatNamesItsSize) {
  auto made = cairo::imageSurface(CAIRO_FORMAT_ARGB32, 40000, 10);
  ASSERT_FALSE(made);
  EXPECT_NE(made.error().find("40000 x 10"), std::string::npos) << made.error();
  auto fine = cairo::imageSurface(CAIRO_FORMAT_A8, 16, 8);
  ASSERT_TRUE(fine) << fine.error();
  EXPECT_EQ(cairo_image_surface_get_width(fine->get()), 16);
}

TEST_F(RenderOutputSize, AnOutputSizeCairoCannotHoldIsReportedAndTheOutputKeepsItsSize) {
  stage().addChild(filledRect(0, 0, 100, 100, 0xFF0000));
  renderer.setOutputSize(1920, 1080);
  ::testing::internal::CaptureStderr();
  // Stderr is captured around this call alone, because the refusal shows only there and in the
  // size staying 1920 x 1080.
  renderer.setOutputSize(40000, 30000);
  const auto reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("40000 x 30000"), std::string::npos) << reported;
  EXPECT_EQ(renderer.outputWidth(), 1920);
  EXPECT_EQ(renderer.outputHeight(), 1080);
  EXPECT_EQ(cairo_image_surface_get_width(renderer.surface()), 1920);
  // Still drawn, at the size it kept.
  const Point inside = renderer.stageToOutput({50, 50});
  EXPECT_TRUE(near(renderedAt(static_cast<int>(inside.x), static_cast<int>(inside.y)), 0xFFFF0000));
}

TEST_F(RenderOutputSize, ASnapshotTooLargeForCairoIsNotWritten) {
  auto item = stage().addChild(filledRect(0, 0, 100, 100, 0xFF0000));
  const auto png = outputPath("too-large-snapshot");
  // A picture left by an earlier run would make the last check fail.
  std::filesystem::remove(png);
  ::testing::internal::CaptureStderr();
  // At 500 times its size the 100-point square would need 50000 pixels a side.
  EXPECT_FALSE(Renderer::writeSnapshot(*item, png, 500));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(png.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace platform
