// The renderer's costs: a full redraw of a busy page against the same primitives drawn by
// cairo and pango directly, a glowing item, a frame in which nothing changed, and how much a
// glow switched on redraws.

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BusyPage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Factory.h"
#include "platform/display/Filters.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;
using namespace tiravo::bench;

BENCHMARK(BM_FullRedrawBusyPage)->Unit(benchmark::kMillisecond);

// The same primitives, drawn by cairo and pango directly; text is shaped once, as the renderer
// keeps its shaped text.
void BM_FullRedrawBusyPageRawCairo(benchmark::State& state) {
  // Pictures, surface and text layouts are made once before the loop, so the timed part holds
  // drawing, plus the rebuilding of the vector paths.
  auto background = picture(1024, 768);
  auto tile = picture(100, 100);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  std::vector<PangoLayout*> layouts;
  for (int i = 0; i < kTexts; ++i) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("Andika 32px");
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the font description, so this one can be freed at once.
    pango_font_description_free(font);
    pango_layout_set_text(layout, kText, -1);
    layouts.push_back(layout);
  }
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_surface(cr, background->surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < kShapes; ++i) {
      Shape shape;
      PageLayout::blob(shape.graphics(), PageLayout::shapeAt(i));
      // The first entry read back must be the path: std::get throws if it holds another kind of
      // drawing command.
      const auto path = std::get<GraphicsPath>(shape.graphics().readBack()[0]);
      const double* d = path.data.data();
      cairo_move_to(cr, d[0], d[1]);
      Point pen{d[0], d[1]};
      // After the start point, four numbers make one quadratic curve: control x, y, then end x, y.
      // With 18 numbers k takes 2, 6, 10 and 14, four curves; the bound k + 3 keeps an incomplete
      // tail from being read.
      for (std::size_t k = 2; k + 3 < path.data.size(); k += 4) {
        double cx = d[k], cy = d[k + 1], x = d[k + 2], y = d[k + 3];
        // Cairo has cubic curves only, so the quadratic is raised to a cubic of the same shape:
        // its two control points lie two thirds of the way from either end to the quadratic's
        // control. With pen 0, control 3 and end 6 they fall at 2 and 4.
        cairo_curve_to(cr, pen.x + 2.0 / 3 * (cx - pen.x), pen.y + 2.0 / 3 * (cy - pen.y),
                       x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), x, y);
        pen = {x, y};
      }
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
      // Preserving keeps the path for the stroke below; a plain fill would clear it and no outline
      // would be drawn.
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
      cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < kTexts; ++i) {
      // The layout is drawn with its top left corner at the current point, so the move places the
      // text.
      cairo_move_to(cr, PageLayout::textAt(i).x + 2, PageLayout::textAt(i).y + 2);
      pango_cairo_show_layout(cr, layouts[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kBlocks; ++i) {
      // The offset puts the tile's corner at the block's place. Outside the tile the source is
      // transparent, so painting the whole surface changes just the tile's area.
      cairo_set_source_surface(cr, tile->surface(), PageLayout::blockAt(i).x,
                               PageLayout::blockAt(i).y);
      cairo_paint(cr);
    }
    // The clip and the round, wide pen set from here on last until the matching restore.
    cairo_save(cr);
    Shape outline;
    PageLayout::letter(outline.graphics());
    const auto letter = std::get<GraphicsPath>(outline.graphics().readBack()[0]);
    // Two numbers make a point. At k == 16, the ninth point, a second contour starts with a move;
    // a line there would join the two contours.
    for (std::size_t k = 0; k + 1 < letter.data.size(); k += 2) {
      (k == 0 || k == 16) ? cairo_move_to(cr, letter.data[k], letter.data[k + 1])
                          : cairo_line_to(cr, letter.data[k], letter.data[k + 1]);
    }
    // With even-odd filling, an area enclosed by both contours stays out of the clip, whichever
    // way they run. Clipping also uses up the path, so the stroke below starts from an empty one.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_line_width(cr, 64);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // One polyline runs through the spots, and the clip cuts its 64-wide stroke to the letter.
    cairo_move_to(cr, PageLayout::spot(0).x, PageLayout::spot(0).y);
    for (int i = 1; i < kSpots; ++i)
      cairo_line_to(cr, PageLayout::spot(i).x, PageLayout::spot(i).y);
    cairo_set_source_rgb(cr, 0, 0.4, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  for (auto* layout : layouts)
    g_object_unref(layout);
  g_object_unref(context);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_FullRedrawBusyPageRawCairo)->Unit(benchmark::kMillisecond);

void BM_StillFrame(benchmark::State& state) {
  BusyPage page;
  for (auto _ : state)
    page.renderer.renderFrame();
  state.counters["pixels"] = static_cast<double>(page.renderer.pixelsRasterised());
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond);

// An item of 200 by 200 on an otherwise empty stage, already drawn once, so the benchmarks do not
// time its first appearance. The host stands before the renderer because members are built in that
// order and the renderer takes the host's stage.
struct GlowingItem {
  static constexpr double kSize = 200;
  static constexpr double kBlur = 12;

  HeadlessHost host;
  Renderer renderer{host.stage()};
  std::shared_ptr<DisplayObject> item;
  std::shared_ptr<const Filter> glow = std::make_shared<GlowFilter>(0x00FF00, 1, kBlur, kBlur, 2);

  GlowingItem() {
    auto shape = Factory::make<Shape>();
    shape->graphics().beginFill(0x3366CC);
    shape->graphics().drawRect(0, 0, kSize, kSize);
    shape->graphics().endFill();
    item = host.stage().addChild(shape);
    item->setX(400);
    item->setY(300);
    renderer.renderFrame();
  }
};

// Each frame moves the item by a point, so the item and its glow are drawn again.
void BM_GlowItem(benchmark::State& state) {
  GlowingItem scene;
  scene.item->setFilters({scene.glow});
  // The first frame with the glow is drawn outside the timing.
  scene.renderer.renderFrame();
  bool across = false;
  for (auto _ : state) {
    across = !across;
    // The item starts at 400, so the first timed frame moves it to 401 and the next one back; it
    // never drifts and no frame finds it unmoved.
    scene.item->setX(across ? 401 : 400);
    scene.renderer.renderFrame();
  }
  state.counters["pixels"] = static_cast<double>(scene.renderer.pixelsRasterised());
}
BENCHMARK(BM_GlowItem)->Unit(benchmark::kMillisecond);

// Times just the switching on of the glow. Switching it off again is left out of the timing, but
// must be rendered, or the next round would not start from an item drawn without glow.
void BM_GlowToggle(benchmark::State& state) {
  GlowingItem scene;
  std::uint64_t pixels = 0;
  for (auto _ : state) {
    scene.item->setFilters({scene.glow});
    scene.renderer.renderFrame();
    // Read before the frame that removes the glow, so that frame does not affect the count.
    pixels = scene.renderer.pixelsRasterised();
    state.PauseTiming();
    scene.item->setFilters({});
    scene.renderer.renderFrame();
    state.ResumeTiming();
  }
  // The item's bounds grown by the blur's reach, half the blur on each side.
  const double grown =
      (GlowingItem::kSize + GlowingItem::kBlur) * (GlowingItem::kSize + GlowingItem::kBlur);
  // The grown side is 200 + 12 = 212, its area 44,944; a fraction of 1 means exactly that many
  // pixels were redrawn.
  state.counters["area_fraction"] = static_cast<double>(pixels) / grown;
}
BENCHMARK(BM_GlowToggle)->Unit(benchmark::kMillisecond);

}  // namespace
