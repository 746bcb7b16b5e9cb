// One save of a full progress record against an atomic write of the same bytes alone: the
// difference is what serialising twice and hashing cost.
#include <benchmark/benchmark.h>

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

// The in-memory part alone: the digest's text, the digest and the file's text.
void BM_StampRecord(benchmark::State& state) {
  fillRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::Zarn_SaveLoad::StampRecord());
}
BENCHMARK(BM_StampRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
