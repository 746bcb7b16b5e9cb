// The progress record's save file: its exact form, the digest, the reading rules and the
// behaviour with damaged files and failing disks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <openssl/sha.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/io/paths.h"
#include "platform/io/reflection.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using game::SaveData;
using game::Zarn_SaveLoad;
using testing_support::readFile;

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

std::string sha256Hex(const std::string& s) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(s.data()), s.size(), d);
  char hex[2 * SHA256_DIGEST_LENGTH + 1];
  for (int i = 0; i < SHA256_DIGEST_LENGTH; ++i) std::snprintf(hex + 2 * i, 3, "%02x", d[i]);
  return hex;
}

class SaveFileTest : public testing_support::EngineTest {
 protected:
  std::filesystem::path file() const { return Zarn_SaveLoad::filePath(); }
  eng::Json fileJson() const { return eng::Json::parse(readFile(file())); }
};

TEST_F(SaveFileTest, NewGameFileMatchesTheHandWrittenFormByteForByte) {
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(readFile(file()), readFile(testing_support::fixture("save/new_game.json")));
  EXPECT_TRUE(log->contains("New Game Creation Successful --> " + file().string()));
}

TEST_F(SaveFileTest, DigestIsTheSha256OfTheRecordWithoutProfileAvatarAndDigest) {
  // The fixture's digest is that of the unstamped new-game text, computed outside the game.
  EXPECT_EQ(sha256Hex(readFile(testing_support::fixture("save/new_game_unstamped.json"))),
            "d0b8352002ca6b37ecc227edc00a8531d154b22101a8256a94ea1aa250400870");

  SaveData& d = SaveData::Instance();
  d.Coins = 345;
  d.ProfileName = "Zoë";
  d.ProfileCreated = true;
  d.SelectedAvatar = 3;
  d.soundindex = 2;
  d.levelSelected = 1;
  d.Players.push_back({});
  d.Players.back().playerName = "Ava";
  d.fancyElements.hairLocked = {true, false, true};
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());

  eng::Json j = fileJson();
  EXPECT_EQ(j["ProfileName"], "Zoë") << "the live record is written whole";
  eng::Json second = j;
  second["SelectedAvatar"] = 0;
  second["soundindex"] = 0;
  second["levelSelected"] = 0;
  second["ProfileName"] = "";
  second["ProfileCreated"] = false;
  second["hashOfSaveData"] = "";
  EXPECT_EQ(j["hashOfSaveData"], sha256Hex(second.dump(4)));
  EXPECT_EQ(d.hashOfSaveData, j["hashOfSaveData"]);
}

TEST_F(SaveFileTest, ProfileAvatarAndShowIndexDoNotChangeTheDigest) {
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  std::string before = SaveData::Instance().hashOfSaveData;
  SaveData::Instance().ProfileName = "SOMEONE";
  SaveData::Instance().SelectedAvatar = 5;
  SaveData::Instance().levelSelected = 2;
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_EQ(SaveData::Instance().hashOfSaveData, before);
  SaveData::Instance().Coins += 1;
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_NE(SaveData::Instance().hashOfSaveData, before) << "a coin change does";
}

TEST_F(SaveFileTest, HashGeneratorGivesTheStandardDigest) {
  EXPECT_EQ(Zarn_SaveLoad::HashGenerator(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Zarn_SaveLoad::HashGenerator("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SaveFileTest, ReadingIsByNameAbsentMembersKeepTheirValuesListsAreReplacedWhole) {
  SaveData& d = SaveData::Instance();
  d.Coins = 5;
  d.LevelsUnlocked = 3;
  d.Players.resize(2);
  d.fancyElements.frockLocked = {true, true};
  writeFile(file(), R"({"Coins": 99, "Players": [{"playerName": "Mia", "isLocked": false}],
                        "fancyElements": {"hairLocked": [false]}, "SomethingElse": 7})");
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(d.Coins, 99);
  EXPECT_EQ(d.LevelsUnlocked, 3);
  ASSERT_EQ(d.Players.size(), 1u);
  EXPECT_EQ(d.Players[0].playerName, "Mia");
  EXPECT_FALSE(d.Players[0].isLocked);
  EXPECT_EQ(d.Players[0].playerHealth, 0) << "absent members of a list element take the new-entry value";
  EXPECT_EQ(d.fancyElements.hairLocked, std::vector<bool>{false});
  EXPECT_EQ(d.fancyElements.frockLocked, (std::vector<bool>{true, true})) << "absent nested list kept";
  EXPECT_TRUE(log->contains("Game Load Successful --> " + file().string()));
}

TEST_F(SaveFileTest, DeleteThenLoadWritesTheRecordInMemory) {
  Zarn_SaveLoad::LoadProgress();
  SaveData::Instance().Coins = 77;
  Zarn_SaveLoad::DeleteProgress();
  EXPECT_FALSE(std::filesystem::exists(file()));
  Zarn_SaveLoad::DeleteProgress();  // a second delete finds nothing and does nothing
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(fileJson()["Coins"], 77);
}

TEST_F(SaveFileTest, RecordIsLoadedOncePerRun) {
  game::EnsureProgressLoaded();
  SaveData::Instance().Coins = 1;  // a change not yet saved
  game::EnsureProgressLoaded();
  EXPECT_EQ(SaveData::Instance().Coins, 1);
  EXPECT_EQ(log->count("New Game Creation Successful"), 1);
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSaveTest : public SaveFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndAFreshFileIsWrittenFromTheRecord) {
  SaveData::Instance().Coins = 1234;
  writeFile(file(), GetParam().bytes);
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 1234) << "the record keeps its values";
  std::vector<std::filesystem::path> aside;
  for (auto& e : std::filesystem::directory_iterator(file().parent_path()))
    if (e.path().filename().string().rfind("SavedGame.json.corrupt-", 0) == 0) aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), GetParam().bytes) << "the damaged file is kept as it was";
  EXPECT_EQ(fileJson()["Coins"], 1234) << "a fresh, valid file replaces it";
  EXPECT_TRUE(log->contains("damaged"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"truncated", "{\n    \"Coins\": 12"},
                                           DamagedCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
                                           DamagedCase{"root is an array", "[1, 2, 3]"},
                                           DamagedCase{"root is a string", "\"SavedGame\""}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (auto& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST_F(SaveFileTest, DamagedFileNeverOverwritesAnEarlierOneKeptAside) {
  for (int i = 0; i < 2; ++i) {
    writeFile(file(), "not json " + std::to_string(i));
    Zarn_SaveLoad::LoadProgress();
  }
  int kept = 0;
  for (auto& e : std::filesystem::directory_iterator(file().parent_path()))
    kept += e.path().filename().string().rfind("SavedGame.json.corrupt-", 0) == 0;
  EXPECT_EQ(kept, 2);
}

TEST_F(SaveFileTest, WrongTypedMembersAreSkippedWithAWarningAndTheRestLoads) {
  SaveData::Instance().Coins = 10;
  writeFile(file(), R"({"Coins": "lots", "LevelsUnlocked": 4, "isMusic": 0, "fancyElements": {"hairLocked": [true, 2]},
                        "Players": [{"playerName": 5, "playerHealth": 80}]})");
  Zarn_SaveLoad::LoadProgress();
  SaveData& d = SaveData::Instance();
  EXPECT_EQ(d.Coins, 10);
  EXPECT_EQ(d.LevelsUnlocked, 4);
  EXPECT_TRUE(d.isMusic);
  EXPECT_TRUE(d.fancyElements.hairLocked.empty());
  ASSERT_EQ(d.Players.size(), 1u);
  EXPECT_EQ(d.Players[0].playerHealth, 80);
  EXPECT_TRUE(log->contains("/Coins"));
  EXPECT_TRUE(log->contains("/isMusic"));
  EXPECT_TRUE(std::filesystem::exists(file())) << "a readable file with odd members is not set aside";
}

TEST_F(SaveFileTest, OutOfRangeNumbersAreSkippedNotWrapped) {
  writeFile(file(), R"({"Coins": 99999999999, "LevelsUnlocked": 2.0})");
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
}

TEST_F(SaveFileTest, NonAsciiProfileNamesAreWrittenAsUtf8AndInvalidBytesNeverFailTheSave) {
  SaveData::Instance().ProfileName = "ÅSA/Ü";
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_NE(readFile(file()).find("\"ProfileName\": \"ÅSA/Ü\""), std::string::npos);
  SaveData::Instance().ProfileName = std::string("bad\xff\xfe", 5);
  EXPECT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_NO_THROW(fileJson());
}

// Makes a folder refuse new files, also for root (through the immutable flag), and undoes it.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& dir) : dir_(dir) {
    if (::geteuid() != 0) {
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      ok_ = true;
      return;
    }
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
  }
  ~ReadOnlyFolder() { undo(); }
  void undo() {
    if (!ok_) return;
    if (::geteuid() != 0) {
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    } else {
      int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    ok_ = false;
  }
  bool ok() const { return ok_; }

 private:
  std::filesystem::path dir_;
  bool ok_ = false;
};

TEST_F(SaveFileTest, FailedSaveWarnsKeepsThePreviousFileAndTheNextSaveTriesAgain) {
  SaveData::Instance().Coins = 100;
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  std::string before = readFile(file());
  {
    ReadOnlyFolder ro(file().parent_path());
    if (!ro.ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    SaveData::Instance().Coins = 200;
    EXPECT_FALSE(Zarn_SaveLoad::SaveProgress());
    EXPECT_TRUE(log->contains("Progress not saved"));
    EXPECT_EQ(readFile(file()), before);
  }
  EXPECT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_EQ(fileJson()["Coins"], 200);
}

TEST_F(SaveFileTest, NewGameInAnUnwritableFolderStillStartsWithTheNewRecord) {
  ReadOnlyFolder ro(file().parent_path());
  if (!ro.ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_TRUE(log->contains("Progress not saved"));
}

}  // namespace
