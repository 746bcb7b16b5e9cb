// The show-selection screen: saved show locks, buying a show, the competition order, the
// rewarded coins and the panels.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "platform/core/engine.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "screens/selection_level.h"
#include "shows/item_info.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using game::SaveData;
using game::SelectionLevel;

// Runs the SelectionLevel screen in a built scene with three show cards, by pressing the cards'
// buttons or calling the screen's methods. Results are checked in up to three places that must
// agree: the objects on screen, the SaveData singleton and the saved file. A test that needs a
// particular record sets SaveData first, then calls startRun and only then open, or the screen
// would load a record of its own when it starts. Opening a show takes about seven seconds of
// simulated time, so tests advance the clock past that before they look at the scene name.
// Rewarded videos and interstitials come from a test ad network with short delays.
std::string card(int n, bool locked, bool coins, int price) {
  std::string c = "/Canvas/Show" + std::to_string(n);
  // Paths inside the card are relative to it, and "." is the card itself, so the same text serves
  // every number. Lock and Price start inactive, so finding one shown proves that the screen
  // switched it on.
  return R"({"name": "Show)" + std::to_string(n) + R"(", "components": [{"type": "Image"}, {"type": "Button"},
      {"type": "ItemInfo", "itemBtn": ".", "LockIcon": "Lock", "coinSlot": "Price", "unlockCoins": "Price/Amount",
       "isLocked": )" +
         (locked ? "true" : "false") + R"(, "coinsUnlock": )" + (coins ? "true" : "false") + R"(, "requiredCoins": )" +
         std::to_string(price) + R"(}],
      "children": [{"name": "Lock", "active": false}, {"name": "Price", "active": false, "children": [
        {"name": "Amount", "components": [{"type": "Text"}]}]}]})";
}

// One free show, one bought with 1500 coins, one locked without a coin price.
std::string selectionScene(bool withAds) {
  // The order of itemInfo gives the indices, so Show1 is index 0. The second card's 1500 coins lie
  // below the 2000 of a new record, so it can be bought at once, but only once.
  return std::string(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Mode"}, {"name": "List", "active": false},
      {"name": "NotEnough", "active": false}, {"name": "NoVideo", "active": false},
      {"name": "Loading", "active": false, "children": [
        {"name": "Fill", "components": [{"type": "Image", "imageType": "Filled"}]}]},
      {"name": "Coins", "components": [{"type": "Text"}]},
      {"name": "Sparkles", "components": [{"type": "ParticleSystem"}]},
      )") +
         card(1, false, false, 0) + ", " + card(2, true, true, 1500) + ", " + card(3, true, false, 0) + R"(]},
    {"name": "Purchase", "components": [{"type": "AudioSource"}]},
    {"name": "Select", "components": [{"type": "AudioSource"}]},
    {"name": "Selection", "components": [{"type": "SelectionLevel", "loadingPanel": "/Canvas/Loading",
      "notEnoughPanel": "/Canvas/NotEnough", "videoNotAvalible": "/Canvas/NoVideo",
      "modeSelectionPanel": "/Canvas/Mode",
      "LevelselectionPanel": "/Canvas/List", "partical": "/Canvas/Sparkles",
      "itemInfo": ["/Canvas/Show1", "/Canvas/Show2", "/Canvas/Show3"], "totalCoins": "/Canvas/Coins",
      "fillBar": "/Canvas/Loading/Fill", "purchaseSFX": "/Purchase", "itemSelectSFX": "/Select"}]})" +
         (withAds ? R"(, {"name": "AdsManager", "template": "AdsManager"})" : "") + "]}";
}

// Shared set-up and shortcuts for the tests. The helpers look objects up by path on each call, so
// they keep working after a scene is loaded again.
class SelectionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The shows are loaded by name, so each name needs a registered scene. One bare object is
    // enough, since the tests only check which scene became active.
    for (const char* show : {"FancyDressShow", "CasualCulture", "BoneFireDressUp"})
      addScene(show, R"({"objects": [{"name": "Show"}]})");
    // The configuration is shared by the whole process, so it is set again for each test. Starting
    // and loading take 0.05 s each, which is why one second after opening is enough to have an ad
    // ready.
    auto& net = eng::testads::config();
    net.initSeconds = 0.05f;
    net.loadSeconds = 0.05f;
    net.rewardSeconds = 0.2f;
    net.viewer = eng::testads::Viewer::WatchToEnd;
  }
  void open(bool withAds = false) {
    loadScene(selectionScene(withAds), "ShowSelection");
    frames(1);
  }
  SelectionLevel* screen() { return eng::findObjectOfType<SelectionLevel>(); }
  // Cards are numbered from 1 here, while SelectItem, selectedLevel and ModeProps count from 0:
  // tap(2) concerns ModeProps[1].
  game::ItemInfo* item(int n) { return find("/Canvas/Show" + std::to_string(n))->getComponent<game::ItemInfo>(); }
  // Goes through the card's button and not SelectItem, so the connection the screen makes to each
  // button is tested too.
  void tap(int n) { item(n)->itemBtn->press(); }
  bool shown(const std::string& path) { return find(path)->activeSelf(); }
  std::string sceneName() { return engine->scenes.activeScene().name(); }
  std::string coinsLabel() { return find("/Canvas/Coins")->getComponent<eng::Text>()->text; }
  // Reads the file afresh on each call, so it shows what was really written and not what the
  // singleton holds. A parse error gives a discarded value instead of an exception.
  eng::Json saved() { return eng::Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()), nullptr, false); }
  // Marks the record as already loaded, so that the screen keeps the values the test has put into
  // SaveData, and writes them to the file as the starting point. Call it after changing SaveData
  // and before open.
  void startRun() {
    game::GameManager::Instance().Initialized = true;
    game::Zarn_SaveLoad::SaveProgress();
  }
};

TEST_F(SelectionTest, AnEmptyModePropsIsFilledFromTheCardsAndSaved) {
  open();
  ASSERT_EQ(SaveData::Instance().ModeProps.size(), 3u);
  // One entry per card in card order, with the locks taken from the cards' own isLocked values.
  EXPECT_EQ(saved()["ModeProps"], eng::Json::parse(R"([{"isLocked": false}, {"isLocked": true}, {"isLocked": true}])"));
  EXPECT_FALSE(shown("/Canvas/Show1/Lock"));
  EXPECT_FALSE(shown("/Canvas/Show1/Price"));
  EXPECT_TRUE(shown("/Canvas/Show2/Lock"));
  EXPECT_TRUE(shown("/Canvas/Show2/Price"));
  EXPECT_EQ(find("/Canvas/Show2/Price/Amount")->getComponent<eng::Text>()->text, "1500");
  EXPECT_TRUE(shown("/Canvas/Show3/Lock"));
  EXPECT_FALSE(shown("/Canvas/Show3/Price")) << "a show without a coin price shows no price";
  EXPECT_EQ(coinsLabel(), "2000");
}

TEST_F(SelectionTest, SavedLocksWinAndExtraSavedEntriesAreKept) {
  // Four entries for three cards. The second contradicts the lock set in the scene and must win;
  // the fourth has no card and must still be in the file afterwards.
  SaveData::Instance().ModeProps = {{false}, {false}, {true}, {true}};
  startRun();
  open();
  EXPECT_FALSE(item(2)->isLocked);
  EXPECT_FALSE(shown("/Canvas/Show2/Lock"));
  EXPECT_TRUE(item(3)->isLocked);
  EXPECT_EQ(saved()["ModeProps"].size(), 4u);
}

TEST_F(SelectionTest, BuyingChargesOnceStaysOnTheListAndASecondTapOpensTheShow) {
  open(true);
  seconds(1);  // the test network fills an interstitial
  auto interstitialsShown = [] { return eng::testads::count("show", eng::testads::AdFormat::Interstitial); };
  tap(2);
  // 2000 - 1500 = 500.
  EXPECT_EQ(SaveData::Instance().Coins, 500);
  EXPECT_EQ(coinsLabel(), "500");
  EXPECT_FALSE(item(2)->isLocked);
  EXPECT_FALSE(shown("/Canvas/Show2/Lock"));
  EXPECT_FALSE(shown("/Canvas/Show2/Price"));
  EXPECT_FALSE(SaveData::Instance().ModeProps[1].isLocked);
  EXPECT_EQ(saved()["Coins"], 500);
  EXPECT_EQ(saved()["ModeProps"][1]["isLocked"], false);
  EXPECT_TRUE(find("/Purchase")->getComponent<eng::AudioSource>()->isPlaying());
  // The purchase itself brings no ad; only opening the show does.
  EXPECT_EQ(interstitialsShown(), 0);
  // Longer than the loading of a show takes, so a show opened by the purchase would be active by
  // now.
  seconds(8);
  EXPECT_EQ(sceneName(), "ShowSelection") << "buying does not open the show";

  // The card is now unlocked, so the same tap takes the opening path instead of the buying one.
  tap(2);
  EXPECT_EQ(interstitialsShown(), 1) << "a show opened from the list comes behind an interstitial";
  EXPECT_EQ(game::GameManager::Instance().selectedLevel, 1);
  seconds(7.2f);
  EXPECT_EQ(sceneName(), "ShowSelection") << "the loading waits while the ad is on the screen";
  eng::testads::closeFullscreen();
  // The time spent behind the ad did not count, so a whole loading time has to pass after the ad
  // is closed.
  seconds(7.2f);
  EXPECT_EQ(sceneName(), "CasualCulture");
  EXPECT_EQ(SaveData::Instance().Coins, 500) << "charged exactly once";
}

TEST_F(SelectionTest, TooFewCoinsShowThePanelAndChangeNothing) {
  // One coin below the price, the closest amount that must be refused.
  SaveData::Instance().Coins = 1499;
  startRun();
  open();
  std::string before = testing_support::readFile(game::Zarn_SaveLoad::filePath());
  tap(2);
  EXPECT_TRUE(shown("/Canvas/NotEnough"));
  EXPECT_TRUE(item(2)->isLocked);
  EXPECT_EQ(SaveData::Instance().Coins, 1499);
  // Comparing the whole text shows that the refused purchase altered nothing in the record, not
  // only the coins.
  EXPECT_EQ(testing_support::readFile(game::Zarn_SaveLoad::filePath()), before);
}

TEST_F(SelectionTest, ALockedShowWithoutAPriceDoesNothing) {
  open();
  tap(3);
  seconds(8);
  EXPECT_EQ(sceneName(), "ShowSelection");
  EXPECT_TRUE(item(3)->isLocked);
  EXPECT_FALSE(shown("/Canvas/NotEnough"));
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
}

TEST_F(SelectionTest, CompetitionOpensTheShowsInTurnWhateverTheirLocks) {
  struct Visit {
    const char* scene;
    int nextAfter;
  };
  // The stored next show moves on by one and wraps after the third: 1, 2, 0, 1. The second and
  // third cards are locked in the scene and their shows open all the same.
  const Visit visits[] = {{"FancyDressShow", 1}, {"CasualCulture", 2}, {"BoneFireDressUp", 0}, {"FancyDressShow", 1}};
  // The loop comes back to the selection screen by name, so here it has to be registered like the
  // shows.
  addScene("ShowSelection", selectionScene(false));
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.scene);
    ASSERT_TRUE(engine->scenes.loadSceneNow("ShowSelection"));
    frames(1);
    screen()->SelectMode(1);
    screen()->SelectMode(1);  // a second tap while the show loads is ignored
    EXPECT_EQ(game::GameManager::Instance().selectedmode, 1);
    // The next show is stored at the tap, before the scene changes. Had the second tap counted,
    // the first pass would give 2 instead of 1.
    EXPECT_EQ(SaveData::Instance().levelSelected, v.nextAfter);
    seconds(0.9f);
    EXPECT_FALSE(shown("/Canvas/Loading")) << "the loading panel follows after a second";
    seconds(0.2f);
    EXPECT_TRUE(shown("/Canvas/Loading"));
    // 0.9 + 0.2 + 6.1 = 7.2 s since the tap: one second until the panel appears, then about six
    // more until the scene changes.
    seconds(6.1f);
    EXPECT_EQ(sceneName(), v.scene);
  }
  EXPECT_EQ(game::GameManager::Instance().selectedLevel, 0) << "the competition leaves selectedLevel alone";
}

TEST_F(SelectionTest, AStoredNextShowOutsideTheListOpensTheFirst) {
  // With three shows, 7 is out of range and is treated as 0, so the first show opens and 1 is
  // stored. Wrapping it instead, 7 % 3 = 1, would open the second show and store 2.
  SaveData::Instance().levelSelected = 7;
  startRun();
  open();
  screen()->SelectMode(1);
  EXPECT_EQ(SaveData::Instance().levelSelected, 1);
  seconds(7.2f);
  EXPECT_EQ(sceneName(), "FancyDressShow");
}

TEST_F(SelectionTest, OnlyACoinsVideoPaysAndAVideoAfterACardTapPaysNothing) {
  struct Case {
    const char* name;
    bool tapCardFirst;
    int gain;
  };
  for (const Case& c : {Case{"coins video", false, 2000}, Case{"after a card tap", true, 0}}) {
    SCOPED_TRACE(c.name);
    open(true);
    seconds(1);
    // Read anew in each pass, because the 2000 coins gained in the first are still there in the
    // second.
    const int before = SaveData::Instance().Coins;
    auto* ads = game::MyAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    if (c.tapCardFirst) {
      // The third card is locked and has no price, so the tap buys and opens nothing but leaves
      // SelectionItem as the pending reward. The video is then started through the ads manager,
      // since GetRewardedCoins would ask for coins.
      tap(3);
      ASSERT_EQ(screen()->rewardType(), SelectionLevel::RewardType::SelectionItem);
      ads->ShowRewardedVideos();
    } else {
      screen()->GetRewardedCoins();
      // A hidden panel means that a video was ready; otherwise the missing coins would have
      // another cause.
      ASSERT_FALSE(shown("/Canvas/NoVideo"));
    }
    // 0.2 s of video and the 0.5 s delay make 0.7 s, well within the wait.
    seconds(1.5f);  // the video plays to its reward; the event follows 0.5 s later
    EXPECT_EQ(SaveData::Instance().Coins, before + c.gain);
    EXPECT_EQ(coinsLabel(), std::to_string(before + c.gain));
    EXPECT_EQ(saved()["Coins"], before + c.gain);
    // The pending reward is cleared in both cases, so it cannot decide what a later video pays.
    EXPECT_EQ(screen()->rewardType(), SelectionLevel::RewardType::none);
  }
}

TEST_F(SelectionTest, WithoutAnAdManagerThereIsNoVideoAndShowsStillOpen) {
  open();
  screen()->GetRewardedCoins();
  EXPECT_TRUE(shown("/Canvas/NoVideo"));
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  // With no ads manager there is no interstitial to wait for, so the free show opens in the usual
  // time.
  tap(1);
  seconds(7.2f);
  EXPECT_EQ(sceneName(), "FancyDressShow");
  EXPECT_EQ(game::GameManager::Instance().selectedLevel, 0);
}

TEST_F(SelectionTest, TheShowListAndBackSwitchThePanels) {
  open();
  // Set to another value first, so that the 0 checked below must have been written by SelectMode.
  game::GameManager::Instance().selectedmode = 1;
  screen()->SelectMode(0);
  EXPECT_FALSE(shown("/Canvas/Mode"));
  EXPECT_TRUE(shown("/Canvas/List"));
  EXPECT_EQ(game::GameManager::Instance().selectedmode, 0);
  screen()->Back();
  EXPECT_TRUE(shown("/Canvas/Mode"));
  EXPECT_FALSE(shown("/Canvas/List"));
  screen()->SelectMode(5);  // any other mode only plays the effects
  EXPECT_TRUE(shown("/Canvas/Mode"));
  EXPECT_EQ(game::GameManager::Instance().selectedmode, 0);
}

TEST_F(SelectionTest, IndicesOutsideTheListAreIgnored) {
  open();
  // 3 is the first index past the three cards, -1 lies before them and 100 is far outside.
  for (int bad : {3, -1, 100}) screen()->SelectItem(bad);
  seconds(8);
  EXPECT_EQ(sceneName(), "ShowSelection");
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_TRUE(log->contains("there is no show"));
}

TEST_F(SelectionTest, ARunStartingHereLoadsTheRecordOnce) {
  open();
  open();
  // Either message may appear, depending on whether a saved file exists, so the two counts are
  // added. The second visit must add nothing.
  EXPECT_EQ(log->count("New Game Creation Successful") + log->count("Game Load Successful"), 1);
}

}  // namespace
