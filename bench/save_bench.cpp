// One save of a full progress record against an atomic write of the same bytes alone: the
// difference is what serialising twice and hashing cost. The paired benchmark times the two
// alternately in one loop, so that the disk's fsync noise falls on both alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/io/reflection.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace {

std::filesystem::path benchDir() {
  auto d = std::filesystem::temp_directory_path() / "dressup-save-bench";
  std::filesystem::create_directories(d);
  return d;
}

// Every lock list of the three shows holds 30 items.
void fillRecord() {
  auto fill = [](auto& record) {
    for (const eng::FieldInfo* f : std::remove_cvref_t<decltype(record)>::staticType().allFields()) {
      auto* list = static_cast<std::vector<bool>*>(f->access(&record));
      list->assign(30, false);
      for (size_t i = 0; i < list->size(); i += 3) (*list)[i] = true;
    }
  };
  game::SaveData& d = game::SaveData::Instance();
  fill(d.fancyElements);
  fill(d.casualElements);
  fill(d.boneFireElements);
  d.Players.resize(3);
  d.ModeProps.resize(3);
}

void BM_SaveProgress(benchmark::State& state) {
  eng::Paths::setDataDir(benchDir());
  game::Zarn_SaveLoad::ResetPath();
  fillRecord();
  int coins = 0;
  for (auto _ : state) {
    game::SaveData::Instance().Coins = coins++;
    benchmark::DoNotOptimize(game::Zarn_SaveLoad::SaveProgress());
  }
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

void BM_AtomicWriteOfTheSameBytes(benchmark::State& state) {
  eng::Paths::setDataDir(benchDir());
  game::Zarn_SaveLoad::ResetPath();
  fillRecord();
  game::Zarn_SaveLoad::SaveProgress();
  std::string bytes = game::Zarn_SaveLoad::SerializeRecord();
  auto target = benchDir() / "SavedGame.json";
  for (auto _ : state) benchmark::DoNotOptimize(eng::writeFileAtomic(target, bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_AtomicWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// A save and an atomic write of its bytes, one after the other in every iteration; the
// counters give each one's mean, their ratio and the in-memory (CPU) part of the save.
void BM_SaveAgainstAtomicWritePaired(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  eng::Paths::setDataDir(benchDir());
  game::Zarn_SaveLoad::ResetPath();
  fillRecord();
  game::Zarn_SaveLoad::SaveProgress();
  const std::string bytes = game::Zarn_SaveLoad::SerializeRecord();
  const auto target = benchDir() / "SavedGame.json";
  double save = 0, write = 0, cpu = 0;
  int coins = 0;
  for (auto _ : state) {
    game::SaveData::Instance().Coins = coins++;
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(game::Zarn_SaveLoad::SaveProgress());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(eng::writeFileAtomic(target, bytes));
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(game::Zarn_SaveLoad::StampRecord());
    const auto t3 = Clock::now();
    save += std::chrono::duration<double, std::milli>(t1 - t0).count();
    write += std::chrono::duration<double, std::milli>(t2 - t1).count();
    cpu += std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_ms"] = save / n;
  state.counters["write_ms"] = write / n;
  state.counters["cpu_ms"] = cpu / n;
  state.counters["ratio"] = write > 0 ? save / write : 0;
}
BENCHMARK(BM_SaveAgainstAtomicWritePaired)->Unit(benchmark::kMicrosecond);

// The in-memory part alone: the digest's text, the digest and the file's text.
void BM_StampRecord(benchmark::State& state) {
  fillRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::Zarn_SaveLoad::StampRecord());
}
BENCHMARK(BM_StampRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
