/*
 * Builds a fixed scene on a headless stage and times how long a renderer takes to draw it again
 * from scratch. The layout functions turn an index into a position or add a path to a graphics
 * object, and the scene's constructor calls them to fill the stage back to front. The benchmark
 * then only invalidates and renders, so building the scene stays out of the measured time.
 */
#pragma once

// A busy course page: a full-stage picture, 40 outlined blobs, 10 lines of text, 20 pictures
// and a wide stroke masked by a letter, and the benchmark of redrawing all of it.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Factory.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Renderer.h"

namespace tiravo::bench {

using namespace platform;

constexpr int kShapes = 40;
constexpr int kTexts = 10;
constexpr int kBlocks = 20;
constexpr int kSpots = 30;
inline const char* const kText = "Little Red Riding Ho";  // 20 characters

// An opaque gradient, red growing to the right and green downwards over a constant blue. The
// integer division keeps each channel below 255: at width 1024 the last column gives 1023 * 255 /
// 1024 = 254.
inline std::shared_ptr<PixelBlock> picture(int width, int height) {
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
  // Eight to a row: the last blob, 39, falls in column 7 of row 4, at (945, 660).
  static Point shapeAt(int i) { return {70.0 + (i % 8) * 125, 60.0 + (i / 8) * 150}; }
  static Point textAt(int i) { return {20.0 + (i % 2) * 500, 40.0 + (i / 2) * 140}; }
  static Point blockAt(int i) { return {30.0 + (i % 10) * 100, 200.0 + (i / 10) * 300}; }
  // A zigzag: points 0, 4, 8 and so on lie at y 420, the others at 300.
  static Point spot(int i) { return {300.0 + 15 * i, 300.0 + 120 * ((i % 4) == 0)}; }
  // A closed blob of 8 quadratic curves about 150 points across.
  static void blob(Graphics& g, Point centre) {
    // The cosine of 45 degrees and the tangent of 22.5, which puts each control point where the
    // tangents at both ends of a 45-degree arc meet.
    constexpr double h = 0.70710678, t = 0.41421356;
    constexpr Point unit[9] = {{1, 0},   {h, h},  {0, 1},  {-h, h}, {-1, 0},
                               {-h, -h}, {0, -1}, {h, -h}, {1, 0}};
    // The last radius must equal the first, as the last direction does, or the outline would not
    // close.
    const double r[9] = {75, 60, 72, 58, 75, 62, 70, 60, 75};
    g.moveTo(centre.x + r[0], centre.y);
    for (int k = 0; k < 8; ++k) {
      Point from = unit[k], to = unit[k + 1];
      double rc = (r[k] + r[k + 1]) / 2;
      // For k = 0 the mean radius is 67.5, so the control point lies (67.5, 27.96) from the centre
      // and the curve ends at (42.43, 42.43).
      g.curveTo(centre.x + rc * (from.x - t * from.y), centre.y + rc * (from.y + t * from.x),
                centre.x + r[k + 1] * to.x, centre.y + r[k + 1] * to.y);
    }
  }
  static void letter(Graphics& g) {
    const Point outline[] = {{450, 250}, {560, 500}, {520, 500}, {495, 440},
                             {405, 440}, {380, 500}, {340, 500}, {450, 250}};
    // This triangle runs the same way round as the outer outline, so it is a hole only under an
    // even-odd fill.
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
  // Must stay declared before the renderer, whose initialiser takes this host's stage.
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
      // Gives every blob its own colour. From i = 18 blue passes 255 and carries into green:
      // 0x3366CC becomes 0x458B02.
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
    // The zigzag spans x 300 to 735 and the letter only 340 to 560, so the mask cuts off much of
    // what is stroked.
    stroke->graphics().lineStyle(64, 0x006699);
    stroke->graphics().moveTo(PageLayout::spot(0).x, PageLayout::spot(0).y);
    for (int i = 1; i < kSpots; ++i)
      stroke->graphics().lineTo(PageLayout::spot(i).x, PageLayout::spot(i).y);
    stage.addChild(stroke);
    stage.addChild(outline);
    stroke->setMask(outline);
    // Draws once here so that first-time work falls outside the timed loop.
    renderer.renderFrame();
  }
};

// Inline because it is defined in a header; the including source registers it. The ratio report
// looks it up by this name as a string, so after a rename it would silently skip that comparison.
inline void BM_FullRedrawBusyPage(benchmark::State& state) {
  BusyPage page;
  for (auto _ : state) {
    // Without this the unchanged scene would give the next frame no reason to redraw everything.
    page.renderer.invalidate();
    page.renderer.renderFrame();
  }
  state.counters["pixels"] = static_cast<double>(page.renderer.pixelsRasterised());
}
}  // namespace tiravo::bench
