// Setting up the engine for a run of the game (the executable, the demo, tests that drive
// whole scenes): assets folder, data folder, random seed, build list and scene loader, the
// user-interface interaction pass and the backend.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"

namespace app {

struct RuntimeOptions {
  std::filesystem::path assetsDir;         // empty: the project's own assets
  std::optional<std::filesystem::path> dataDir;
  std::optional<uint64_t> seed;
  // Backend: "logic" (no drawing), "offscreen" (draws into a surface), "window".
  std::string backend = "logic";
  // Off-screen: draw every frame, not only those whose picture is read (for measuring).
  bool drawEveryFrame = false;
  // Window: its size in pixels to start (0: 540 x 960).
  int windowWidth = 0, windowHeight = 0;
  bool quiet = false;  // no log lines on standard error
  // Off-screen: draw pictures as a window does, from a ready size while a new one is made
  // (measuring what a player sees; frames then depend on the workers' timing).
  bool standIns = false;
};

// Sets up the context of a new, current engine for a run: the assets and data folders, the
// random seed, and the parts the kernel is given from above (the asset loader, the scene
// drawer, the player's notices); the rest of a run's state starts empty with the engine.
// createEngine and the test fixture both build a run this way.
void setUpContext(eng::Engine& engine, const RuntimeOptions& options);

// Creates and wires an engine; nullptr (with a logged error) when another copy of the game
// runs with the same data folder (its lock is held for the rest of the process) or the build
// list cannot be read.
std::unique_ptr<eng::Engine> createEngine(const RuntimeOptions& options);

// True when a display is available for a window.
bool displayAvailable();

}  // namespace app
