// The renderer's costs: a full redraw of a busy page against the same primitives drawn by
// cairo and pango directly, a glowing item, a frame in which nothing changed, and how much a
// glow switched on redraws.

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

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

constexpr int kShapes = 40;
constexpr int kTexts = 10;
constexpr int kBlocks = 20;
constexpr int kSpots = 30;
const char* const kText = "Little Red Riding Ho";  // 20 characters

std::shared_ptr<PixelBlock> picture(int width, int height) {
  auto block = std::make_shared<PixelBlock>(width, height, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto r = static_cast<std::uint32_t>(x * 255 / width);
      auto g = static_cast<std::uint32_t>(y * 255 / height);
      block->setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | 0x80);
    }
  }
  return block;
}

// The layout of the page, shared by both drawings.
struct PageLayout {
  static Point shapeAt(int i) { return {70.0 + (i % 8) * 125, 60.0 + (i / 8) * 150}; }
  static Point textAt(int i) { return {20.0 + (i % 2) * 500, 40.0 + (i / 2) * 140}; }
  static Point blockAt(int i) { return {30.0 + (i % 10) * 100, 200.0 + (i / 10) * 300}; }
  static Point spot(int i) { return {300.0 + 15 * i, 300.0 + 120 * ((i % 4) == 0)}; }
  // A closed blob of 8 quadratic curves about 150 points across.
  static void blob(Graphics& g, Point centre) {
    constexpr double h = 0.70710678, t = 0.41421356;
    constexpr Point unit[9] = {{1, 0},   {h, h},  {0, 1},  {-h, h}, {-1, 0},
                               {-h, -h}, {0, -1}, {h, -h}, {1, 0}};
    const double r[9] = {75, 60, 72, 58, 75, 62, 70, 60, 75};
    g.moveTo(centre.x + r[0], centre.y);
    for (int k = 0; k < 8; ++k) {
      Point from = unit[k], to = unit[k + 1];
      double rc = (r[k] + r[k + 1]) / 2;
      g.curveTo(centre.x + rc * (from.x - t * from.y), centre.y + rc * (from.y + t * from.x),
                centre.x + r[k + 1] * to.x, centre.y + r[k + 1] * to.y);
    }
  }
  static void letter(Graphics& g) {
    const Point outline[] = {{450, 250}, {560, 500}, {520, 500}, {495, 440},
                             {405, 440}, {380, 500}, {340, 500}, {450, 250}};
    const Point counter[] = {{450, 320}, {480, 400}, {420, 400}, {450, 320}};
    g.moveTo(outline[0].x, outline[0].y);
    for (const auto& p : outline)
      g.lineTo(p.x, p.y);
    g.moveTo(counter[0].x, counter[0].y);
    for (const auto& p : counter)
      g.lineTo(p.x, p.y);
  }
};

struct BusyPage {
  HeadlessHost host;
  Renderer renderer{host.stage()};
  std::shared_ptr<PixelBlock> background = picture(1024, 768);
  std::shared_ptr<PixelBlock> tile = picture(100, 100);

  BusyPage() {
    Stage& stage = host.stage();
    stage.addChild(Factory::make<Bitmap>(background));
    for (int i = 0; i < kShapes; ++i) {
      auto shape = Factory::make<Shape>();
      shape->graphics().lineStyle(3, 0x333333);
      shape->graphics().beginFill(0x3366CC + static_cast<std::uint32_t>(i) * 0x010203);
      PageLayout::blob(shape->graphics(), PageLayout::shapeAt(i));
      shape->graphics().endFill();
      stage.addChild(shape);
    }
    for (int i = 0; i < kTexts; ++i) {
      auto field = Factory::make<TextField>();
      TextFormat format;
      format.size = 32;
      field->setDefaultTextFormat(format);
      field->setText(kText);
      field->setAutoSize(TextAutoSize::Left);
      field->setX(PageLayout::textAt(i).x);
      field->setY(PageLayout::textAt(i).y);
      stage.addChild(field);
    }
    for (int i = 0; i < kBlocks; ++i) {
      auto block = stage.addChild(Factory::make<Bitmap>(tile));
      block->setX(PageLayout::blockAt(i).x);
      block->setY(PageLayout::blockAt(i).y);
    }
    auto outline = Factory::make<Shape>();
    outline->graphics().beginFill(0);
    PageLayout::letter(outline->graphics());
    outline->graphics().endFill();
    auto stroke = Factory::make<Shape>();
    stroke->graphics().lineStyle(64, 0x006699);
    stroke->graphics().moveTo(PageLayout::spot(0).x, PageLayout::spot(0).y);
    for (int i = 1; i < kSpots; ++i)
      stroke->graphics().lineTo(PageLayout::spot(i).x, PageLayout::spot(i).y);
    stage.addChild(stroke);
    stage.addChild(outline);
    stroke->setMask(outline);
    renderer.renderFrame();
  }
};

void BM_FullRedrawBusyPage(benchmark::State& state) {
  BusyPage page;
  for (auto _ : state) {
    page.renderer.invalidate();
    page.renderer.renderFrame();
  }
  state.counters["pixels"] = static_cast<double>(page.renderer.pixelsRasterised());
}
BENCHMARK(BM_FullRedrawBusyPage)->Unit(benchmark::kMillisecond);

// The same primitives, drawn by cairo and pango directly; text is shaped once, as the renderer
// keeps its shaped text.
void BM_FullRedrawBusyPageRawCairo(benchmark::State& state) {
  auto background = picture(1024, 768);
  auto tile = picture(100, 100);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  std::vector<PangoLayout*> layouts;
  for (int i = 0; i < kTexts; ++i) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("Andika 32px");
    pango_layout_set_font_description(layout, font);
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
      const auto path = std::get<GraphicsPath>(shape.graphics().readBack()[0]);
      const double* d = path.data.data();
      cairo_move_to(cr, d[0], d[1]);
      Point pen{d[0], d[1]};
      for (std::size_t k = 2; k + 3 < path.data.size(); k += 4) {
        double cx = d[k], cy = d[k + 1], x = d[k + 2], y = d[k + 3];
        cairo_curve_to(cr, pen.x + 2.0 / 3 * (cx - pen.x), pen.y + 2.0 / 3 * (cy - pen.y),
                       x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), x, y);
        pen = {x, y};
      }
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
      cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < kTexts; ++i) {
      cairo_move_to(cr, PageLayout::textAt(i).x + 2, PageLayout::textAt(i).y + 2);
      pango_cairo_show_layout(cr, layouts[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kBlocks; ++i) {
      cairo_set_source_surface(cr, tile->surface(), PageLayout::blockAt(i).x,
                               PageLayout::blockAt(i).y);
      cairo_paint(cr);
    }
    cairo_save(cr);
    Shape outline;
    PageLayout::letter(outline.graphics());
    const auto letter = std::get<GraphicsPath>(outline.graphics().readBack()[0]);
    for (std::size_t k = 0; k + 1 < letter.data.size(); k += 2) {
      (k == 0 || k == 16) ? cairo_move_to(cr, letter.data[k], letter.data[k + 1])
                          : cairo_line_to(cr, letter.data[k], letter.data[k + 1]);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_line_width(cr, 64);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, PageLayout::spot(0).x, PageLayout::spot(0).y);
    for (int i = 1; i < kSpots; ++i)
      cairo_line_to(cr, PageLayout::spot(i).x, PageLayout::spot(i).y);
    cairo_set_source_rgb(cr, 0, 0.4, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_destroy(cr);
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
  scene.renderer.renderFrame();
  bool across = false;
  for (auto _ : state) {
    across = !across;
    scene.item->setX(across ? 401 : 400);
    scene.renderer.renderFrame();
  }
  state.counters["pixels"] = static_cast<double>(scene.renderer.pixelsRasterised());
}
BENCHMARK(BM_GlowItem)->Unit(benchmark::kMillisecond);

void BM_GlowToggle(benchmark::State& state) {
  GlowingItem scene;
  std::uint64_t pixels = 0;
  for (auto _ : state) {
    scene.item->setFilters({scene.glow});
    scene.renderer.renderFrame();
    pixels = scene.renderer.pixelsRasterised();
    state.PauseTiming();
    scene.item->setFilters({});
    scene.renderer.renderFrame();
    state.ResumeTiming();
  }
  // The item's bounds grown by the blur's reach, half the blur on each side.
  const double grown =
      (GlowingItem::kSize + GlowingItem::kBlur) * (GlowingItem::kSize + GlowingItem::kBlur);
  state.counters["area_fraction"] = static_cast<double>(pixels) / grown;
}
BENCHMARK(BM_GlowToggle)->Unit(benchmark::kMillisecond);

}  // namespace
