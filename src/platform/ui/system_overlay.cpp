#include "platform/ui/system_overlay.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace eng {

ENG_REGISTER_COMPONENT(SystemOverlay)
void SystemOverlay::reflect(Reflect<SystemOverlay>&) {}

void SystemOverlay::onDisable() {
  Engine& e = Engine::current();
  e.input.overlayGoneAt = e.clock.realtime;
}

void markSystemOverlay(GameObject& object) {
  if (!object.getComponent<SystemOverlay>()) object.addComponent<SystemOverlay>();
}

}  // namespace eng
