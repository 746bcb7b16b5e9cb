// A process killed with SIGKILL at random moments while it writes the save file and the
// preference file leaves both files readable, each holding one of the states written.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/reflection.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"
#include "support/kill_while_saving.h"

namespace {

using game::SaveData;
using game::Zarn_SaveLoad;

// Kills a saving process again and again and checks that what stays on disk is whole. saveState
// derives the lengths it stores from one number and writes that number into both files. The test
// hands it to killWhileSaving, then works the lengths out again from the number found in each
// file; a mix of two states would break the match.
void saveState(int i) {
  SaveData& d = SaveData::Instance();
  d.Coins = i;
  d.ProfileName = std::string(static_cast<size_t>(i % 50), 'x');
  d.casualElements.dressLocked.assign(static_cast<size_t>(i % 30), true);
  Zarn_SaveLoad::SaveProgress();
  eng::Prefs::setInt("IsFirstTime", i);
  eng::Prefs::setString("note", std::string(static_cast<size_t>(i % 70), 'n'));
  eng::Prefs::save();
}

class KillWhileSaving : public testing_support::EngineTest {};

TEST_F(KillWhileSaving, BothFilesAlwaysHoldAWholeState) {
  const std::filesystem::path save = Zarn_SaveLoad::filePath();
  const std::filesystem::path prefs = eng::Paths::persistentDataPath() / "prefs.json";
  std::mt19937 rng(777);
  int checked = 0;
  for (int k = 0; k < 250; ++k) {
    ASSERT_TRUE(testing_support::killWhileSaving(k * 100000, saveState, static_cast<unsigned>(rng()), 5000));
    // A kill may come before both files exist; such a round proves nothing and is skipped.
    if (!std::filesystem::exists(save) || !std::filesystem::exists(prefs)) continue;

    eng::Json s = eng::Json::parse(testing_support::readFile(save), nullptr, false);
    eng::Json p = eng::Json::parse(testing_support::readFile(prefs), nullptr, false);
    ASSERT_FALSE(s.is_discarded()) << "save file unreadable after kill " << k;
    ASSERT_FALSE(p.is_discarded()) << "preference file unreadable after kill " << k;
    // Each file is checked against its own number, since a kill between the two saves leaves them
    // one state apart. For 123 the name has 23 characters, the list 3 entries and the note 53.
    int si = s["Coins"].get<int>();
    int pi = p["IsFirstTime"].get<int>();
    EXPECT_EQ(s["ProfileName"].get<std::string>().size(), static_cast<size_t>(si % 50));
    EXPECT_EQ(s["casualElements"]["dressLocked"].size(), static_cast<size_t>(si % 30));
    EXPECT_EQ(p["note"].get<std::string>().size(), static_cast<size_t>(pi % 70));
    ++checked;
  }
  // Keeps the test from passing when most rounds were skipped.
  EXPECT_GT(checked, 100);
}

}  // namespace
