/*
 * The world position is recorded in start and written back on later enablings, which undoes any
 * scrolling done in between.
 */
#include "screens/scroller_manager.h"

#include "platform/core/transform.h"
#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_COMPONENT(ScrollerManager)
void ScrollerManager::reflect(eng::Reflect<ScrollerManager>& r) {
  r.field<eng::Vec3>("initialPosition", [](ScrollerManager& s) -> eng::Vec3& { return s.initialPosition_; });
}

void ScrollerManager::start() { initialPosition_ = transform().position(); }

void ScrollerManager::onEnable() {
  // Zero means nothing is recorded yet, so an enabling before start leaves the object in place.
  if (initialPosition_ != eng::Vec3{}) transform().setPosition(initialPosition_);
}

}  // namespace game
