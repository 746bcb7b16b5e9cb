#include "platform/ui/collider.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace eng {

ENG_REGISTER_COMPONENT(Collider2D)
void Collider2D::reflect(Reflect<Collider2D>& r) { r.field("isTrigger", &Collider2D::isTrigger); }

ENG_REGISTER_COMPONENT(BoxCollider2D)
void BoxCollider2D::reflect(Reflect<BoxCollider2D>& r) {
  r.base<Collider2D>();
  r.field("size", &BoxCollider2D::size);
  r.field("offset", &BoxCollider2D::offset);
}

Rect BoxCollider2D::canvasRect() const {
  const Transform& t = transform();
  Rect local = t.rect();
  if (size.x > 0 && size.y > 0) local = {offset.x - size.x / 2, offset.y - size.y / 2, offset.x + size.x / 2, offset.y + size.y / 2};
  Vec3 a = t.localToWorld({local.xMin, local.yMin, 0});
  Vec3 b = t.localToWorld({local.xMax, local.yMax, 0});
  if (Camera* cam = Camera::main()) {
    a = cam->worldToScreenPoint(a);
    b = cam->worldToScreenPoint(b);
  }
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace eng
