#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/display/PixelBlock.h"
#include "tests/course/CourseWalk.h"

namespace tiravo {
namespace {

using namespace walk;
using KeptFilterPicturesWalkTest = CourseWalk;

// Every page, redrawn whole by the renderer once it has come in (with the filtered pictures and
// the shapes' coverage it kept from the frames before, and nothing drawn beneath an opaque fill
// that covers the stage), is the same picture as the page drawn afresh by cairo with none kept.
TEST_F(KeptFilterPicturesWalkTest, EveryPageRedrawnFromKeptPicturesIsThePageDrawnAfresh) {
  reachHome();
  auto& renderer = host_.renderer();
  for (const auto& path : contentMovies()) {
    open(path, 3000);
    renderer.invalidate();
    renderer.renderFrame();
    platform::PixelBlock fresh(renderer.outputWidth(), renderer.outputHeight(), false,
                               0xFF000000 | host_.stage().color());
    platform::Renderer::drawInto(fresh, host_.stage());
    cairo_surface_t* kept = renderer.surface();
    cairo_surface_flush(kept);
    const auto* data = cairo_image_surface_get_data(kept);
    const int stride = cairo_image_surface_get_stride(kept);
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < fresh.width(); ++x)
        differing += (row[x] & 0xFFFFFF) != fresh.getPixel(x, y);
    }
    EXPECT_EQ(differing, 0) << path;
  }
}

}  // namespace
}  // namespace tiravo
