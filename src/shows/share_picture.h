// The shared picture of a finished look: the frame drawn last, as "sharedImage.png" (full
// screen, RGB) in the cache folder, handed to the share sheet. Each share replaces the file.
#pragma once

#include <string>

#include "platform/core/backend.h"

namespace game {

inline constexpr const char* kSharedImageName = "sharedImage.png";

// Reads the frame now; encodes and writes the picture off the frame, then opens the share
// sheet with it (a frame or a few later). Returns the file's path, or "" with a warning when
// the screen could not be read; a failed write is reported when it happens.
std::string ShareCurrentFrame();
// The same for a picture drawn by the caller (the share card).
std::string SharePicture(eng::RgbImage image);

}  // namespace game
