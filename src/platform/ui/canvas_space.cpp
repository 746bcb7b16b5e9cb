/*
 * Computes where objects lie in the world and on the canvas. placeChild() derives one placement
 * from the parent's, and placementOf() repeats it from the root down. project() then adds the
 * camera's depth scale, and the quad functions turn the resulting map and a local rectangle into
 * corners for hit tests and bounds.
 */
#include "platform/ui/canvas_space.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace eng {

Placement placeChild(const Placement* parent, const Transform& t) {
  float pw = 0, ph = 0;
  Vec2 reference{};
  if (parent) {
    const Rect& pr = parent->rect;
    pw = pr.width();
    ph = pr.height();
    // The pivot's place between the anchors, in the parent's local space. With a parent spanning
    // -500 to 500, anchors 0 and 1, pivot 0.5 and sizeDelta -100, the reference is 0, the width
    // 900 and the rectangle -450 to 450.
    reference = {pr.xMin + pw * (t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x),
                 pr.yMin + ph * (t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y)};
  }
  float w = (t.anchorMax.x - t.anchorMin.x) * pw + t.sizeDelta.x;
  float h = (t.anchorMax.y - t.anchorMin.y) * ph + t.sizeDelta.y;
  Placement p;
  p.rect = {-t.pivot.x * w, -t.pivot.y * h, (1 - t.pivot.x) * w, (1 - t.pivot.y) * h};
  // Read right to left: scale, then rotate, then move. Another order would scale or turn the
  // offset as well.
  Affine2 local = Affine2::translate(reference.x + t.localPosition.x, reference.y + t.localPosition.y) *
                  Affine2::rotate(t.localEulerAngles.z) * Affine2::scale(t.localScale.x, t.localScale.y);
  if (parent) {
    p.toWorld = parent->toWorld * local;
    p.z = parent->z + parent->zScale * t.localPosition.z;
    p.zScale = parent->zScale * t.localScale.z;
  } else {
    p.toWorld = local;
    p.z = t.localPosition.z;
    p.zScale = t.localScale.z;
  }
  return p;
}

Placement placementOf(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* g = &object; g; g = g->parent()) chain.push_back(g);
  Placement p;
  const Placement* parent = nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The parent pointer refers to p itself. This works because placeChild() builds a separate
    // result, and p is overwritten only after the parent has been read.
    p = placeChild(parent, (*it)->transform());
    parent = &p;
  }
  return p;
}

CanvasMapping project(const Placement& placement, const Camera* camera) {
  CanvasMapping m;
  m.toCanvas = placement.toWorld;
  if (!camera) return m;
  float s = camera->depthScale(placement.z);
  m.depthScale = s;
  // toCanvas stays the unprojected world map here, so callers that care must check visible.
  if (s <= 0) {
    m.visible = false;
    return m;
  }
  if (s != 1) {
    Vec3 cam = camera->transform().position();
    // Scales about the camera instead of the origin: with cam.x 100, s 0.5 and world x 300, the
    // result is 50 + 150 = 200, as in worldToScreenPoint().
    m.toCanvas = Affine2::translate(cam.x * (1 - s), cam.y * (1 - s)) * Affine2::scale(s, s) * placement.toWorld;
  }
  return m;
}

CanvasMapping canvasMappingOf(const GameObject& object) { return project(placementOf(object), Camera::main()); }

namespace {
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

// A point is inside when it lies on the same side of all four edges. Either winding is accepted,
// so mirrored objects work, and a point on an edge gives 0 and counts as inside.
bool CanvasQuad::contains(Vec2 q) const {
  bool anyPositive = false, anyNegative = false;
  float area = cross(p[0], p[1], p[2]);
  // With all corners on one spot, every cross product would be 0 and any point would pass.
  if (std::fabs(area) < 1e-9f) return false;
  for (int i = 0; i < 4; ++i) {
    float c = cross(p[i], p[(i + 1) % 4], q);
    anyPositive |= c > 0;
    anyNegative |= c < 0;
  }
  return !(anyPositive && anyNegative);
}

Rect CanvasQuad::bounds() const {
  Rect r{p[0].x, p[0].y, p[0].x, p[0].y};
  for (int i = 1; i < 4; ++i) {
    r.xMin = std::min(r.xMin, p[i].x);
    r.yMin = std::min(r.yMin, p[i].y);
    r.xMax = std::max(r.xMax, p[i].x);
    r.yMax = std::max(r.yMax, p[i].y);
  }
  return r;
}

CanvasQuad quadOf(const CanvasMapping& m, const Rect& r) {
  return {{m.apply({r.xMin, r.yMin}), m.apply({r.xMax, r.yMin}), m.apply({r.xMax, r.yMax}), m.apply({r.xMin, r.yMax})}};
}

CanvasQuad canvasQuadOf(const GameObject& object) {
  Placement p = placementOf(object);
  return quadOf(project(p, Camera::main()), p.rect);
}

Rect intersect(const Rect& a, const Rect& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

}  // namespace eng
