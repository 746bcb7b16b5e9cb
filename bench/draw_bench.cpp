// Drawing one off-screen frame at 1080 x 1920 of a scene with 300 sprites and 50 labels,
// and the logic update of the same scene (input and event system, updates, no drawing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/register_types.h"
#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/scene_file.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/event_system.h"
#include "sprite_scene.h"

namespace {

std::unique_ptr<eng::Engine> makeEngine(bool draws) {
  eng::Log::setStderr(false);
  app::registerTypes();
  auto engine = std::make_unique<eng::Engine>();
  app::setUpContext(*engine, {});  // the asset loader and the scene drawer
  static const std::string text = benchScene();
  engine->scenes.setBuildList({"Bench"});
  engine->scenes.setLoader([](const std::string&, eng::Scene& into, std::string& error) {
    return eng::SceneFile::loadFromText(text, "bench scene", into, error);
  });
  // Every frame drawn whole: the figure is the cost of drawing, not of finding nothing changed.
  if (draws) engine->setBackend(eng::makeSdlBackend({.window = false, .fullRedraw = true}));
  engine->setInteraction(std::make_unique<eng::EventSystem>());
  if (!engine->scenes.loadSceneNow("Bench")) return nullptr;
  return engine;
}

void BM_DrawFrame(benchmark::State& state) {
  auto engine = makeEngine(true);
  if (!engine || !engine->backend().draws()) {
    state.SkipWithError("no off-screen backend");
    return;
  }
  // Rasterise every picture and label, and let still sizes get their exact rasters.
  for (int i = 0; i < 5; ++i) engine->backend().render(engine->scenes);
  for (auto _ : state) engine->backend().render(engine->scenes);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_LogicFrame(benchmark::State& state) {
  auto engine = makeEngine(false);
  if (!engine) {
    state.SkipWithError("scene did not load");
    return;
  }
  engine->frame(1.0f / 60);
  for (auto _ : state) engine->frame(1.0f / 60);
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond);

// The same frame with a tap in every frame (two hit tests through the whole scene).
void BM_LogicFrameWithTaps(benchmark::State& state) {
  auto engine = makeEngine(false);
  if (!engine) {
    state.SkipWithError("scene did not load");
    return;
  }
  engine->frame(1.0f / 60);
  float x = 0;
  for (auto _ : state) {
    x = x > 400 ? -400 : x + 3;
    engine->input.pointer = {x, 100};
    engine->input.pointerPressed = engine->input.pointerReleased = true;
    engine->frame(1.0f / 60);
  }
}
BENCHMARK(BM_LogicFrameWithTaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
