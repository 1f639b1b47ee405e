/*
 * Holds the placement, look and mask of one display object and converts points and bounds between
 * its space, its parent's and the stage's. Flat objects go through 2D matrices; an object turned
 * about x or y goes through a 3x3 perspective matrix whose centre of projection is the middle of
 * the stage. Conversions therefore take one combined matrix when the whole parent chain is flat,
 * and step through the chain object by object otherwise. Bounds use the flat matrices throughout.
 * Setters finish with changed(), and most of them skip it when the value is the same.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/Container.h"
#include "platform/display/Factory.h"
#include "platform/display/PointerInput.h"
#include "platform/display/Stage.h"
#include "platform/display/Timeline.h"

namespace platform {

namespace {

double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

// The distance from the eye to the stage plane that gives the field of view across the stage.
double focalLength() {
  // Half the stage width over the tangent of half the angle; a field of view of 90 degrees would
  // give exactly half the width.
  return Stage::kWidth / 2 / std::tan(radians(DisplayObject::kFieldOfViewDegrees) / 2);
}

bool chainIs3D(const DisplayObject* object) {
  for (; object; object = object->parent()) {
    if (object->is3D())
      return true;
  }
  return false;
}

}  // namespace

// Divides by the weight, so a weight of 2 halves the numerators. A weight at or below zero belongs
// to a point level with or behind the eye, which has no picture.
std::optional<Point> PerspectiveMatrix::apply(Point p) const {
  double w = weightAt(p);
  if (w <= 1e-9)
    return std::nullopt;
  return Point{(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

// The result applies inner first and then this matrix; m is stored row by row.
PerspectiveMatrix PerspectiveMatrix::operator*(const PerspectiveMatrix& inner) const {
  PerspectiveMatrix result;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      double sum = 0;
      for (int k = 0; k < 3; ++k)
        sum += m[row * 3 + k] * inner.m[k * 3 + column];
      result.m[row * 3 + column] = sum;
    }
  }
  return result;
}

// Divides the adjugate by the determinant. A scale of 0 flattens the plane to a line, makes the
// determinant 0 and leaves no inverse.
std::optional<PerspectiveMatrix> PerspectiveMatrix::inverted() const {
  const auto& a = m;
  std::array<double, 9> adjugate{
      a[4] * a[8] - a[5] * a[7], a[2] * a[7] - a[1] * a[8], a[1] * a[5] - a[2] * a[4],
      a[5] * a[6] - a[3] * a[8], a[0] * a[8] - a[2] * a[6], a[2] * a[3] - a[0] * a[5],
      a[3] * a[7] - a[4] * a[6], a[1] * a[6] - a[0] * a[7], a[0] * a[4] - a[1] * a[3]};
  double det = a[0] * adjugate[0] + a[1] * adjugate[3] + a[2] * adjugate[6];
  if (std::abs(det) <= 1e-12)
    return std::nullopt;
  PerspectiveMatrix result;
  for (int i = 0; i < 9; ++i)
    result.m[i] = adjugate[i] / det;
  return result;
}

// Looks through the own table before its bases, so a derived class can redefine a name.
const NumberProperty* NumberProperties::find(std::string_view name) const {
  for (const NumberProperties* table = this; table; table = table->base) {
    for (const auto& property : table->own) {
      if (name == property.name)
        return &property;
    }
  }
  return nullptr;
}

// With no pending placement the object keeps its defaults.
DisplayObject::DisplayObject() {
  if (const Placement* placement = Factory::takePendingPlacement()) {
    name_ = placement->name;
    placement->look.applyTo(*this);
  }
}

// Pairs with setMask: maskedCount_ on a mask is the number of objects it currently masks.
DisplayObject::~DisplayObject() {
  if (mask_)
    --mask_->maskedCount_;
}

const ClassInfo& DisplayObject::staticClassInfo() {
  static const ClassInfo info("platform.DisplayObject", nullptr);
  return info;
}

std::shared_ptr<DisplayObject> DisplayObject::newInstance() const {
  return nullptr;
}

// Every number here goes through the public setters, so tweening follows the same rules as direct
// calls. Visibility is read as 1 or 0, and any value other than 0 shows the object.
const NumberProperties& DisplayObject::staticNumberProperties() {
  static const NumberProperties properties{
      nullptr,
      {
          {"x", [](const DisplayObject& o) { return o.x(); },
           [](DisplayObject& o, double v) { o.setX(v); }},
          {"y", [](const DisplayObject& o) { return o.y(); },
           [](DisplayObject& o, double v) { o.setY(v); }},
          {"scaleX", [](const DisplayObject& o) { return o.scaleX(); },
           [](DisplayObject& o, double v) { o.setScaleX(v); }},
          {"scaleY", [](const DisplayObject& o) { return o.scaleY(); },
           [](DisplayObject& o, double v) { o.setScaleY(v); }},
          {"rotation", [](const DisplayObject& o) { return o.rotation(); },
           [](DisplayObject& o, double v) { o.setRotation(v); }},
          {"rotationX", [](const DisplayObject& o) { return o.rotationX(); },
           [](DisplayObject& o, double v) { o.setRotationX(v); }},
          {"rotationY", [](const DisplayObject& o) { return o.rotationY(); },
           [](DisplayObject& o, double v) { o.setRotationY(v); }},
          {"alpha", [](const DisplayObject& o) { return o.alpha(); },
           [](DisplayObject& o, double v) { o.setAlpha(v); }},
          {"visible", [](const DisplayObject& o) { return o.visible() ? 1.0 : 0.0; },
           [](DisplayObject& o, double v) { o.setVisible(v != 0); }},
          {"width", [](const DisplayObject& o) { return o.width(); },
           [](DisplayObject& o, double v) { o.setWidth(v); }},
          {"height", [](const DisplayObject& o) { return o.height(); },
           [](DisplayObject& o, double v) { o.setHeight(v); }},
      }};
  return properties;
}

std::optional<double> DisplayObject::tweenValue(std::string_view property) const {
  if (const auto* p = numberProperties().find(property))
    return p->get(*this);
  return std::nullopt;
}

// An unknown name changes nothing and gives false.
bool DisplayObject::setTweenValue(std::string_view property, double value) {
  const auto* p = numberProperties().find(property);
  if (!p)
    return false;
  p->set(*this, value);
  return true;
}

// The nearest object marked as a movie root, starting with this one; null when the chain has none.
DisplayObject* DisplayObject::root() const {
  for (const DisplayObject* object = this; object; object = object->parent_) {
    if (object->movieRoot_)
      return const_cast<DisplayObject*>(object);
  }
  return nullptr;
}

void DisplayObject::setX(double x) {
  if (x_ == x)
    return;
  x_ = x;
  changed();
}
void DisplayObject::setY(double y) {
  if (y_ == y)
    return;
  y_ = y;
  changed();
}
void DisplayObject::setScaleX(double scale) {
  if (scaleX_ == scale)
    return;
  scaleX_ = scale;
  changed();
}
void DisplayObject::setScaleY(double scale) {
  if (scaleY_ == scale)
    return;
  scaleY_ = scale;
  changed();
}
// For example, 270 becomes -90, -190 becomes 170 and -180 becomes 180, so equal directions compare
// equal below.
void DisplayObject::setRotation(double degrees) {
  // Kept in (-180, 180], as read back from a matrix.
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180)
    degrees -= 360;
  if (degrees <= -180)
    degrees += 360;
  if (rotation_ == degrees)
    return;
  rotation_ = degrees;
  changed();
}
// Unlike rotation, this angle is kept as given: 270 stays 270.
void DisplayObject::setRotationX(double degrees) {
  if (rotationX_ == degrees)
    return;
  rotationX_ = degrees;
  changed();
}
void DisplayObject::setRotationY(double degrees) {
  if (rotationY_ == degrees)
    return;
  rotationY_ = degrees;
  changed();
}
void DisplayObject::setAlpha(double alpha) {
  if (alpha_ == alpha)
    return;
  alpha_ = alpha;
  changed();
}
void DisplayObject::setVisible(bool visible) {
  if (visible_ == visible)
    return;
  visible_ = visible;
  changed();
}

// Scales first, then rotates, then moves. A rotation of 90 with scaleX 2 sends the own x axis to
// (0, 2). The turns about x and y are left out.
Matrix DisplayObject::matrix() const {
  double r = radians(rotation_);
  double cosR = std::cos(r), sinR = std::sin(r);
  if (rotation_ == 0)
    cosR = 1, sinR = 0;
  return {cosR * scaleX_, sinR * scaleX_, -sinR * scaleY_, cosR * scaleY_, x_, y_};
}

// Splits the matrix back into position, scales and rotation. The rotation comes from the x axis
// alone, so skew is not kept. A mirror goes to scaleY: a = -1, d = 1 reads as scaleX 1, scaleY -1
// and rotation 180, which multiplies out to the same matrix.
void DisplayObject::setMatrix(const Matrix& m) {
  if (matrix() == m)
    return;
  x_ = m.tx;
  y_ = m.ty;
  scaleX_ = std::hypot(m.a, m.b);
  scaleY_ = std::hypot(m.c, m.d);
  if (m.determinant() < 0)
    scaleY_ = -scaleY_;
  // An x axis of zero length has no direction, so the rotation is taken as 0.
  rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
  changed();
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix result = matrix();
  // Each parent multiplies from the left because its matrix acts after the child's. In a detached
  // tree the walk ends at the topmost ancestor, whose parent space then stands for the stage.
  for (const DisplayObject* p = parent_; p; p = p->parent_)
    result = p->matrix() * result;
  return result;
}

// Maps own points to the stage, given the flat matrix of the parent. Ancestors' turns about x and
// y are not part of that matrix; the callers handle them one object at a time.
PerspectiveMatrix DisplayObject::perspectiveToStage(const Matrix& parentToStage) const {
  if (!is3D())
    return PerspectiveMatrix::fromAffine(parentToStage * matrix());
  // Where the own axes' unit vectors go in 3D: scaled, turned about x, then y, then in the
  // plane. z points away from the eye.
  struct Vector {
    double x, y, z;
  };
  const double cx = std::cos(radians(rotationX_)), sx = std::sin(radians(rotationX_));
  const double cy = std::cos(radians(rotationY_)), sy = std::sin(radians(rotationY_));
  const double cz = std::cos(radians(rotation_)), sz = std::sin(radians(rotation_));
  auto turn = [&](Vector v) {
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    v = {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    return Vector{v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
  };
  // The images of the two own axes are enough, since the content is flat. With rotationY 90 and
  // scaleX 1, u is (0, 0, -1): the right side swings towards the eye.
  const Vector u = turn({scaleX_, 0, 0}), v = turn({0, scaleY_, 0});
  const Matrix& p = parentToStage;
  // Depth grows with the parent's scale as the plane's distances do.
  const double depthScale = std::sqrt(std::abs(p.determinant()));
  const double f = focalLength();
  const double centreX = Stage::kWidth / 2, centreY = Stage::kHeight / 2;
  // In homogeneous form the projection about the centre c is s + c z / f over 1 + z / f.
  const std::array<double, 3> stageX{p.a * u.x + p.c * u.y, p.a * v.x + p.c * v.y,
                                     p.a * x_ + p.c * y_ + p.tx};
  const std::array<double, 3> stageY{p.b * u.x + p.d * u.y, p.b * v.x + p.d * v.y,
                                     p.b * x_ + p.d * y_ + p.ty};
  // The last entry is 0 because the object's origin lies in the stage plane. Its weight is thus 1,
  // and turning the object leaves that point where it was.
  const std::array<double, 3> depth{depthScale * u.z / f, depthScale * v.z / f, 0};
  PerspectiveMatrix result;
  // At a depth of f the weight is 2, so a point 100 from the centre is drawn 50 from it.
  for (int i = 0; i < 3; ++i) {
    result.m[i] = stageX[i] + centreX * depth[i];
    result.m[3 + i] = stageY[i] + centreY * depth[i];
    result.m[6 + i] = depth[i] + (i == 2 ? 1 : 0);
  }
  return result;
}

// Undoes this object's own step only. A turned object has to go by way of the stage, because the
// projection is centred there and not in the parent. No result means a flattened matrix or a point
// the projection cannot reach.
std::optional<Point> DisplayObject::fromParent(Point inParent) const {
  if (!is3D()) {
    Matrix own = matrix();
    if (!own.isInvertible())
      return std::nullopt;
    return own.inverted().apply(inParent);
  }
  Matrix parentToStage = parent_ ? parent_->concatenatedMatrix() : Matrix{};
  auto inverse = perspectiveToStage(parentToStage).inverted();
  if (!parentToStage.isInvertible() || !inverse)
    return std::nullopt;
  return inverse->apply(parentToStage.apply(inParent));
}

Point DisplayObject::toParent(Point local) const {
  if (!is3D())
    return matrix().apply(local);
  Matrix parentToStage = parent_ ? parent_->concatenatedMatrix() : Matrix{};
  auto onStage = perspectiveToStage(parentToStage).apply(local);
  // A point at or behind the eye has no projection and comes back unchanged.
  if (!onStage)
    return local;
  return parentToStage.inverted().apply(*onStage);
}

Point DisplayObject::localToGlobal(Point local) const {
  if (!chainIs3D(this))
    return concatenatedMatrix().apply(local);
  // Each step takes the point from one object's space to its parent's, which lets every turned
  // ancestor project in its own right.
  for (const DisplayObject* o = this; o; o = o->parent_)
    local = o->toParent(local);
  return local;
}

// Hands back the stage point itself when there is no answer; fromGlobal lets a caller tell the
// difference.
Point DisplayObject::globalToLocal(Point global) const {
  return fromGlobal(global).value_or(global);
}

std::optional<Point> DisplayObject::fromGlobal(Point global) const {
  if (!chainIs3D(this)) {
    Matrix toStage = concatenatedMatrix();
    if (!toStage.isInvertible())
      return std::nullopt;
    return toStage.inverted().apply(global);
  }
  // The chain is gathered from this object upwards but undone from the top down, as the outermost
  // transform was applied last. The first step without an answer ends the walk.
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = this; o; o = o->parent_)
    chain.push_back(o);
  std::optional<Point> point = global;
  for (auto it = chain.rbegin(); it != chain.rend() && point; ++it)
    point = (*it)->fromParent(*point);
  return point;
}

// Setting the same mask again must return early and leave the counts alone. Null takes the mask
// away.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask_ == mask)
    return;
  if (mask_)
    --mask_->maskedCount_;
  mask_ = std::move(mask);
  if (mask_)
    ++mask_->maskedCount_;
  changed();
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<const Filter>> filters) {
  // Compares pointers, not settings, so a new filter object with equal values still counts as a
  // change.
  if (filters_ == filters)
    return;
  filters_ = std::move(filters);
  changed();
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  if (colorTransform_ == transform)
    return;
  colorTransform_ = transform;
  changed();
}

void DisplayObject::setBlendMode(BlendMode mode) {
  if (blendMode_ == mode)
    return;
  blendMode_ = mode;
  changed();
}

void DisplayObject::setCacheAsBitmap(bool cache) {
  if (cacheAsBitmap_ == cache)
    return;
  cacheAsBitmap_ = cache;
  changed();
}

// Has no comparison, so each call reports a change.
void DisplayObject::setCacheMatrix(std::optional<Matrix> matrix) {
  cacheMatrix_ = std::move(matrix);
  changed();
}

// The base class draws nothing, so its bounds are empty and hitsOwnContent is false; classes with
// content override these.
Rect DisplayObject::contentBounds(const Matrix&) const {
  return {};
}

bool DisplayObject::hitsOwnContent(Point) const {
  return false;
}

// Cuts the content's rectangle down to the mask's. Content from 0 to 100 under a mask from 50 to
// 150 leaves 50 to 100. An object that cannot be inverted, such as one with scale 0, has empty
// bounds once it is masked.
Rect DisplayObject::clippedBounds(const Matrix& toSpace) const {
  Rect content = contentBounds(toSpace);
  if (!mask_ || content.isEmpty())
    return content;
  Matrix ownToStage = concatenatedMatrix();
  if (!ownToStage.isInvertible())
    return {};
  // The mask may sit anywhere in the tree, so it travels from its own space to the stage, back
  // into this object's space and then on to the target.
  Matrix maskToSpace = toSpace * ownToStage.inverted() * mask_->concatenatedMatrix();
  // A mask covers what it draws; a mask of its own does not clip it, as it does not when drawn.
  return content.intersected(mask_->contentBounds(maskToSpace));
}

// Null asks for stage coordinates and the object itself for its own; any other space is reached
// through the stage. A space that cannot be inverted gives an empty rectangle.
Rect DisplayObject::bounds(const DisplayObject* space) const {
  if (space == this)
    return clippedBounds({});
  Matrix toStage = concatenatedMatrix();
  if (!space)
    return clippedBounds(toStage);
  Matrix spaceToStage = space->concatenatedMatrix();
  if (!spaceToStage.isInvertible())
    return {};
  return clippedBounds(spaceToStage.inverted() * toStage);
}

// Measured in the parent's space, so rotation counts: content of 100 by 50 turned by 90 degrees is
// 50 wide.
double DisplayObject::width() const {
  return clippedBounds(matrix()).width;
}

double DisplayObject::height() const {
  return clippedBounds(matrix()).height;
}

// Measures the content without its own matrix and derives the scale from that. Content 50 wide set
// to 100 gets scaleX 2, or -2 if it was mirrored before, so a flip survives. Rotation does not
// enter into it.
void DisplayObject::setScalesFromSize(double size, Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  Rect unscaled = clippedBounds(Matrix{});
  double extent = horizontal ? unscaled.width : unscaled.height;
  // Without an extent no scale can reach the size, and the division would fail, so the call has no
  // effect.
  if (extent <= 0)
    return;
  double& scale = horizontal ? scaleX_ : scaleY_;
  scale = (scale < 0 ? -size : size) / extent;
  changed();
}

void DisplayObject::setWidth(double width) {
  setScalesFromSize(width, Axis::Horizontal);
}

void DisplayObject::setHeight(double height) {
  setScalesFromSize(height, Axis::Vertical);
}

bool DisplayObject::hitTestPoint(Point stagePoint) const {
  return PointerInput::hitsSubtree(*this, stagePoint);
}

// Off the stage there is no pointer to ask, so the result is a default point.
Point DisplayObject::pointerPosition() const {
  if (!stage_)
    return {};
  return globalToLocal(stage_->pointerPosition());
}

// Appends the ancestors from the nearest parent outwards and leaves this object out.
void DisplayObject::propagationPath(std::vector<EventDispatcher*>& ancestors) const {
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    ancestors.push_back(const_cast<DisplayObject*>(p));
  }
}

}  // namespace platform
