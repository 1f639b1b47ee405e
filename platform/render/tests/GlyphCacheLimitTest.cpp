#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/PixelBlock.h"
#include "platform/render/GlyphCacheLimit.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

// A font of cairo's that says when cairo frees it.
struct WatchedFont {
  explicit WatchedFont(double size) {
    cairo_font_face_t* face = cairo_toy_font_face_create("Andika", CAIRO_FONT_SLANT_NORMAL,
                                                          CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t scale, identity;
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    font = cairo_scaled_font_create(face, &scale, &identity, options);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    // The flag lives as long as either side needs it: cairo may free the font after the test.
    static const cairo_user_data_key_t key{};
    cairo_scaled_font_set_user_data(font, &key, new std::shared_ptr<bool>(freed), [](void* flag) {
      auto* held = static_cast<std::shared_ptr<bool>*>(flag);
      **held = true;
      delete held;
    });
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(font, "Aa", &extents);
  }

  cairo_scaled_font_t* font;
  std::shared_ptr<bool> freed = std::make_shared<bool>(false);
};

TEST(GlyphCacheLimit, PushingOutFreesTheFontsCairoKeepsUnusedAndNoneStillHeld) {
  WatchedFont letGo(71), held(73);
  cairo_scaled_font_destroy(letGo.font);
  EXPECT_FALSE(*letGo.freed) << "cairo keeps a font it no longer uses";

  GlyphCacheLimit::dropUnusedFonts();
  EXPECT_TRUE(*letGo.freed);
  EXPECT_FALSE(*held.freed);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(held.font, "Bb", &extents);
  EXPECT_EQ(cairo_scaled_font_status(held.font), CAIRO_STATUS_SUCCESS);
  EXPECT_GT(extents.width, 0);
  cairo_scaled_font_destroy(held.font);
}

TEST(GlyphCacheLimit, PushesOutOnceMoreNewSizesThanItKeepsWereNotDrawnInTheLastFrame) {
  constexpr int kKept = static_cast<int>(GlyphCacheLimit::kNewSizes);
  auto field = textOfSize("Zoom", 30);
  const struct {
    const char* name;
    // The scales the field is drawn at in frame `frame`.
    std::function<std::vector<double>(int)> scalesIn;
    int firstPush;  // -1 for none in 3 * kKept frames
  } cases[] = {
      {"a zoom, one new size a frame", [](int frame) { return std::vector<double>{1 + frame * 0.01}; },
       kKept + 1},
      {"one size drawn over and over", [](int) { return std::vector<double>{1.5}; }, -1},
      {"a page of more sizes than are kept, drawn whole each frame",
       [](int) {
         std::vector<double> all;
         for (int i = 0; i < 2 * kKept; ++i)
           all.push_back(1 + i * 0.01);
         return all;
       },
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphCacheLimit limit;
    int firstPush = -1;
    for (int frame = 0; frame < 3 * kKept && firstPush < 0; ++frame) {
      for (double scale : c.scalesIn(frame))
        limit.noteText(*field, Matrix::scaling(scale, scale));
      if (limit.endFrame())
        firstPush = frame;
    }
    EXPECT_EQ(firstPush, c.firstPush);
  }
}

TEST(GlyphCacheLimit, TextZoomingThroughMoreSizesThanAreKeptIsDrawnAsADirectDrawingDrawsIt) {
  // Letters and an emoji, beside a label that keeps its size.
  HeadlessHost host;
  Renderer renderer{host.stage()};
  host.stage().setColor(0xFFFFFF);
  auto label = host.stage().addChild(textOfSize("Apple", 40));
  auto zooming = host.stage().addChild(textOfSize("Aa \xF0\x9F\x8D\x8E", 28));
  zooming->setY(120);
  // The sizes are pushed out after the frame that brings the first one too many.
  const int pushedAfter = static_cast<int>(GlyphCacheLimit::kNewSizes) + 1;
  for (int frame = 0; frame <= pushedAfter + 2; ++frame) {
    zooming->setScaleX(1 + frame * 0.02);
    zooming->setScaleY(1 + frame * 0.02);
    renderer.renderFrame();
    if (frame > 0 && frame <= pushedAfter)
      continue;
    PixelBlock direct(renderer.outputWidth(), renderer.outputHeight(), true, 0xFFFFFFFF);
    Renderer::drawInto(direct, host.stage());
    ASSERT_EQ(differingPixels(renderer.surface(), direct.surface()), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace platform
