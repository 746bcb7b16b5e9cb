// Frame times of a whole session drawn off-screen at 1080 x 1920, every frame: the consent,
// splash, menu and show selection screens, then each show with every category of it opened
// (and the zoom in and out). Each scene change goes behind a loading bar's 1.5 s, during
// which the next scene's file and pictures are prepared, as the game's loading bars do.
//
//   Session/cold       a fresh data folder and no raster cache from the build
//   Session/prebuilt   a fresh data folder with the build's raster cache
//   Session/warm       a folder a whole session has run in before: pictures from its cache
//   .../window         drawing pictures as a window does: a new size of a picture drawn
//                      before is made by a worker while the old size stands in, and a frame
//                      whose new pictures are not made yet is held back (the last one stays
//                      on screen) for a while; off-screen frames otherwise wait for them, so
//                      that they repeat exactly
//
// Counters: the slowest frame (ms), p99 and median; every frame's logic and drawing timed;
// the longest time an old frame stayed on screen while pictures were made (longest_hold_ms).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "shows/show_screens.h"
#include "state/game_manager.h"

namespace {

constexpr float kStep = 1.0f / 60;

struct Frame {
  double ms;
  std::string scene;
  float logicMs = 0, drawMs = 0;
};

class Session {
 public:
  Session(const std::filesystem::path& data, bool standIns) {
    app::RuntimeOptions o;
    o.dataDir = data;
    o.seed = 7;
    o.quiet = true;
    o.backend = std::getenv("SESSION_BENCH_LOGIC") ? "logic" : "offscreen";
    o.drawEveryFrame = true;
    o.standIns = standIns;
    engine_ = app::createEngine(o);
  }
  bool ok() const { return engine_ && (engine_->backend().draws() || std::getenv("SESSION_BENCH_LOGIC")); }
  eng::Engine& engine() { return *engine_; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      auto start = std::chrono::steady_clock::now();
      engine_->frame(kStep);
      auto end = std::chrono::steady_clock::now();
      double ms = std::chrono::duration<double, std::milli>(end - start).count();
      // A frame held back (the last one stays on screen while pictures are made): a window
      // would wait for its next tick before trying again, and so does this loop.
      if (engine_->backend().frameHeld()) {
        if (!heldSince_) heldSince_ = start;
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
      } else if (heldSince_) {
        longestHold_ = std::max(longestHold_, std::chrono::duration<double, std::milli>(end - *heldSince_).count());
        heldSince_.reset();
      }
      auto recorded = engine_->frameTimes.take();
      Frame f{ms, engine_->scenes.activeScene().name()};
      if (!recorded.empty()) f.logicMs = recorded.back().logicMs, f.drawMs = recorded.back().drawMs;
      frames_.push_back(f);
    }
  }
  // Behind a loading bar: the next scene's pictures are prepared while it fills.
  void go(const std::string& scene) {
    auto shown = std::chrono::steady_clock::now();
    engine_->scenes.prepare(scene);
    engine_->backend().prepareScene(scene);
    frames(90);
    // These frames run faster than the screen shows them: the rest of the bar's 1.5 s passes
    // before the load, as it does on screen (the workers use it).
    std::this_thread::sleep_until(shown + std::chrono::milliseconds(1500));
    engine_->scenes.loadScene(scene);
    frames(30);
  }
  template <class Show>
  void dress(const std::string& scene) {
    game::GameManager::Instance().selectedmode = 0;
    go(scene);
    Show* show = eng::findObjectOfType<Show>();
    if (!show) return;
    for (int c = 0; c < Show::Base::kCount; ++c) {
      show->SelectedCatagory(c);
      frames(45);
    }
    show->zoomIn();
    frames(45);
    show->zoomOut();
    frames(45);
  }
  void run() {
    frames(60);  // the first scene of the build list
    go("MySplashScreen");
    go("MyMainMenu");
    go("ShowSelection");
    dress<game::FancyDressShow>("FancyDressShow");
    dress<game::CasualLook>("CasualCulture");
    dress<game::BoneFireLook>("BoneFireDressUp");
  }
  const std::vector<Frame>& times() const { return frames_; }
  // The longest time the screen kept an old frame while the next one's pictures were made.
  double longestHoldMs() const { return longestHold_; }

 private:
  std::optional<std::chrono::steady_clock::time_point> heldSince_;
  double longestHold_ = 0;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<Frame> frames_;
};

void report(benchmark::State& state, const std::vector<Frame>& frames) {
  std::vector<double> ms;
  for (const auto& f : frames) ms.push_back(f.ms);
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
  auto slowest = std::max_element(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.ms < b.ms; });
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["max_ms"] = ms.back();
  state.counters["p99_ms"] = at(0.99);
  state.counters["p50_ms"] = at(0.5);
  state.SetLabel("slowest in " + slowest->scene);
  if (std::getenv("SESSION_BENCH_SLOWEST")) {
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].ms > frames[b].ms; });
    for (size_t i = 0; i < std::min<size_t>(12, order.size()); ++i)
      std::fprintf(stderr, "frame %zu in %s: %.1f ms (logic %.1f, drawing %.1f)\n", order[i], frames[order[i]].scene.c_str(),
                   frames[order[i]].ms, frames[order[i]].logicMs, frames[order[i]].drawMs);
  }
}

void BM_Session(benchmark::State& state, const char* kind, bool standIns) {
  bool warm = std::string(kind) == "warm";
  // A folder of this run's own: runs side by side must not share a cache.
  auto data = std::filesystem::temp_directory_path() /
              ("dressup-session-" + std::string(kind) + (standIns ? "-window-" : "-") + std::to_string(getpid()));
  if (std::string(kind) == "prebuilt")
    unsetenv("DRESSUP_NO_PREBUILT_RASTERS");
  else
    setenv("DRESSUP_NO_PREBUILT_RASTERS", "1", 1);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    if (warm) {
      Session first(data, standIns);
      if (first.ok()) first.run();
    }
    state.ResumeTiming();
    Session s(data, standIns);
    if (!s.ok()) {
      state.SkipWithError("nothing draws off-screen");
      return;
    }
    s.run();
    state.PauseTiming();
    report(state, s.times());
    state.counters["longest_hold_ms"] = s.longestHoldMs();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Session, cold, "cold", false)->Name("Session/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, prebuilt, "prebuilt", false)
    ->Name("Session/prebuilt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, warm, "warm", false)->Name("Session/warm")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, cold_window, "cold", true)
    ->Name("Session/cold/window")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, prebuilt_window, "prebuilt", true)
    ->Name("Session/prebuilt/window")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
