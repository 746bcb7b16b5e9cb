// The player's comfort options for this run: text size, reduced motion and the music and
// sound volumes. They live in the run's context, so every layer reads them here; the
// preference file keeps them between runs (io/accessibility_prefs.h) and the platform tells
// whether the system asks for reduced motion (a browser's prefers-reduced-motion).
#pragma once

namespace eng::access {

// The text sizes a player can choose, in percent of the scenes' own font sizes.
inline constexpr int kTextSizes[] = {100, 125, 150};
// A tween under reduced motion: its object is put on the target at once and fades in over
// this many seconds instead of travelling.
inline constexpr float kFadeSeconds = 0.2f;

struct Options {
  int textSize = 100;                // one of kTextSizes
  bool reducedMotionChosen = false;  // the player's own setting
  bool systemReducedMotion = false;  // what the system asks for
  int musicVolume = 100;             // 0 to 100
  int soundVolume = 100;             // 0 to 100
};

// The run's options (the defaults until the preferences are read).
Options& options();

// The nearest allowed text size at or below `percent` (100 below the smallest).
int validTextSize(int percent);
// The scale of every label's font (1, 1.25 or 1.5).
float textScale();
// Either the player or the system asks for less motion.
bool reducedMotion();
// Volumes as gains from 0 to 1.
float musicGain();
float soundGain();

}  // namespace eng::access
