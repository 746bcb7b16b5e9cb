// Loading bars that fill over a fixed time and then change the scene.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {
class Image;
}

namespace game {

// Sets `bar` to 0, then each frame adds (frame time) / `seconds` to it and waits a frame;
// once it is full, loads `scene` (at the end of that frame). The progress is kept by the
// sequence itself, so a missing bar only skips the drawing and the scene still changes.
// Start it from a component: startRoutine(FillBarThenLoad(engine(), bar, 6, "ShowSelection")).
eng::Routine FillBarThenLoad(eng::Engine& engine, eng::Ref<eng::Image> bar, float seconds, std::string scene);

}  // namespace game

namespace game {

// A button target that leaves the screen behind a loading bar: Load("MyMainMenu") shows
// `loadingPanel` and runs FillBarThenLoad over `seconds`. Taps while it loads are ignored.
class SceneLoader : public eng::Component {
  ENG_COMPONENT(SceneLoader)
 public:
  eng::Ref<eng::GameObject> loadingPanel;
  eng::Ref<eng::Image> fillBar;
  float seconds = 1.5f;

  void Load(const std::string& scene);

 private:
  bool loading_ = false;
};

}  // namespace game
