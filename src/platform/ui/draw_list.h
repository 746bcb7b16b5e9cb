// The drawing order of the loaded scenes, shared by the renderer and the event system so that
// what is drawn on top is what the pointer hits.
//
// Order: the active scene's roots, then the persistent scene's, each object before its
// children and later siblings after earlier ones. That sequence is then sorted (stably) by
//   1. the sortingOrder of the root Canvas above the element; for elements outside any
//      root canvas, the element's own Renderer sortingOrder (0 for other elements);
//   2. inside a root canvas, a Renderer's own sortingOrder (0 for other elements).
// So canvases draw by sortingOrder, then hierarchy, and a renderer given a higher order
// draws over its neighbours.
//
// Every item carries its canvas mapping (the main camera's projection applied) and the
// clip rectangle of the RectMask2D objects above it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/draw_commands.h"
#include "platform/ui/canvas_space.h"

namespace eng {

class Button;
class Camera;
class Component;
class GameObject;
class SceneManager;

enum class DrawKind { Image, Text, Particles, SpriteRenderer, MeshRenderer, Collider };

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  Component* component = nullptr;  // Image, Text, ParticleSystem, SpriteRenderer, MeshRenderer or BoxCollider2D
  CanvasMapping mapping;           // the object's local space -> canvas
  Rect rect;                       // the area in local space (layout rectangle; a collider's box)
  bool clipped = false;
  Rect clip;                       // canvas rectangle the item is confined to, when clipped
  bool raycastTarget = false;      // catches the pointer
  const Button* button = nullptr;  // an enabled Button on the same object (its state shades graphics)
  int order1 = 0, order2 = 0;      // sort keys (see above)

  CanvasQuad quad() const { return quadOf(mapping, rect); }
  GameObject& object() const;
  // True when `point` is inside the item and inside its clip rectangle.
  bool hits(Vec2 point) const;
};

// The part of an object's rectangle that can be seen (and pressed): its canvas bounds
// inside the 1080 x 1920 canvas and inside the masks above it. Empty (zero width or
// height) when none of it shows.
Rect visibleRectOf(const GameObject& object);

class DrawList {
 public:
  // Collects every active, enabled element of the loaded scenes in drawing order.
  // Colliders are included (as non-drawn items) when `withColliders` is set; with a filter,
  // only the elements it takes (see DrawFilter).
  void build(SceneManager& scenes, const Camera* camera, bool withColliders, const DrawFilter* filter = nullptr);
  const std::vector<DrawItem>& items() const { return items_; }
  // The topmost raycast target under a canvas point, or nullptr.
  const DrawItem* raycast(Vec2 point) const;

 private:
  std::vector<DrawItem> items_;
};

}  // namespace eng
