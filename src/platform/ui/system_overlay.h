// Marks an object drawn over the game the way a phone's system draws over an app: the ad
// SDKs' banners and full-screen ads, toasts. It is on screen and takes presses as usual, but
// a picture captured of the game (a shared picture, a gallery screenshot) holds the game's
// own frame without it and everything below it. A tap just after it goes away goes
// nowhere (see EventSystem).
#pragma once

#include "platform/core/component.h"
#include "platform/io/reflection.h"

namespace eng {

class SystemOverlay final : public Component {
  ENG_COMPONENT(SystemOverlay)
 public:
  // Going away (hidden or destroyed) starts the input's quiet time after an overlay.
  void onDisable() override;
};

// Adds the mark to `object` unless it has one.
void markSystemOverlay(GameObject& object);

}  // namespace eng
