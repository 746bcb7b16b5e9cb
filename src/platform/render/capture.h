// The current frame as a picture, for game code (sharing, gallery screenshots). No SDL here.
#pragma once

#include "platform/core/backend.h"

namespace eng {

// The game's own frame as the loaded scenes are now, without what is drawn over the game
// like a phone's system overlays (ad banners and full-screen ads, toasts: SystemOverlay).
// False (with `out` empty) when the backend does not draw at all.
bool captureScreen(RgbImage& out);

}  // namespace eng
