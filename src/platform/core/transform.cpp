/*
 * Works out where an object sits by walking up its parents on each call; nothing is cached, so a
 * changed field counts at the next query. The rectangle takes its size from the parent's
 * rectangle, the pivot is then placed inside that rectangle, and the two mapping functions repeat
 * this step at each level up to the root.
 */
#include "platform/core/transform.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/reflect.h"

namespace eng {

// Scene files write the first four under their short names.
ENG_REGISTER_RECORD(Transform)
void Transform::reflect(Reflect<Transform>& r) {
  r.field("localPosition", &Transform::localPosition).alias("position");
  r.field("localEulerAngles", &Transform::localEulerAngles).alias("rotation");
  r.field("localScale", &Transform::localScale).alias("scale");
  r.field("sizeDelta", &Transform::sizeDelta).alias("size");
  r.field("anchorMin", &Transform::anchorMin);
  r.field("anchorMax", &Transform::anchorMax);
  r.field("pivot", &Transform::pivot);
}
namespace {

// Turns counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vec3 rotateZ(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

Rect Transform::rect() const {
  float pw = 0, ph = 0;
  if (GameObject* p = owner_.parent()) {
    Rect pr = p->transform().rect();
    pw = pr.width();
    ph = pr.height();
  }
  // With a parent 1000 wide, anchors 0 to 1 and sizeDelta -100, w is 900; a pivot of 0.5 then
  // gives -450 to 450.
  float w = (anchorMax.x - anchorMin.x) * pw + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * ph + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, (1 - pivot.x) * w, (1 - pivot.y) * h};
}

Vec3 Transform::pivotInParent() const {
  float rx = 0, ry = 0;
  if (GameObject* p = owner_.parent()) {
    Rect pr = p->transform().rect();
    // The pivot picks a point within the anchor span: a parent from -500 to 500, anchors 0 to 1
    // and pivot 0.25 give -250.
    rx = pr.xMin + pr.width() * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    ry = pr.yMin + pr.height() * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
  }
  return {rx + localPosition.x, ry + localPosition.y, localPosition.z};
}

Vec3 Transform::localToWorld(Vec3 local) const {
  Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  // Scale, then rotation, then offset; worldToLocal undoes them in the reverse order, so change
  // both together.
  Vec3 inParent = rotateZ(scaled, localEulerAngles.z) + pivotInParent();
  if (GameObject* p = owner_.parent()) return p->transform().localToWorld(inParent);
  return inParent;
}

Vec3 Transform::worldToLocal(Vec3 world) const {
  Vec3 q = world;
  if (GameObject* p = owner_.parent()) q = p->transform().worldToLocal(world);
  q = rotateZ(q - pivotInParent(), -localEulerAngles.z);
  // An axis scaled to 0 has no inverse; it maps to 0 instead of dividing by zero.
  auto div = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {div(q.x, localScale.x), div(q.y, localScale.y), div(q.z, localScale.z)};
}

Vec3 Transform::position() const { return localToWorld({0, 0, 0}); }

void Transform::setPosition(Vec3 world) {
  Vec3 q = world;
  if (GameObject* p = owner_.parent()) q = p->transform().worldToLocal(world);
  // Taking localPosition back out leaves the anchor point alone, which does not depend on the old
  // position.
  Vec3 anchorPoint = pivotInParent() - localPosition;
  localPosition = q - anchorPoint;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (GameObject* p = owner_.parent(); p; p = p->parent()) {
    const Vec3& ps = p->transform().localScale;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

float Transform::worldRotationZ() const {
  float r = localEulerAngles.z;
  for (GameObject* p = owner_.parent(); p; p = p->parent()) r += p->transform().localEulerAngles.z;
  return r;
}

}  // namespace eng
