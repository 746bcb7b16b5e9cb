// Saves on a disk that fills up: each failed save warns, keeps the previous file and the
// game running; the next save after space comes back succeeds. Needs root to mount a small
// tmpfs; skipped with a message otherwise.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/reflection.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using game::SaveData;
using game::Zarn_SaveLoad;

class FullDisk : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; the full-disk case is not run";
    mountPoint = dataDir->path() / "small";
    std::filesystem::create_directories(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
      GTEST_SKIP() << "this machine does not allow mounting a tmpfs; the full-disk case is not run";
    mounted = true;
    eng::Paths::setDataDir(mountPoint);
    Zarn_SaveLoad::ResetPath();
    eng::Prefs::reload();
  }
  void TearDown() override {
    if (mounted) ::umount2(mountPoint.c_str(), MNT_DETACH);
    EngineTest::TearDown();
  }
  // Fills the disk with a ballast file, leaving less room than a save needs.
  void fill() {
    std::ofstream out(mountPoint / "ballast", std::ios::binary);
    std::string block(4096, 'b');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  void unfill() { std::filesystem::remove(mountPoint / "ballast"); }

  std::filesystem::path mountPoint;
  bool mounted = false;
};

TEST_F(FullDisk, FailedSavesKeepThePreviousFilesAndTheNextSaveAfterwardsSucceeds) {
  SaveData::Instance().Coins = 111;
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  eng::Prefs::setInt("IsFirstTime", 1);
  ASSERT_TRUE(eng::Prefs::save());
  std::string saveBefore = testing_support::readFile(Zarn_SaveLoad::filePath());
  std::string prefsBefore = testing_support::readFile(mountPoint / "prefs.json");

  fill();
  SaveData::Instance().Coins = 222;
  SaveData::Instance().casualElements.dressLocked.assign(2000, true);  // a bigger file than before
  EXPECT_FALSE(Zarn_SaveLoad::SaveProgress());
  eng::Prefs::setString("big", std::string(8000, 'p'));
  EXPECT_FALSE(eng::Prefs::save());
  EXPECT_TRUE(log->contains("Progress not saved"));
  EXPECT_TRUE(log->contains("preferences not saved"));
  EXPECT_EQ(testing_support::readFile(Zarn_SaveLoad::filePath()), saveBefore);
  EXPECT_EQ(testing_support::readFile(mountPoint / "prefs.json"), prefsBefore);
  for (auto& e : std::filesystem::directory_iterator(mountPoint))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "no half-written temporary is left";

  frames(10);  // the game goes on
  unfill();
  EXPECT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_TRUE(eng::Prefs::save());
  EXPECT_EQ(eng::Json::parse(testing_support::readFile(Zarn_SaveLoad::filePath()))["Coins"], 222);
}

}  // namespace
