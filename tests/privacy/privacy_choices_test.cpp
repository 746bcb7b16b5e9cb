// The player's privacy choice on the game's real scenes: answered on the consent screen or
// changed under Settings > Privacy choices, stored with the preferences, and honoured by the
// analytics log and both ad SDKs at once, after a restart and after a progress reset.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/zarn_consent_script.h"
#include "framework/zarn_main_menu.h"
#include "platform/core/engine.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/privacy.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "screens/privacy_choices.h"
#include "services/ga_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

namespace testads = eng::testads;
using testads::AdFormat;

class PrivacyChoicesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
    engine->setInteraction(std::make_unique<eng::EventSystem>());  // taps and the back key
  }
  // A new run of the game on the same data folder, starting at `scene`.
  void launch(const char* scene) {
    eng::Prefs::reload();
    game::GameManager::ResetInstance();
    game::SaveData::ResetInstance();
    ASSERT_TRUE(engine->scenes.loadSceneNow(scene));
    frames(1);
  }
  std::string sceneName() { return engine->scenes.activeScene().name(); }
  // Taps a button at its centre as a finger would, so a covered button is not reached.
  void tap(const std::string& path) {
    eng::GameObject* g = find(path);
    ASSERT_NE(g, nullptr) << path;
    ASSERT_TRUE(g->activeInHierarchy()) << path;
    eng::Rect r = eng::canvasQuadOf(*g).bounds();
    eng::Vec2 at{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    pointer(at, true, true, false);
    pointer(at, false, false, true);
    frames(1);
  }
  // Settings > Privacy choices, then one of its two answers.
  void answerInSettings(bool agree) {
    ASSERT_EQ(sceneName(), "MyMainMenu");
    tap("/Canvas/MenuPanel/Settings");
    tap("/Canvas/SettingsPanel/Card/PrivacyChoices");
    ASSERT_TRUE(find("/Canvas/PrivacyPanel")->activeSelf());
    tap(agree ? "/Canvas/PrivacyPanel/Card/Yes" : "/Canvas/PrivacyPanel/Card/No");
    EXPECT_FALSE(find("/Canvas/PrivacyPanel")->activeSelf());
  }
  // Sends one design event through the game's analytics manager.
  void sendEvent(const std::string& name) {
    game::GAManager* ga = game::GAManager::Instance();
    ASSERT_NE(ga, nullptr);
    ga->LogDesignEvent(name);
  }
  int eventLines() {
    std::ifstream in(eng::analytics::eventsFile());
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  // One interstitial request through each ad SDK; whether each asked for personalised ads.
  std::pair<bool, bool> requestAds() {
    auto ad = eng::mobileads::InterstitialAd::create("probe-first");
    ad->loadAd({});
    eng::mediation::loadInterstitial("probe-mediation");
    bool first = false, mediation = false;
    for (auto& e : testads::journal()) {
      if (e.action != "load") continue;
      if (e.unitId == "probe-first") first = e.personalised;
      if (e.unitId == "probe-mediation") mediation = e.personalised;
    }
    testads::clearJournal();
    return {first, mediation};
  }
  int storedChoice() {
    eng::Json stored =
        eng::Json::parse(testing_support::readFile(eng::Paths::persistentDataPath() / "prefs.json"), nullptr, false);
    return stored.is_object() && stored.contains("IsFirstTime") ? stored["IsFirstTime"].get<int>() : -1;
  }
  // Answers the consent screen of a first launch and plays on to the main menu.
  void firstLaunch(bool agree) {
    eng::Prefs::deleteKey(eng::privacy::kConsentKey);
    eng::Prefs::save();
    launch("Consent");
    auto* consent = eng::findObjectOfType<game::Zarn_ConsentScript>();
    ASSERT_NE(consent, nullptr);
    tap(agree ? "/Canvas/Dialog/Card/Yes" : "/Canvas/Dialog/Card/No");
    frames(1);
    ASSERT_EQ(sceneName(), "MySplashScreen");
    seconds(5);
    ASSERT_EQ(sceneName(), "MyMainMenu");
  }
};

TEST_F(PrivacyChoicesTest, NoAtTheFirstLaunchWritesNoEventAndAsksForNonPersonalisedAds) {
  firstLaunch(false);
  sendEvent("Menu:Opened");
  game::GAManager::LogSceneEvent();
  EXPECT_EQ(eventLines(), 0) << "nothing is written for a player who said no";
  EXPECT_EQ(log->count("design events are not recorded"), 1) << "said once, not per event";

  // Every request the game's ad manager made on its way here, and a new one of each SDK.
  int requests = 0;
  for (auto& e : testads::journal())
    if (e.action == "load" || e.action == "create") {
      ++requests;
      EXPECT_FALSE(e.personalised) << e.sdk << " " << eng::enumName(e.format);
    }
  EXPECT_GT(requests, 0);
  EXPECT_EQ(requestAds(), std::make_pair(false, false));
  EXPECT_TRUE(log->contains("personalised: no (npa=1)"));
  EXPECT_FALSE(log->contains("npa=0"));
}

TEST_F(PrivacyChoicesTest, AYesCanBeWithdrawnInTheSettingsAndAnalyticsStopsAtOnce) {
  firstLaunch(true);
  const int scenesSeen = eventLines();  // the splash and the menu announced themselves
  EXPECT_GT(scenesSeen, 0);
  sendEvent("Before");
  EXPECT_EQ(eventLines(), scenesSeen + 1);
  EXPECT_EQ(requestAds(), std::make_pair(true, true));

  answerInSettings(false);
  EXPECT_EQ(storedChoice(), 0);
  sendEvent("After");
  game::GAManager::LogSceneEvent();
  EXPECT_EQ(eventLines(), scenesSeen + 1) << "the log gets nothing new once consent is withdrawn";
  EXPECT_EQ(requestAds(), std::make_pair(false, false));

  // Asked again, the panel says which choice holds, and a new Yes turns both back on.
  tap("/Canvas/SettingsPanel/Card/PrivacyChoices");
  EXPECT_EQ(find("/Canvas/PrivacyPanel/Card/Status")->getComponent<eng::Text>()->text, game::PrivacyChoices::kNotAgreed);
  tap("/Canvas/PrivacyPanel/Card/Yes");
  EXPECT_EQ(storedChoice(), 1);
  sendEvent("Again");
  EXPECT_EQ(eventLines(), scenesSeen + 2);
  EXPECT_EQ(requestAds(), std::make_pair(true, true));
}

TEST_F(PrivacyChoicesTest, TheBackKeyClosesThePanelWithoutAnswering) {
  firstLaunch(true);
  tap("/Canvas/MenuPanel/Settings");
  tap("/Canvas/SettingsPanel/Card/PrivacyChoices");
  engine->input.back = true;
  frames(2);
  EXPECT_FALSE(find("/Canvas/PrivacyPanel")->activeSelf());
  EXPECT_TRUE(find("/Canvas/SettingsPanel")->activeSelf());
  EXPECT_TRUE(eng::privacy::consented());
}

// The answer given in the settings holds in the next run: analytics and ads follow it, and a
// player who agreed is not asked again.
TEST_F(PrivacyChoicesTest, TheChoiceSurvivesARestart) {
  for (bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "agreed" : "withdrew");
    firstLaunch(!agree);
    answerInSettings(agree);
    const int beforeRestart = eventLines();

    launch("Consent");
    eng::GameObject* dialog = find("/Canvas/Dialog");
    EXPECT_EQ(dialog && dialog->activeSelf(), !agree) << "only a player without consent is asked";
    if (!agree) tap("/Canvas/Dialog/Card/No");
    frames(1);
    seconds(5);
    ASSERT_EQ(sceneName(), "MyMainMenu");
    EXPECT_EQ(eng::privacy::consented(), agree);
    // The scenes of the new run announce themselves only to a player who agreed.
    if (agree)
      EXPECT_GT(eventLines(), beforeRestart);
    else
      EXPECT_EQ(eventLines(), beforeRestart);
    const int before = eventLines();
    sendEvent("AfterRestart");
    EXPECT_EQ(eventLines(), before + (agree ? 1 : 0));
    EXPECT_EQ(requestAds(), std::make_pair(agree, agree));
  }
}

// Reset clears the progress, not the privacy choice.
TEST_F(PrivacyChoicesTest, AProgressResetKeepsTheChoice) {
  for (bool agree : {true, false}) {
    SCOPED_TRACE(agree ? "agreed" : "withdrew");
    firstLaunch(true);
    if (!agree) answerInSettings(false);
    game::SaveData::Instance().Coins = 35;
    tap("/Canvas/MenuPanel/Settings");
    tap("/Canvas/SettingsPanel/Card/Reset");
    tap("/Canvas/ResetDialogue/Card/Yes");
    ASSERT_EQ(game::SaveData::Instance().Coins, 2000) << "the progress was reset";
    EXPECT_EQ(storedChoice(), agree ? 1 : 0);
    EXPECT_EQ(eng::privacy::consented(), agree);
    int before = eventLines();
    sendEvent("AfterReset");
    EXPECT_EQ(eventLines(), before + (agree ? 1 : 0));
    EXPECT_EQ(requestAds(), std::make_pair(agree, agree));
  }
}

}  // namespace
