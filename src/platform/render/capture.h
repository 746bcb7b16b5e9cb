// The current frame as a picture, for game code (sharing, gallery screenshots). No SDL here.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/draw_commands.h"

namespace eng {

// The game's own frame as the loaded scenes are now, without what is drawn over the game
// like a phone's system overlays (ad banners and full-screen ads, toasts: SystemOverlay).
// False (with `out` empty) when the backend does not draw at all.
bool captureScreen(RgbImage& out);

// Draws only the objects `filter` takes, at `width` x `height`, into `out`; the frame on screen
// stays as it is. False (with `out` empty) when the backend does not draw.
bool captureObjects(const DrawFilter& filter, int width, int height, RgbImage& out);

}  // namespace eng
