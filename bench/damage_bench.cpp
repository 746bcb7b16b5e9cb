// Merging a frame's damage rectangles (the places every moved sprite left and reached) at
// 300, 3000 and 30 000 rectangles, scattered over the frame (many overlap) or in a grid where
// none overlap: the renderer's merge, and beside it as the peer the pairwise merge it
// replaced (every rectangle against every other until none overlap).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/render/damage_rects.h"

namespace {

constexpr size_t kMost = 8;  // as many as the renderer keeps

// Small rectangles scattered over a 1080 x 1920 frame, the same for every run; or `n` apart
// ones in rows of 200.
std::vector<eng::PixelRect> damageOf(int n, bool apart) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> x(0, 1079), y(0, 1919), size(4, 40);
  std::vector<eng::PixelRect> rects;
  for (int i = 0; i < n; ++i)
    rects.push_back(apart ? eng::PixelRect{(i % 200) * 5, (i / 200) * 5, 4, 4}
                          : eng::PixelRect{x(random), y(random), size(random), size(random)});
  return rects;
}

void pairwise(std::vector<eng::PixelRect>& rects, size_t most) {
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size();) {
        if (eng::overlaps(rects[i], rects[j])) {
          rects[i] = eng::unite(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
        } else {
          ++j;
        }
      }
  }
  if (rects.size() > most) {
    eng::PixelRect all;
    for (const eng::PixelRect& r : rects) all = eng::unite(all, r);
    rects.assign(1, all);
  }
}

template <void (*Merge)(std::vector<eng::PixelRect>&, size_t)>
void BM_Merge(benchmark::State& state) {
  const std::vector<eng::PixelRect> input = damageOf(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    std::vector<eng::PixelRect> rects = input;
    Merge(rects, kMost);
    benchmark::DoNotOptimize(rects.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Arguments: rectangles, apart (0: scattered, 1: a grid of apart ones).
void cases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"rects", "apart"})->ArgsProduct({{300, 3000, 30000}, {0, 1}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK_TEMPLATE(BM_Merge, eng::mergeDamage)->Name("BM_MergeDamage")->Apply(cases);
BENCHMARK_TEMPLATE(BM_Merge, pairwise)->Name("BM_MergePairwise")->Apply(cases);

}  // namespace

BENCHMARK_MAIN();
