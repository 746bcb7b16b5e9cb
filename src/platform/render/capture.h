// The current frame as a picture, for game code (sharing, gallery screenshots). No SDL here.
#pragma once

#include "platform/core/backend.h"

namespace eng {

// Reads the frame the backend drew last; when it has drawn nothing yet, draws the loaded
// scenes first. False (with `out` empty) when the backend does not draw at all.
bool captureScreen(RgbImage& out);

// Draws only the objects `filter` takes, at `width` x `height`, into `out`; the frame on screen
// stays as it is. False (with `out` empty) when the backend does not draw.
bool captureObjects(const DrawFilter& filter, int width, int height, RgbImage& out);

}  // namespace eng
