#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Forward.h"
#include "platform/render/DrawnBounds.h"
#include "platform/render/Forward.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/PixelRect.h"

namespace platform {

// Draws display subtrees with cairo: shapes, pictures and text, with opacity and colour
// transforms, blend modes, masks, filters and turns about the x and y axes. Opacity multiplies
// down the tree onto every drawing, as colour transforms do; an object with filters, a mask
// that is not one plain fill, a blend mode or a turn is drawn into a layer of its own first.
class TreePainter {
 public:
  struct Settings {
    // Target pixels per stage point, for the blur and distance of filters.
    double filterScale = 1;
    // False draws every picture without smoothing.
    bool smoothing = true;
    // Where the renderer knows an object's drawn area on the target, objects outside the area
    // being redrawn are skipped.
    std::function<std::optional<Rect>(const DisplayObject&)> knownBounds;
    // Where filtered pictures are kept from one drawing to the next; none makes them afresh.
    FilterCache* filterCache = nullptr;
    // Where the rasterised drawings of shapes are kept; none rasterises them afresh.
    CoverageCache* coverageCache = nullptr;
    // Where the fonts of drawn text are held; none holds nothing.
    GlyphCacheLimit* glyphLimit = nullptr;
  };

  explicit TreePainter(Settings settings) : settings_(std::move(settings)) {}

  // The last shape in drawing order with a kept fill of an opaque colour that wholly covers every
  // pixel of `redrawn` (the target of `cr` being `reach`), drawn through ancestors that add
  // nothing to it: nothing drawn before it shows there. Null when there is none.
  const Shape* lastCover(cairo_t* cr, const DisplayObject& root, const Matrix& parentToTarget,
                         const Matrix& stageToTarget, const std::vector<PixelRect>& redrawn,
                         const PixelRect& reach) const;
  // Leaves out everything drawn before `cover` (see lastCover) from then on.
  void drawFrom(const Shape* cover);

  // Draws the object in its place, through `parentToTarget`. `stageToTarget` places the
  // perspective of turned objects; `redrawn` is the area being redrawn, for skipping.
  void draw(cairo_t* cr, const DisplayObject& object, const Matrix& parentToTarget,
            const Matrix& stageToTarget, std::optional<PixelRect> redrawn = std::nullopt) const;
  // Draws the object in its own coordinates through `toTarget`, leaving out its own transform,
  // visibility, opacity, colour transform and blend mode but keeping its filters and mask.
  void drawSource(cairo_t* cr, const DisplayObject& object, const Matrix& toTarget) const;
  // The target drawSource draws on, placed on the stage where the object is.
  static DrawnBounds::Space sourceSpace(const DisplayObject& object, const Matrix& toTarget,
                                        double filterScale);

 private:
  struct Pass {
    cairo_t* cr;
    Matrix stageToTarget;
    std::optional<PixelRect> cull;
    // Drawing a mask's coverage: every paint opaque, no effects.
    bool asMask = false;
  };
  struct Placement {
    Matrix parentToTarget;
    Matrix toTarget;
    ColorTransform colour;
    BlendMode blend = BlendMode::Normal;
    bool turned = false;
  };

  void drawObject(const Pass& pass, const DisplayObject& object, const Matrix& parentToTarget,
                  const ColorTransform& inherited) const;
  void drawPlaced(const Pass& pass, const DisplayObject& object, const Placement& place) const;
  void drawLayered(const Pass& pass, const DisplayObject& object, const Placement& place) const;
  // A flat object with filters, through the kept picture of its filtered subtree.
  void drawFiltered(const Pass& pass, const DisplayObject& object, const Placement& place) const;
  // The object's subtree drawn into a layer of `area` with its filters applied.
  std::unique_ptr<Layer> filtered(const Pass& pass, const DisplayObject& object,
                                  const Matrix& toTarget, const PixelRect& area) const;
  void drawContent(const Pass& pass, const DisplayObject& object, const Matrix& toTarget,
                   const ColorTransform& colour) const;
  void drawOwn(const Pass& pass, const DisplayObject& object, const Matrix& toTarget,
               const ColorTransform& colour) const;
  void drawTurned(const Pass& pass, Layer& layer, const DisplayObject& object,
                  const Matrix& parentToTarget) const;
  void applyMask(const Pass& pass, Layer& layer, const DisplayObject& object,
                 const Matrix& toTarget) const;
  // Draws through a layer of the object's own area, so the colour transform can act on pixels.
  void drawThroughLayer(const Pass& pass, const DisplayObject& object, const Matrix& toTarget,
                        const ColorTransform& colour,
                        const std::function<void(cairo_t*)>& draw) const;
  // A picture: a bitmap's block at its own size, or a video's frame fitted to its box.
  struct Picture {
    const PixelBlock* pixels;
    double width;
    double height;
    bool smoothing;
  };
  static std::optional<Picture> pictureOf(const DisplayObject& object);
  void drawPicture(cairo_t* cr, const Picture& picture, const Matrix& toTarget, double alpha,
                   bool asMask) const;
  void paintShape(cairo_t* cr, const Shape& shape, const Matrix& toTarget,
                  const GraphicsPainter::Style& style) const;
  void drawText(cairo_t* cr, const TextField& field, const Matrix& toTarget) const;
  static void composite(cairo_t* cr, Layer& layer, const ColorTransform& colour, BlendMode blend);

  void findCover(cairo_t* cr, const DisplayObject& object, const Matrix& parentToTarget,
                 const Matrix& stageToTarget, const std::vector<PixelRect>& redrawn,
                 const PixelRect& box, const PixelRect& reach, const Shape*& found) const;
  bool covers(const Shape& shape, const Matrix& toTarget, const Matrix& stageToTarget,
              const std::vector<PixelRect>& redrawn, const PixelRect& reach) const;
  static double strokeScaleOf(const Matrix& toTarget, const Matrix& stageToTarget);

  Settings settings_;
  // While a cover is still to come, the objects on the way to it: the others are covered.
  mutable std::vector<const DisplayObject*> toCover_;
};

}  // namespace platform
