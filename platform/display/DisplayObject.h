#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ClassInfo.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tweenable.h"

namespace platform {

// A numeric property that tweens and code can read and write by name.
struct NumberProperty {
  const char* name;
  double (*get)(const DisplayObject&);
  void (*set)(DisplayObject&, double);
};

// A class's numeric properties, chained to its base class's table.
struct NumberProperties {
  const NumberProperties* base;
  std::vector<NumberProperty> own;

  const NumberProperty* find(std::string_view name) const;
};

// A projective transform of the plane, a 3 x 3 matrix acting on (x, y, 1) row by row: what a
// perspective makes of a turned object's own coordinates.
struct PerspectiveMatrix {
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

  static PerspectiveMatrix fromAffine(const Matrix& affine) {
    return {{affine.a, affine.c, affine.tx, affine.b, affine.d, affine.ty, 0, 0, 1}};
  }
  // The homogeneous weight at a point; the point lies behind the eye where it is not positive.
  double weightAt(Point p) const { return m[6] * p.x + m[7] * p.y + m[8]; }
  // Where the point lands, or nullopt for a point behind the eye.
  std::optional<Point> apply(Point p) const;
  // This transform applied after `inner`.
  PerspectiveMatrix operator*(const PerspectiveMatrix& inner) const;
  // Nullopt when the transform squashes the plane to a line or a point.
  std::optional<PerspectiveMatrix> inverted() const;
};

// Anything in the display tree. Made through Factory and held in shared_ptr; the parent owns
// its children, and the parent link is non-owning.
class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
 public:
  ~DisplayObject() override;

  static const ClassInfo& staticClassInfo();
  virtual const ClassInfo& classInfo() const { return staticClassInfo(); }
  // A fresh object of the same most derived class, or null when the class cannot be made
  // without arguments.
  virtual std::shared_ptr<DisplayObject> newInstance() const;
  std::string toString() const override { return classInfo().description(); }

  // Tree.
  Container* parent() const { return parent_; }
  // The stage while the object is in the stage's tree, else null.
  Stage* stage() const { return stage_; }
  bool isOnStage() const { return stage_ != nullptr; }
  // The main object of the loaded movie this object belongs to: the nearest enclosing movie
  // root, or null outside every movie.
  DisplayObject* root() const;
  bool isMovieRoot() const { return movieRoot_; }
  void setMovieRoot(bool isRoot) { movieRoot_ = isRoot; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Transform, in the parent's coordinates (y grows downwards, rotation in degrees).
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double x);
  void setY(double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double scale);
  void setScaleY(double scale);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  // Turns about the object's own horizontal and vertical axes, seen in perspective.
  double rotationX() const { return rotationX_; }
  double rotationY() const { return rotationY_; }
  void setRotationX(double degrees);
  void setRotationY(double degrees);
  bool is3D() const { return rotationX_ != 0 || rotationY_ != 0; }
  // Turned objects are seen by an eye facing the stage centre, with this field of view across
  // the stage width.
  static constexpr double kFieldOfViewDegrees = 55;
  // This object's coordinates to the stage's, through its turn and the perspective, given the
  // parent's transform to the stage (for an unturned object, parentToStage * matrix()).
  PerspectiveMatrix perspectiveToStage(const Matrix& parentToStage) const;

  // The 2D transform; writing it sets position, scales and rotation from it (skew is lost).
  Matrix matrix() const;
  void setMatrix(const Matrix& matrix);
  // The transform from this object's coordinates to the stage's, ignoring turns about the x
  // and y axes.
  Matrix concatenatedMatrix() const;
  // Conversions through every ancestor, turned ones in perspective.
  Point localToGlobal(Point local) const;
  // Gives the point unchanged when a transform on the way squashes everything to a line.
  Point globalToLocal(Point global) const;
  // The stage point in this object's coordinates, or nullopt when a transform on the way
  // squashes everything to a line or a point.
  std::optional<Point> fromGlobal(Point global) const;
  // A point in the parent's coordinates in this object's own, or nullopt when this object's
  // transform squashes everything to a line or a point.
  std::optional<Point> fromParent(Point inParent) const;
  // A point in this object's coordinates in its parent's (a point behind the eye stays put).
  Point toParent(Point local) const;

  // Looks.
  double alpha() const { return alpha_; }
  // Never changes visibility; only opacity tweens do.
  void setAlpha(double alpha);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  // Only the mask's drawn area shows this object; the mask itself is not drawn. Null removes.
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskedCount_ > 0; }
  const std::vector<std::shared_ptr<const Filter>>& filters() const { return filters_; }
  void setFilters(std::vector<std::shared_ptr<const Filter>> filters);
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& transform);
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode);
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool cache);
  // Caches the picture as drawn through the given transform.
  const std::optional<Matrix>& cacheMatrix() const { return cacheMatrix_; }
  void setCacheMatrix(std::optional<Matrix> matrix);

  // Size: the bounds of everything drawn in the subtree (hidden children included, filters
  // excluded, clipped to masks) in the parent's coordinates.
  double width() const;
  double height() const;
  // Rescales to reach the size, computed from the unscaled bounds so it works from scale 0;
  // an object with nothing drawn does not change.
  virtual void setWidth(double width);
  virtual void setHeight(double height);
  // The subtree's bounds in the coordinates of `space` (its own when space is this; the
  // stage's when null).
  Rect bounds(const DisplayObject* space) const;

  // Whether the stage point lies on what this subtree draws (shape geometry, not boxes).
  bool hitTestPoint(Point stagePoint) const;
  // The pointer's current position in this object's coordinates (0, 0 off the stage).
  Point pointerPosition() const;

  // The depth a timeline placed this object at, or -1 for an object added by code.
  int timelineDepth() const { return timelineDepth_; }

  // Called by the renderer and caches: changes whenever anything that affects the picture does.
  std::uint64_t revision() const { return revision_; }

  // Properties by name.
  static const NumberProperties& staticNumberProperties();
  virtual const NumberProperties& numberProperties() const { return staticNumberProperties(); }
  std::optional<double> tweenValue(std::string_view property) const override;
  bool setTweenValue(std::string_view property, double value) override;

 protected:
  DisplayObject();

  // The bounds of what this object draws itself and its children draw, through `toSpace`
  // (from this object's coordinates), ignoring its own mask.
  virtual Rect contentBounds(const Matrix& toSpace) const;
  // Whether the point, in this object's coordinates, lies on what the object itself draws.
  virtual bool hitsOwnContent(Point local) const;
  void changed() { ++revision_; }
  void propagationPath(std::vector<EventDispatcher*>& ancestors) const override;

 private:
  friend class Container;
  friend class Clip;
  friend class PointerInput;
  friend struct PointerInputWalk;
  friend class Stage;

  // Bounds including the own mask's clip, through `toSpace` from this object's coordinates.
  Rect clippedBounds(const Matrix& toSpace) const;
  enum class Axis { Horizontal, Vertical };
  // Scales along `axis` so that the object's extent there becomes `size`, keeping a mirroring.
  void setScalesFromSize(double size, Axis axis);

  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
  bool movieRoot_ = false;
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double rotationX_ = 0, rotationY_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  std::shared_ptr<DisplayObject> mask_;
  int maskedCount_ = 0;
  std::vector<std::shared_ptr<const Filter>> filters_;
  ColorTransform colorTransform_;
  BlendMode blendMode_ = BlendMode::Normal;
  bool cacheAsBitmap_ = false;
  std::optional<Matrix> cacheMatrix_;
  std::uint64_t revision_ = 0;
  int timelineDepth_ = -1;
  std::uint32_t timelineInstance_ = 0;
};

}  // namespace platform
