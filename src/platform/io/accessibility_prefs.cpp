/*
 * Moves the comfort options between the run's shared access::options() and the preference store.
 * Loading passes the options' present values as fallbacks, so it changes only what is stored, and
 * both directions force values into range.
 */
#include "platform/io/accessibility_prefs.h"

#include <algorithm>

#include "platform/core/accessibility.h"
#include "platform/core/warn.h"
#include "platform/io/prefs.h"

namespace eng::AccessibilityPrefs {
namespace {

constexpr const char* kTextSize = "textSize";
constexpr const char* kReducedMotion = "reducedMotion";
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kSoundVolume = "soundVolume";

// Gives the stored number, or `fallback` when there is none, clamped to lo..hi: a volume of 130
// with limits 0 and 100 is warned about and becomes 100. The stored value itself is left as it is.
int readRange(const char* key, int fallback, int lo, int hi) {
  int v = Prefs::getInt(key, fallback);
  if (v < lo || v > hi) {
    int kept = std::clamp(v, lo, hi);
    ENG_WARN("prefs", std::string("the preference ") + key + " is " + std::to_string(v) + ", out of " + std::to_string(lo) +
                          " to " + std::to_string(hi) + "; " + std::to_string(kept) + " is used");
    return kept;
  }
  return v;
}

}  // namespace

void load() {
  access::Options& o = access::options();
  int size = readRange(kTextSize, o.textSize, access::kTextSizes[0], access::kTextSizes[std::size(access::kTextSizes) - 1]);
  // Being in range is not enough here, since a size between two steps passes readRange;
  // validTextSize has the last word.
  o.textSize = access::validTextSize(size);
  o.reducedMotionChosen = readRange(kReducedMotion, o.reducedMotionChosen ? 1 : 0, 0, 1) == 1;
  o.musicVolume = readRange(kMusicVolume, o.musicVolume, 0, 100);
  o.soundVolume = readRange(kSoundVolume, o.soundVolume, 0, 100);
}

bool save() {
  const access::Options& o = access::options();
  Prefs::setInt(kTextSize, access::validTextSize(o.textSize));
  Prefs::setInt(kReducedMotion, o.reducedMotionChosen ? 1 : 0);
  Prefs::setInt(kMusicVolume, std::clamp(o.musicVolume, 0, 100));
  Prefs::setInt(kSoundVolume, std::clamp(o.soundVolume, 0, 100));
  return Prefs::save();
}

}  // namespace eng::AccessibilityPrefs
