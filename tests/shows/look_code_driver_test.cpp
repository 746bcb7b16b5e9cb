// `@LookCodes` as the driver calls it: a look made field by field reads back field by field,
// a refused code answers its reason, a look that does not fit its show fails the call with
// why, and reading a friend's code writes nothing to the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/type_info.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

using eng::Json;

class LookCodeDriverTest : public testing_support::EngineTest {
 protected:
  Json call(const std::string& method, std::vector<Json> args) {
    const eng::Registry::Singleton* s = eng::Registry::singleton("LookCodes");
    if (!s) throw std::runtime_error("LookCodes is not registered");
    const eng::MethodInfo* m = s->type->findMethod(method, static_cast<int>(args.size()));
    if (!m) throw std::runtime_error("no " + method);
    return m->call(s->instance(), args);
  }
};

TEST_F(LookCodeDriverTest, AMadeCodeReadsBackFieldByField) {
  const Json items = Json::array({4, -1, -1, -1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 11});
  const Json colours = Json::array({6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const Json code = call("Make", {"FancyDressShow", items, colours, -1, 2, "Zoë Ann"});
  ASSERT_TRUE(code.is_string());
  const Json read = call("Read", {code});
  EXPECT_EQ(read["reason"], "");
  EXPECT_EQ(read["show"], "FancyDressShow");
  EXPECT_EQ(read["items"], items);
  EXPECT_EQ(read["colours"], colours);
  EXPECT_EQ(read["challenge"], -1);
  EXPECT_EQ(read["avatar"], 2);
  EXPECT_EQ(read["name"], "Zoë Ann");
}

TEST_F(LookCodeDriverTest, RefusalsSayWhy) {
  const Json read = call("Read", {"1C0YH-0H6HB"});
  EXPECT_EQ(read["reason"], "the code is too short");
  EXPECT_EQ(read["items"], Json::array());
  try {
    call("Make", {"CasualLook", Json::array({0}), Json::array({0}), -1, 0, "Mia"});
    ADD_FAILURE() << "a look of one category made a code";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("13 categories"), std::string::npos) << e.what();
  }
}

// Every file of the data folder with its bytes.
std::map<std::string, std::string> folderContents(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

TEST_F(LookCodeDriverTest, ReadingAFriendsCodeKeepsNothing) {
  const std::string before = game::SaveData::Instance().ProfileName;
  const auto files = folderContents(dataDir->path());
  const Json code = call("Make", {"BoneFireLook", Json::array({0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                                  Json::array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), -1, 7, "Friend"});
  EXPECT_EQ(call("Read", {code})["name"], "Friend");
  EXPECT_EQ(game::SaveData::Instance().ProfileName, before);
  EXPECT_EQ(folderContents(dataDir->path()), files);
}

}  // namespace
