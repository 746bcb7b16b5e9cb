// The analytics SDK stand-in: design events as JSON lines in the data folder, keys from the
// settings and never in the log.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/io/settings.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/privacy.h"
#include "services/ga_manager.h"
#include "support/engine_fixture.h"

namespace {

// Drives design events through the game's manager and reads back what reached the disk. A test
// loads a scene, usually the one below with its GAManager object, logs through game::GAManager,
// and then checks the events file, the captured log or both. Settings that a test changes are set
// before loadScene, since the analytics state is checked right after loading. The fixture gives
// consent before any of this.
const char* kAnalyticsScene = R"({"objects": [{"name": "GAManager", "template": "GAManager"}]})";

class AnalyticsTest : public testing_support::EngineTest {
 protected:
  // Events are written only for a player who agreed.
  void SetUp() override {
    EngineTest::SetUp();
    eng::privacy::setConsent(true);
  }
  std::vector<eng::Json> events() {
    std::vector<eng::Json> out;
    // When the file does not exist the stream fails to open, the loop never runs and the result is
    // empty, so a caller cannot tell a missing file from an empty one here.
    std::ifstream in(eng::analytics::eventsFile());
    std::string line;
    while (std::getline(in, line)) out.push_back(eng::Json::parse(line));
    return out;
  }
};

TEST_F(AnalyticsTest, SceneEventNamesTheSceneAndItsBuildIndex) {
  // Three scenes registered first take build indices 0 to 2, so the loaded scene gets 3, and the
  // event ends in its name followed directly by that index.
  for (const char* name : {"Consent", "MySplashScreen", "MyMainMenu"}) addScene(name, R"({"objects": []})");
  loadScene(kAnalyticsScene, "FancyDressShow");
  ASSERT_EQ(engine->scenes.activeScene().buildIndex(), 3);
  game::GAManager::LogSceneEvent();
  auto all = events();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]["event"], "Scene:FancyDressShow3");
  EXPECT_TRUE(all[0]["time"].is_number());
}

TEST_F(AnalyticsTest, EveryEventIsOneLineWhateverItsName) {
  loadScene(kAnalyticsScene);
  // The reader above splits on newlines, so a raw newline in the name would break the record in
  // two. Two parsed events in all prove that it was escaped.
  const std::string odd = "quote \" newline \n backslash \\ tab \t end";
  game::GAManager::Instance()->LogDesignEvent(odd);
  game::GAManager::Instance()->LogDesignEvent("second");
  auto all = events();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["event"], odd);
  EXPECT_EQ(all[1]["event"], "second");
}

TEST_F(AnalyticsTest, KeysComeFromTheSettingsAndNeverReachTheLog) {
  eng::Settings::set("analytics.desktop.gameKey", "gamekey-3f9a1c");
  eng::Settings::set("analytics.desktop.secretKey", "secret-77d2e0b5");
  loadScene(kAnalyticsScene);
  EXPECT_TRUE(eng::analytics::isInitialized());
  game::GAManager::LogSceneEvent();
  for (const std::string& line : log->lines) {
    EXPECT_EQ(line.find("gamekey-3f9a1c"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-77d2e0b5"), std::string::npos) << line;
  }
  std::ifstream in(eng::analytics::eventsFile());
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_EQ(file.str().find("secret-77d2e0b5"), std::string::npos);
}

TEST_F(AnalyticsTest, WithoutKeysEventsAreDroppedWithAWarning) {
  eng::Settings::set("analytics.desktop.secretKey", "");
  loadScene(kAnalyticsScene);
  EXPECT_FALSE(eng::analytics::isInitialized());
  EXPECT_TRUE(log->contains("the game key or the secret key is missing"));
  game::GAManager::Instance()->LogDesignEvent("Scene:Test0");
  EXPECT_TRUE(log->contains("design event dropped"));
  EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsTest, NoManagerNoEvent) {
  loadScene(R"({"objects": []})");
  game::GAManager::LogSceneEvent();
  // Looks for the file itself, because events() would also be empty for a file created without
  // content.
  EXPECT_FALSE(std::filesystem::exists(eng::analytics::eventsFile()));
}

TEST_F(AnalyticsTest, EventsAreNeverWrittenThroughALinkOrIntoAFifoAtTheFilesName) {
  namespace fs = std::filesystem;
  const fs::path victim = dataDir->path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  struct Case {
    const char* name;
    std::function<int(const fs::path&)> plant;
  };
  for (const Case& c : {Case{"link", [&](const fs::path& f) { return ::symlink(victim.c_str(), f.c_str()); }},
                        Case{"FIFO", [](const fs::path& f) { return ::mkfifo(f.c_str(), 0644); }}}) {
    SCOPED_TRACE(c.name);
    // Removes the link or FIFO itself, never what a link points to. symlink and mkfifo both fail
    // when the name is taken, so the second case needs this.
    fs::remove(eng::analytics::eventsFile());
    ASSERT_EQ(c.plant(eng::analytics::eventsFile()), 0);
    loadScene(kAnalyticsScene);
    game::GAManager::Instance()->LogDesignEvent("Coins:Spent");  // returns: a FIFO is not waited on
    EXPECT_EQ(testing_support::readFile(victim), "keep me");
    // symlink_status does not follow the link; plain status would report the regular file behind
    // it.
    EXPECT_NE(fs::symlink_status(eng::analytics::eventsFile()).type(), fs::file_type::regular) << "left in place";
  }
  // Each of the two cases loses one event and the log is not cleared between them, so a count of 1
  // shows that the message is not repeated.
  EXPECT_EQ(log->count("design events are lost"), 1) << "said once while the writes keep failing";
}

}  // namespace
