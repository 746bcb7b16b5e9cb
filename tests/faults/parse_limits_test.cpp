// Data files built to make parsing slow: many members in one object, repeated member names,
// deep nesting, a look of half a million pieces. Each is read in one pass, and the reader
// says what it skipped or why it refused the file; a refused data file is kept aside byte for
// byte. Healthy files read exactly as the plain JSON reader reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/json.h"
#include "platform/core/scene.h"
#include "platform/io/assets.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/scene_file.h"
#include "platform/ui/notice.h"
#include "shows/looks_file.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Json;
using testing_support::readFile;

// {"k0": 0, "k1": 1, ...} with `n` members, after `head` (members of its own, comma-ended).
std::string manyMembers(size_t n, const std::string& head = "") {
  std::string s = "{" + head;
  for (size_t i = 0; i < n; ++i) s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return s + "}";
}

// {"Coins": 0, "Coins": 1, ...}: one name `n` times.
std::string repeatedMember(size_t n) {
  std::string s = "{";
  for (size_t i = 0; i < n; ++i) s += (i ? ",\"Coins\":" : "\"Coins\":") + std::to_string(i);
  return s + "}";
}

std::string nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// ------------------------------------------------------------------ the reader itself

struct ReaderCase {
  const char* name;
  std::string text;
  bool parses;
  const char* error;   // a fragment of the refusal ("" when it parses)
  size_t rootMembers;  // members of the root object, when it is one
  size_t repeatedKeys;
  size_t bytesAfterNul;
};
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

std::vector<ReaderCase> readerCases() {
  return {
      {"400 000 members", manyMembers(400000), false, "more than 4096 members", 0, 0, 0},
      {"members up to the cap", manyMembers(eng::kMaxJsonKeys), true, "", eng::kMaxJsonKeys, 0, 0},
      {"one over the cap, deep inside", "{\"a\":[1,{\"b\":" + manyMembers(eng::kMaxJsonKeys + 1) + "}]}", false,
       "more than 4096 members", 0, 0, 0},
      {"100 000 levels", nested(100000), false, "nests more than 128 levels deep", 0, 0, 0},
      {"levels up to the cap", nested(eng::kMaxJsonDepth), true, "", 0, 0, 0},
      {"one level over the cap", nested(eng::kMaxJsonDepth + 1), false, "nests more than 128 levels deep", 0, 0, 0},
      {"one name 100 000 times", repeatedMember(100000), true, "", 1, 99999, 0},
      {"a name repeated in a large object", manyMembers(1000, "\"k500\":\"first\",\"k0\":[1,2],"), true, "", 1000, 2, 0},
      {"bytes after a NUL", std::string("{\"Coins\":5}") + '\0' + "{\"Coins\":900}", true, "", 1, 0, 14},
      {"a syntax error", "{\"a\": [1, 2,]}", false, "syntax error", 0, 0, 0},
  };
}

class JsonReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(JsonReaderTest, ReportsWhatItSkippedOrWhyItRefused) {
  const ReaderCase& c = GetParam();
  eng::JsonRead read = eng::readJson(c.text);
  ASSERT_EQ(read.value.has_value(), c.parses) << read.error;
  EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  EXPECT_EQ(read.repeatedKeys, c.repeatedKeys);
  EXPECT_EQ(read.bytesAfterNul, c.bytesAfterNul);
  if (read.value && read.value->is_object()) {
    EXPECT_EQ(read.value->size(), c.rootMembers);
  }
  // What it refuses, no data file loads; what it accepts it reads as the plain reader does.
  EXPECT_EQ(eng::parseJsonObject(c.text).has_value(), c.parses && c.rootMembers > 0);
  if (c.parses) {
    EXPECT_EQ(read.value->dump(), Json::parse(c.text).dump());
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonReaderTest, ::testing::ValuesIn(readerCases()),
                         [](const auto& info) { return std::to_string(info.index); });

// Repeated names keep the later value in the earlier one's place, in small objects (walked)
// as in large ones (looked up): the order a rewrite of the file would keep.
TEST(JsonReader, ARepeatedNameKeepsTheLastValueInTheFirstPlace) {
  for (size_t members : {3u, 40u}) {
    SCOPED_TRACE(members);
    std::string text = manyMembers(members, "\"k1\":\"early\",");
    text.insert(text.size() - 1, ",\"k1\":\"late\"");
    eng::JsonRead read = eng::readJson(text);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.repeatedKeys, 2u);
    EXPECT_EQ(read.value->begin().key(), "k1");
    EXPECT_EQ((*read.value)["k1"], "late");
    EXPECT_EQ(read.value->size(), members);
  }
}

// Every scene and template the game ships reads to the same document as with the plain reader.
TEST(JsonReader, TheGamesOwnScenesReadAsThePlainReaderReadsThem) {
  size_t files = 0;
  for (const char* folder : {"scenes", "templates"}) {
    for (const auto& e : fs::directory_iterator(fs::path(DRESSUP_TEST_FIXTURES) / ".." / ".." / "assets" / folder)) {
      if (e.path().extension() != ".json") continue;
      const std::string text = readFile(e.path());
      eng::JsonRead read = eng::readJson(text);
      ASSERT_TRUE(read.value) << e.path() << ": " << read.error;
      EXPECT_EQ(read.repeatedKeys, 0u) << e.path();
      EXPECT_EQ(read.value->dump(), Json::parse(text).dump()) << e.path();
      ++files;
    }
  }
  EXPECT_GT(files, 0u);
}

// ------------------------------------------------------------------ the data files

std::vector<fs::path> keptAside(const std::string& name) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(eng::Paths::persistentDataPath()))
    if (e.path().filename().string().starts_with(name + ".corrupt-")) out.push_back(e.path());
  return out;
}

struct FileCase {
  const char* name;
  const char* file;  // in the data folder
  std::function<std::string()> bytes;
  const char* report;  // a fragment of the warning that says what was skipped or refused
  bool refused;        // moved aside whole, else read
  bool copyKept;       // the original (moved, or copied when read with something skipped) is kept aside
  std::function<void()> check;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

game::LooksFile loadedLooks() {
  game::LooksFile looks;
  looks.load();
  return looks;
}

std::vector<FileCase> fileCases() {
  using game::SaveData;
  using game::Zarn_SaveLoad;
  return {
      {"preferences of 400 000 members", "prefs.json", [] { return manyMembers(400000); }, "more than 4096 members", true, true,
       [] { EXPECT_EQ(eng::Prefs::getInt("k1", -1), -1) << "preferences start empty"; }},
      {"a save with 100 000 extra members", "SavedGame.json", [] { return manyMembers(100000, "\"Coins\":77,"); },
       "more than 4096 members", true, true,
       [] {
         Zarn_SaveLoad::LoadProgress();
         EXPECT_EQ(SaveData::Instance().Coins, 2000) << "the record keeps its values";
         EXPECT_EQ(Json::parse(readFile(Zarn_SaveLoad::filePath()))["Coins"], 2000) << "a fresh file is written";
       }},
      {"a save nested 100 000 levels deep", "SavedGame.json", [] { return "{\"Players\":" + nested(100000) + "}"; },
       "nests more than 128 levels deep", true, true, [] { Zarn_SaveLoad::LoadProgress(); }},
      {"a save naming its balance 100 000 times", "SavedGame.json", [] { return repeatedMember(100000); },
       "99999 repeated member name(s)", false, true,
       [] {
         Zarn_SaveLoad::LoadProgress();
         EXPECT_EQ(SaveData::Instance().Coins, 99999) << "the last value counts";
       }},
      {"a look of 500 000 pieces", "Looks.json",
       [] {
         std::string s = R"({"looks":[{"show":"FancyDressShow","pieces":[)";
         for (int i = 0; i < 500000; ++i)
           s += (i ? ",{\"category\":\"C" : "{\"category\":\"C") + std::to_string(i) + "\",\"item\":1}";
         return s + "]}]}";
       },
       "the 499936 after them are skipped", false, false,
       [] {
         game::LooksFile looks = loadedLooks();
         ASSERT_EQ(looks.looks.size(), 1u);
         EXPECT_EQ(looks.looks[0].pieces.size(), game::LooksFile::kMaxPieces);
         EXPECT_EQ(looks.looks[0].pieces.back().category, "C63");
       }},
      {"a look repeating one category 500 000 times", "Looks.json",
       [] {
         std::string s = R"({"looks":[{"show":"FancyDressShow","pieces":[)";
         for (int i = 0; i < 500000; ++i) s += i ? ",{\"category\":\"Frock\",\"item\":2}" : "{\"category\":\"Frock\",\"item\":1}";
         return s + "]}]}";
       },
       "piece 63 repeats the category Frock", false, false,
       [] {
         game::LooksFile looks = loadedLooks();
         ASSERT_EQ(looks.looks.size(), 1u);
         ASSERT_EQ(looks.looks[0].pieces.size(), 1u);
         EXPECT_EQ(looks.looks[0].pieces[0].item, 1) << "the first of the repeats is worn";
       }},
      {"looks of 400 000 members", "Looks.json", [] { return manyMembers(400000); }, "more than 4096 members", true, true,
       [] { EXPECT_TRUE(loadedLooks().looks.empty()); }},
  };
}

class HostileDataFileTest : public testing_support::EngineTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(HostileDataFileTest, IsReadInOnePassAndSaysWhatItSkippedOrWhyItRefused) {
  const FileCase& c = GetParam();
  const fs::path path = eng::Paths::persistentDataPath() / c.file;
  fs::create_directories(path.parent_path());
  const std::string bytes = c.bytes();
  std::ofstream(path, std::ios::binary) << bytes;
  eng::Prefs::reload();
  c.check();
  EXPECT_TRUE(log->contains(c.report)) << testing::PrintToString(log->warnings);
  std::vector<fs::path> aside = keptAside(c.file);
  if (c.copyKept) {
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == bytes) << "kept byte for byte";
  } else {
    EXPECT_TRUE(aside.empty());
  }
  if (!c.refused) {
    EXPECT_TRUE(readFile(path) == bytes) << "a file that was read is left in place";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDataFileTest, ::testing::ValuesIn(fileCases()),
                         [](const auto& info) { return std::to_string(info.index); });

class FullPreferencesTest : public testing_support::EngineTest {};

// A store at the cap that gains a name is not written: the next start would refuse the file.
TEST_F(FullPreferencesTest, AStoreOfMoreNamesThanTheReaderTakesIsNotWritten) {
  const fs::path path = eng::Paths::persistentDataPath() / "prefs.json";
  fs::create_directories(path.parent_path());
  const std::string bytes = manyMembers(eng::kMaxJsonKeys);
  std::ofstream(path, std::ios::binary) << bytes;
  eng::Prefs::reload();
  EXPECT_EQ(eng::Prefs::getInt("k4095", -1), 4095) << "a file at the cap reads";
  eng::Prefs::setInt("k4095", 1);
  EXPECT_TRUE(eng::Prefs::save()) << "changing a name it has keeps it at the cap";
  eng::Prefs::setInt("IsFirstTime", 1);
  EXPECT_FALSE(eng::Prefs::save());
  EXPECT_EQ(eng::PlayerNotice::last(), "Settings cannot be saved: there are too many of them");
  eng::Prefs::deleteKey("k0");
  EXPECT_TRUE(eng::Prefs::save());
  eng::Prefs::reload();
  EXPECT_EQ(eng::Prefs::getInt("IsFirstTime", -1), 1);
}

class HostileSceneTest : public testing_support::EngineTest {};

TEST_F(HostileSceneTest, AnObjectOfTooManyMembersIsALoadErrorNamingTheFile) {
  for (const std::string& text : {"{\"objects\": [{\"name\": \"A\", \"components\": [" + manyMembers(400000) + "]}]}",
                                  "{\"objects\": [" + nested(100000) + "]}"}) {
    eng::Scene scene("Wide", -1);
    std::string error;
    EXPECT_FALSE(eng::SceneFile::loadFromText(text, "wide.json", scene, error));
    EXPECT_EQ(error.rfind("wide.json: /: ", 0), 0u) << error;
    EXPECT_TRUE(error.find("more than 4096 members") != std::string::npos ||
                error.find("nests more than 128 levels deep") != std::string::npos)
        << error;
    EXPECT_TRUE(scene.roots().empty());
  }
  eng::Scene cut("Cut", -1);
  std::string error;
  EXPECT_FALSE(eng::SceneFile::loadFromText(std::string("{\"objects\": []}\0junk", 20), "cut.json", cut, error));
  EXPECT_NE(error.find("cut.json: /: the text stops at a NUL byte with 4 more after it"), std::string::npos) << error;
}

}  // namespace
