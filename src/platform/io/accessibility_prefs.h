// The comfort options (core/accessibility.h) kept in the preference file, under
// "textSize" (100, 125 or 150), "reducedMotion" (0 or 1), "musicVolume" and "soundVolume"
// (0 to 100). A value out of its range is brought into it with a warning; a missing one
// keeps its default.
#pragma once

namespace eng::AccessibilityPrefs {

// Reads the stored options into the run's options.
void load();
// Writes the run's options into the preference file; false when it cannot be saved.
bool save();

}  // namespace eng::AccessibilityPrefs
