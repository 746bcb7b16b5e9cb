/*
 * Turns the run's stored options into usable factors, correcting out-of-range values on each read
 * without writing them back.
 */
#include "platform/core/accessibility.h"

#include <algorithm>

#include "platform/core/context.h"

namespace eng::access {

Options& options() { return context().get<Options>(); }

int validTextSize(int percent) {
  int chosen = kTextSizes[0];
  // The sizes ascend, so the last match wins: 140 gives 125, and 90 keeps 100.
  for (int size : kTextSizes)
    if (percent >= size) chosen = size;
  return chosen;
}

float textScale() { return static_cast<float>(validTextSize(options().textSize)) / 100.0f; }

bool reducedMotion() { return options().reducedMotionChosen || options().systemReducedMotion; }

float musicGain() { return static_cast<float>(std::clamp(options().musicVolume, 0, 100)) / 100.0f; }
float soundGain() { return static_cast<float>(std::clamp(options().soundVolume, 0, 100)) / 100.0f; }

}  // namespace eng::access
