// Data files that are read with something left out (a member of the wrong type, a negative
// balance, bytes after a NUL): the rest loads as designed, and the original is kept aside
// byte for byte before the next save rewrites the file without what was left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Json;
using game::SaveData;
using game::Zarn_SaveLoad;
using testing_support::readFile;

std::vector<fs::path> keptAside(const fs::path& file) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path().filename().string().starts_with(file.filename().string() + ".corrupt-")) out.push_back(e.path());
  return out;
}

// Built from a count and a character because a "\0" literal converted to std::string would stop at
// its first byte and come out empty.
const std::string kNul(1, '\0');

struct SkippedCase {
  const char* name;
  std::string bytes;
  // Also the balance expected in the rewritten file. It is 2000 where the file's own value is
  // dropped, as with 1.5.
  int coins;            // the balance loaded
  const char* warning;  // a fragment of what is logged ("" when nothing is)
  bool copyKept;
};
// GoogleTest finds this overload by argument type and prints the case name in place of the
// struct's raw contents.
void PrintTo(const SkippedCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter, so the fixture's base class and its captured `log`
// stay in use.
class SkippedSaveMemberTest : public testing_support::EngineTest, public ::testing::WithParamInterface<SkippedCase> {};

TEST_P(SkippedSaveMemberTest, TheOriginalIsKeptAsideBeforeTheFileIsRewritten) {
  const SkippedCase& c = GetParam();
  const fs::path file = Zarn_SaveLoad::filePath();
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // load. Binary mode keeps them exact for the later comparison.
  std::ofstream(file, std::ios::binary) << c.bytes;
  Zarn_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, c.coins);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 3) << "the rest of the file loads";
  if (*c.warning) {
    EXPECT_TRUE(log->contains(c.warning)) << testing::PrintToString(log->warnings);
  }
  // An empty fragment demands that nothing at all was logged, so a harmless file may not raise
  // some other warning.
  if (!*c.warning) {
    EXPECT_TRUE(log->warnings.empty()) << testing::PrintToString(log->warnings);
  }
  // Saving comes before the folder is searched, so the copy is compared after the live file has
  // been replaced.
  ASSERT_TRUE(Zarn_SaveLoad::SaveProgress());
  EXPECT_EQ(Json::parse(readFile(file))["Coins"], c.coins) << "the file is rewritten from the record";
  std::vector<fs::path> aside = keptAside(file);
  ASSERT_EQ(aside.size(), c.copyKept ? 1u : 0u);
  if (c.copyKept) {
    EXPECT_TRUE(readFile(aside[0]) == c.bytes) << "the original, byte for byte";
    EXPECT_TRUE(log->contains("the original is kept as " + aside[0].string()));
  }
}

// The NUL case counts 28 bytes: the NUL itself plus the 27 characters of the second object. In the
// repeated case 12 replaces 10, which makes one repeat. Tests are named by index because the case
// names hold spaces, which GoogleTest does not allow.
INSTANTIATE_TEST_SUITE_P(
    Saves, SkippedSaveMemberTest,
    ::testing::Values(SkippedCase{"a balance that is not whole", R"({"Coins": 1.5, "LevelsUnlocked": 3})", 2000, "/Coins", true},
                      SkippedCase{"bytes after a NUL",
                                  R"({"Coins":5, "LevelsUnlocked": 3})" + kNul + R"({"Coins": 900, "Levels": 4})", 5,
                                  "was read without the 28 byte(s) from a NUL byte on", true},
                      SkippedCase{"a negative balance", R"({"Coins": -40, "LevelsUnlocked": 3})", 0,
                                  "/Coins: a negative balance (-40); it is set to 0", true},
                      SkippedCase{"a repeated member", R"({"Coins": 10, "LevelsUnlocked": 3, "Coins": 12})", 12,
                                  "was read without 1 repeated member name(s)", true},
                      SkippedCase{"a whole file", R"({"Coins": 0, "LevelsUnlocked": 3})", 0, "", false}),
    [](const auto& info) { return std::to_string(info.index); });

class SkippedMemberTest : public testing_support::EngineTest {};

// Read again before it was saved (the game closed at once), the file is copied again under a
// new name: no copy replaces an earlier one.
TEST_F(SkippedMemberTest, EveryLoadOfSuchAFileKeepsItsOwnCopy) {
  const fs::path file = Zarn_SaveLoad::filePath();
  fs::create_directories(file.parent_path());
  const std::string bytes = R"({"Coins": "many"})";
  std::ofstream(file, std::ios::binary) << bytes;
  for (int i = 0; i < 3; ++i) {
    // Each pass starts from a reset record, and nothing saves in between, so all three loads meet
    // the same file.
    SaveData::ResetInstance();
    Zarn_SaveLoad::LoadProgress();
  }
  std::vector<fs::path> aside = keptAside(file);
  ASSERT_EQ(aside.size(), 3u);
  for (const auto& a : aside) {
    EXPECT_EQ(readFile(a), bytes);
  }
  EXPECT_EQ(readFile(file), bytes) << "the file itself waits for the next save";
}

TEST_F(SkippedMemberTest, PreferencesCutByANulAreKeptAsideBeforeTheyAreRewritten) {
  const fs::path file = eng::Paths::persistentDataPath() / "prefs.json";
  fs::create_directories(file.parent_path());
  // The NUL and the 13 characters after it make the 14 bytes the warning reports.
  const std::string bytes = R"({"IsFirstTime": 1})" + kNul + R"({"Volume": 3})";
  std::ofstream(file, std::ios::binary) << bytes;
  eng::Prefs::reload();
  EXPECT_EQ(eng::Prefs::getInt("IsFirstTime", 0), 1);
  ASSERT_TRUE(eng::Prefs::save());
  std::vector<fs::path> aside = keptAside(file);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readFile(aside[0]) == bytes);
  EXPECT_TRUE(log->contains("the 14 byte(s) from a NUL byte on"));
}

}  // namespace
