// dressup: the game. Starts at the first scene of the build list (or --scene), in a window
// when a display exists, otherwise off-screen; --script drives it with the automation driver
// (off-screen at the fixed step, or with --window in a window, its frames paced to 60 a second).
#include <CLI/CLI.hpp>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/describe_types.h"
#include "app/driver.h"
#include "app/duel_start.h"
#include "app/frame_pacer.h"
#include "app/register_types.h"
#include "app/runtime.h"
#include "platform/core/log.h"
#include "platform/core/version.h"
#include "platform/core/warn.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are large buffers that come and go with scenes. A fixed threshold keeps each in a
  // mapping of its own, given back when freed; glibc's sliding one moves them into arenas that
  // do not shrink, which held about 40 MB more through a drawn competition.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  CLI::App cli{"dressup - a fashion dress-up competition game"};
  bool headless = false;
  std::string dataDir, scene, script, assets;
  uint64_t seed = 0;
  bool seedGiven = false;
  float step = 1.0f / 60;
  float seconds = 10;
  bool drawEveryFrame = false;
  bool describe = false;
  bool forceWindow = false;
  std::string windowSize;
  std::string duel;
  cli.add_flag("--headless", headless, "Run without a window (off-screen)");
  cli.add_option("--data-dir", dataDir, "Folder for the save file, preferences and cache");
  cli.add_option_function<uint64_t>("--seed", [&](uint64_t s) { seed = s; seedGiven = true; }, "Seed of the random generator");
  cli.add_option("--scene", scene, "Start in this scene instead of the first one");
  cli.add_option("--step", step, "Fixed frame step in seconds for headless and scripted runs")->check(CLI::Range(0.0001f, 1.0f));
  cli.add_option("--script", script, "Drive the game with the commands in FILE (- for standard input)");
  cli.add_option("--assets", assets, "Assets folder to use (default: the installed one beside the executable, else the source tree's)");
  cli.add_flag("--draw-every-frame", drawEveryFrame, "Headless: draw every frame, not only those that are read");
  cli.add_option("--seconds", seconds, "How long a headless run without a script lasts (game seconds)")->check(CLI::Range(0.0f, 3600.0f));
  cli.add_flag("--window", forceWindow, "Open a window even when a script drives the run (its frames paced to 60 a second)");
  cli.add_option("--window-size", windowSize, "Size of the window to start with, WIDTHxHEIGHT in pixels (default 540x960)");
  cli.add_option("--duel", duel, "Play the friend's look of a duel code (or link) as the rival of its show");
  cli.add_flag("--describe-types", describe, "Print the component types and the shows' tables as JSON, then exit");
  cli.set_version_flag("--version", std::string("dressup ") + eng::gameVersion(), "Print the game's version and exit");
  CLI11_PARSE(cli, argc, argv);
  if (describe) {
    // Nothing is read or written: no data folder, no window.
    app::registerTypes();
    std::cout << app::describeTypes().dump(2) << "\n";
    return 0;
  }

  app::RuntimeOptions options;
  if (!assets.empty()) options.assetsDir = assets;
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (seedGiven) options.seed = seed;
  if (!windowSize.empty()) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(windowSize.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 135 || h < 240 ||
        w > 8192 || h > 8192) {
      eng::Log::error("--window-size: '" + windowSize + "' is not WIDTHxHEIGHT between 135x240 and 8192x8192");
      return 1;
    }
    options.windowWidth = w;
    options.windowHeight = h;
  }
  bool window = !headless && (script.empty() || forceWindow) && app::displayAvailable();
  if (forceWindow && !window) ENG_WARN("start-up", "--window: no display to open a window on; running off-screen");
  options.backend = window ? "window" : "offscreen";
  options.quiet = false;
  options.drawEveryFrame = drawEveryFrame;

  auto engine = app::createEngine(options);
  if (!engine) return 1;
  const auto& build = engine->scenes.buildList();
  std::string first = scene.empty() ? (build.empty() ? std::string() : build.front()) : scene;
  // A duel opens its show at once; a code that cannot be played says why and the game starts as usual.
  if (!duel.empty()) {
    if (std::string why = app::takeDuelAtStart(duel, first); !why.empty())
      ENG_WARN("start-up", "--duel: the code cannot be played: " + why);
  }
  engine->backend().prepareScene(first);  // its pictures are read on worker threads while it loads
  if (first.empty() || !engine->scenes.loadSceneNow(first)) {
    eng::Log::error("cannot start: scene '" + first + "' could not be loaded");
    return 1;
  }

  if (!script.empty()) {
    app::Driver driver(*engine, step);
    // In a window the commands' frames are shown as the window loop shows them.
    if (engine->backend().hasDisplay()) driver.setPacing(60);
    if (script == "-") {
      driver.runAll(std::cin, std::cout);
    } else {
      std::ifstream in(script);
      if (!in) {
        eng::Log::error("cannot read the script " + script);
        return 1;
      }
      driver.runAll(in, std::cout);
    }
    return driver.anyFailed() ? 1 : 0;
  }

  // A window that could not be opened leaves an off-screen backend (the backend says so): the
  // run is then bounded like a headless one.
  if (engine->backend().hasDisplay()) {
    // Real frame time, clamped so that a stall (a dragged window, a breakpoint) does not
    // turn into one giant step; frames are paced to 60 Hz on top of the display's vsync.
    using Clock = std::chrono::steady_clock;
    app::FramePacer pacer(60);
    auto last = Clock::now();
    while (!engine->quitRequested()) {
      auto now = Clock::now();
      float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
      last = now;
      engine->frame(dt);
      pacer.wait();
    }
    return 0;
  }

  int frames = static_cast<int>(seconds / step + 0.5f);
  for (int i = 0; i < frames && !engine->quitRequested(); ++i) engine->frame(step);
  std::cout << "Ran " << frames << " frames (" << seconds << " s of game time) headless, starting in scene '" << first
            << "'; now in scene '" << engine->scenes.activeScene().name() << "'.\n";
  return 0;
}
