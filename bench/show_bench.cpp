// The logic of one frame of each show scene (input pass, starts, updates, timed sequences,
// tweens; no drawing): while the player dresses the model, and while a look is judged; and
// drawing one frame of each show off-screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "shows/item_info.h"
#include "shows/show_screens.h"
#include "state/game_manager.h"

namespace {

constexpr float kStep = 1.0f / 60;

struct Run {
  std::unique_ptr<eng::Engine> engine;
  std::filesystem::path data;
};

Run start(const char* scene, int mode, const char* backend = "logic") {
  Run r;
  r.data = std::filesystem::temp_directory_path() / ("dressup-bench-" + std::string(scene));
  std::filesystem::remove_all(r.data);
  app::RuntimeOptions o;
  o.dataDir = r.data;
  o.seed = 7;
  o.quiet = true;
  o.backend = backend;
  o.drawEveryFrame = true;
  r.engine = app::createEngine(o);
  game::GameManager::Instance().selectedmode = mode;
  if (r.engine && r.engine->scenes.loadSceneNow(scene)) r.engine->frames(2, kStep);
  return r;
}

template <class Show>
void BM_Dressing(benchmark::State& state, const char* scene) {
  Run r = start(scene, 0);
  Show* show = eng::findObjectOfType<Show>();
  if (!show) {
    state.SkipWithError("the scene did not load");
    return;
  }
  // Every tenth frame the player presses the next item of the next category.
  int frame = 0, category = 0, item = 0;
  for (auto _ : state) {
    if (++frame % 10 == 0) {
      show->SelectedCatagory(category);
      auto& list = show->items[static_cast<size_t>(category)];
      if (!list.empty())
        if (auto* button = list[static_cast<size_t>(item) % list.size()]->itemBtn.get()) button->press();
      category = (category + 1) % Show::Base::kCount;
      ++item;
    }
    r.engine->frame(kStep);
  }
  std::filesystem::remove_all(r.data);
}

template <class Show>
void BM_Judging(benchmark::State& state, const char* scene) {
  Run r = start(scene, 1);
  Show* show = eng::findObjectOfType<Show>();
  if (!show) {
    state.SkipWithError("the scene did not load");
    return;
  }
  show->SubmitAnyWay();
  for (auto _ : state) {
    // A judging runs 18.5 s; a new one starts when the results are up.
    if (show->uIElements.LevelComplete->activeSelf()) {
      state.PauseTiming();
      show->uIElements.LevelComplete->setActive(false);
      show->SubmitAnyWay();
      state.ResumeTiming();
    }
    r.engine->frame(kStep);
  }
  std::filesystem::remove_all(r.data);
}

// Drawing one frame of the show at 1080 x 1920 off-screen, the model dressed.
template <class Show>
void BM_Draw(benchmark::State& state, const char* scene) {
  Run r = start(scene, 0, "offscreen");
  Show* show = eng::findObjectOfType<Show>();
  if (!show || !r.engine->backend().draws()) {
    state.SkipWithError("the scene did not load or nothing draws");
    return;
  }
  r.engine->frames(60, kStep);
  r.engine->backend().setFullRedraw(true);  // the cost of drawing, not of finding nothing changed
  for (int i = 0; i < 5; ++i) r.engine->backend().render(r.engine->scenes);  // pictures rasterised once
  for (auto _ : state) r.engine->backend().render(r.engine->scenes);
  std::filesystem::remove_all(r.data);
}

void Dressing_FancyDressShow(benchmark::State& s) { BM_Dressing<game::FancyDressShow>(s, "FancyDressShow"); }
void Dressing_CasualCulture(benchmark::State& s) { BM_Dressing<game::CasualLook>(s, "CasualCulture"); }
void Dressing_BoneFireDressUp(benchmark::State& s) { BM_Dressing<game::BoneFireLook>(s, "BoneFireDressUp"); }
void Judging_FancyDressShow(benchmark::State& s) { BM_Judging<game::FancyDressShow>(s, "FancyDressShow"); }
void Judging_CasualCulture(benchmark::State& s) { BM_Judging<game::CasualLook>(s, "CasualCulture"); }
void Judging_BoneFireDressUp(benchmark::State& s) { BM_Judging<game::BoneFireLook>(s, "BoneFireDressUp"); }
void Draw_FancyDressShow(benchmark::State& s) { BM_Draw<game::FancyDressShow>(s, "FancyDressShow"); }
void Draw_CasualCulture(benchmark::State& s) { BM_Draw<game::CasualLook>(s, "CasualCulture"); }
void Draw_BoneFireDressUp(benchmark::State& s) { BM_Draw<game::BoneFireLook>(s, "BoneFireDressUp"); }
BENCHMARK(Dressing_FancyDressShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dressing_CasualCulture)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dressing_BoneFireDressUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(Judging_FancyDressShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(Judging_CasualCulture)->Unit(benchmark::kMicrosecond);
BENCHMARK(Judging_BoneFireDressUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(Draw_FancyDressShow)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw_CasualCulture)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw_BoneFireDressUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
