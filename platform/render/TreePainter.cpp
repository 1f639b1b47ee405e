/*
 * Paints a display tree onto a cairo target in child order, later over earlier. Each object is
 * first checked for being worth drawing and given its matrix and colour, then takes the cheapest
 * route that is right for it: straight onto the target, under a clip, or through a layer of its
 * own when filters, blending, turning in 3D or a complex mask need its finished pixels. Before a
 * walk, a search may find a shape that hides all that is painted before it, and the walk then
 * skips up to that shape.
 */
#include "platform/render/TreePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/CoverageCache.h"
#include "platform/render/DrawnBounds.h"
#include "platform/render/FilterCache.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/GlyphCacheLimit.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/Layer.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/PerspectiveWarp.h"
#include "platform/render/ShapeCoverage.h"
#include "platform/render/SubtreeSignature.h"
#include "platform/video/Video.h"

namespace platform {

namespace {

// Turned pictures are drawn flat at most this many pixels a side before the warp.
constexpr double kLargestFlatPicture = 4096;

void setMatrix(cairo_t* cr, const Matrix& m) {
  const cairo_matrix_t matrix = cairo::matrixOf(m);
  cairo_set_matrix(cr, &matrix);
}

// The whole of the target, in its pixels, whatever is clipped away.
PixelRect targetArea(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_target(cr);
  // A surface with offset (-30, -40) has target pixel (30, 40) as its first one, hence the signs.
  double x = 0, y = 0;
  cairo_surface_get_device_offset(target, &x, &y);
  return {static_cast<int>(-x), static_cast<int>(-y), cairo_image_surface_get_width(target),
          cairo_image_surface_get_height(target)};
}

// The part of the target that drawing can still reach, in its pixels.
PixelRect clipArea(cairo_t* cr) {
  cairo_save(cr);
  // Cairo reports the clip in user space, so only under the identity matrix are the numbers
  // pixels.
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return PixelRect::enclosing({x1, y1, x2 - x1, y2 - y1});
}

// The clip as whole pixel rectangles of the target; none when it is not that.
std::optional<std::vector<PixelRect>> pixelClip(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  cairo_restore(cr);
  std::optional<std::vector<PixelRect>> clip;
  // Cairo fails here when the clip is no set of rectangles, and the result stays without a value.
  // That differs from an empty list, which means that everything is clipped away.
  if (list->status == CAIRO_STATUS_SUCCESS) {
    clip.emplace();
    for (int i = 0; i < list->num_rectangles && clip; ++i) {
      const auto& r = list->rectangles[i];
      const PixelRect pixels = PixelRect::enclosing({r.x, r.y, r.width, r.height});
      // Enclosing rounds outwards, so the two agree only if the edges were whole already. A width
      // of 10.5 would grow to 11, and a single such rectangle rejects the whole clip.
      if (pixels.toRect() == Rect{r.x, r.y, r.width, r.height})
        clip->push_back(pixels);
      else
        clip.reset();
    }
  }
  cairo_rectangle_list_destroy(list);
  return clip;
}

// The alpha multiplier is left out of the test on purpose: a transform that passes can be applied
// as the opacity of a paint call, without touching pixels.
bool isAlphaOnly(const ColorTransform& t) {
  return t.redMultiplier == 1 && t.greenMultiplier == 1 && t.blueMultiplier == 1 &&
         t.redOffset == 0 && t.greenOffset == 0 && t.blueOffset == 0 && t.alphaOffset == 0;
}

cairo_operator_t operatorOf(BlendMode blend) {
  switch (blend) {
    case BlendMode::Multiply:
      return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen:
      return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Add:
      return CAIRO_OPERATOR_ADD;
    case BlendMode::Erase:
      return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Alpha:
      return CAIRO_OPERATOR_DEST_IN;
    // A Layer blend composites like Normal here; what sets it apart is that drawPlaced gives it a
    // layer for being other than Normal.
    case BlendMode::Normal:
    case BlendMode::Layer:
      break;
  }
  return CAIRO_OPERATOR_OVER;
}

// A mask that is one plain filled shape clips directly, with no layers.
const Shape* asClipMask(const DisplayObject& mask) {
  const auto* shape = dynamic_cast<const Shape*>(&mask);
  // A null result means the mask needs the general route through applyMask, and in findCover it
  // ends the search of that subtree.
  if (!shape || mask.is3D() || !GraphicsPainter::isSingleFill(shape->graphics()))
    return nullptr;
  return shape;
}

// Flat pixels per unit of a turned object's coordinates, enough that its nearest part is not
// magnified by the warp.
double flatResolution(const PerspectiveMatrix& toTarget, const Rect& local) {
  // The stretch is measured by moving a thousandth of the longer side along each axis from each
  // corner and seeing how far the projected point moves. The caller has already turned away empty
  // bounds, so the step is not zero.
  const double step = std::max(local.width, local.height) * 1e-3;
  double resolution = 0;
  auto corners = DrawnBounds::cornersOf(local);
  for (Point p : corners) {
    auto at = toTarget.apply(p);
    auto across = toTarget.apply({p.x + step, p.y});
    auto down = toTarget.apply({p.x, p.y + step});
    // A corner without a projection tells nothing. If no corner has one, the resolution stays 0
    // and the clamp below raises it to 0.001.
    if (!at || !across || !down)
      continue;
    resolution = std::max({resolution, std::hypot(across->x - at->x, across->y - at->y) / step,
                           std::hypot(down->x - at->x, down->y - at->y) / step});
  }
  double largest = std::max(local.width, local.height);
  // The upper limit keeps the longer side within the largest picture: a side of 8192 units gets at
  // most 0.5 pixels a unit.
  return std::clamp(resolution, 1e-3, kLargestFlatPicture / largest);
}

}  // namespace

// The redrawn area serves only to skip objects and sets no clip, so the clip already on the
// context decides which pixels can change. Without a value nothing is skipped by its bounds.
void TreePainter::draw(cairo_t* cr, const DisplayObject& object, const Matrix& parentToTarget,
                       const Matrix& stageToTarget, std::optional<PixelRect> redrawn) const {
  drawObject({cr, stageToTarget, redrawn}, object, parentToTarget, {});
}

// Gives the last shape in paint order that hides all the redrawn rectangles, or null if there is
// none, nothing is to be redrawn or no coverage is kept. The result is meant for drawFrom.
const Shape* TreePainter::lastCover(cairo_t* cr, const DisplayObject& root,
                                    const Matrix& parentToTarget, const Matrix& stageToTarget,
                                    const std::vector<PixelRect>& redrawn,
                                    const PixelRect& reach) const {
  const Shape* found = nullptr;
  PixelRect box;
  // Empty rectangles are left out of the union, so that they do not stretch the box towards their
  // own position.
  for (const auto& rect : redrawn)
    box = box.isEmpty() ? rect : rect.isEmpty() ? box : box.united(rect);
  if (settings_.coverageCache && !box.isEmpty())
    findCover(cr, root, parentToTarget, stageToTarget, redrawn, box, reach, found);
  return found;
}

// Stores the cover first and then its parents up to the root. The list serves one walk, as
// drawObject empties it on reaching the cover; a null cover leaves it empty, and everything is
// drawn.
void TreePainter::drawFrom(const Shape* cover) {
  toCover_.clear();
  for (const DisplayObject* at = cover; at; at = at->parent())
    toCover_.push_back(at);
}

// Walks the tree as drawObject does, through the objects that are drawn as they are.
void TreePainter::findCover(cairo_t* cr, const DisplayObject& object, const Matrix& parentToTarget,
                            const Matrix& stageToTarget, const std::vector<PixelRect>& redrawn,
                            const PixelRect& box, const PixelRect& reach,
                            const Shape*& found) const {
  // Each of these could let the background show through or change the pixels, and a parent's
  // effects reach its children too, so the whole subtree is given up.
  if (!object.visible() || object.isMask() || object.is3D() || !object.filters().empty() ||
      object.blendMode() != BlendMode::Normal || object.alpha() != 1 ||
      !object.colorTransform().isIdentity()) {
    return;
  }
  // Nothing in a subtree that does not reach over all that is redrawn covers it.
  if (settings_.knownBounds) {
    if (const auto known = settings_.knownBounds(object);
        known && PixelRect::enclosing(*known).intersected(box) != box) {
      return;
    }
  }
  const Matrix toTarget = parentToTarget * object.matrix();
  if (!toTarget.isInvertible())
    return;
  // A mask that clips covers no less only where it lets all that is redrawn through.
  if (const DisplayObject* mask = object.mask().get()) {
    const Shape* clip = asClipMask(*mask);
    if (!clip)
      return;
    // The clip is put on the context only to be read back as rectangles; the restore takes it off
    // again before the search goes on.
    cairo_save(cr);
    GraphicsPainter::clipToFill(cr, clip->graphics(),
                                toTarget * DrawnBounds::maskToObject(object, *mask));
    const auto through = pixelClip(cr);
    cairo_restore(cr);
    if (!through || !std::all_of(redrawn.begin(), redrawn.end(), [&](const PixelRect& rect) {
          // The parts of a clip do not overlap, so their shares can be added: a rectangle of 100
          // pixels that meets parts of 60 and 40 is wholly let through.
          std::uint64_t inside = 0;
          for (const auto& part : *through)
            inside += part.intersected(rect).area();
          return inside == rect.area();
        })) {
      return;
    }
  }
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    // All children are visited, even after a hit, and a later hit replaces an earlier one. What
    // remains at the end is the cover painted last, which lets the walk skip the most.
    for (const auto& child : container->children())
      findCover(cr, *child, toTarget, stageToTarget, redrawn, box, reach, found);
    return;
  }
  if (const auto* shape = dynamic_cast<const Shape*>(&object);
      shape && covers(*shape, toTarget, stageToTarget, redrawn, reach)) {
    found = shape;
  }
}

bool TreePainter::covers(const Shape& shape, const Matrix& toTarget, const Matrix& stageToTarget,
                         const std::vector<PixelRect>& redrawn, const PixelRect& reach) const {
  // The key has to be built as in paintShape, or the drawing kept by an earlier frame is not
  // found. The caller's reach must therefore equal what targetArea gives there.
  const CoverageCache::Key key{shape.graphics().revision(), toTarget,
                               strokeScaleOf(toTarget, stageToTarget), reach};
  const ShapeCoverage* drawing = settings_.coverageCache->find(shape, key);
  // Nothing is rasterised for the sake of the search: a shape without kept coverage simply does
  // not count as a cover.
  if (!drawing)
    return false;
  // One opaque step has to cover all the rectangles alone; two steps that cover them only together
  // are not recognised. Steps after it do no harm, since they paint on top.
  return std::any_of(drawing->steps().begin(), drawing->steps().end(), [&](const auto& step) {
    return GraphicsPainter::isOpaqueColour(step.paint, {}) &&
           std::all_of(redrawn.begin(), redrawn.end(),
                       [&](const PixelRect& rect) { return step.coverage.coversWhole(rect); });
  });
}

double TreePainter::strokeScaleOf(const Matrix& toTarget, const Matrix& stageToTarget) {
  // The square root of the determinant is the mean scale of the object. With a scale of 3 on a
  // target that shows the stage at 2, the result is 1.5: a fixed thickness of 3 becomes 2 units,
  // which is 6 target pixels or 3 on the stage. A stage scale of 0 falls back to 1.
  const double targetScale = DrawnBounds::Space{stageToTarget}.scale();
  return targetScale > 0 ? std::sqrt(std::abs(toTarget.determinant())) / targetScale : 1;
}

// Goes past drawObject, so the object's visibility, own matrix, alpha and colour transform play no
// part; the given matrix places it directly. Its filters and mask still apply.
void TreePainter::drawSource(cairo_t* cr, const DisplayObject& object,
                             const Matrix& toTarget) const {
  Matrix stageToTarget = sourceSpace(object, toTarget, settings_.filterScale).stageToTarget;
  drawPlaced({cr, stageToTarget, std::nullopt}, object, {toTarget, toTarget, {}});
}

DrawnBounds::Space TreePainter::sourceSpace(const DisplayObject& object, const Matrix& toTarget,
                                            double filterScale) {
  // The full matrix is the object's way to the stage followed by the stage's way to the target, so
  // undoing the first leaves the second. An object at scale 2 on the stage, drawn at 6, gives 3.
  // If its stage matrix cannot be inverted, the full matrix stands in.
  Matrix toStage = object.concatenatedMatrix();
  return {toStage.isInvertible() ? toTarget * toStage.inverted() : toTarget, filterScale};
}

void TreePainter::drawObject(const Pass& pass, const DisplayObject& object,
                             const Matrix& parentToTarget, const ColorTransform& inherited) const {
  if (!object.visible() || object.isMask())
    return;
  if (!toCover_.empty()) {
    // Until the cover is reached, only its parents get through, since the way to it leads through
    // them. At the cover the list is emptied, so the cover and all that is painted after it are
    // drawn as usual.
    if (std::find(toCover_.begin(), toCover_.end(), &object) == toCover_.end())
      return;
    if (toCover_.front() == &object)
      toCover_.clear();
  }
  if (pass.cull && settings_.knownBounds) {
    // An object whose bounds are not known is drawn, as there is no proof that it misses the area.
    if (auto known = settings_.knownBounds(object);
        known && PixelRect::enclosing(*known).intersected(*pass.cull).isEmpty()) {
      return;
    }
  }
  Placement place{parentToTarget, parentToTarget * object.matrix(), object.colorTransform(),
                  object.blendMode(), object.is3D()};
  // A flat object squeezed to a line or point covers no area. A turned one is exempt, because its
  // place on the target is worked out in drawTurned from the parent's matrix.
  if (!place.turned && !place.toTarget.isInvertible())
    return;
  // The object's own alpha joins its transform before the parents' colour is combined with it, so
  // the leaves below receive one transform for the whole chain.
  place.colour.alphaMultiplier *= object.alpha();
  place.colour = place.colour.concat(inherited);
  // Opacity 0 draws nothing, filters included.
  if (place.colour.alphaMultiplier <= 0 && place.colour.alphaOffset <= 0 && !pass.asMask)
    return;
  drawPlaced(pass, object, place);
}

void TreePainter::drawPlaced(const Pass& pass, const DisplayObject& object,
                             const Placement& place) const {
  // A mask counts only by the area it covers, so filters, blending, colour and masks of its own
  // are passed over.
  if (pass.asMask) {
    drawContent(pass, object, place.toTarget, {});
    return;
  }
  // These effects act on the object as a whole. Without a layer, overlapping children would each
  // blend with the background and with one another.
  const bool layered =
      !object.filters().empty() || place.turned || place.blend != BlendMode::Normal;
  const DisplayObject* mask = object.mask().get();
  if (!layered && mask) {
    if (const Shape* clip = asClipMask(*mask)) {
      // A cairo clip can only shrink, so the save and restore are what give the following objects
      // their full area back.
      cairo_save(pass.cr);
      GraphicsPainter::clipToFill(pass.cr, clip->graphics(),
                                  place.toTarget * DrawnBounds::maskToObject(object, *mask));
      drawContent(pass, object, place.toTarget, place.colour);
      cairo_restore(pass.cr);
      return;
    }
  }
  if (!layered && !mask) {
    drawContent(pass, object, place.toTarget, place.colour);
    return;
  }
  drawLayered(pass, object, place);
}

void TreePainter::drawLayered(const Pass& pass, const DisplayObject& object,
                              const Placement& place) const {
  // The cache holds flat pictures only; turned objects and those that need a layer without filters
  // go on below.
  if (settings_.filterCache && !place.turned && !object.filters().empty()) {
    drawFiltered(pass, object, place);
    return;
  }
  const DrawnBounds::Space space{pass.stageToTarget, settings_.filterScale};
  Rect drawn = place.turned ? DrawnBounds::turned(object, place.parentToTarget, space)
                            : DrawnBounds::content(object, place.toTarget, space);
  // Blurs reach in from beyond what is redrawn, so the layer covers that much more.
  int margin = FilterEffects::margin(object.filters(), settings_.filterScale);
  // With a margin of 8, a clip from 0 to 100 gives a layer from -8 to 108 at most, cut to what the
  // object covers.
  PixelRect area = PixelRect::enclosing(drawn).intersected(clipArea(pass.cr).grown(margin));
  Layer layer(area);
  if (!layer.ok())
    return;
  // Children are checked against the layer's area and not the redrawn one, so that those lying
  // only in the margin still feed the blur. A pass that skips nothing stays that way.
  Pass inner{layer.context(), pass.stageToTarget,
             pass.cull ? std::optional<PixelRect>(area) : std::nullopt};
  if (place.turned) {
    drawTurned(inner, layer, object, place.parentToTarget);
  } else {
    // The content is drawn in its plain colours, as the colour transform is applied once to the
    // finished layer; passing it down as well would apply it twice.
    drawContent(inner, object, place.toTarget, {});
  }
  // For a flat object the filters come before the mask, so the mask cuts the blurred result with
  // an edge that is not itself blurred.
  FilterEffects::apply(layer, object.filters(), settings_.filterScale);
  // A turned object's mask turns with it, so drawTurned applied it before the warp.
  if (object.mask() && !place.turned)
    applyMask(inner, layer, object, place.toTarget);
  composite(pass.cr, layer, place.colour, place.blend);
}

void TreePainter::drawFiltered(const Pass& pass, const DisplayObject& object,
                               const Placement& place) const {
  const DrawnBounds::Space space{pass.stageToTarget, settings_.filterScale};
  // The picture covers all of the target the object can reach, not only what is redrawn now,
  // so that later frames redrawing other parts find it whole. Past the blurs' reach the pixels
  // are the same as those of a layer cut to the redrawn area.
  const int margin = FilterEffects::margin(object.filters(), settings_.filterScale);
  const PixelRect area = PixelRect::enclosing(DrawnBounds::content(object, place.toTarget, space))
                             .intersected(targetArea(pass.cr).grown(margin));
  // The key names what the kept pixels depend on. The colour and blend are not among its own
  // fields because they are applied at each painting, after the lookup.
  const FilterCache::Key key{SubtreeSignature::of(object), place.toTarget,      pass.stageToTarget,
                             settings_.filterScale,        settings_.smoothing, area};
  FilterCache& cache = *settings_.filterCache;
  const Layer* picture = cache.find(object, key);
  if (!picture) {
    // If the layer cannot be made, nothing is kept and the object is left out of this frame; the
    // next one tries again.
    auto made = filtered(pass, object, place.toTarget, area);
    if (!made)
      return;
    // The cache takes over the layer here and the local pointer only refers to it, so the kept
    // picture must not be altered below.
    picture = &cache.keep(object, key, std::move(made));
  }
  if (!object.mask() && isAlphaOnly(place.colour)) {
    picture->paintOnto(pass.cr, operatorOf(place.blend),
                       std::clamp(place.colour.alphaMultiplier, 0.0, 1.0));
    return;
  }
  // The mask and the colour change the pixels, so they act on a copy.
  Layer copy(area);
  if (!copy.ok())
    return;
  picture->paintOnto(copy.context(), CAIRO_OPERATOR_SOURCE);
  if (object.mask())
    applyMask({copy.context(), pass.stageToTarget, std::nullopt}, copy, object, place.toTarget);
  composite(pass.cr, copy, place.colour, place.blend);
}

// Returns null if the layer cannot be made. Children are checked against the full area of the
// picture and not what this frame redraws, for otherwise the kept picture would have holes when a
// later frame shows other parts.
std::unique_ptr<Layer> TreePainter::filtered(const Pass& pass, const DisplayObject& object,
                                             const Matrix& toTarget, const PixelRect& area) const {
  auto layer = std::make_unique<Layer>(area);
  if (!layer->ok())
    return nullptr;
  drawContent(
      {layer->context(), pass.stageToTarget, pass.cull ? std::optional(area) : std::nullopt},
      object, toTarget, {});
  FilterEffects::apply(*layer, object.filters(), settings_.filterScale);
  return layer;
}

void TreePainter::drawContent(const Pass& pass, const DisplayObject& object, const Matrix& toTarget,
                              const ColorTransform& colour) const {
  // A container draws nothing of its own, so the kinds that do are not asked about: on the
  // course's deep class trees each such question costs a walk up the whole tree.
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    // The container's matrix becomes the parent matrix of its children, and its colour the one
    // they inherit.
    for (const auto& child : container->children())
      drawObject(pass, *child, toTarget, colour);
    return;
  }
  drawOwn(pass, object, toTarget, colour);
}

void TreePainter::drawOwn(const Pass& pass, const DisplayObject& object, const Matrix& toTarget,
                          const ColorTransform& colour) const {
  // Coverage has no colour, so a mask pass takes the plain routes whatever transform it is given.
  const bool plainColour = pass.asMask || colour.isIdentity();
  if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
    GraphicsPainter::Style style{colour, pass.asMask, settings_.smoothing,
                                 strokeScaleOf(toTarget, pass.stageToTarget)};
    // Such paints do not take the transform as they are painted: the shape goes onto a layer in
    // its plain colours and the layer's pixels are transformed. The colour is cleared in the style
    // so that it does not act twice.
    if (!plainColour && GraphicsPainter::usesPixelPaint(shape->graphics())) {
      style.colour = {};
      drawThroughLayer(pass, object, toTarget, colour,
                       [&](cairo_t* cr) { paintShape(cr, *shape, toTarget, style); });
      return;
    }
    paintShape(pass.cr, *shape, toTarget, style);
  } else if (const auto picture = pictureOf(object)) {
    if (plainColour || isAlphaOnly(colour)) {
      // The multiplier can lie outside the range of an opacity, so it is held between 0 and 1.
      double alpha = plainColour ? 1 : std::clamp(colour.alphaMultiplier, 0.0, 1.0);
      drawPicture(pass.cr, *picture, toTarget, alpha, pass.asMask);
      return;
    }
    drawThroughLayer(pass, object, toTarget, colour,
                     [&](cairo_t* cr) { drawPicture(cr, *picture, toTarget, 1, false); });
  } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
    // Unlike pictures, text has no shortcut for a mere change of opacity, because drawText takes
    // none; any change of colour goes through a layer.
    if (plainColour) {
      drawText(pass.cr, *field, toTarget);
      return;
    }
    drawThroughLayer(pass, object, toTarget, colour,
                     [&](cairo_t* cr) { drawText(cr, *field, toTarget); });
  }
}

void TreePainter::paintShape(cairo_t* cr, const Shape& shape, const Matrix& toTarget,
                             const GraphicsPainter::Style& style) const {
  // Kept coverage paints as a direct fill does only within whole-pixel clips; a mask's
  // coverage is drawn once a frame.
  const auto clip = pixelClip(cr);
  if (!settings_.coverageCache || !clip || style.asMask) {
    GraphicsPainter::paint(cr, shape.graphics(), toTarget, style);
    return;
  }
  // The reach is the whole target even when the clip is small. A miss thus rasterises the full
  // drawing once, and later frames find it whichever part they redraw.
  const PixelRect reach = targetArea(cr);
  const CoverageCache::Key key{shape.graphics().revision(), toTarget, style.strokeScale, reach};
  CoverageCache& cache = *settings_.coverageCache;
  const ShapeCoverage* drawing = cache.find(shape, key);
  if (!drawing) {
    drawing = &cache.keep(
        shape, key,
        std::make_unique<ShapeCoverage>(cr, shape.graphics(), toTarget, style.strokeScale, reach));
  }
  // The kept steps are in target pixels, which is why the clip is handed over as pixel rectangles
  // too.
  GraphicsPainter::paint(cr, *drawing, toTarget, style, *clip);
}

void TreePainter::drawThroughLayer(const Pass& pass, const DisplayObject& object,
                                   const Matrix& toTarget, const ColorTransform& colour,
                                   const std::function<void(cairo_t*)>& draw) const {
  const DrawnBounds::Space space{pass.stageToTarget, settings_.filterScale};
  // The layer needs no margin around the clip, unlike the one in drawLayered: a colour transform
  // changes each pixel by itself and draws nothing in from its neighbours.
  Layer layer(PixelRect::enclosing(DrawnBounds::own(object, toTarget, space))
                  .intersected(clipArea(pass.cr)));
  if (!layer.ok())
    return;
  draw(layer.context());
  // The blend is Normal because the object's own one, if it had any, has already led to a layer
  // further out.
  composite(pass.cr, layer, colour, BlendMode::Normal);
}

std::optional<TreePainter::Picture> TreePainter::pictureOf(const DisplayObject& object) {
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    // A bitmap without pixels still counts as a picture, only with a null block, which drawPicture
    // passes over. No value at all means that the object is of another kind.
    const auto* pixels = bitmap->pixels().get();
    if (!pixels)
      return Picture{nullptr, 0, 0, false};
    return Picture{pixels, static_cast<double>(pixels->width()),
                   static_cast<double>(pixels->height()), bitmap->smoothing()};
  }
  if (const auto* video = dynamic_cast<const Video*>(&object)) {
    return Picture{video->currentFrame().get(), video->boxWidth(), video->boxHeight(),
                   video->smoothing()};
  }
  return std::nullopt;
}

void TreePainter::drawPicture(cairo_t* cr, const Picture& picture, const Matrix& toTarget,
                              double alpha, bool asMask) const {
  const PixelBlock* pixels = picture.pixels;
  if (!pixels || !pixels->surface() || pixels->width() == 0 || pixels->height() == 0)
    return;
  cairo_save(cr);
  setMatrix(cr, toTarget);
  // Cairo fixes path points as they are added, so the scaling further down changes the pattern but
  // not this rectangle.
  cairo_rectangle(cr, 0, 0, picture.width, picture.height);
  // A picture masks with its whole rectangle; transparent pixels in it make no holes.
  if (asMask) {
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  // A video's frame is fitted to its box; a bitmap's block is drawn at its own size.
  cairo_scale(cr, picture.width / pixels->width(), picture.height / pixels->height());
  const cairo::Pattern pattern(cairo_pattern_create_for_surface(pixels->surface()));
  // Edge pixels continue beyond the block, so its sides stay sharp when scaled.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern.get(), picture.smoothing && settings_.smoothing
                                              ? CAIRO_FILTER_GOOD
                                              : CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern.get());
  if (alpha >= 1) {
    cairo_fill(cr);
  } else {
    // A cairo fill takes no opacity, so the rectangle becomes the clip and the pattern is painted
    // through it. The restore below removes that clip.
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

void TreePainter::drawText(cairo_t* cr, const TextField& field, const Matrix& toTarget) const {
  const TextLayout& layout = PangoTextMeasurer::instance().layoutOf(field);
  cairo_save(cr);
  setMatrix(cr, toTarget);
  // Text that runs past the box is cut off at its edge.
  cairo_rectangle(cr, 0, 0, field.boxWidth(), field.boxHeight());
  cairo_clip(cr);
  Point at = layout.origin(field);
  // Pango puts the layout's top-left corner at the current point, so the alignment within the box
  // has to be in it already.
  cairo_move_to(cr, at.x, at.y);
  pango_cairo_show_layout(cr, layout.layout());
  if (settings_.glyphLimit)
    settings_.glyphLimit->hold(field, cr, layout.layout());
  cairo_restore(cr);
}

void TreePainter::drawTurned(const Pass& pass, Layer& layer, const DisplayObject& object,
                             const Matrix& parentToTarget) const {
  const DrawnBounds::Space space{pass.stageToTarget, settings_.filterScale};
  auto toTarget = DrawnBounds::turnedToTarget(object, parentToTarget, space);
  // The bounds are taken relative to the object itself, as the turning is wholly in the
  // perspective matrix.
  Rect local = object.bounds(&object);
  if (!toTarget || local.isEmpty())
    return;
  auto fromTarget = toTarget->inverted();
  if (!fromTarget)
    return;
  // The subtree is drawn flat in its own coordinates, then warped onto the layer.
  const double resolution = flatResolution(*toTarget, local);
  // Read from right to left: the bounds' corner moves to the origin, is scaled, and shifts by one
  // pixel. With the 2 added below this leaves an empty border on each side, so 100 units at
  // resolution 2 make a picture 202 pixels wide.
  const Matrix localToFlat = Matrix::translation(1, 1) * Matrix::scaling(resolution, resolution) *
                             Matrix::translation(-local.x, -local.y);
  Layer flat({0, 0, static_cast<int>(std::ceil(local.width * resolution)) + 2,
              static_cast<int>(std::ceil(local.height * resolution)) + 2});
  if (!flat.ok())
    return;
  // Nothing is skipped by its bounds in this pass, because known bounds are in the target's pixels
  // and the flat picture has coordinates of its own.
  Pass flatPass{flat.context(), sourceSpace(object, localToFlat, 1).stageToTarget, std::nullopt};
  drawContent(flatPass, object, localToFlat, {});
  if (object.mask())
    applyMask(flatPass, flat, object, localToFlat);

  const PixelRect& area = layer.area();
  // This runs backwards, from a pixel of the layer to the place in the flat picture it shows: add
  // the layer's corner to get target pixels, undo the perspective to get the object's coordinates,
  // then scale to the flat picture.
  PerspectiveMatrix layerToFlat =
      PerspectiveMatrix::fromAffine(localToFlat) * *fromTarget *
      PerspectiveMatrix::fromAffine(Matrix::translation(area.x, area.y));
  if (!PerspectiveWarp::warp(flat.surface(), layer.surface(), layerToFlat))
    return;
  // Beyond the plane's horizon a projective map folds back onto the picture; only the
  // projected outline holds it.
  cairo_t* cr = layer.context();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // Under the even-odd rule the layer's rectangle with the outline inside it fills only the part
  // between the two, so clearing that fill empties all outside the outline and keeps the picture.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  auto corners = DrawnBounds::cornersOf(local);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Point p = *toTarget->apply(corners[i]);
    i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void TreePainter::applyMask(const Pass& pass, Layer& layer, const DisplayObject& object,
                            const Matrix& toTarget) const {
  const DisplayObject& mask = *object.mask();
  // The coverage has the same area as the layer, so the two line up pixel for pixel when combined
  // under the identity matrix.
  Layer coverage(layer.area(), CAIRO_FORMAT_A8);
  if (coverage.ok()) {
    Pass maskPass{coverage.context(), pass.stageToTarget, std::nullopt, true};
    // The mask's content is drawn directly, because drawObject passes over objects that serve as
    // masks. The matrix leads from the mask's coordinates through the object's to the target.
    drawContent(maskPass, mask, toTarget * DrawnBounds::maskToObject(object, mask), {});
  }
  cairo_t* cr = layer.context();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // The layer keeps its pixels in proportion to the coverage. If the coverage surface could not be
  // made, the layer is emptied, so the object disappears rather than showing without its mask.
  cairo_set_operator(cr, coverage.ok() ? CAIRO_OPERATOR_DEST_IN : CAIRO_OPERATOR_CLEAR);
  if (coverage.ok())
    cairo_set_source_surface(cr, coverage.surface(), 0, 0);
  // Paints the whole layer and not just the mask's outline, since the pixels beyond the mask are
  // the ones to be removed.
  cairo_paint(cr);
  cairo_restore(cr);
}

void TreePainter::composite(cairo_t* cr, Layer& layer, const ColorTransform& colour,
                            BlendMode blend) {
  cairo_operator_t op = operatorOf(blend);
  if (isAlphaOnly(colour)) {
    layer.paintOnto(cr, op, std::clamp(colour.alphaMultiplier, 0.0, 1.0));
    return;
  }
  // This rewrites the layer's own pixels, so it may only be given a layer that is used once, such
  // as the copy made in drawFiltered. The alpha is part of the matrix, so the paint after it needs
  // no opacity.
  FilterEffects::applyColorMatrix(layer, FilterEffects::matrixOf(colour));
  layer.paintOnto(cr, op);
}

}  // namespace platform
