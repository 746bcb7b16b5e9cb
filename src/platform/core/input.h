// Pointer and keyboard state of the current frame, filled by the backend (mouse and touch
// both drive the one pointer) or by the automation driver. Positions are canvas points.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct Input {
  Vec2 pointer{};
  bool pointerHeld = false;
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  Vec2 wheel{};                  // mouse-wheel steps this frame (x right, y away from the player)
  std::vector<int> keysReleased;  // key codes released this frame
  std::string textTyped;          // text entered this frame (UTF-8)
  bool backspace = false;
  bool back = false;  // the back key (Escape; Android's back) went down this frame
  bool quitRequested = false;
  // Real time at which an overlay drawn over the game (a full-screen ad, a banner, a toast)
  // last went away; kept across frames.
  double overlayGoneAt = -1e9;

  bool keyReleased(int key) const {
    for (int k : keysReleased)
      if (k == key) return true;
    return false;
  }
  // Clears what belongs to one frame only.
  void endFrame() {
    pointerPressed = pointerReleased = backspace = back = false;
    wheel = {};
    keysReleased.clear();
    textTyped.clear();
  }
};

}  // namespace eng
