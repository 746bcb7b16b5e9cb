// Pointer and keyboard state of the current frame, filled by the backend (mouse and touch
// both drive the one pointer) or by the automation driver. Positions are canvas points.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// The keys and controller buttons that move the keyboard focus and work what it rests on:
// Tab and Shift-Tab (next and previous in reading order), the arrows and a controller's
// D-pad (Up ... Right), Enter, Space and a controller's A (Press).
enum class NavKey { Next, Previous, Up, Down, Left, Right, Press };

struct Input {
  Vec2 pointer{};
  bool pointerHeld = false;
  bool pointerPressed = false;    // went down this frame
  bool pointerReleased = false;   // went up this frame
  Vec2 wheel{};                   // mouse-wheel steps this frame (x right, y away from the player)
  std::vector<int> keysReleased;  // key codes released this frame
  std::string textTyped;          // text entered this frame (UTF-8)
  bool backspace = false;
  bool back = false;            // the back key (Escape; Android's back) went down this frame
  std::vector<NavKey> navKeys;  // focus keys that went down this frame, in order
  bool pointerMoved = false;    // the mouse moved or a finger touched this frame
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
    pointerPressed = pointerReleased = backspace = back = pointerMoved = false;
    wheel = {};
    keysReleased.clear();
    navKeys.clear();
    textTyped.clear();
  }
};

}  // namespace eng
