// 2D colliders. A box collider makes its object receive pointer presses, drags and releases
// (through the component hooks) and, when two colliders overlap and one is a trigger,
// trigger enter/stay/exit calls on both objects' components.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace eng {

class Camera;

class Collider2D : public Component {
  ENG_COMPONENT(Collider2D)
 public:
  bool isTrigger = false;
  // The collider's area in canvas coordinates (as drawn).
  virtual Rect canvasRect() const = 0;
  // The same seen through `camera` (for passes over many colliders: one camera lookup).
  virtual Rect canvasRect(const Camera* camera) const = 0;
};

class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{0, 0};  // 0: the object's layout rectangle
  Vec2 offset{0, 0};
  // The box in the object's local space (relative to its pivot).
  Rect localRect() const;
  Rect canvasRect() const override;
  Rect canvasRect(const Camera* camera) const override;
};

}  // namespace eng
