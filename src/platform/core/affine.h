// A 2D affine map (rotation, scale, mirror, shear, translation), shared by layout, hit
// testing and the renderer's commands.
#pragma once

#include "platform/core/math.h"

namespace eng {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The linear part only (for directions and offsets).
  Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float determinant() const { return a * d - b * c; }
  // The axis-aligned bounds of the rectangle's four corners once mapped.
  Rect boundsOf(const Rect& r) const;
  // This map after `inner`: (this * inner)(p) = this(inner(p)).
  Affine2 operator*(const Affine2& inner) const;
  // The inverse map; the identity-like zero map when not invertible.
  Affine2 inverse() const;
  friend bool operator==(const Affine2&, const Affine2&) = default;

  static Affine2 translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 rotate(float degrees);
};

}  // namespace eng
