// Where an element is on the canvas: the one mapping from an object's local layout space to
// canvas points that drawing, hit testing, colliders and the automation driver share.
//
//   Affine2          a 2D affine map (core/affine.h)
//   Placement        an object's local-to-world map (xy) and its world depth
//   placeChild       the placement of a child, computed top-down from its parent's
//   placementOf      the placement of any object, computed bottom-up from its ancestors
//   CanvasMapping    local point -> canvas point, the main camera's depth scale applied
//   CanvasQuad       the four canvas corners of a local rectangle, with containment tests
//
// The math follows Transform exactly (pivot in the parent's rectangle, rotation about z,
// scale), so a point mapped here lands where Transform::localToWorld puts it.
#pragma once

#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace eng {

class GameObject;
class Camera;

// An object's local space (relative to its pivot) in world space.
struct Placement {
  Affine2 toWorld;   // local xy -> world xy
  float z = 0;       // world depth of the object's plane
  float zScale = 1;  // product of the z scales along the chain
  Rect rect;         // the object's layout rectangle in its local space
};

// Placement of `child` given its parent's placement (nullptr for a root object).
Placement placeChild(const Placement* parent, const Transform& child);
// Placement of any object, walking up its ancestors.
Placement placementOf(const GameObject& object);

// Local point of an object -> canvas point through the main camera.
struct CanvasMapping {
  Affine2 toCanvas;
  float depthScale = 1;
  bool visible = true;  // false when the plane is behind the camera

  Vec2 apply(Vec2 local) const { return toCanvas.apply(local); }
};

// Applies the camera's projection to a placement (no camera: canvas = world).
CanvasMapping project(const Placement& placement, const Camera* camera);
// The mapping of an object as it is drawn now, through Camera::main().
CanvasMapping canvasMappingOf(const GameObject& object);

// A local rectangle's corners on the canvas: bottom-left, bottom-right, top-right, top-left.
struct CanvasQuad {
  Vec2 p[4];
  bool contains(Vec2 point) const;
  Rect bounds() const;
  Vec2 center() const { return {(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2}; }
};

CanvasQuad quadOf(const CanvasMapping& mapping, const Rect& local);
// An object's layout rectangle on the canvas, as drawn now.
CanvasQuad canvasQuadOf(const GameObject& object);

// Intersection of two rectangles (may come out empty: width or height <= 0).
Rect intersect(const Rect& a, const Rect& b);

}  // namespace eng
