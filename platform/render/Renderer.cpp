/*
 * Keeps one output picture in step with the stage by repainting only the changed rectangles.
 * renderFrame collects them from the tracker, the video planes and the redraw flag, clips cairo to
 * them, then paints the stage colour, the planes and the tree, in that order. The scale and offset
 * chosen in setOutputSize underlie everything kept between frames, so a new size clears the
 * tracker and both picture caches. The static drawInto and writeSnapshot use none of this state
 * and paint a single object into a picture of its own.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/display/PixelBlock.h"
#include "platform/display/Stage.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/DrawnBounds.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/TreePainter.h"
#include "platform/video/VideoPlanes.h"

namespace platform {

namespace {

bool writePng(cairo_surface_t* surface, const std::filesystem::path& png) {
  return surface &&
         cairo_surface_write_to_png(surface, png.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

Renderer::Renderer(Stage& stage) : stage_(stage) {
  PangoTextMeasurer::install();
  setOutputSize(static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
}

Renderer::~Renderer() = default;

void Renderer::setOutputSize(int pixelWidth, int pixelHeight) {
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  if (surface_ && pixelWidth == width_ && pixelHeight == height_)
    return;
  auto made = cairo::imageSurface(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  if (!made) {
    std::cerr << "The renderer's output: " << made.error() << "\n";
    return;
  }
  // Members change only once the new surface exists, so a failure leaves size, scale and picture
  // in agreement.
  surface_ = std::move(*made);
  width_ = pixelWidth;
  height_ = pixelHeight;
  // The tighter direction decides: 1920 x 1080 allows 1.875 across and 1.40625 down, so the stage
  // becomes 1440 x 1080 with bands of 240 on either side.
  scale_ = std::min(width_ / Stage::kWidth, height_ / Stage::kHeight);
  // Whole-pixel bands keep the stage's edges on pixel boundaries.
  offset_ = {std::round((width_ - Stage::kWidth * scale_) / 2),
             std::round((height_ - Stage::kHeight * scale_) / 2)};
  tracker_.clear();
  filterCache_.clear();
  coverageCache_.clear();
  redrawAll_ = true;
}

Matrix Renderer::stageToOutputMatrix() const {
  return {scale_, 0, 0, scale_, offset_.x, offset_.y};
}

Rect Renderer::stageRect() const {
  return {offset_.x, offset_.y, Stage::kWidth * scale_, Stage::kHeight * scale_};
}

Point Renderer::outputToStage(Point pixel) const {
  return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_};
}

Point Renderer::stageToOutput(Point stage) const {
  return stageToOutputMatrix().apply(stage);
}

const std::vector<PixelRect>& Renderer::renderFrame() {
  changed_.clear();
  pixelsRasterised_ = 0;
  const DrawnBounds::Space output{stageToOutputMatrix(), scale_};
  DirtyRegion region({0, 0, width_, height_});
  // Both updates run even when everything is to be redrawn, because they also record what this
  // frame shows for the next comparison.
  tracker_.update(stage_, output, region);
  markChangedPlanes(region);
  if (redrawAll_ || stage_.color() != drawnStageColor_)
    region.addAll();
  redrawAll_ = false;
  drawnStageColor_ = stage_.color();
  // A still frame returns the list emptied above and leaves the filter and coverage caches alone.
  if (region.isEmpty() || !surface_) {
    glyphLimit_.freeIfDue(GlyphCacheLimit::kLetGo);
    return changed_;
  }

  const auto drawn = [this](const DisplayObject& object) {
    return tracker_.boundsOf(object).has_value();
  };
  // Pruning relies on the tracker's update above: an object without bounds there loses what was
  // kept for it.
  filterCache_.keepOnly(drawn);
  coverageCache_.keepOnly(drawn);
  glyphLimit_.keepOnly(drawn);
  glyphLimit_.freeIfDue(GlyphCacheLimit::kLetGoWhileDrawing);
  changed_ = region.rects();
  const cairo::Context context(cairo_create(surface_.get()));
  cairo_t* cr = context.get();
  // The rectangles together form the clip; pixels outside them keep the previous frame's content.
  for (const auto& r : changed_)
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
  TreePainter painter({scale_, true,
                       [this](const DisplayObject& object) { return tracker_.boundsOf(object); },
                       &filterCache_, &coverageCache_, &glyphLimit_});
  // Whatever lies beneath an opaque fill covering all that is redrawn on the stage is not drawn.
  const Rect stage = stageRect();
  const PixelRect onStage = PixelRect::enclosing(stage);
  const Shape* cover = nullptr;
  // A cover is sought only when the stage lies on whole pixels. At 1000 x 700 the stage is about
  // 933.3 wide, so its edge pixels are partly covered and what lies beneath would show through.
  if (onStage.toRect() == stage) {
    std::vector<PixelRect> redrawnOnStage;
    for (const auto& r : changed_)
      redrawnOnStage.push_back(r.intersected(onStage));
    cover = painter.lastCover(cr, stage_, output.stageToTarget, output.stageToTarget,
                              redrawnOnStage, {0, 0, width_, height_});
  }
  // The stage colour fills the bands beside the stage as well as the stage.
  const std::uint32_t color = stage_.color();
  // Unpacks 0xRRGGBB: 0xFF8000 gives 1, about 0.502, and 0.
  cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                       (color & 0xFF) / 255.0);
  // SOURCE replaces the old frame's pixels instead of blending with them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (cover) {
    // Under the even-odd rule a point on the stage lies in two rectangles and is skipped, so only
    // the bands are filled; the cover paints the rest.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_rectangle(cr, onStage.x, onStage.y, onStage.width, onStage.height);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  } else {
    cairo_paint(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // This clip intersects the earlier one, so drawing stays within both the changed rectangles and
  // the stage.
  cairo_rectangle(cr, stage.x, stage.y, stage.width, stage.height);
  cairo_clip(cr);
  // Planes lie beneath the whole tree, so a cover hides them too.
  if (!cover)
    drawPlanes(cr);
  painter.drawFrom(cover);
  painter.draw(cr, stage_, output.stageToTarget, output.stageToTarget, region.boundingBox());
  cairo_surface_flush(surface_.get());
  pixelsRasterised_ = region.area();
  return changed_;
}

void Renderer::setVideoPlanes(const VideoPlanes* planes) {
  planes_ = planes;
  // Forgets the old planes' records, so the new ones are compared with blank entries.
  drawnPlanes_.clear();
  redrawAll_ = true;
}

void Renderer::markChangedPlanes(DirtyRegion& region) {
  if (!planes_)
    return;
  drawnPlanes_.resize(static_cast<std::size_t>(planes_->count()));
  for (int i = 0; i < planes_->count(); ++i) {
    const auto& plane = planes_->plane(i);
    const PixelBlock* frame = plane.currentFrame().get();
    // The revision catches a frame whose pixels changed while its pointer stayed the same.
    DrawnPlane now{frame, frame ? frame->revision() : 0, plane.viewport()};
    auto& before = drawnPlanes_[static_cast<std::size_t>(i)];
    if (now == before)
      continue;
    // A plane that moved needs both areas redrawn: the old one to uncover what was beneath, the
    // new one to show the frame.
    region.add(stageToOutputMatrix().applyToRect(before.viewport));
    region.add(stageToOutputMatrix().applyToRect(now.viewport));
    before = now;
  }
}

void Renderer::drawPlanes(cairo_t* cr) const {
  if (!planes_)
    return;
  for (int i = 0; i < planes_->count(); ++i) {
    const auto& plane = planes_->plane(i);
    const auto& frame = plane.currentFrame();
    const Rect& viewport = plane.viewport();
    // Zero frame sizes must be skipped here, as the scale below divides by them.
    if (!frame || !frame->surface() || viewport.isEmpty() || frame->width() == 0 ||
        frame->height() == 0) {
      continue;
    }
    cairo_save(cr);
    Point corner = stageToOutput({viewport.x, viewport.y});
    cairo_translate(cr, corner.x, corner.y);
    // Stretches the frame over its viewport: 640 pixels across a viewport 512 wide at scale 1.5
    // gives 512 * 1.5 / 640 = 1.2 output pixels each.
    cairo_scale(cr, viewport.width * scale_ / frame->width(),
                viewport.height * scale_ / frame->height());
    cairo_rectangle(cr, 0, 0, frame->width(), frame->height());
    cairo_set_source_surface(cr, frame->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

bool Renderer::writeSnapshot(const std::filesystem::path& png) const {
  return writePng(surface_.get(), png);
}

void Renderer::drawInto(PixelBlock& block, const DisplayObject& object, const Matrix& matrix,
                        bool smoothing) {
  if (!block.surface())
    return;
  {
    // The context ends with this scope, before pixelsDrawn() is called on the block.
    const cairo::Context cr(cairo_create(block.surface()));
    TreePainter({1, smoothing, {}}).drawSource(cr.get(), object, matrix);
  }
  block.pixelsDrawn();
}

bool Renderer::writeSnapshot(const DisplayObject& object, const std::filesystem::path& png,
                             double scale) {
  const Matrix toTarget = Matrix::scaling(scale, scale);
  // Measured through the same scaling that is drawn below, so the picture fits the object's
  // content.
  PixelRect area = PixelRect::enclosing(
      DrawnBounds::content(object, toTarget, TreePainter::sourceSpace(object, toTarget, scale)));
  if (area.isEmpty())
    return false;
  auto surface = cairo::imageSurface(CAIRO_FORMAT_ARGB32, area.width, area.height);
  if (!surface) {
    std::cerr << "A snapshot for " << png.string() << ": " << surface.error() << "\n";
    return false;
  }
  // Moves the area's corner to the picture's origin: with an area starting at (-20, 5), that point
  // lands on pixel (0, 0).
  cairo_surface_set_device_offset(surface->get(), -area.x, -area.y);
  {
    const cairo::Context cr(cairo_create(surface->get()));
    TreePainter({scale, true, {}}).drawSource(cr.get(), object, toTarget);
  }
  return writePng(surface->get(), png);
}

}  // namespace platform
