/*
 * Stamps the real time on the shared input state when an enabled full-screen overlay is disabled,
 * and puts the mark on an object at most once.
 */
#include "platform/ui/system_overlay.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/io/reflection.h"

namespace eng {

ENG_REGISTER_COMPONENT(SystemOverlay)
void SystemOverlay::reflect(Reflect<SystemOverlay>& r) { r.field("fullScreen", &SystemOverlay::fullScreen); }

void SystemOverlay::onDisable() {
  // Overlays of the other kind leave the input state as it was.
  if (!fullScreen) return;
  Engine& e = Engine::current();
  e.input.overlayGoneAt = e.clock.realtime;
}

SystemOverlay& markSystemOverlay(GameObject& object) {
  if (auto* mark = object.getComponent<SystemOverlay>()) return *mark;
  return *object.addComponent<SystemOverlay>();
}

}  // namespace eng
