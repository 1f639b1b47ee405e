#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned rectangle; an empty one (width or height 0) holds nothing.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool isEmpty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

  // The smallest rectangle holding both; an empty side is ignored.
  Rect united(const Rect& other) const {
    if (isEmpty())
      return other;
    if (other.isEmpty())
      return *this;
    double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
  }
  Rect intersected(const Rect& other) const {
    double left = std::max(x, other.x), top = std::max(y, other.y);
    double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
    if (r <= left || b <= top)
      return {};
    return {left, top, r - left, b - top};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  double determinant() const { return a * d - b * c; }
  bool isInvertible() const { return std::abs(determinant()) > 1e-12; }
  // The inverse; a transform that squashes everything to a line or point has none, and gives
  // the identity.
  Matrix inverted() const {
    double det = determinant();
    if (std::abs(det) <= 1e-12)
      return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The bounds of a rectangle after the transform.
  Rect applyToRect(const Rect& r) const {
    if (r.isEmpty())
      return {};
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const auto& q : p) {
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace platform
