/*
 * Switches the object's own active flag and registers the calls under the names that scene data
 * uses.
 */
#include "framework/panel_switch.h"

#include "platform/core/game_object.h"
#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_COMPONENT(PanelSwitch)
void PanelSwitch::reflect(eng::Reflect<PanelSwitch>& r) {
  r.method("Show", &PanelSwitch::Show);
  r.method("Hide", &PanelSwitch::Hide);
  r.method("Toggle", &PanelSwitch::Toggle);
}

void PanelSwitch::Show() { gameObject().setActive(true); }
void PanelSwitch::Hide() { gameObject().setActive(false); }
// Goes by the object's own flag, so a panel hidden only by an inactive parent is switched off, not
// on.
void PanelSwitch::Toggle() { gameObject().setActive(!gameObject().activeSelf()); }

}  // namespace game
