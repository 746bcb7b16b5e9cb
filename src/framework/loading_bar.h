// Loading bars that fill over a fixed time and then change the scene.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace eng {
class Image;
}

namespace game {

// Sets `bar` to 0, then each frame adds (frame time) / `seconds` to it and waits a frame;
// once it is full, loads `scene` (at the end of that frame). The progress is kept by the
// sequence itself, so a missing bar only skips the drawing and the scene still changes.
// Start it from a component: startRoutine(FillBarThenLoad(bar, 6, "ShowSelection")).
eng::Routine FillBarThenLoad(eng::Ref<eng::Image> bar, float seconds, std::string scene);

}  // namespace game
