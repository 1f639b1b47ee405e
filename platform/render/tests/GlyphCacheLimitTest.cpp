#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/PixelBlock.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/GlyphCacheLimit.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/tests/RenderTestSupport.h"

namespace platform {
namespace {

using namespace testing;

// Says when cairo frees a font. The flag lives as long as either side needs it: cairo may free
// the font after the test.
struct WatchedFont {
  explicit WatchedFont(cairo_scaled_font_t* watched) : font(watched) {
    static const cairo_user_data_key_t key{};
    cairo_scaled_font_set_user_data(font, &key, new std::shared_ptr<bool>(freed), [](void* flag) {
      auto* held = static_cast<std::shared_ptr<bool>*>(flag);
      **held = true;
      delete held;
    });
  }

  cairo_scaled_font_t* font;
  std::shared_ptr<bool> freed = std::make_shared<bool>(false);
};

// A font made and held by the caller, with glyphs.
cairo_scaled_font_t* madeFont(double size) {
  const cairo::FontFace face(
      cairo_toy_font_face_create("Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL));
  cairo_matrix_t scale, identity;
  cairo_matrix_init_scale(&scale, size, size);
  cairo_matrix_init_identity(&identity);
  const cairo::FontOptions options(cairo_font_options_create());
  cairo_scaled_font_t* font =
      cairo_scaled_font_create(face.get(), &scale, &identity, options.get());
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font, "Aa", &extents);
  return font;
}

TEST(GlyphCacheLimit, PushingOutFreesTheFontsCairoKeepsUnusedAndNoneStillHeld) {
  // Twice: the second push must free too, though cairo still keeps what the first pushed in.
  for (const double size : {71.0, 83.0}) {
    SCOPED_TRACE(size);
    WatchedFont letGo(madeFont(size)), held(madeFont(size + 2));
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
}

TEST(GlyphCacheLimit, FreesOnceMoreFontsThanItAllowsWereLetGoByTextDrawnAnewOrTakenOff) {
  constexpr int kStill = static_cast<int>(GlyphCacheLimit::kLetGo);
  constexpr int kDrawing = static_cast<int>(GlyphCacheLimit::kLetGoWhileDrawing);
  std::vector<std::shared_ptr<TextField>> fields;
  for (int i = 0; i < 2 * kStill; ++i)
    fields.push_back(textOfSize("Aa", 20 + i));
  struct Drawing {
    int field;
    double scale;
  };
  using Frame = std::optional<std::vector<Drawing>>;
  // Drawn at twice their size, the fonts are cairo's own, not those pango holds for itself.
  const auto page = [&] {
    std::vector<Drawing> all;
    for (int i = 0; i < 2 * kStill; ++i)
      all.push_back({i, 2});
    return all;
  };
  const auto zoom = [](int frame) { return std::vector<Drawing>{{0, 1.5 + frame * 0.01}}; };
  const struct {
    const char* name;
    // What frame `frame` draws, none for a frame that draws nothing; what it does not draw
    // again is off the stage.
    std::function<Frame(int frame)> drawn;
    // The frame before which fonts are first freed (a font drawn in one frame is counted as let
    // go before the frame after the next); -1 for none in 3 * kDrawing frames.
    int firstFree;
  } cases[] = {
      {"a zoom, one new scale a frame", [&](int frame) -> Frame { return zoom(frame); },
       kDrawing + 2},
      {"a zoom that stops, on a frame that draws nothing",
       [&](int frame) -> Frame {
         if (frame < kStill + 2)
           return zoom(frame);
         return std::nullopt;
       },
       kStill + 2},
      {"one text at one scale, drawn over and over",
       [](int) -> Frame {
         return std::vector<Drawing>{{0, 1.5}};
       },
       -1},
      {"a text whose words change every frame",
       [&](int frame) -> Frame {
         fields[0]->setText(frame % 2 ? "Ab" : "Ba");
         return std::vector<Drawing>{{0, 1.5}};
       },
       -1},
      {"a page of more fonts than are allowed, drawn whole each frame",
       [&](int) -> Frame { return page(); }, -1},
      {"that page taken off the stage after two frames, then nothing drawn",
       [&](int frame) -> Frame {
         if (frame < 2)
           return page();
         if (frame == 2)
           return std::vector<Drawing>{};
         return std::nullopt;
       },
       3},
  };
  const auto surface = cairo::imageSurface(CAIRO_FORMAT_ARGB32, 1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphCacheLimit limit;
    int firstFree = -1;
    std::vector<const DisplayObject*> onStage;
    // As the renderer goes: on a frame that draws, what left the stage is let go, fonts are
    // freed if due, then the frame is drawn on a context of its own.
    for (int frame = 0; frame < 3 * kDrawing && firstFree < 0; ++frame) {
      const Frame drawn = c.drawn(frame);
      if (!drawn) {
        if (limit.freeIfDue(GlyphCacheLimit::kLetGo))
          firstFree = frame;
        continue;
      }
      onStage.clear();
      for (const auto& drawing : *drawn)
        onStage.push_back(fields[static_cast<std::size_t>(drawing.field)].get());
      limit.keepOnly([&](const DisplayObject& object) {
        return std::find(onStage.begin(), onStage.end(), &object) != onStage.end();
      });
      if (limit.freeIfDue(GlyphCacheLimit::kLetGoWhileDrawing))
        firstFree = frame;
      const cairo::Context cr(cairo_create(surface->get()));
      for (const auto& drawing : *drawn) {
        const TextField& field = *fields[static_cast<std::size_t>(drawing.field)];
        cairo_identity_matrix(cr.get());
        cairo_scale(cr.get(), drawing.scale, drawing.scale);
        limit.hold(field, cr.get(), PangoTextMeasurer::instance().layoutOf(field).layout());
      }
    }
    EXPECT_EQ(firstFree, c.firstFree);
  }
}

// The fonts cairo draws a text's runs with through `matrix`.
GlyphCacheLimit::Fonts drawnFonts(const TextField& field, const Matrix& matrix) {
  const auto surface = cairo::imageSurface(CAIRO_FORMAT_ARGB32, 1, 1);
  const cairo::Context cr(cairo_create(surface->get()));
  const cairo_matrix_t m = cairo::matrixOf(matrix);
  cairo_set_matrix(cr.get(), &m);
  return GlyphCacheLimit::fontsDrawnWith(cr.get(),
                                         PangoTextMeasurer::instance().layoutOf(field).layout());
}

TEST(GlyphCacheLimit, TheFontsOfTextOnTheStageOutliveAFreeingAndThoseOfTextTakenOffDoNot) {
  HeadlessHost host;
  Renderer renderer{host.stage()};
  // At twice the stage's size, cairo draws with fonts of its own, not pango's.
  renderer.setOutputSize(2048, 1536);
  auto stays = host.stage().addChild(textOfSize("Stays \xF0\x9F\x8D\x8E", 30));
  // Twice as many as are let go before a freeing, as cairo may itself hold a font or two.
  std::vector<std::shared_ptr<DisplayObject>> goes;
  for (int i = 0; i < 2 * static_cast<int>(GlyphCacheLimit::kLetGo); ++i) {
    goes.push_back(host.stage().addChild(textOfSize("Goes", 12 + i)));
    goes.back()->setY(40 + i * 10);
  }
  renderer.renderFrame();
  std::vector<std::unique_ptr<WatchedFont>> kept, letGo;
  for (auto* font : drawnFonts(static_cast<TextField&>(*stays), Matrix::scaling(2, 2)))
    kept.push_back(std::make_unique<WatchedFont>(font));
  for (auto* font : drawnFonts(static_cast<TextField&>(*goes.front()), Matrix::scaling(2, 2)))
    letGo.push_back(std::make_unique<WatchedFont>(font));

  for (const auto& field : goes)
    host.stage().removeChild(*field);
  renderer.renderFrame();
  for (const auto& font : letGo)
    EXPECT_FALSE(*font->freed) << "fonts are freed first on a frame that draws nothing";
  renderer.renderFrame();
  for (const auto& font : letGo)
    EXPECT_TRUE(*font->freed);
  ASSERT_EQ(kept.size(), 2u) << "the letters and the emoji";
  for (const auto& font : kept)
    EXPECT_FALSE(*font->freed);
}

TEST(GlyphCacheLimit, TextZoomingThroughMoreSizesThanAreKeptIsDrawnAsADirectDrawingDrawsIt) {
  // Letters and an emoji, beside a label that keeps its size.
  HeadlessHost host;
  Renderer renderer{host.stage()};
  host.stage().setColor(0xFFFFFF);
  auto label = host.stage().addChild(textOfSize("Apple", 40));
  auto zooming = host.stage().addChild(textOfSize("Aa \xF0\x9F\x8D\x8E", 28));
  zooming->setY(120);
  // Each frame lets go a font the frame before drew with, so cairo's unused fonts have been
  // freed before the last frames, which are compared as the first is.
  const int frames = static_cast<int>(GlyphCacheLimit::kLetGoWhileDrawing) + 5;
  for (int frame = 0; frame < frames; ++frame) {
    zooming->setScaleX(1 + frame * 0.01);
    zooming->setScaleY(1 + frame * 0.01);
    renderer.renderFrame();
    if (frame > 0 && frame < frames - 3)
      continue;
    PixelBlock direct(renderer.outputWidth(), renderer.outputHeight(), true, 0xFFFFFFFF);
    Renderer::drawInto(direct, host.stage());
    ASSERT_EQ(differingPixels(renderer.surface(), direct.surface()), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace platform
