/*
 * Composes, inverts and builds 2D affine maps, and bounds mapped rectangles.
 */
#include "platform/core/affine.h"

#include <algorithm>

#include <cmath>

namespace eng {

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Rect Affine2::boundsOf(const Rect& r) const {
  const Vec2 corners[4] = {apply({r.xMin, r.yMin}), apply({r.xMax, r.yMin}), apply({r.xMax, r.yMax}), apply({r.xMin, r.yMax})};
  // Starting from a mapped corner, not from zero, keeps the origin out of the bounds.
  Rect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& p : corners) {
    out.xMin = std::min(out.xMin, p.x);
    out.yMin = std::min(out.yMin, p.y);
    out.xMax = std::max(out.xMax, p.x);
    out.yMax = std::max(out.yMax, p.y);
  }
  return out;
}

Affine2 Affine2::inverse() const {
  float det = determinant();
  // Dividing by a near-zero determinant would blow up; the zero map sends every point to (0, 0).
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The old translation goes through the inverted linear part and is negated: scale 2 with tx 10
  // gives 0.5 and -5.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::rotate(float degrees) {
  if (degrees == 0) return {};
  float r = degrees * kPi / 180.0f, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace eng
