// A button: runs its onClick calls when pressed and released over it. Only the topmost
// active, interactable button under the pointer gets the press. While it is held down its
// graphic is tinted darker; a non-interactable button is drawn faded.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event_list.h"
#include "platform/core/type_info.h"

namespace eng {

class Image;

class Button : public Component {
  ENG_COMPONENT(Button)
 public:
  bool receivesPointer() const override { return true; }
  bool interactable = true;
  EventList onClick;
  // Press state, for the tint while held.
  bool pressed = false;

  // Runs onClick (as a completed tap would). Does nothing when not interactable.
  void press();
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onPointerClick(const PointerEvent&) override;
};

}  // namespace eng
