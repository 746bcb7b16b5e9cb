// What the engine needs from a platform: a Backend is its three parts in one object, so a
// platform can share state between them (the window shows what the renderer drew):
//   Display        window, input, presenting, device facts    (core/display.h)
//   FrameRenderer  drawing the scenes, reading the frame back  (core/frame_renderer.h)
//   SoundOutput    playing clips                                (core/sound_output.h)
// The logic-only backend below does nothing and serves tests; the SDL backend
// (platform/render) draws into a window or an off-screen surface.
#pragma once

#include <string>

#include "platform/core/display.h"
#include "platform/core/frame_renderer.h"
#include "platform/core/input.h"
#include "platform/core/sound_output.h"

namespace eng {

class SceneManager;
struct DrawFilter;

class Backend : public Display, public FrameRenderer, public SoundOutput {
 public:
  ~Backend() override = default;
};

// Runs the game logic without drawing anything.
class LogicOnlyBackend final : public Backend {
 public:
  std::string name() const override { return "logic-only"; }
};

// The user-interface pass run in the input step: pointer presses, drags and releases to
// buttons and colliders, and the 2D trigger checks.
class InteractionSystem {
 public:
  virtual ~InteractionSystem() = default;
  virtual void step(SceneManager&, Input&) = 0;
};

}  // namespace eng
