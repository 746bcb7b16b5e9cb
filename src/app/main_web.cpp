// dressup in the browser: the same engine, scenes and assets as the desktop game, run one
// frame per animation frame of the page. The page (web/pre.js) mounts the persistent data
// folder before this starts and flushes it after saves and when it is hidden or closed.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/driver.h"
#include "app/duel_start.h"
#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/player_notice_sink.h"
#include "platform/io/reflection.h"
#include "platform/render/letterbox.h"
#include "platform/sdk/browser.h"
#include "platform/ui/draw_list.h"
#include "platform/core/warn.h"

namespace {

struct WebRun {
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<app::Driver> driver;  // for the page's tests: reads and commands by address
  double last = 0;  // page time of the previous frame, in milliseconds
};

WebRun& run() {
  static WebRun r;
  return r;
}

void frame() {
  WebRun& r = run();
  double now = emscripten_get_now();
  // Real frame time, clamped so that a background tab or a stall is not one giant step.
  float dt = static_cast<float>(std::clamp((now - r.last) / 1000.0, 0.0, 0.1));
  r.last = now;
  r.engine->frame(dt);
  if (r.engine->quitRequested()) {
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.dressupStopped) Module.dressupStopped(); });
  }
}

}  // namespace

// The page tells the game when it is hidden or shown again (the phone's pause).
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_page_visible(int visible) {
  if (run().engine) run().engine->applicationPause(visible == 0);
}

// The phone's own back button: the page turns the history step back into the back key,
// pressed for the next frame as the window's Escape is.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_back_key() {
  if (run().engine) run().engine->input.back = true;
}

// The page could not store the player's files (its storage refused or failed): the player is
// told, as for a save the game itself could not write. The page says it once.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_storage_refused(const char* reason) {
  std::string why = reason && *reason ? reason : "the browser's storage failed";
  ENG_WARN("browser storage", "saved files cannot reach the page's storage: " + why);
  eng::noticeProgressNotSaved(why, " in this browser");
}

// For the page's tests (and anyone looking from the console). dressup_driver runs one
// automation-driver command (reads, checks; commands that run frames would run them at once)
// and returns its JSON answer; dressup_locate tells where the object at a driver address is,
// in canvas pixels, and whether it is active.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_driver(const char* line) {
  static std::string answer;
  WebRun& r = run();
  answer = r.driver ? r.driver->run(line ? line : "").dump() : "null";
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_locate(const char* address) {
  static std::string answer;
  WebRun& r = run();
  eng::Json j = eng::Json::object();
  if (!r.driver) return "{}";
  try {
    eng::GameObject& g = r.driver->objectOf(address ? address : "");
    j["active"] = g.activeInHierarchy();
    eng::Rect shown = eng::visibleRectOf(g);
    eng::Letterbox box = eng::Letterbox::fit(r.engine->backend().screenWidth(), r.engine->backend().screenHeight());
    eng::Vec2 a = box.toPixel({shown.xMin, shown.yMax}), b = box.toPixel({shown.xMax, shown.yMin});
    j["rect"] = {a.x, a.y, b.x, b.y};
  } catch (const std::exception& e) {
    j["error"] = e.what();
  }
  answer = j.dump();
  return answer.c_str();
}

int main() {
  app::RuntimeOptions options;
  options.assetsDir = "/assets";  // packed with the game
  options.dataDir = "/data";      // the page's persistent storage
  options.backend = "window";     // the page's canvas
  options.quiet = false;
  WebRun& r = run();
  r.engine = app::createEngine(options);
  if (!r.engine) return 1;
  const auto& build = r.engine->scenes.buildList();
  std::string first = build.empty() ? std::string() : build.front();
  // A "#duel=" link opens the friend's look in its show.
  if (std::string hash = eng::browser::pageFragment(); hash.rfind("#duel=", 0) == 0)
    if (std::string why = app::takeDuelAtStart(hash, first); !why.empty())
      ENG_WARN("start-up", "the page's duel cannot be played: " + why);
  if (first.empty() || !r.engine->scenes.loadSceneNow(first)) {
    eng::Log::error("cannot start: the first scene could not be loaded");
    return 1;
  }
  r.driver = std::make_unique<app::Driver>(*r.engine, 1.0f / 60);
  r.last = emscripten_get_now();
  EM_ASM({ if (Module.dressupStarted) Module.dressupStarted(); });
  emscripten_set_main_loop(frame, 0, 1);  // 0: the browser's animation frames
  return 0;
}
