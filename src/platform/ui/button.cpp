/*
 * Turns pointer hooks into a held flag and onClick calls, with clicks and scripted presses sharing
 * one interactable check.
 */
#include "platform/ui/button.h"

#include "platform/io/reflection.h"

namespace eng {

ENG_REGISTER_COMPONENT(Button)
void Button::reflect(Reflect<Button>& r) {
  r.field("interactable", &Button::interactable);
  r.field("onClick", &Button::onClick);
  r.method("press", &Button::press);
}

void Button::press() {
  if (!interactable) return;
  onClick.invoke();
}

// A press on a non-interactable button leaves it unpressed.
void Button::onPointerDown(const PointerEvent&) { pressed = interactable; }
void Button::onPointerUp(const PointerEvent&) { pressed = false; }
void Button::onPointerClick(const PointerEvent&) { press(); }

}  // namespace eng
