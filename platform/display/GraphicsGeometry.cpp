/*
 * Walks a recorded drawing and turns it into cairo paths, one per fill or stroke, then measures or
 * hit-tests them. Path commands go to two collectors at once, the open fill's and the open
 * stroke's, so a shape that is both filled and outlined is painted in two steps. A style change
 * closes a collector, and its path is then set on the context and handed to the visitor. Bounds
 * and hit tests are visitors over a throwaway context, so they see the same steps in the same
 * order as other users of the replay.
 */
#include "platform/display/GraphicsGeometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Counts x, y pairs, not single numbers, so callers double it to step through the coordinates: a
// Cubic takes 3 pairs, which is 6 doubles.
std::size_t pairsOf(PathCommand command) {
  switch (command) {
    case PathCommand::Move:
    case PathCommand::Line:
      return 1;
    case PathCommand::Curve:
      return 2;
    case PathCommand::Cubic:
      return 3;
  }
  return 1;
}

// A cairo context for geometry only: nothing is ever drawn on its one-pixel surface, and its
// finer tolerance keeps curve extents tight for small drawings shown large.
class ScratchContext {
 public:
  ScratchContext()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), cr_(cairo_create(surface_)) {
    cairo_set_tolerance(cr_, 0.01);
  }
  ~ScratchContext() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // The destructor frees both handles, so a copy would free them a second time.
  ScratchContext(const ScratchContext&) = delete;
  ScratchContext& operator=(const ScratchContext&) = delete;

  cairo_t* get() const { return cr_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// The commands one fill or stroke collects. A collection whose first command is not a move
// starts where the pen was, as the drawing did.
class StepPath {
 public:
  bool isEmpty() const { return path_.commands.empty(); }
  void clear() { path_ = {}; }

  // `coordinates` must hold all the pairs the command takes. `pen` is the position before this
  // command, and it is used only when a starting move has to be put in.
  void add(PathCommand command, const double* coordinates, Point pen) {
    if (isEmpty() && command != PathCommand::Move) {
      path_.commands.push_back(PathCommand::Move);
      path_.data.insert(path_.data.end(), {pen.x, pen.y});
    }
    path_.commands.push_back(command);
    path_.data.insert(path_.data.end(), coordinates, coordinates + 2 * pairsOf(command));
  }

  // Replaces cairo's current path with this one. Quadratic curves become cairo's cubics here
  // only; the recorded drawing keeps them quadratic.
  void emit(cairo_t* cr) const {
    cairo_new_path(cr);
    const double* d = path_.data.data();
    Point current;
    for (PathCommand command : path_.commands) {
      switch (command) {
        case PathCommand::Move:
          cairo_move_to(cr, d[0], d[1]);
          break;
        case PathCommand::Line:
          cairo_line_to(cr, d[0], d[1]);
          break;
        // A quadratic equals the cubic whose control points lie two thirds of the way from each
        // end to the quadratic's control. From (0, 0) with control (3, 3) and anchor (6, 0), the
        // cubic's controls are (2, 2) and (4, 2).
        case PathCommand::Curve: {
          auto toward = [](double from, double control) {
            return from + 2.0 / 3 * (control - from);
          };
          cairo_curve_to(cr, toward(current.x, d[0]), toward(current.y, d[1]), toward(d[2], d[0]),
                         toward(d[3], d[1]), d[2], d[3]);
          break;
        }
        case PathCommand::Cubic:
          cairo_curve_to(cr, d[0], d[1], d[2], d[3], d[4], d[5]);
          break;
      }
      std::size_t pairs = pairsOf(command);
      // The last pair of each command is where it ends. For a Curve that is d[2], d[3], past its
      // control point.
      current = {d[2 * pairs - 2], d[2 * pairs - 1]};
      d += 2 * pairs;
    }
  }

 private:
  GraphicsPath path_;
};

class Replay {
 public:
  Replay(cairo_t* cr, const GraphicsGeometry::Visitor& visit) : cr_(cr), visit_(visit) {}

  void run(const std::vector<GraphicsElement>& elements) {
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& element : elements) {
      if (const auto* fill = std::get_if<GraphicsFill>(&element)) {
        // The previous fill must be painted before `fill_` is replaced, because closing reads its
        // paint and then sets the pointer to null.
        closeFill();
        fill_ = fill;
      } else if (std::holds_alternative<GraphicsEndFill>(element)) {
        closeFill();
      } else if (const auto* stroke = std::get_if<GraphicsStroke>(&element)) {
        closeStroke();
        // A "no line" stroke is held as null, so the paths after it are not collected for
        // stroking.
        stroke_ = stroke->drawsLine() ? stroke : nullptr;
      } else {
        follow(std::get<GraphicsPath>(element));
      }
    }
    // Whatever is still open when the list ends is painted here. A stroke closed after the fill
    // finds `fill_` null and is painted at once, above it.
    closeFill();
    closeStroke();
  }

 private:
  struct PendingStroke {
    const GraphicsStroke* stroke;
    StepPath path;
  };

  // The pen moves even when neither a fill nor a stroke is open, so a style that starts later
  // without a move begins at the right place.
  void follow(const GraphicsPath& path) {
    const double* d = path.data.data();
    for (PathCommand command : path.commands) {
      std::size_t pairs = pairsOf(command);
      assert(d + 2 * pairs <= path.data.data() + path.data.size() &&
             "a path holds fewer coordinates than its commands take");
      if (fill_)
        fillPath_.add(command, d, pen_);
      if (stroke_)
        strokePath_.add(command, d, pen_);
      pen_ = {d[2 * pairs - 2], d[2 * pairs - 1]};
      d += 2 * pairs;
    }
  }

  // Paints the fill first and then the strokes that waited for it, in the order they were closed.
  // The line style in force is not closed: it goes on collecting and is painted when it ends
  // itself.
  void closeFill() {
    if (fill_ && !fillPath_.isEmpty())
      paint(fill_->paint, nullptr, fillPath_);
    fillPath_.clear();
    fill_ = nullptr;
    for (const auto& pending : pendingStrokes_)
      paint(pending.stroke->paint, pending.stroke, pending.path);
    pendingStrokes_.clear();
  }

  void closeStroke() {
    if (stroke_ && !strokePath_.isEmpty()) {
      if (fill_) {
        // Moving the path out avoids a copy, and the clear below puts the collector back to empty
        // for the next stroke.
        pendingStrokes_.push_back({stroke_, std::move(strokePath_)});
      } else {
        paint(stroke_->paint, stroke_, strokePath_);
      }
    }
    strokePath_.clear();
    stroke_ = nullptr;
  }

  void paint(const Paint& paint, const GraphicsStroke* stroke, const StepPath& path) {
    // Each step starts from a new path, so a visitor may use up or change the current one without
    // affecting later steps.
    path.emit(cr_);
    visit_(cr_, GraphicsGeometry::Step{paint, stroke});
  }

  cairo_t* cr_;
  const GraphicsGeometry::Visitor& visit_;
  // These point into the element list, as the waiting strokes do, so the list must not change
  // while a replay runs.
  const GraphicsFill* fill_ = nullptr;
  const GraphicsStroke* stroke_ = nullptr;
  StepPath fillPath_;
  StepPath strokePath_;
  std::vector<PendingStroke> pendingStrokes_;
  Point pen_;
};

}  // namespace

void GraphicsGeometry::replay(const std::vector<GraphicsElement>& elements, cairo_t* cr,
                              const Visitor& visit) {
  Replay(cr, visit).run(elements);
}

void GraphicsGeometry::applyStrokeShape(cairo_t* cr, const GraphicsStroke& stroke,
                                        double strokeScale) {
  double width = stroke.thickness;
  // Only None is adjusted: a thickness of 2 at a scale of 4 becomes 0.5 here, which is 2 again on
  // screen. A zero, negative or infinite scale leaves the thickness as it is.
  if (stroke.scaleMode == LineScaleMode::None && strokeScale > 0 && std::isfinite(strokeScale)) {
    width /= strokeScale;
  }
  cairo_set_line_width(cr, std::max(width, 0.0));
  switch (stroke.caps) {
    case CapStyle::Round:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      break;
    case CapStyle::Square:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
      break;
    case CapStyle::None:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      break;
  }
  switch (stroke.joints) {
    case JointStyle::Round:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      break;
    case JointStyle::Bevel:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
      break;
    case JointStyle::Miter:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      break;
  }
  // A limit below 1 is raised to 1, since a miter is never shorter than the line is wide.
  cairo_set_miter_limit(cr, std::max(stroke.miterLimit, 1.0));
}

Rect GraphicsGeometry::bounds(const std::vector<GraphicsElement>& elements, double strokeScale) {
  ScratchContext scratch;
  Rect result;
  replay(elements, scratch.get(), [&](cairo_t* cr, const Step& step) {
    double x1, y1, x2, y2;
    if (step.stroke) {
      applyStrokeShape(cr, *step.stroke, strokeScale);
      // These extents depend on the line width, caps and joints, so the stroke's shape must be set
      // on the context first.
      cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    } else {
      cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    }
    result = result.united({x1, y1, x2 - x1, y2 - y1});
  });
  return result;
}

bool GraphicsGeometry::hitTest(const std::vector<GraphicsElement>& elements, Point local,
                               double strokeScale) {
  ScratchContext scratch;
  bool hit = false;
  replay(elements, scratch.get(), [&](cairo_t* cr, const Step& step) {
    // The replay has no way to stop early, so once something is hit the remaining steps just skip
    // their test.
    if (hit)
      return;
    if (step.stroke) {
      applyStrokeShape(cr, *step.stroke, strokeScale);
      hit = cairo_in_stroke(cr, local.x, local.y);
    } else {
      hit = cairo_in_fill(cr, local.x, local.y);
    }
  });
  return hit;
}

}  // namespace platform
