/*
 * Computes a box collider's local rectangle and maps it onto the canvas as an axis-aligned
 * bounding box.
 */
#include "platform/ui/collider.h"

#include "platform/core/game_object.h"
#include "platform/io/reflection.h"
#include "platform/ui/canvas_space.h"

namespace eng {

ENG_REGISTER_COMPONENT(Collider2D)
void Collider2D::reflect(Reflect<Collider2D>& r) { r.field("isTrigger", &Collider2D::isTrigger); }

ENG_REGISTER_COMPONENT(BoxCollider2D)
void BoxCollider2D::reflect(Reflect<BoxCollider2D>& r) {
  r.base<Collider2D>();
  r.field("size", &BoxCollider2D::size);
  r.field("offset", &BoxCollider2D::offset);
}

Rect BoxCollider2D::localRect() const {
  // Both sizes must be positive; otherwise the layout rectangle is used and offset is ignored.
  // Size 100 x 40 with offset 10, 0 gives x -40 to 60, y -20 to 20.
  if (size.x > 0 && size.y > 0)
    return {offset.x - size.x / 2, offset.y - size.y / 2, offset.x + size.x / 2, offset.y + size.y / 2};
  return transform().rect();
}

Rect BoxCollider2D::canvasRect() const { return quadOf(canvasMappingOf(gameObject()), localRect()).bounds(); }

Rect BoxCollider2D::canvasRect(const Camera* camera) const {
  return quadOf(project(placementOf(gameObject()), camera), localRect()).bounds();
}

}  // namespace eng
