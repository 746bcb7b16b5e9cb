// The gameplay scene's video offers: shown when their panel opens, a notice when no video
// can play, a revive that lets a failed timed level go on, a skip that opens the next level.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "framework/sample/sample_video_offers.h"
#include "framework/scene_builder.h"
#include "framework/zarn_game_controller.h"
#include "framework/zarn_offer_wall.h"
#include "platform/core/time.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

using fw_test::Json;
using game::GameManager;
using game::SaveData;

// Plays a small JSON gameplay scene in which each level fails after 2 seconds, and checks what the
// video offers do on its end panels. Open loads the scene and fetches the controller and the
// offers component, RunOutOfTime brings up the fail panel, and the tests then call the offers
// directly instead of tapping buttons. Both components sit on one object, and the chosen level,
// coins and unlocked levels live in the GameManager and SaveData singletons.
std::string OffersScene(bool withAds = false) {
  using namespace fw_test;
  // Three copies of this level are used below, so level indices run from 0 to 2 and level 2 is the
  // last one.
  Json level = {{"winReward", 10}, {"loseReward", 5}, {"isTimeBased", true}, {"timeInSeconds", 2}, {"failOnTimeUp", true}};
  Json controller = {
      {"type", "Zarn_GameController"},
      {"gameplay_UI",
       {{"levelCompletePanel", "/Complete"}, {"levelFailPanel", "/Fail"}, {"loadingPanel", "/Loading"}, {"levelTime", "/Time"}}},
      {"gameplay_Level_Props", Json::array({level, level, level})},
      {"NextScene", "MyGamePlay"},
      {"GameWinDelay", 0.2},
      {"GameLooseDelay", 0.2}};
  // The order matters: WatchVideo takes an index into this list, so 0 is the coin boost, 1 the
  // revive and 2 the skip.
  Json wall = {{"type", "Zarn_OfferWall"},
               {"videosProperties", Json::array({{{"rewardType", "coinsBoost"}, {"rewardPanel", "/Complete/Boost"}},
                                                 {{"rewardType", "revivePlayer"}, {"rewardPanel", "/Fail/Revive"}},
                                                 {{"rewardType", "skipLevel"}, {"AdVideoBtn", "/Fail/Skip"}}})}};
  // showWith runs parallel to videosProperties: entry 0 belongs to the complete panel, entries 1
  // and 2 to the fail panel. Keep both lists in step when adding an offer.
  Json offers = {{"type", "SampleVideoOffers"}, {"offerWall", "."},
                 {"controller", "."},           {"showWith", Json::array({"/Complete", "/Fail", "/Fail"})},
                 {"noVideoNotice", "/NoVideo"}, {"reviveSeconds", 15}};
  // The panels start closed, but the offers inside them are built active, so an offer found
  // inactive later was switched off by the running scene.
  Json roots = Json::array({Node("Complete", Json::array(), Json::array({Node("Boost")}), false),
                            Node("Fail", Json::array(), Json::array({Node("Revive"), ButtonNode("Skip")}), false),
                            Node("Loading", Json::array(), Json::array(), false), Label("Time"),
                            Node("NoVideo", Json::array(), Json::array(), false),
                            Node("Controller", Json::array({controller, wall, offers}))});
  // Left out by default, which is how a test gets the case where no video can play.
  if (withAds) roots.push_back({{"name", "AdsManager"}, {"template", "AdsManager"}});
  return SceneText(roots);
}

class SampleOffersTest : public testing_support::EngineTest {
 protected:
  void Open(int level = 0, bool withAds = false) {
    // Set before the load, so the choice is in place when the scene's objects wake and start.
    GameManager::Instance().selectedLevel = level;
    loadScene(OffersScene(withAds), "MyGamePlay");
    frames(1);
    controller = find("/Controller")->getComponent<game::Zarn_GameController>();
    offers = find("/Controller")->getComponent<game::SampleVideoOffers>();
  }
  // Reads the object's own flag, not its parents', so an offer under a closed panel can still
  // count as active. The path must exist in the scene.
  bool Active(const std::string& path) { return find(path)->activeSelf(); }
  // Lets the 2 s countdown run out and the fail panel come up.
  void RunOutOfTime() {
    // 2 s of countdown plus the 0.2 s GameLooseDelay make 2.2 s, which leaves 0.4 s to spare.
    seconds(2.6f);
    ASSERT_TRUE(Active("/Fail"));
  }
  game::Zarn_GameController* controller = nullptr;
  game::SampleVideoOffers* offers = nullptr;
};

TEST_F(SampleOffersTest, OffersComeBackWhenTheirPanelOpens) {
  Open();
  EXPECT_FALSE(Active("/Fail/Revive"));
  EXPECT_FALSE(Active("/Fail/Skip"));
  RunOutOfTime();
  // Gives the offers a further update with the panel already open.
  frames(1);
  EXPECT_TRUE(Active("/Fail/Revive"));
  EXPECT_TRUE(Active("/Fail/Skip"));
  EXPECT_FALSE(Active("/Complete/Boost")) << "the complete panel is still closed";
}

TEST_F(SampleOffersTest, WithoutAnAdManagerANoticeShowsForAMomentAndNothingIsPaid) {
  Open();
  RunOutOfTime();
  // Read after the level has failed, so that coins paid for losing are not mistaken for a video's
  // reward.
  int coins = SaveData::Instance().Coins;
  offers->WatchVideo(1);
  EXPECT_TRUE(Active("/NoVideo"));
  EXPECT_TRUE(log->contains("no rewarded video is available"));
  seconds(2.1f);  // real time: the end panel keeps the clock stopped
  EXPECT_FALSE(Active("/NoVideo"));
  offers->OnVideoCompleted();  // a reward nobody here asked for
  EXPECT_EQ(SaveData::Instance().Coins, coins);
  EXPECT_TRUE(Active("/Fail"));
}

TEST_F(SampleOffersTest, AVideoClosedBeforeItsRewardStopsTheClockAgainAndOwesNothing) {
  Open(0, true);
  RunOutOfTime();
  auto* ads = game::MyAdsManager::Registered();
  ASSERT_NE(ads, nullptr);
  // The ad needs some frames to become available; the limit of 600 keeps a missing ad from hanging
  // the test.
  for (int i = 0; i < 600 && !ads->IsRewardedAvailable(); ++i) frames(1);
  ASSERT_TRUE(ads->IsRewardedAvailable());
  int coins = SaveData::Instance().Coins;
  offers->WatchVideo(1);
  EXPECT_EQ(eng::Time::timeScale(), 1) << "the clock runs while the video plays";
  frames(2);
  ASSERT_TRUE(eng::testads::fullscreenShowing());
  eng::testads::closeFullscreen();  // before the reward
  seconds(2);
  EXPECT_EQ(eng::Time::timeScale(), 0) << "the end panel's stopped clock is back";
  offers->OnVideoCompleted();  // a later video some other screen asked for
  EXPECT_EQ(SaveData::Instance().Coins, coins);
  EXPECT_TRUE(Active("/Fail"));
}

TEST_F(SampleOffersTest, ReviveLetsTheLevelGoOnWithMoreTime) {
  Open();
  RunOutOfTime();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  offers->Revive();
  EXPECT_FALSE(Active("/Fail"));
  EXPECT_FALSE(GameManager::Instance().showStats);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(find("/Time")->getComponent<eng::Text>()->text, "00 : 15");
  seconds(1.2f);
  // 15 - 1.2 leaves 13.8 s, shown as 14: the label does not cut the fraction off.
  EXPECT_EQ(find("/Time")->getComponent<eng::Text>()->text, "00 : 14");
  // 16.2 s have now passed since the revive, beyond the 15 s granted plus the 0.2 s delay.
  seconds(15);
  EXPECT_TRUE(Active("/Fail")) << "the extra time runs out too";
}

TEST_F(SampleOffersTest, SkipOpensTheNextLevelAndUnlocksIt) {
  struct Case {
    int level, unlockedBefore, unlockedAfter, selectedAfter;
  };
  // In turn: skipping level 0 unlocks the second level; with 3 already unlocked the count stays 3;
  // on the last level both the count and the selection stay put.
  for (Case c : {Case{0, 1, 2, 1}, Case{0, 3, 3, 1}, Case{2, 3, 3, 2}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // The cases share one test, so each starts from new singletons, filled before Open loads the
    // scene.
    SaveData::ResetInstance();
    GameManager::ResetInstance();
    SaveData::Instance().LevelsUnlocked = c.unlockedBefore;
    GameManager::Instance().Initialized = true;
    Open(c.level);
    RunOutOfTime();
    offers->SkipLevel();
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, c.unlockedAfter);
    EXPECT_EQ(GameManager::Instance().selectedLevel, c.selectedAfter);
    EXPECT_TRUE(Active("/Loading"));
  }
}

}  // namespace
