// Saves on a disk that fills up or turns read-only, and in a data folder that is lost: each
// failed save warns, keeps the previous file and the game running, and tells the player;
// the next save after the disk comes back succeeds. The disk cases need root to mount a
// small tmpfs; they are skipped with a message otherwise.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/reflection.h"
#include "platform/ui/notice.h"
#include "shows/looks_file.h"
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

// Each of the player's files, with a change to save and the start of the notice shown when
// saving it fails.
struct Writer {
  const char* name;
  std::function<bool()> save;
  const char* notice;
};
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

std::vector<Writer> writers() {
  return {
      {"save file",
       [] {
         SaveData::Instance().casualElements.dressLocked.assign(4000, true);  // bigger than any room left
         return Zarn_SaveLoad::SaveProgress();
       },
       "Progress cannot be saved: "},
      {"preference file",
       [] {
         eng::Prefs::setString("big", std::string(40000, 'p'));
         return eng::Prefs::save();
       },
       "Settings cannot be saved: "},
      {"looks file",
       [] {
         game::LooksFile looks;
         looks.load();
         looks.looks.assign(400, game::KeptLook{"CasualLook", {}, ""});
         return looks.save();
       },
       "Looks cannot be kept: "},
  };
}

class RefusedSave;
// How the disk fails, and how it comes back.
struct DiskFault {
  const char* name;
  std::function<void(RefusedSave&)> fail, recover;
  const char* cause;  // what the player is told
};
void PrintTo(const DiskFault& f, std::ostream* os) { *os << f.name; }

class RefusedSave : public FullDisk, public ::testing::WithParamInterface<std::tuple<DiskFault, Writer>> {
 public:
  bool remount(unsigned long flags) {
    return ::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | flags, "size=256k") == 0;
  }
  using FullDisk::fill;
  using FullDisk::unfill;
};

std::vector<DiskFault> diskFaults() {
  return {
      {"full", [](RefusedSave& d) { d.fill(); }, [](RefusedSave& d) { d.unfill(); }, "No space left on device"},
      {"read-only", [](RefusedSave& d) { ASSERT_TRUE(d.remount(MS_RDONLY)); }, [](RefusedSave& d) { ASSERT_TRUE(d.remount(0)); },
       "Read-only file system"},
  };
}

TEST_P(RefusedSave, ThePlayerIsToldWhyAndTheNextSaveAfterTheDiskComesBackSucceeds) {
  const auto& [fault, writer] = GetParam();
  fault.fail(*this);
  EXPECT_FALSE(writer.save());
  EXPECT_EQ(eng::PlayerNotice::last(), std::string(writer.notice) + fault.cause);
  frames(2);
  EXPECT_EQ(eng::PlayerNotice::showing(), eng::PlayerNotice::last()) << "the notice is on the screen";
  fault.recover(*this);
  EXPECT_TRUE(writer.save());
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedSave,
                         ::testing::Combine(::testing::ValuesIn(diskFaults()), ::testing::ValuesIn(writers())),
                         [](const auto& info) { return std::to_string(info.index); });

class LostDataFolder : public testing_support::EngineTest, public ::testing::WithParamInterface<Writer> {};

// The data folder is gone and cannot be made again (a file took its name): every save tells
// the player.
TEST_P(LostDataFolder, ThePlayerIsToldAndTheGameGoesOn) {
  const std::filesystem::path folder = dataDir->path() / "data";
  eng::Paths::setDataDir(folder);
  Zarn_SaveLoad::ResetPath();
  eng::Prefs::reload();
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "not a folder";
  EXPECT_FALSE(GetParam().save());
  EXPECT_EQ(eng::PlayerNotice::last().rfind(GetParam().notice, 0), 0u) << eng::PlayerNotice::last();
  EXPECT_GT(eng::PlayerNotice::last().size(), std::string(GetParam().notice).size()) << "with the cause";
  frames(2);
  EXPECT_EQ(testing_support::readFile(folder), "not a folder");
}

INSTANTIATE_TEST_SUITE_P(Writers, LostDataFolder, ::testing::ValuesIn(writers()),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
