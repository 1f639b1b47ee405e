#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"

namespace platform {

// How a fill or a stroke is coloured.
struct SolidPaint {
  std::uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1;

  friend bool operator==(const SolidPaint&, const SolidPaint&) = default;
};

// A radial gradient with one colour, opacity and ratio (0 at the centre to 255 at the rim) per
// stop, padded beyond the first and last stops. `box` maps the gradient's unit circle (centre
// (0, 0), radius 1) into the shape; see Graphics::gradientBox.
struct RadialGradientPaint {
  std::vector<std::uint32_t> colors;
  std::vector<double> alphas;
  std::vector<double> ratios;
  Matrix box;

  friend bool operator==(const RadialGradientPaint&, const RadialGradientPaint&) = default;
};

// A pixel block laid through `matrix` from the shape's origin.
struct BitmapPaint {
  std::shared_ptr<PixelBlock> pixels;
  Matrix matrix;
  bool repeat = true;
  bool smooth = false;

  friend bool operator==(const BitmapPaint&, const BitmapPaint&) = default;
};

using Paint = std::variant<SolidPaint, RadialGradientPaint, BitmapPaint>;

// Which of the object's scales a stroke's thickness follows; None keeps it in screen pixels.
enum class LineScaleMode { Normal, None, Horizontal, Vertical };
enum class CapStyle { Round, Square, None };
enum class JointStyle { Round, Bevel, Miter };

// Starts a fill: the paths up to the next fill or end of fill are filled together.
struct GraphicsFill {
  Paint paint;

  friend bool operator==(const GraphicsFill&, const GraphicsFill&) = default;
};

struct GraphicsEndFill {
  friend bool operator==(const GraphicsEndFill&, const GraphicsEndFill&) = default;
};

// Starts a line style for the paths that follow. A NaN thickness is "no line".
struct GraphicsStroke {
  double thickness = 0;
  Paint paint;
  LineScaleMode scaleMode = LineScaleMode::Normal;
  CapStyle caps = CapStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;

  bool drawsLine() const { return !std::isnan(thickness); }

  friend bool operator==(const GraphicsStroke&, const GraphicsStroke&) = default;
};

// Move and Line take one coordinate pair, Curve (quadratic) a control pair then an anchor pair,
// Cubic two control pairs then an anchor pair.
enum class PathCommand { Move, Line, Curve, Cubic };

// Consecutive drawing commands, exactly as they were given: `data` holds their coordinates as
// x, y pairs in command order.
struct GraphicsPath {
  std::vector<PathCommand> commands;
  std::vector<double> data;

  friend bool operator==(const GraphicsPath&, const GraphicsPath&) = default;
};

using GraphicsElement = std::variant<GraphicsFill, GraphicsEndFill, GraphicsStroke, GraphicsPath>;

// A vector drawing, kept as the list of its styles and paths in drawing order. The list reads
// back exactly as drawn, so code that walks an authored stroke gets its commands unchanged.
// Geometry (bounds, hit tests) comes from cairo; fills use the even-odd rule, as vector artwork
// does, so a circle inside a circle is a ring.
class Graphics {
 public:
  // The matrix mapping a gradient's unit circle onto a w x h box with its corner at (tx, ty),
  // turned by `rotation` radians about the box's centre. For a circle of radius r about the
  // origin use gradientBox(2r, 2r, 0, -r, -r).
  static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0,
                            double ty = 0);

  void beginFill(std::uint32_t rgb, double alpha = 1);
  // Stops pair up by index; colours, alphas and ratios must have one entry per stop.
  void beginRadialGradientFill(std::vector<std::uint32_t> colors, std::vector<double> alphas,
                               std::vector<double> ratios, const Matrix& box);
  void endFill();

  // Ends the line: the paths that follow are not stroked.
  void lineStyle();
  // A NaN thickness is no line, as lineStyle() is.
  void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1,
                 LineScaleMode scaleMode = LineScaleMode::Normal, CapStyle caps = CapStyle::Round,
                 JointStyle joints = JointStyle::Round, double miterLimit = 3);
  // Colours the current line with a pixel block, keeping its thickness, caps and joints. With no
  // line there is nothing to texture and the call does nothing.
  void lineBitmapStyle(std::shared_ptr<PixelBlock> pixels, const Matrix& matrix = {},
                       bool repeat = true, bool smooth = false);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y,
                    double anchorX, double anchorY);

  // The shapes are recorded as path commands: a rectangle as a move and four lines back to
  // its corner, a circle or ellipse as a move and eight quadratic curves, clockwise from the
  // rightmost point.
  void drawRect(double x, double y, double width, double height);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);

  void clear();
  // Draws a drawing that another Graphics read back, element by element, as the calls that
  // made it would: a path right after a path continues it.
  void draw(const std::vector<GraphicsElement>& elements);

  // The drawing as drawn: each style element comes before the path it styles, and consecutive
  // drawing commands under one style form one path element.
  const std::vector<GraphicsElement>& readBack() const { return elements_; }
  // Changes on every edit, so a renderer can keep what it made from the drawing.
  std::uint64_t revision() const { return revision_; }

  // The area that fills and strokes cover, stroke width included, in the drawing's own
  // coordinates; an empty Rect when nothing is drawn. `strokeScale` is the object's scale to
  // the screen: strokes that do not scale count as thickness / strokeScale.
  Rect bounds(double strokeScale = 1) const;
  // Whether `local` lies in a filled area or within a stroke's width.
  bool hitTest(Point local, double strokeScale = 1) const;

 private:
  void add(GraphicsElement element);
  void addCommand(PathCommand command, std::initializer_list<double> coordinates);
  void changed();

  std::vector<GraphicsElement> elements_;
  std::uint64_t revision_ = 0;

  struct CachedBounds {
    double strokeScale;
    Rect bounds;
  };
  mutable std::optional<CachedBounds> cachedBounds_;
};

}  // namespace platform
