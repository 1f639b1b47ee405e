/*
 * Records drawing calls as a list of fills, strokes, fill ends and paths, and answers bounds and
 * hit questions from that list through GraphicsGeometry. Styles enter through add; path commands
 * enter through addCommand, which extends a trailing path or opens a new one, so a style call
 * splits the path. Each edit ends in changed(), which raises the revision and drops the cached
 * bounds that hitTest consults before the exact test.
 */
#include "platform/display/Graphics.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/display/GraphicsGeometry.h"

namespace platform {

// Maps the square from -1 to 1 onto the box, with rotation in radians. Width 100, height 50, no
// rotation and offset (10, 20) give {50, 0, 0, 25, 60, 45}: (-1, -1) lands on (10, 20) and (1, 1)
// on (110, 70).
Matrix Graphics::gradientBox(double width, double height, double rotation, double tx, double ty) {
  double cosine = std::cos(rotation), sine = std::sin(rotation);
  return {cosine * width / 2,  sine * height / 2, -sine * width / 2,
          cosine * height / 2, tx + width / 2,    ty + height / 2};
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
  add(GraphicsFill{SolidPaint{rgb, alpha}});
}

void Graphics::beginRadialGradientFill(std::vector<std::uint32_t> colors,
                                       std::vector<double> alphas, std::vector<double> ratios,
                                       const Matrix& box) {
  assert(colors.size() == alphas.size() && colors.size() == ratios.size() &&
         "a gradient needs one colour, alpha and ratio per stop");
  add(GraphicsFill{
      RadialGradientPaint{std::move(colors), std::move(alphas), std::move(ratios), box}});
}

void Graphics::endFill() {
  add(GraphicsEndFill{});
}

void Graphics::lineStyle() {
  // This still records a stroke, so a later lineBitmapStyle finds it as the latest one. NaN equals
  // nothing, itself included, so == cannot detect it.
  lineStyle(std::numeric_limits<double>::quiet_NaN());
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha, LineScaleMode scaleMode,
                         CapStyle caps, JointStyle joints, double miterLimit) {
  add(GraphicsStroke{thickness, SolidPaint{rgb, alpha}, scaleMode, caps, joints, miterLimit});
}

void Graphics::lineBitmapStyle(std::shared_ptr<PixelBlock> pixels, const Matrix& matrix,
                               bool repeat, bool smooth) {
  const GraphicsStroke* line = nullptr;
  // Fills and paths may follow the latest stroke, so the search runs backwards and stops at the
  // first one found.
  for (auto it = elements_.rbegin(); it != elements_.rend() && !line; ++it) {
    line = std::get_if<GraphicsStroke>(&*it);
  }
  if (!line || !line->drawsLine())
    return;
  // A copy, because `line` points into elements_: pop_back may destroy that element and add may
  // reallocate the vector.
  GraphicsStroke textured = *line;
  textured.paint = BitmapPaint{std::move(pixels), matrix, repeat, smooth};
  // Right after its line style the texture belongs to that style element, so the path stays
  // the element after it.
  if (std::holds_alternative<GraphicsStroke>(elements_.back()))
    elements_.pop_back();
  add(std::move(textured));
}

void Graphics::moveTo(double x, double y) {
  addCommand(PathCommand::Move, {x, y});
}

void Graphics::lineTo(double x, double y) {
  addCommand(PathCommand::Line, {x, y});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
  addCommand(PathCommand::Curve, {controlX, controlY, anchorX, anchorY});
}

void Graphics::cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y,
                            double anchorX, double anchorY) {
  addCommand(PathCommand::Cubic, {control1X, control1Y, control2X, control2Y, anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height) {
  moveTo(x, y);
  lineTo(x + width, y);
  lineTo(x + width, y + height);
  lineTo(x, y + height);
  // Returns to the start so that a stroke gets its fourth side.
  lineTo(x, y);
}

void Graphics::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
  // Anchors every 45 degrees of the unit circle; each curve's control point is where the
  // tangents at its two anchors meet, tan(22.5 degrees) along the first tangent.
  constexpr double h = 0.70710678118654752440;
  constexpr double t = 0.41421356237309504880;
  constexpr Point unit[9] = {{1, 0},   {h, h},  {0, 1},  {-h, h}, {-1, 0},
                             {-h, -h}, {0, -1}, {h, -h}, {1, 0}};
  double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
  moveTo(cx + rx, cy);
  for (int k = 0; k < 8; ++k) {
    Point from = unit[k], to = unit[k + 1];
    // With centre (0, 0) and both radii 10, the first curve has control (10, 4.14) and anchor
    // (7.07, 7.07).
    curveTo(cx + rx * (from.x - t * from.y), cy + ry * (from.y + t * from.x), cx + rx * to.x,
            cy + ry * to.y);
  }
}

void Graphics::draw(const std::vector<GraphicsElement>& elements) {
  elements_.reserve(elements_.size() + elements.size());
  for (const auto& element : elements) {
    const auto* path = std::get_if<GraphicsPath>(&element);
    // Looked up afresh each time, as push_back may move the elements. Joining touching paths keeps
    // one path between styles, as addCommand does.
    auto* last = elements_.empty() ? nullptr : std::get_if<GraphicsPath>(&elements_.back());
    if (path && last) {
      last->commands.insert(last->commands.end(), path->commands.begin(), path->commands.end());
      last->data.insert(last->data.end(), path->data.begin(), path->data.end());
    } else {
      elements_.push_back(element);
    }
  }
  changed();
}

// Strokes go too, so lineBitmapStyle does nothing until a new lineStyle.
void Graphics::clear() {
  elements_.clear();
  changed();
}

Rect Graphics::bounds(double strokeScale) const {
  // One scale is cached at a time; asking for another recomputes and replaces it.
  if (!cachedBounds_ || cachedBounds_->strokeScale != strokeScale) {
    cachedBounds_ = CachedBounds{strokeScale, GraphicsGeometry::bounds(elements_, strokeScale)};
  }
  return cachedBounds_->bounds;
}

bool Graphics::hitTest(Point local, double strokeScale) const {
  // Most tests at input rate miss the drawing altogether; the cached bounds answer those.
  Rect box = bounds(strokeScale);
  // The empty check is needed because contains accepts edges: a 0 x 0 box at the origin would hold
  // (0, 0).
  if (box.isEmpty() || !box.contains(local))
    return false;
  return GraphicsGeometry::hitTest(elements_, local, strokeScale);
}

void Graphics::add(GraphicsElement element) {
  elements_.push_back(std::move(element));
  changed();
}

void Graphics::addCommand(PathCommand command, std::initializer_list<double> coordinates) {
  if (elements_.empty() || !std::holds_alternative<GraphicsPath>(elements_.back())) {
    elements_.emplace_back(GraphicsPath{});
  }
  auto& path = std::get<GraphicsPath>(elements_.back());
  // Commands and data must grow together: Move and Line own 2 numbers, Curve 4, Cubic 6.
  path.commands.push_back(command);
  path.data.insert(path.data.end(), coordinates);
  changed();
}

void Graphics::changed() {
  ++revision_;
  // Bounds kept past an edit would make hitTest reject points on newly added drawing.
  cachedBounds_.reset();
}

}  // namespace platform
