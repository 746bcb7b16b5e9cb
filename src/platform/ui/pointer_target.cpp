/*
 * Finds the receiver of a press by walking from the object hit through its parents, asking each
 * one's components whether they take the pointer.
 */
#include "platform/ui/pointer_target.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/draw_list.h"

namespace eng {
namespace {

bool handlesPointer(const GameObject& g) {
  // A component being destroyed no longer counts, so the walk goes on past it.
  for (auto& c : g.components())
    if (!c->destroying() && c->receivesPointer()) return true;
  return false;
}

}  // namespace

GameObject* pointerReceiver(GameObject& hit) {
  for (GameObject* g = &hit; g; g = g->parent())
    if (handlesPointer(*g)) return g;
  return &hit;
}

GameObject* pointerReceiverIn(const DrawList& list, Vec2 point) {
  const DrawItem* hit = list.raycast(point);
  return hit ? pointerReceiver(hit->object()) : nullptr;
}

}  // namespace eng
