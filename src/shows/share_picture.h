// The shared picture of a finished look: the frame drawn last, as "sharedImage.png" (full
// screen, RGB) in the cache folder, handed to the share sheet. Each share replaces the file.
#pragma once

#include <string>

namespace game {

inline constexpr const char* kSharedImageName = "sharedImage.png";

// Writes the picture and opens the share sheet with it. Returns the file's path, or "" with a
// warning when the screen could not be read or the file not written.
std::string ShareCurrentFrame();

}  // namespace game
