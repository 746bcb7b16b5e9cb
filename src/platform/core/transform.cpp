/*
 * Computes layout rectangles and maps points between an object's space and the world. Each call
 * walks up the parent chain and nothing is cached, so a changed field counts at once. rect feeds
 * pivotInParent, which both mappings use as their translation.
 */
#include "platform/core/transform.h"

#include <cmath>

namespace eng {

namespace {

Vec3 rotateZ(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

// With a parent 1080 wide, anchors 0 to 1 and a sizeDelta of -80, the width is 1000; a pivot of
// 0.5 then gives x from -500 to 500.
Rect Transform::rect() const {
  float pw = 0, ph = 0;
  if (const Transform* p = parentTransform()) {
    Rect pr = p->rect();
    pw = pr.width();
    ph = pr.height();
  }
  float w = (anchorMax.x - anchorMin.x) * pw + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * ph + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, (1 - pivot.x) * w, (1 - pivot.y) * h};
}

Vec3 Transform::pivotInParent() const {
  float rx = 0, ry = 0;
  if (const Transform* p = parentTransform()) {
    Rect pr = p->rect();
    rx = pr.xMin + pr.width() * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    ry = pr.yMin + pr.height() * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
  }
  return {rx + localPosition.x, ry + localPosition.y, localPosition.z};
}

Vec3 Transform::localToWorld(Vec3 local) const {
  Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vec3 inParent = rotateZ(scaled, localEulerAngles.z) + pivotInParent();
  if (const Transform* p = parentTransform()) return p->localToWorld(inParent);
  return inParent;
}

// Undoes localToWorld in reverse order: parents first, then translation, rotation and scale. An
// axis scaled by 0 has no inverse and yields 0.
Vec3 Transform::worldToLocal(Vec3 world) const {
  Vec3 q = world;
  if (const Transform* p = parentTransform()) q = p->worldToLocal(world);
  q = rotateZ(q - pivotInParent(), -localEulerAngles.z);
  auto div = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {div(q.x, localScale.x), div(q.y, localScale.y), div(q.z, localScale.z)};
}

Vec3 Transform::position() const { return localToWorld({0, 0, 0}); }

void Transform::setPosition(Vec3 world) {
  Vec3 q = world;
  if (const Transform* p = parentTransform()) q = p->worldToLocal(world);
  // Subtracting localPosition leaves the anchor point alone, which does not depend on the position
  // being set.
  Vec3 anchorPoint = pivotInParent() - localPosition;
  localPosition = q - anchorPoint;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (const Transform* p = parentTransform(); p; p = p->parentTransform()) {
    const Vec3& ps = p->localScale;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

float Transform::worldRotationZ() const {
  float r = localEulerAngles.z;
  for (const Transform* p = parentTransform(); p; p = p->parentTransform()) r += p->localEulerAngles.z;
  return r;
}

}  // namespace eng
