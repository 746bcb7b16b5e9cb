// Saving is crash-safe: a process killed at any moment while it saves leaves a save file
// that parses and holds exactly one of the states that were saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/io/reflection.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"
#include "support/kill_while_saving.h"

namespace {

using game::SaveData;
using game::Zarn_SaveLoad;

// The state saved at step i; every part depends on i so that a mixed file cannot pass.
void applyState(int i) {
  SaveData& d = SaveData::Instance();
  d.Coins = i;
  d.LevelsUnlocked = 1 + i % 7;
  d.ProfileName = "player-" + std::to_string(i);
  d.fancyElements.balldressLocked.assign(static_cast<size_t>(i % 40), i % 2 == 0);
  d.Players.resize(static_cast<size_t>(i % 3));
  for (auto& p : d.Players) p.playerHealth = i;
}

class SaveCrashTest : public testing_support::EngineTest {};

TEST_F(SaveCrashTest, KilledWhileSavingLeavesOneOfTheSavedStates) {
  const std::string path = Zarn_SaveLoad::filePath();
  std::mt19937 rng(12345);
  const int kills = 300;
  int checked = 0;
  for (int k = 0; k < kills; ++k) {
    ASSERT_TRUE(testing_support::killWhileSaving(
        k * 100000,
        [](int i) {
          applyState(i);
          Zarn_SaveLoad::SaveProgress();
        },
        static_cast<unsigned>(rng())));
    if (!std::filesystem::exists(path)) continue;  // killed before its first save
    std::string text = testing_support::readFile(path);
    eng::Json j = eng::Json::parse(text, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "kill " << k << " left an unreadable file:\n" << text;
    ASSERT_TRUE(j["Coins"].is_number_integer());
    int i = j["Coins"].get<int>();
    applyState(i);
    ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());  // the same state written by this process
    ASSERT_EQ(testing_support::readFile(path), text) << "kill " << k << " left a file that is no saved state";
    ++checked;
  }
  EXPECT_GT(checked, kills / 2);
  // Temporary files of the interrupted saves are cleared by the next load.
  Zarn_SaveLoad::LoadProgress();
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
