// Marks an object drawn over the game the way a phone's system draws over an app: the ad
// SDKs' banners and full-screen ads, toasts. It is on screen and takes presses as usual, but
// a picture captured of the game (a shared picture, a gallery screenshot) holds the game's
// own frame without it and everything below it. A tap just after a full-screen one goes
// away goes nowhere (see EventSystem); banners and toasts come and go on their own, so a tap
// just after them is the player's own and goes through.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace eng {

class SystemOverlay final : public Component {
  ENG_COMPONENT(SystemOverlay)
 public:
  // Covers the whole screen and is closed by a tap (a full-screen ad).
  bool fullScreen = false;
  // A full-screen overlay going away (hidden or destroyed) starts the input's quiet time.
  void onDisable() override;
};

// Adds the mark to `object` unless it has one.
SystemOverlay& markSystemOverlay(GameObject& object);

}  // namespace eng
