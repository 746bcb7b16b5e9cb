// The progress record's save file: its exact form, the digest, the reading rules and the
// behaviour with damaged files and failing disks.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/driver.h"
#include "platform/io/atomic_file.h"
#include "platform/io/data_lock.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/reflection.h"
#include "platform/ui/notice.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"
#include "support/without_privilege.h"

namespace {

using game::SaveData;
using game::Zarn_SaveLoad;
using testing_support::readFile;

// Puts chosen bytes, or something that is no regular file, where the game expects its data, then
// loads or saves and compares three places: the record in memory, what lies on disk and what the
// log says. The first part covers the progress record alone, from its exact text and digest to
// damaged files and read-only folders. The second part, in namespace hostile, runs the same cases
// for the save file and the preference file through DataFile, a set of callbacks for loading,
// saving and recognising a marker value. The record, the preferences and the log are shared by the
// steps of a case, so several cases reset them midway.
void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Computes the digest directly with the library, so that the expected value does not come from the
// game's own HashGenerator.
std::string sha256Hex(const std::string& s) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(s.data()), s.size(), d);
  char hex[2 * SHA256_DIGEST_LENGTH + 1];
  // Each call writes two digits and a terminating zero, hence the size 3. The next call overwrites
  // that zero, and the last one ends the string at position 64 of the 65 bytes.
  for (int i = 0; i < SHA256_DIGEST_LENGTH; ++i) std::snprintf(hex + 2 * i, 3, "%02x", d[i]);
  return hex;
}

class SaveFileTest : public testing_support::EngineTest {
 protected:
  std::filesystem::path file() const { return Zarn_SaveLoad::filePath(); }
  eng::Json fileJson() const { return eng::Json::parse(readFile(file())); }
};

// Loading with no file present starts a new game and writes its file at once.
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
  // Rebuilds the text the digest is taken over: a copy of the saved record with the profile,
  // avatar, sound index and show index put back to their empty values.
  eng::Json second = j;
  second["SelectedAvatar"] = 0;
  second["soundindex"] = 0;
  second["levelSelected"] = 0;
  second["ProfileName"] = "";
  second["ProfileCreated"] = false;
  // The digest cannot cover itself, so its own member is blank while it is computed.
  second["hashOfSaveData"] = "";
  // The text must be indented by four spaces, as any difference in layout gives another digest.
  EXPECT_EQ(j["hashOfSaveData"], sha256Hex(second.dump(4)));
  // Saving also puts the digest into the record in memory, which the next case relies on.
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
  // One player against the two in memory, one nested list of the two that were set, and a member
  // the record does not know, which is ignored.
  writeFile(file(), R"({"Coins": 99, "Players": [{"playerName": "Mia", "isLocked": false}],
                        "fancyElements": {"hairLocked": [false]}, "SomethingElse": 7})");
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(d.Coins, 99);
  EXPECT_EQ(d.LevelsUnlocked, 3);
  // The list shrinks from two entries to one: it is replaced, not merged entry by entry.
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
  // With no file to read, the load writes what is in memory and does not put the new-game values
  // back, so 77 survives.
  EXPECT_EQ(fileJson()["Coins"], 77);
}

TEST_F(SaveFileTest, RecordIsLoadedOncePerRun) {
  game::EnsureProgressLoaded();
  SaveData::Instance().Coins = 1;  // a change not yet saved
  game::EnsureProgressLoaded();
  // A second read would have replaced the 1 with the coins in the file written by the first call.
  EXPECT_EQ(SaveData::Instance().Coins, 1);
  EXPECT_EQ(log->count("New Game Creation Successful"), 1);
}

struct DamagedCase {
  const char* name;
  // A std::string and not a C string, because one case contains zero bytes.
  std::string bytes;
};
// The test library finds this function by its name and prints the case's name, not its raw bytes,
// when a test fails.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSaveTest : public SaveFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndAFreshFileIsWrittenFromTheRecord) {
  // Differs from the new-game value of 2000, so the checks can tell a kept record from a reset
  // one.
  SaveData::Instance().Coins = 1234;
  writeFile(file(), GetParam().bytes);
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 1234) << "the record keeps its values";
  std::vector<std::filesystem::path> aside;
  for (auto& e : std::filesystem::directory_iterator(file().parent_path()))
    if (e.path().filename().string().rfind("SavedGame.json.corrupt-", 0) == 0) aside.push_back(e.path());
  // The prefix is tested with rfind at position 0, which means the name starts with it. Exactly
  // one such file may exist after one load.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), GetParam().bytes) << "the damaged file is kept as it was";
  EXPECT_EQ(fileJson()["Coins"], 1234) << "a fresh, valid file replaces it";
  EXPECT_TRUE(log->contains("damaged"));
}

// The binary case passes its length of 11, since a plain literal would end at its first zero byte.
// The last two are valid JSON and still count as damaged, because the root must be an object.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"truncated", "{\n    \"Coins\": 12"},
                                           DamagedCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
                                           DamagedCase{"root is an array", "[1, 2, 3]"},
                                           DamagedCase{"root is a string", "\"SavedGame\""}),
                         [](const auto& info) {
                           // Test names may not contain spaces.
                           std::string n = info.param.name;
                           for (auto& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST_F(SaveFileTest, DamagedFileNeverOverwritesAnEarlierOneKeptAside) {
  // The two loads can fall within the same second, so the names kept aside must differ even then.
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
  // Damage is skipped at the smallest level that keeps sense: the 2 in hairLocked drops that whole
  // list, whereas the number in playerName drops only that member and leaves the player's health
  // of 80. A 0 is not accepted as a boolean for isMusic.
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
  // The first number does not fit an int and is skipped. The second is written with a fraction but
  // is whole, so it is read as 2.
  writeFile(file(), R"({"Coins": 99999999999, "LevelsUnlocked": 2.0})");
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
}

TEST_F(SaveFileTest, NumbersBeyondSixtyFourBitsAreSkippedNotWrapped) {
  // Above 2^63 the JSON reader holds an unsigned number, which used to wrap to a small one.
  for (const char* n : {"18446744073709551615", "18446744073709551614", "9223372036854775808", "4294967295", "2147483648"}) {
    // Cut down to 32 bits, 18446744073709551615 and 4294967295 would both become -1, and
    // 2147483648 the lowest int. The smallest value in the list is the first that no longer fits.
    SCOPED_TRACE(n);
    // Puts Coins back to 2000 and drops the LevelsUnlocked of the pass before, so that each pass
    // proves its own result.
    SaveData::ResetInstance();
    log->clear();
    writeFile(file(), std::string(R"({"Coins": )") + n + R"(, "LevelsUnlocked": 3})");
    Zarn_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 2000) << "skipped";
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 3) << "the rest loads";
    EXPECT_TRUE(log->contains("/Coins")) << "with a warning naming it";
  }
  // The driver's `set` reads by the same rule.
  app::Driver driver(*engine, step);
  for (const char* n : {"18446744073709551615", "9223372036854775808"}) {
    eng::Json answer = driver.run(std::string("set @SaveData.Coins ") + n);
    EXPECT_EQ(answer["ok"], false) << n;
  }
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  // The largest int is still accepted, which puts the limit exactly between this value and
  // 2147483648.
  EXPECT_EQ(driver.run("set @SaveData.Coins 2147483647")["ok"], true);
  EXPECT_EQ(SaveData::Instance().Coins, 2147483647);
}

TEST_F(SaveFileTest, ASaveMakesTheDataFolderAgainWhenItWasRemovedDuringTheRun) {
  Zarn_SaveLoad::LoadProgress();
  eng::Prefs::setInt("IsFirstTime", 1);
  ASSERT_TRUE(eng::Prefs::save());
  // Takes the save file, the preferences and the lock file away together, while the run goes on.
  std::filesystem::remove_all(dataDir->path());
  SaveData::Instance().Coins = 55;
  EXPECT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_EQ(fileJson()["Coins"], 55);
  // A value other than the 1 saved earlier, so that a 2 on disk can only come from this save.
  eng::Prefs::setInt("IsFirstTime", 2);
  EXPECT_TRUE(eng::Prefs::save());
  EXPECT_EQ(eng::Json::parse(readFile(dataDir->path() / "prefs.json"))["IsFirstTime"], 2);
  // The folder is this copy's again: its lock is held on the new lock file.
  int fd = ::open((dataDir->path() / eng::DataLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << "the lock file is made again";
  // A lock taken with flock belongs to one opening of the file, so this second opening is refused
  // even within the same process. LOCK_NB makes the call fail at once where it would otherwise
  // wait.
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "and held";
  ::close(fd);
}

TEST_F(SaveFileTest, NonAsciiProfileNamesAreWrittenAsUtf8AndInvalidBytesNeverFailTheSave) {
  SaveData::Instance().ProfileName = "ÅSA/Ü";
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_NE(readFile(file()).find("\"ProfileName\": \"ÅSA/Ü\""), std::string::npos);
  // The bytes 0xff and 0xfe occur in no valid UTF-8 text, and the JSON writer throws on such input
  // by default, so the save has to deal with them itself.
  SaveData::Instance().ProfileName = std::string("bad\xff\xfe", 5);
  EXPECT_TRUE(Zarn_SaveLoad::SaveProgress());
  // The file must still parse; how the two bytes are written is left open.
  EXPECT_NO_THROW(fileJson());
}

// Makes a folder refuse new files, also for root (through the immutable flag), and undoes it.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& dir) : dir_(dir) {
    // Permission bits stop an ordinary user but not root, for whom the immutable flag is needed.
    if (::geteuid() != 0) {
      // Without the write bit no file can be made, renamed or removed in the folder, while its
      // files can still be read.
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      ok_ = true;
      return;
    }
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    // The present flags are read first and one bit is added, so that the folder's other flags
    // survive.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      // Stays false where the file system or the process's rights do not allow the flag; callers
      // check ok() and skip their case.
      ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
  }
  // Also covers the ways out of a test through a failed assertion or a skip, after which the
  // folder must be writable again to be removed.
  ~ReadOnlyFolder() { undo(); }
  void undo() {
    // Clearing ok_ at the end lets a test call undo early: the destructor then finds nothing left
    // to do.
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
    // Lives only inside this block, so the folder is writable again for the save after it.
    ReadOnlyFolder ro(file().parent_path());
    if (!ro.ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    SaveData::Instance().Coins = 200;
    EXPECT_FALSE(Zarn_SaveLoad::SaveProgress());
    EXPECT_TRUE(log->contains("Progress not saved"));
    EXPECT_EQ(readFile(file()), before);
  }
  // The failed save left the 200 in memory, so a plain second save is enough to write it.
  EXPECT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_EQ(fileJson()["Coins"], 200);
}

// The load finds no file and cannot write one either; that costs a warning, not the start of the
// game.
TEST_F(SaveFileTest, NewGameInAnUnwritableFolderStillStartsWithTheNewRecord) {
  ReadOnlyFolder ro(file().parent_path());
  if (!ro.ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_TRUE(log->contains("Progress not saved"));
}

}  // namespace

namespace hostile {

namespace fs = std::filesystem;

// The two data files of the game, each with a way to load it, to save a change, and to tell
// whether a written file holds that change.
struct DataFile {
  const char* name;
  // A function and not a stored path: the lists of cases are built before a test's data folder is
  // set up, so the path may only be asked for inside the test.
  std::function<fs::path()> path;
  std::function<void()> load;
  std::function<bool()> save;  // saves a change marked 4321
  std::function<bool(const eng::Json&)> holdsChange;
  // The loaded marker 777 and the saved marker 4321 differ, so a value read from a planted file
  // cannot be mistaken for one the test saved.
  std::function<int()> loadedMarker;  // the marker value in memory (-1: none)
};

// The marker is kept in Coins. Any value but 777 is reported as -1, so the 2000 coins of a new
// record count as nothing read.
DataFile saveFile() {
  return {"SavedGame.json",
          [] { return fs::path(Zarn_SaveLoad::filePath()); },
          [] { Zarn_SaveLoad::LoadProgress(); },
          [] {
            SaveData::Instance().Coins = 4321;
            return Zarn_SaveLoad::SaveProgress();
          },
          [](const eng::Json& j) { return j.value("Coins", 0) == 4321; },
          [] { return SaveData::Instance().Coins == 777 ? 777 : -1; }};
}

// The preferences have no load call of their own here: asking for a key makes them read their
// file, and the answer is dropped.
DataFile prefsFile() {
  return {"prefs.json",
          [] { return eng::Paths::persistentDataPath() / "prefs.json"; },
          [] { (void)eng::Prefs::hasKey("Marker"); },
          [] {
            eng::Prefs::setInt("Marker", 4321);
            return eng::Prefs::save();
          },
          [](const eng::Json& j) { return j.value("Marker", 0) == 4321; },
          [] { return eng::Prefs::getInt("Marker", -1) == 777 ? 777 : -1; }};
}

// A valid file of either kind holding the marker 777.
std::string validText() { return R"({"Coins": 777, "Marker": 777})"; }

void PrintTo(const DataFile& f, std::ostream* os) { *os << f.name; }

// Looks for the file's own name followed by the suffix, so something kept aside for the other data
// file is not counted.
std::vector<fs::path> keptAside(const fs::path& file) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

bool anyTemporary(const fs::path& dir) {
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

// Something put where a data file should be; `check` (may be empty) tells afterwards that
// whatever it pointed at or held is as it was.
struct Planted {
  const char* name;
  // Puts the thing at `file`; false when this machine cannot make it (the case is skipped).
  std::function<bool(const fs::path& file, const fs::path& outside)> plant;
  // The type the thing must still have after it was moved aside, which shows it was renamed and
  // not copied or opened.
  std::function<fs::file_type()> kind;
};

// Making a device needs special rights, so that entry may return false and have its case skipped.
std::vector<Planted> plantedThings() {
  return {
      {"FIFO", [](const fs::path& f, const fs::path&) { return ::mkfifo(f.c_str(), 0644) == 0; },
       [] { return fs::file_type::fifo; }},
      {"folder",
       [](const fs::path& f, const fs::path&) {
         // The folder is not empty, so it can only be put aside by renaming it, not by a plain
         // removal.
         fs::create_directories(f / "inside");
         std::ofstream(f / "inside" / "note") << "kept";
         return true;
       },
       [] { return fs::file_type::directory; }},
      {"symlink to /dev/null", [](const fs::path& f, const fs::path&) { return ::symlink("/dev/null", f.c_str()) == 0; },
       [] { return fs::file_type::symlink; }},
      {"symlink to a valid file elsewhere",
       [](const fs::path& f, const fs::path& outside) {
         // The target is readable and holds 777, so a loader that followed the link would give
         // itself away through the marker.
         writeFile(outside, validText());
         return ::symlink(outside.c_str(), f.c_str()) == 0;
       },
       [] { return fs::file_type::symlink; }},
      {"character device",
       [](const fs::path& f, const fs::path&) { return ::mknod(f.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; },
       [] { return fs::file_type::character; }},
      {"valid JSON over 16 MB",
       [](const fs::path& f, const fs::path&) {
         // The padding alone is as long as the size limit, so the text around it takes the file
         // over. As valid JSON with the marker it would load if the limit were not applied.
         std::string big = R"({"Coins": 777, "Marker": 777, "pad": ")";
         big.append(eng::kMaxDataFileBytes, 'x');
         writeFile(f, big + "\"}");
         return true;
       },
       [] { return fs::file_type::regular; }},
  };
}

struct HostileCase {
  DataFile file;
  Planted thing;
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.file.name << " / " << c.thing.name; }

// Pairs both data files with all six planted things, which gives twelve cases.
std::vector<HostileCase> hostileCases() {
  std::vector<HostileCase> out;
  for (auto f : {saveFile(), prefsFile()})
    for (auto& t : plantedThings()) out.push_back({f, t});
  return out;
}

class HostileFileTest : public SaveFileTest, public ::testing::WithParamInterface<HostileCase> {};

// Anything but a regular file within the size limit is never read: it is kept aside like a
// damaged file, untouched, and a fresh file takes its name.
TEST_P(HostileFileTest, IsKeptAsideUnreadAndAFreshFileTakesItsName) {
  const DataFile& f = GetParam().file;
  const fs::path file = f.path(), outside = dataDir->path() / "elsewhere.json";
  if (!GetParam().thing.plant(file, outside)) GTEST_SKIP() << "this machine cannot make a " << GetParam().thing.name;
  // Opening a FIFO for reading waits for a writer, so the kind of the file has to be found out
  // before it is opened in the ordinary way.
  f.load();  // never hangs on a FIFO nor reads a device or an oversize file
  EXPECT_EQ(f.loadedMarker(), -1) << "nothing was read from it";
  auto aside = keptAside(file);
  ASSERT_EQ(aside.size(), 1u);
  // symlink_status looks at the link itself; status would follow it and report its target.
  EXPECT_EQ(fs::symlink_status(aside[0]).type(), GetParam().thing.kind()) << "kept as it was";
  EXPECT_TRUE(log->contains("damaged")) << "a warning says so";
  ASSERT_TRUE(f.save());
  // A save that wrote through a link would leave the link in place, and this check would fail.
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
  EXPECT_TRUE(f.holdsChange(eng::Json::parse(readFile(file))));
  // Only the case with a link to a valid file makes this one.
  if (fs::exists(outside)) {
    EXPECT_EQ(readFile(outside), validText()) << "what a link pointed at is untouched";
  }
  // Run as root, a save or a move through the link could have replaced the device itself.
  EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
}

// Names may hold only letters, digits and underscores, so the dots, slashes and spaces of both
// parts are replaced. The cast is needed because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Things, HostileFileTest, ::testing::ValuesIn(hostileCases()), [](const auto& info) {
  std::string n = std::string(info.param.file.name) + "_" + info.param.thing.name;
  for (auto& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

class UnmovableHostileFileTest : public SaveFileTest, public ::testing::WithParamInterface<DataFile> {};

// A damaged file that cannot be moved aside (its folder refuses changes) is not replaced
// either: the run goes on without saving that file.
TEST_P(UnmovableHostileFileTest, RefusesSavingWhenADamagedFileCannotBeMovedAside) {
  const fs::path file = GetParam().path();
  // Planted while the folder still accepts new files; the read-only guard comes after it.
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  ReadOnlyFolder ro(file.parent_path());
  if (!ro.ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  GetParam().load();
  // Makes the folder writable before the save, so that the refusal can only come from what the
  // load decided and not from the disk.
  ro.undo();
  EXPECT_FALSE(GetParam().save()) << "the folder is writable again, yet this run does not save";
  // Neither the load nor the refused save has replaced or moved the FIFO.
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
  EXPECT_TRUE(keptAside(file).empty());
  EXPECT_NE(eng::PlayerNotice::last().find("cannot be saved"), std::string::npos);
}

// The names go by position, so the order of the two values must stay as it is.
INSTANTIATE_TEST_SUITE_P(Files, UnmovableHostileFileTest, ::testing::Values(saveFile(), prefsFile()),
                         [](const auto& info) { return info.index == 0 ? "SaveFile" : "PrefsFile"; });

using testing_support::withoutPrivilege;

class UnreadableFileTest : public SaveFileTest, public ::testing::WithParamInterface<DataFile> {};

TEST_P(UnreadableFileTest, IsNeverOverwrittenOrDeletedAndLoadsOnceReadableAgain) {
  const DataFile& f = GetParam();
  const fs::path file = f.path();
  writeFile(file, validText());
  fs::permissions(file, fs::perms::none);
  // The folder would take a new file from anyone: only the game's own refusal keeps it.
  fs::permissions(file.parent_path(), fs::perms::all);
  // The comparison goes through a std::string because comparing two C strings with == would
  // compare addresses.
  const std::string warned = f.name == std::string("prefs.json") ? "preference file" : "save file";
  // The body reports through its return value: 0 is success, 10 to 14 name the step that failed,
  // and 100 is the answer when the rights could not be dropped.
  int code = withoutPrivilege([&] {
    // Root can open a file whatever its permission bits say, so without this probe the case could
    // pass or fail for the wrong reason.
    if (::open(file.c_str(), O_RDONLY) >= 0) return 10;  // the case would prove nothing
    log->clear();
    f.load();
    if (f.loadedMarker() != -1) return 11;
    // Three tries, since a refusal must hold for the whole run; one save that succeeds is enough
    // to return 12.
    if (f.save() || f.save() || f.save()) return 12;                              // every save is refused ...
    game::Zarn_SaveLoad::DeleteProgress();                                        // ... and so is deleting the progress
    // One load, three saves and a delete together may log the problem only once.
    if (log->count("cannot be used") != 1 || log->count(warned) != 1) return 13;  // one warning
    if (eng::PlayerNotice::showing().rfind(
            std::string(f.name == std::string("prefs.json") ? "Settings" : "Progress") + " cannot be saved: ", 0) != 0)
      return 14;  // and the player sees why
    return 0;
  });
  ASSERT_NE(code, 100) << "could not become an unprivileged user";
  ASSERT_NE(code, 10) << "this process can read any file; the case proves nothing";
  EXPECT_EQ(code, 0) << "11: read anyway, 12: a save was not refused, 13: not one warning, 14: no notice";
  // Gives the owner access again before the content is compared, as the test itself may run as an
  // ordinary user.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(file), validText()) << "the file is as it was";
  EXPECT_TRUE(keptAside(file).empty());
  EXPECT_FALSE(anyTemporary(file.parent_path()));

  // The player fixes the permission and starts again: nothing was lost.
  Zarn_SaveLoad::ResetPath();
  // Stands for a new run together with the path reset: record and preferences are both dropped
  // from memory, so the 777 below can only come from the file.
  SaveData::ResetInstance();
  eng::Prefs::reload();
  f.load();
  EXPECT_EQ(f.loadedMarker(), 777);
  // The refusal ends with the run that met the unreadable file; after a good load, saving works
  // again.
  EXPECT_TRUE(f.save());
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest, ::testing::Values(saveFile(), prefsFile()),
                         [](const auto& info) { return info.index == 0 ? "SaveFile" : "PrefsFile"; });

}  // namespace hostile
