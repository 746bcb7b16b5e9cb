// The labels of a scene at first sight, at 1080 x 1920: every label the scene's first frame
// draws, made by a text renderer that has not made them before, against the same labels
// found again in its cache and against SDL_ttf drawing the same strings with
// TTF_RenderUTF8_Blended (one call per label, fonts opened for the run), measured
// alternately in one loop.
//
//   Labels/<scene>/first   a new renderer per repetition (fonts and glyphs opened anew)
//   Labels/<scene>/seen    a renderer that made the labels of the other scenes before (fonts
//                          at the sizes they share are open): as a scene after the first
//   Labels/<scene>/prepared  a new renderer whose worker made the labels the scene drew in an
//                          earlier run while its loading bar showed: the main thread's part
//
// Counters: first_ms, cached_ms, ttf_ms and the ratios first / ttf and first / cached.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/runtime.h"
#include "platform/core/draw_commands.h"
#include "platform/core/engine.h"
#include "platform/io/assets.h"
#include "platform/render/letterbox.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"

namespace {

struct Label {
  std::string text, font;
  eng::LabelRun run;
  float w = 0, h = 0, scale = 0;
};

float length(eng::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

const char* const kScenes[] = {"MyMainMenu", "ShowSelection", "FancyDressShow"};

// The labels a scene's first frame draws, with the sizes the renderer asks for (as the
// canvas renderer works them out), read from the scene after a few frames of logic.
// The game in a fresh data folder of this run's own (runs side by side must not share one).
std::unique_ptr<eng::Engine> freshEngine(const std::string& what) {
  app::RuntimeOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / ("dressup-label-bench-" + what + "-" + std::to_string(getpid()));
  o.seed = 7;
  o.quiet = true;
  std::filesystem::remove_all(*o.dataDir);
  return app::createEngine(o);
}

std::vector<Label> collect(eng::Engine& engine, const std::string& scene) {
  std::vector<Label> out;
  if (!engine.scenes.loadSceneNow(scene)) return out;
  for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
  eng::DrawCommandList list;
  eng::SceneDrawer drawer = eng::sceneDrawer();
  if (!drawer) return out;
  drawer(engine.scenes, list, nullptr);
  eng::Affine2 toPixels = eng::Letterbox::fit(1080, 1920).toPixels();
  for (const eng::DrawCommand& c : list.commands) {
    if (c.op != eng::DrawOp::Text || !c.text.text || c.text.text->empty()) continue;
    eng::Affine2 P = toPixels * c.transform;
    if (c.cull) {
      eng::Rect k = P.boundsOf(c.cullRect);
      if (k.xMax < 0 || k.yMax < 0 || k.xMin > 1080 || k.yMin > 1920) continue;
    }
    float sx = length(P.applyLinear({1, 0})), sy = length(P.applyLinear({0, 1}));
    if (sx <= 0 || sy <= 0) continue;
    Label l;
    l.text = *c.text.text;
    l.font = c.text.font ? *c.text.font : "sans";
    l.run = c.text;
    l.w = c.rect.width() * sx / sy;
    l.h = c.rect.height();
    l.scale = sy;
    out.push_back(std::move(l));
  }
  for (Label& l : out) {
    l.run.text = &l.text;
    l.run.font = &l.font;
  }
  return out;
}

// With LABEL_BENCH_DIGEST set, the program prints a digest of every label of every scene and of
// a few harder ones (wrapping, best fit, outlines, rich text, odd scales) and exits: the same
// digests before and after a change to the text renderer show its labels kept their pixels.
int printDigests() {
  auto engine = freshEngine("digest");
  if (!engine) return 1;
  std::vector<std::pair<std::string, std::vector<Label>>> sets;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Assets::resolve("scenes"))) {
    std::string name = entry.path().stem().string();
    if (name != "build") sets.emplace_back(name, collect(*engine, name));
  }
  std::vector<Label> hard;
  struct Case {
    const char* text;
    const char* font;
    int size;
    float w, h, scale;
    bool fit, outline, bold, rich;
    int alignment;
  };
  const Case cases[] = {
      {"a fairly long label that cannot fit on one line", "sans", 60, 400, 600, 1, false, false, false, true, 0},
      {"WWWWWWWW", "sans", 100, 500, 120, 1, true, false, false, true, 4},
      {"WWWWWWWW", "sans", 100, 500, 120, 0.5f, true, true, false, true, 4},
      {"<color=#00ff00>MMMM</color> <b>bold</b> and <color=red>red <b>both</b></color>", "serif", 48, 300, 300, 1, false, true,
       false, true, 8},
      {"first\nsecond\n\nfourth line here", "mono", 40, 200, 400, 0.75f, true, true, true, true, 2},
      {"Tap a category below to open its wardrobe", "sans-bold", 40, 260, 150, 1, true, false, false, true, 4},
      {"héllo wörld ééééé abcdefghijklmnopqrstuvwxyz", "sans", 33, 150, 500, 1.3f, false, true, false, true, 6},
      {"Outline", "sans", 100, 800, 200, 1, false, true, false, false, 4},
      {"<b>x</b>", "sans", 7, 5, 5, 0.37f, true, false, false, false, 3},
  };
  for (const Case& c : cases) {
    Label l;
    l.text = c.text;
    l.font = c.font;
    l.run.fontSize = c.size;
    l.run.color = {0.9f, 0.6f, 0.3f, 1};
    l.run.bestFit = c.fit;
    l.run.outline = c.outline;
    l.run.bold = c.bold;
    l.run.richText = c.rich;
    l.run.alignment = c.alignment;
    l.w = c.w;
    l.h = c.h;
    l.scale = c.scale;
    hard.push_back(l);
  }
  sets.emplace_back("hard cases", hard);
  if (TTF_Init() != 0) return 1;
  {
    eng::TextureCache cache;
    eng::TextRenderer text(cache);
    for (auto& [name, ls] : sets) {
      for (Label& l : ls) {
        l.run.text = &l.text;
        l.run.font = &l.font;
        eng::TextRenderer::Block b = text.label(l.run, l.w, l.h, l.scale);
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        if (b.image) {
          mix(static_cast<uint64_t>(b.image->width));
          mix(static_cast<uint64_t>(b.image->height));
          for (uint32_t p : b.image->pixels) mix(p);
        }
        std::printf("%s | %s %d %.2f x %.2f at %.2f | %.1f %.1f %.1f %d | %016llx\n", name.c_str(), l.text.c_str(),
                    l.run.fontSize, l.w, l.h, l.scale, b.width, b.height, b.pad, b.placeholder,
                    static_cast<unsigned long long>(h));
      }
    }
  }
  TTF_Quit();
  return 0;
}

const std::map<std::string, std::vector<Label>>& labels() {
  static const std::map<std::string, std::vector<Label>> all = [] {
    std::map<std::string, std::vector<Label>> m;
    auto engine = freshEngine("labels");
    if (engine)
      for (const char* s : kScenes) m[s] = collect(*engine, s);
    return m;
  }();
  return all;
}

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

size_t makeAll(eng::TextRenderer& text, const std::vector<Label>& ls) {
  size_t made = 0;
  for (const Label& l : ls) made += text.label(l.run, l.w, l.h, l.scale).image != nullptr;
  return made;
}

// The plain peer: each label's whole string in one call, at the label's pixel size.
size_t plainTtf(const std::vector<Label>& ls) {
  std::map<std::string, TTF_Font*> fonts;
  size_t made = 0;
  for (const Label& l : ls) {
    int pixels = std::min(400, static_cast<int>(std::lround(static_cast<float>(l.run.fontSize) * l.scale)));
    std::string file = eng::TextRenderer::fontFile(l.font, l.run.bold);
    if (file.empty() || pixels < 1) continue;
    std::string key = file + "|" + std::to_string(pixels);
    TTF_Font*& f = fonts[key];
    if (!f) {
      std::filesystem::path path = eng::Assets::resolve("fonts/" + file);
      if (path.empty() || !std::filesystem::is_regular_file(path))
        path = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
      f = TTF_OpenFont(path.string().c_str(), pixels);
    }
    if (!f) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.text.c_str(), SDL_Color{255, 255, 255, 255});
    made += s != nullptr;
    SDL_FreeSurface(s);
  }
  for (auto& [k, f] : fonts)
    if (f) TTF_CloseFont(f);
  return made;
}

enum class Sight { First, Seen, Prepared };

void BM_Labels(benchmark::State& state, const char* scene, Sight sight) {
  const auto& all = labels();
  auto it = all.find(scene);
  if (it == all.end() || it->second.empty()) {
    state.SkipWithError("the scene drew no labels");
    return;
  }
  const std::vector<Label>& ls = it->second;
  // LABEL_BENCH_LIST: each label with the time it took a new renderer to make it.
  if (std::getenv("LABEL_BENCH_LIST")) {
    eng::TextureCache cache;
    eng::TextRenderer text(cache);
    for (const Label& l : ls) {
      auto t0 = std::chrono::steady_clock::now();
      text.label(l.run, l.w, l.h, l.scale);
      std::fprintf(stderr, "%s: %.3f ms %s %d px %.0f x %.0f at %.3f%s%s%s '%s'\n", scene, msSince(t0), l.font.c_str(),
                   l.run.fontSize, l.w, l.h, l.scale, l.run.bestFit ? " fit" : "", l.run.outline ? " outline" : "",
                   l.run.bold ? " bold" : "", l.text.c_str());
    }
  }
  if (TTF_Init() != 0) {
    state.SkipWithError("SDL_ttf did not start");
    return;
  }
  // An earlier run drew the scene: its labels are listed in the store's folder.
  auto store = std::filesystem::temp_directory_path() / "dressup-label-bench-store";
  if (sight == Sight::Prepared) {
    std::filesystem::remove_all(store);
    eng::TextureCache cache;
    cache.useStore(store, 1);
    eng::TextRenderer text(cache);
    cache.useScene(scene);
    makeAll(text, ls);
  }
  double first = 0, cached = 0, ttf = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto cache = std::make_unique<eng::TextureCache>();
    if (sight == Sight::Prepared) cache->useStore(store, 1);
    auto text = std::make_unique<eng::TextRenderer>(*cache);
    if (sight == Sight::Seen)
      for (const auto& [name, others] : all)
        if (name != scene) makeAll(*text, others);
    if (sight == Sight::Prepared) {
      cache->prepareScene(scene);  // the loading bar's time
      text->finishPreparing();
      cache->useScene(scene);
    }
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(makeAll(*text, ls));
    first += msSince(t0);
    t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(makeAll(*text, ls));
    cached += msSince(t0);
    t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(plainTtf(ls));
    ttf += msSince(t0);
    state.PauseTiming();
    text.reset();
    cache.reset();
    state.ResumeTiming();
  }
  TTF_Quit();
  if (sight == Sight::Prepared) std::filesystem::remove_all(store);
  const double n = static_cast<double>(state.iterations());
  state.counters["labels"] = static_cast<double>(ls.size());
  state.counters["first_ms"] = first / n;
  state.counters["cached_ms"] = cached / n;
  state.counters["ttf_ms"] = ttf / n;
  state.counters["first_vs_ttf"] = ttf > 0 ? first / ttf : 0;
  state.counters["first_vs_cached"] = cached > 0 ? first / cached : 0;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Labels, MyMainMenu_first, "MyMainMenu", Sight::First)
    ->Name("Labels/MyMainMenu/first")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, ShowSelection_first, "ShowSelection", Sight::First)
    ->Name("Labels/ShowSelection/first")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, FancyDressShow_first, "FancyDressShow", Sight::First)
    ->Name("Labels/FancyDressShow/first")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, MyMainMenu_seen, "MyMainMenu", Sight::Seen)
    ->Name("Labels/MyMainMenu/seen")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, ShowSelection_seen, "ShowSelection", Sight::Seen)
    ->Name("Labels/ShowSelection/seen")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, FancyDressShow_seen, "FancyDressShow", Sight::Seen)
    ->Name("Labels/FancyDressShow/seen")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, MyMainMenu_prepared, "MyMainMenu", Sight::Prepared)
    ->Name("Labels/MyMainMenu/prepared")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, ShowSelection_prepared, "ShowSelection", Sight::Prepared)
    ->Name("Labels/ShowSelection/prepared")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Labels, FancyDressShow_prepared, "FancyDressShow", Sight::Prepared)
    ->Name("Labels/FancyDressShow/prepared")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (std::getenv("LABEL_BENCH_DIGEST")) return printDigests();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
