// Costs of the tween library: evaluating the curves, and one frame's advance of many tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"

namespace {

void BM_EvaluateCurve(benchmark::State& state) {
  const auto ease = static_cast<eng::tween::Ease>(state.range(0));
  float t = 0, sum = 0;
  for (auto _ : state) {
    sum += eng::tween::evaluate(ease, t);
    t += 0.001f;
    if (t > 1) t = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetLabel(eng::tween::easeName(ease));
}
BENCHMARK(BM_EvaluateCurve)->DenseRange(0, 7);

// One frame of N looping tweens (a third each of move, rotate and scale) on N objects.
void BM_TickLoopingTweens(benchmark::State& state) {
  eng::Log::setStderr(false);
  eng::Engine engine;
  std::vector<std::unique_ptr<eng::GameObject>> objects;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    objects.push_back(std::make_unique<eng::GameObject>("O" + std::to_string(i)));
    auto args = eng::tween::Args()
                    .set("x", 100)
                    .set("y", 50)
                    .set("time", 0.7f)
                    .set("islocal", true)
                    .set("easetype", "easeOutBack")
                    .set("looptype", "pingPong");
    if (i % 3 == 0) eng::tween::moveTo(*objects.back(), args);
    if (i % 3 == 1) eng::tween::rotateTo(*objects.back(), args);
    if (i % 3 == 2) eng::tween::scaleTo(*objects.back(), args);
  }
  for (auto _ : state) engine.frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickLoopingTweens)->Arg(100)->Arg(1000)->Arg(10000);

// A request that replaces the running move on the same object, among N other tweens.
void BM_ReplaceMove(benchmark::State& state) {
  eng::Log::setStderr(false);
  eng::Engine engine;
  std::vector<std::unique_ptr<eng::GameObject>> objects;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    objects.push_back(std::make_unique<eng::GameObject>("O"));
    eng::tween::moveTo(*objects.back(), eng::tween::Args().set("x", 1).set("looptype", "loop"));
  }
  eng::GameObject& target = *objects.front();
  float x = 0;
  for (auto _ : state) {
    x += 1;
    eng::tween::moveTo(target, eng::tween::Args().set("x", x).set("time", 0.5f).set("islocal", true));
  }
}
BENCHMARK(BM_ReplaceMove)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
