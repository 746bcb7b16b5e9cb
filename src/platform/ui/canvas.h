// The canvas and the camera.
//
// A Canvas on a root object is the space the user interface is laid out in: the reference
// resolution 1080 x 1920 (portrait), fitted into the window with letterboxing. Canvas
// coordinates have their origin in the middle, y up.
//
// The main camera (the object tagged "MainCamera") looks at the canvas from in front. In
// perspective it divides by depth: a point at depth z appears scaled by d / (d + z) about
// the camera's position, d being `perspectiveDistance`; so negative z comes nearer and
// looks larger. In orthographic projection depth has no effect.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace eng {

class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  Vec2 referenceResolution{1080, 1920};
  // Canvases draw in this order (lower first); equal orders follow the hierarchy.
  int sortingOrder = 0;
  void awake() override;
};

class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  bool orthographic = false;
  float perspectiveDistance = 1800;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  // The active camera tagged "MainCamera", or nullptr.
  static Camera* main();

  // Scale factor of a point at world depth z (1 in orthographic projection; 0 behind the camera).
  float depthScale(float z) const;
  // World point -> canvas point (x, y) with the depth kept in z.
  Vec3 worldToScreenPoint(Vec3 world) const;
  // Canvas point (x, y) at depth z -> world point.
  Vec3 screenToWorldPoint(Vec3 screen) const;
};

}  // namespace eng
