// The consent screen: asked on a first launch and after a "No", skipped once accepted; the
// preference store it writes survives damage and crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "framework/zarn_consent_script.h"
#include "platform/core/engine.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/settings.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"
#include "support/kill_while_saving.h"

namespace {

namespace fs = std::filesystem;

// Dialog starts inactive and has no component of its own, so it can only be seen active after
// something has opened it.
const char* kConsent = R"({"objects": [
  {"name": "Dialog", "active": false},
  {"name": "Consent", "components": [{"type": "Zarn_ConsentScript", "dialog": "/Dialog"}]}
]})";

// SetUp() registers both scenes but loads neither, so a test can first write prefs.json or change
// settings and then call launch(). Calling launch() again within one test plays the next start of
// the game, with the files of the previous one still on disk.
class ConsentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addScene("MySplashScreen", R"({"objects": [{"name": "Splash"}]})");
    addScene("Consent", kConsent);
  }
  // A new run of the game on the same data folder, starting at the consent screen.
  void launch() {
    // Preferences and the two singletons outlive a scene, so all three are dropped before loading.
    // Otherwise the new launch could answer from memory and the test would say nothing about what
    // was stored.
    eng::Prefs::reload();
    game::GameManager::ResetInstance();
    game::SaveData::ResetInstance();
    // A failed ASSERT returns from launch() alone; the calling test would go on with whatever
    // scene is active.
    ASSERT_TRUE(engine->scenes.loadSceneNow("Consent"));
    frames(1);
  }
  std::string sceneName() { return engine->scenes.activeScene().name(); }
  bool dialogShown() {
    auto* d = find("/Dialog");
    // The null check matters once the splash scene is active: it has no Dialog object, and that
    // counts as not shown.
    return d && d->activeSelf();
  }
  game::Zarn_ConsentScript* consent() { return eng::findObjectOfType<game::Zarn_ConsentScript>(); }
  fs::path prefsFile() { return eng::Paths::persistentDataPath() / "prefs.json"; }
};

TEST_F(ConsentTest, FirstLaunchAsksAndNoAsksAgainNextLaunch) {
  launch();
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(sceneName(), "Consent");
  // Asking already stores the key, before any answer. The default of -1 below tells a stored 0
  // from a key that is absent.
  EXPECT_TRUE(eng::Prefs::hasKey("IsFirstTime"));
  EXPECT_EQ(eng::Prefs::getInt("IsFirstTime", -1), 0);

  consent()->No();
  EXPECT_FALSE(dialogShown());
  // No() hides the dialog at once, but the scene change is looked for after a frame has run.
  frames(1);
  EXPECT_EQ(sceneName(), "MySplashScreen");

  launch();
  EXPECT_TRUE(dialogShown()) << "declining only closes the dialog for one launch";
  EXPECT_EQ(sceneName(), "Consent");
}

TEST_F(ConsentTest, AfterYesTheNextLaunchGoesStraightToTheSplash) {
  launch();
  consent()->Yes();
  frames(1);
  EXPECT_EQ(sceneName(), "MySplashScreen");
  // The file is read directly, not through Prefs, to show that Yes() saved by itself. With
  // exceptions turned off, text that does not parse yields a discarded value, hence the ASSERT
  // before the lookup.
  eng::Json stored = eng::Json::parse(testing_support::readFile(prefsFile()), nullptr, false);
  ASSERT_FALSE(stored.is_discarded());
  EXPECT_EQ(stored["IsFirstTime"], 1);

  launch();  // the answer is read back from the file
  EXPECT_FALSE(dialogShown());
  frames(1);
  EXPECT_EQ(sceneName(), "MySplashScreen");
}

TEST_F(ConsentTest, LinksAndTheSplashSceneComeFromTheSettings) {
  eng::Settings::set("consent.privacyPolicyLink", "https://example.org/privacy");
  eng::Settings::set("consent.termConditionsLink", "https://example.org/terms");
  launch();
  auto* c = consent();
  // The scene text gives the component no SplashScreen, so this name has to come from elsewhere
  // than the scene.
  EXPECT_EQ(c->SplashScreen, "MySplashScreen");
  c->openPrivacyPolicy();
  c->openTermPolicy();
  EXPECT_TRUE(log->contains("https://example.org/privacy"));
  EXPECT_TRUE(log->contains("https://example.org/terms"));
}

TEST_F(ConsentTest, ADamagedPreferenceFileIsSetAsideAndTheDialogShows) {
  {
    // The inner block closes the stream, which puts the text on disk before launch() reads it. The
    // readable part says 1, yet it must not pass as consent.
    std::ofstream out(prefsFile());
    out << "{\"IsFirstTime\": 1,";  // cut short
  }
  launch();
  EXPECT_TRUE(log->contains("damaged"));
  EXPECT_TRUE(dialogShown());
  bool setAside = false;
  // rfind with position 0 tests for a prefix, so whatever follows "corrupt" in the name is
  // accepted.
  for (auto& e : fs::directory_iterator(prefsFile().parent_path()))
    setAside = setAside || e.path().filename().string().rfind("prefs.json.corrupt", 0) == 0;
  EXPECT_TRUE(setAside);

  consent()->Yes();
  eng::Json stored = eng::Json::parse(testing_support::readFile(prefsFile()), nullptr, false);
  ASSERT_FALSE(stored.is_discarded());
  EXPECT_EQ(stored["IsFirstTime"], 1);
}

TEST_F(ConsentTest, AnAnswerOfTheWrongTypeCountsAsNoConsent) {
  {
    std::ofstream out(prefsFile());
    // This is valid JSON, so it tests the type of the value and not the handling of a damaged
    // file.
    out << R"({"IsFirstTime": "yes"})";
  }
  launch();
  EXPECT_TRUE(dialogShown());
}

// A process killed at any moment while it writes its preferences leaves a file that parses
// and holds one of the states it wrote.
TEST_F(ConsentTest, PreferencesKilledWhileSavingLeaveOneSavedState) {
  std::mt19937 rng(7);
  int checked = 0;
  for (int k = 0; k < 150; ++k) {
    ASSERT_TRUE(testing_support::killWhileSaving(
        k * 100000,
        [](int i) {
          // Both keys derive from the same i, so a file mixing two saves would be noticed. For i =
          // 1234 the copy is "1234" followed by 234 x's; the changing length also varies the size
          // of the file.
          eng::Prefs::setInt("IsFirstTime", i);
          eng::Prefs::setString("copy", std::to_string(i) + std::string(static_cast<size_t>(i % 500), 'x'));
          eng::Prefs::save();
        },
        static_cast<unsigned>(rng()), 3000));
    // A process killed before its first completed save may leave no file, which is no failure.
    if (!fs::exists(prefsFile())) continue;
    std::string text = testing_support::readFile(prefsFile());
    eng::Json j = eng::Json::parse(text, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "kill " << k << " left an unreadable file:\n" << text;
    int i = j["IsFirstTime"].get<int>();
    EXPECT_EQ(j["copy"], std::to_string(i) + std::string(static_cast<size_t>(i % 500), 'x'));
    ++checked;
  }
  // Rounds without a file are skipped, so this minimum keeps the test from passing with hardly
  // anything checked.
  EXPECT_GT(checked, 50);
  // The next read clears what interrupted saves left behind.
  eng::Prefs::reload();
  // The result is not used; the call is there for the read it causes after reload().
  eng::Prefs::hasKey("IsFirstTime");
  for (auto& e : fs::directory_iterator(prefsFile().parent_path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
