// Logic per frame with many 2D colliders (the trigger pass and everything that looks up the
// main camera), at 300 and at 3000 colliders: the second should cost about ten times the
// first, not a hundred. And a still frame drawn from damage against the same frame drawn
// whole, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/register_types.h"
#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/scene_file.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/event_system.h"

namespace {

// `count` objects with a small box collider each, spread over the canvas (few touch, so the
// pass itself is measured, not the contacts), every tenth a trigger.
std::string colliderScene(int count) {
  eng::Random::Generator rng(11);
  auto x = [&] { return rng.range(-520.0f, 520.0f); };
  auto y = [&] { return rng.range(-940.0f, 940.0f); };
  std::string children;
  for (int i = 0; i < count; ++i) {
    if (i) children += ",";
    children += "{\"name\": \"C" + std::to_string(i) + "\", \"transform\": {\"position\": [" + std::to_string(x()) + ", " +
                std::to_string(y()) + "], \"size\": [6, 6]}, \"components\": [{\"type\": \"BoxCollider2D\"" +
                (i % 10 == 0 ? ", \"isTrigger\": true" : "") + "}]}";
  }
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         children + "]}]}";
}

std::unique_ptr<eng::Engine> makeEngine(const std::string& text, std::unique_ptr<eng::Backend> backend) {
  eng::Log::setStderr(false);
  app::registerTypes();
  auto engine = std::make_unique<eng::Engine>();
  app::setUpContext(*engine, {});  // the asset loader and the scene drawer
  static std::string scene;
  scene = text;
  engine->scenes.setBuildList({"Bench"});
  engine->scenes.setLoader([](const std::string&, eng::Scene& into, std::string& error) {
    return eng::SceneFile::loadFromText(scene, "bench scene", into, error);
  });
  if (backend) engine->setBackend(std::move(backend));
  engine->setInteraction(std::make_unique<eng::EventSystem>());
  if (!engine->scenes.loadSceneNow("Bench")) return nullptr;
  return engine;
}

void BM_LogicFrameColliders(benchmark::State& state) {
  auto engine = makeEngine(colliderScene(static_cast<int>(state.range(0))), nullptr);
  if (!engine) {
    state.SkipWithError("scene did not load");
    return;
  }
  engine->frame(1.0f / 60);
  for (auto _ : state) engine->frame(1.0f / 60);
}
BENCHMARK(BM_LogicFrameColliders)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A screen of the game's art where nothing moves.
std::string stillScene() {
  std::string children = R"({"name": "Background", "transform": {"stretch": true}, "components": [{"type": "Image", "sprite": "sprites/ui/bg/menu.svg"}]})";
  for (int i = 0; i < 40; ++i)
    children += ",{\"name\": \"S" + std::to_string(i) + "\", \"transform\": {\"position\": [" + std::to_string(-400 + (i % 5) * 200) +
                ", " + std::to_string(-800 + (i / 5) * 200) + "], \"size\": [160, 160]}, \"components\": [{\"type\": \"Image\", " +
                "\"sprite\": \"sprites/ui/item_frame.svg\"}, {\"type\": \"Button\"}]}";
  children += R"(,{"name": "Title", "transform": {"position": [0, 800], "size": [800, 120]}, "components": [{"type": "Text", "text": "Still screen", "fontSize": 60}]})";
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         children + "]}]}";
}

// One frame of a still screen: logic and drawing, drawn from damage or (the peer) whole.
void stillFrame(benchmark::State& state, bool whole) {
  auto engine = makeEngine(stillScene(), eng::makeSdlBackend({.window = false, .fullRedraw = whole}));
  if (!engine || !engine->backend().draws()) {
    state.SkipWithError("no off-screen backend");
    return;
  }
  for (int i = 0; i < 5; ++i) engine->frame(1.0f / 60);
  for (auto _ : state) engine->frame(1.0f / 60);
}
void BM_StillFrameFromDamage(benchmark::State& state) { stillFrame(state, false); }
void BM_StillFrameDrawnWhole(benchmark::State& state) { stillFrame(state, true); }
BENCHMARK(BM_StillFrameFromDamage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFrameDrawnWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
