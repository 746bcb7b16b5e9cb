// The offer wall (which offer a video pays for) and the store panel (its analytics and its
// item buttons), plus the sample level logic that completes a level when its targets are down.
#include <gtest/gtest.h>

#include "framework/sample/sample_level.h"
#include "framework/scene_builder.h"
#include "framework/zarn_game_controller.h"
#include "framework/zarn_offer_wall.h"
#include "framework/zarn_store_manager.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using fw_test::Json;
using game::SaveData;

// Three offers: a coin boost with a panel, a revive with a panel, a level skip with a button only.
std::string OfferScene(bool withController) {
  using namespace fw_test;
  // The order of videosProperties gives the offers their indices: 0 is the coin boost, 1 the
  // revive and 2 the level skip. The tests lean on this, since 0 is what pays when nothing was
  // pressed and 3 is the first index outside the list.
  Json objects = Json::array(
      {Node("Boost", Json::array(), Json::array({ButtonNode("Video")})),
       Node("Revive", Json::array(), Json::array({ButtonNode("Video")})), ButtonNode("SkipVideo"),
       Node("Wall",
            Json::array(
                {{{"type", "Zarn_OfferWall"},
                  {"videosProperties",
                   Json::array({{{"rewardType", "coinsBoost"}, {"rewardPanel", "/Boost"}, {"AdVideoBtn", "/Boost/Video"}},
                                {{"rewardType", "revivePlayer"}, {"rewardPanel", "/Revive"}, {"AdVideoBtn", "/Revive/Video"}},
                                {{"rewardType", "skipLevel"}, {"AdVideoBtn", "/SkipVideo"}}})}}}))});
  // Leaving the controller out gives the coin boost no object to take its amount from, which one
  // test needs.
  if (withController)
    objects.push_back(Node("Controller", Json::array({{{"type", "Zarn_GameController"},
                                                       {"gameplay_Level_Props", Json::array({{{"winReward", 40}}})}}})));
  return SceneText(objects);
}

class OfferWallTest : public testing_support::EngineTest {
 protected:
  // The single frame lets the wall's start code run, and that hides the offers. A test that wants
  // to see offers being hidden later must call ShowAll after this. Opening again loads a new
  // scene, so the wall pointer is fetched anew each time.
  void Open(bool withController = true) {
    loadScene(OfferScene(withController));
    frames(1);
    wall = find("/Wall")->getComponent<game::Zarn_OfferWall>();
  }
  // Undoes the hiding done at the start, so that a later check for an inactive offer proves the
  // reward step hid it. The first two paths are panels, because their buttons stay active inside
  // them.
  void ShowAll() {
    for (const char* p : {"/Boost", "/Revive", "/SkipVideo"}) find(p)->setActive(true);
  }
  game::Zarn_OfferWall* wall = nullptr;
};

TEST_F(OfferWallTest, StartHidesEveryOfferByItsPanelOrElseItsButton) {
  Open();
  EXPECT_FALSE(find("/Boost")->activeSelf());
  EXPECT_TRUE(find("/Boost/Video")->activeSelf()) << "the panel is hidden, not the button inside";
  EXPECT_FALSE(find("/Revive")->activeSelf());
  EXPECT_FALSE(find("/SkipVideo")->activeSelf());
}

TEST_F(OfferWallTest, AVideoPaysForTheOfferPressedLast) {
  // The expected coins start from the 2000 of a fresh save. The boost adds 40 and gives 2040,
  // while the revive and the skip leave 2000 and are recognised by their log line instead. A null
  // logged skips the log check.
  struct Case {
    const char* press;  // nothing pressed: offer 0
    const char* logged;
    int coins;
  };
  for (Case c : {Case{nullptr, nullptr, 2040}, Case{"/SkipVideo", "Skip Level", 2000},
                 Case{"/Revive/Video", "Revive Player", 2000}, Case{"/Boost/Video", nullptr, 2040}}) {
    SCOPED_TRACE(c.press ? c.press : "no press");
    // The save file and both singletons go together, otherwise the 2040 coins left by the first
    // case could carry over and spoil the totals of the next ones.
    game::Zarn_SaveLoad::DeleteProgress();
    SaveData::ResetInstance();
    game::GameManager::ResetInstance();
    // An emptied log keeps a message of an earlier case from satisfying the check of this one.
    log->clear();
    Open();
    auto* controller = find("/Controller")->getComponent<game::Zarn_GameController>();
    // The reward is set by hand because no level is won in this test.
    controller->totalReward = 40;
    ShowAll();
    // The press must do no more than choose the offer. If it paid as well, the boost case would
    // end above 2040.
    if (c.press) find(c.press)->getComponent<eng::Button>()->press();
    wall->RewardedVideoCompleted();
    EXPECT_EQ(SaveData::Instance().Coins, c.coins);
    if (c.logged) {
      EXPECT_TRUE(log->contains(c.logged));
    }
    EXPECT_FALSE(find("/Boost")->activeSelf()) << "the offers are hidden after the reward";
    EXPECT_FALSE(find("/SkipVideo")->activeSelf());
  }
}

TEST_F(OfferWallTest, ACoinBoostWithoutAControllerGrantsNothingButHidesTheOffers) {
  Open(false);
  ShowAll();
  // Nothing was pressed, so the index is still 0 and the boost is due. With no controller the
  // payment is skipped, yet the hiding that follows must still happen.
  wall->RewardedVideoCompleted();
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_FALSE(find("/Boost")->activeSelf());
}

TEST_F(OfferWallTest, AnOfferIndexOutsideTheListDoesNothing) {
  Open();
  ShowAll();
  // With three offers the valid indices are 0 to 2. Unlike the missing controller, a bad index
  // stops the whole step, so the offers stay visible as well.
  wall->rewardIndex = 3;
  wall->RewardedVideoCompleted();
  EXPECT_TRUE(log->contains("there is no offer 3"));
  EXPECT_TRUE(find("/Boost")->activeSelf());
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
}

std::string StoreScene() {
  using namespace fw_test;
  // Item i costs 150 * (i + 1), so the prices are 150 and 300, and its picture is store_1 or
  // store_2. The children must be called Name, Price and Icon, the names the store reports when it
  // misses one.
  Json items = Json::array(), buttons = Json::array();
  const char* names[] = {"Gem Pack", "Sun Hat"};
  for (int i = 0; i < 2; ++i) {
    std::string b = "Item" + std::to_string(i);
    buttons.push_back(ButtonNode(b, Json::array({Label("Name"), Label("Price"), Picture("Icon")})));
    items.push_back({{"Name", names[i]},
                     {"ItemKey", "key" + std::to_string(i)},
                     {"Price", 150 * (i + 1)},
                     {"AmountToGive", 1},
                     {"Icon", "sprites/ui/framework/store_" + std::to_string(i + 1) + ".svg"},
                     {"ItemButton", "/Store/" + b}});
  }
  buttons.push_back(Label("Balance"));
  // The last argument makes the store inactive, so its opening code waits until a test activates
  // it.
  Json store = Node("Store", Json::array({{{"type", "Zarn_StoreManager"}, {"Coins", "/Store/Balance"}, {"VirtualItems", items}}}),
                    buttons, false);
  return SceneText(Json::array({store}));
}

class StoreTest : public testing_support::EngineTest {
 protected:
  // No frame runs here and the store stays closed, so each test sets the moment of opening itself.
  // The sample level tests use this fixture without calling Open, and there store stays null.
  void Open() {
    loadScene(StoreScene());
    store = find("/Store");
  }
  std::string Text(const std::string& path) { return find(path)->getComponent<eng::Text>()->text; }
  eng::GameObject* store = nullptr;
};

TEST_F(StoreTest, OpeningAndClosingTwiceReportsTwiceAndFillsTheButtonsOnce) {
  // Zero is the edge case of the balance label, which shows it as "000" on opening.
  SaveData::Instance().Coins = 0;
  Open();
  EXPECT_EQ(log->count("event store_opened"), 0) << "the store starts closed";
  store->setActive(true);
  frames(1);
  EXPECT_EQ(Text("/Store/Balance"), "000");
  EXPECT_EQ(Text("/Store/Item0/Name"), "Gem Pack");
  EXPECT_EQ(Text("/Store/Item1/Price"), "300");
  EXPECT_EQ(find("/Store/Item1/Icon")->getComponent<eng::Image>()->sprite->path, "sprites/ui/framework/store_2.svg");
  // This marker would be overwritten by "Gem Pack" if the second opening filled the buttons again.
  find("/Store/Item0/Name")->getComponent<eng::Text>()->text = "changed";
  store->getComponent<game::Zarn_StoreManager>()->CloseStore();
  EXPECT_FALSE(store->activeSelf());
  store->setActive(true);
  frames(1);
  store->getComponent<game::Zarn_StoreManager>()->CloseStore();
  EXPECT_EQ(log->count("event store_opened / started"), 2);
  EXPECT_EQ(log->count("event store_closed / completed"), 2);
  EXPECT_EQ(Text("/Store/Item0/Name"), "changed") << "the buttons are filled only the first time";
}

TEST_F(StoreTest, ClosingResumesTimeAndAudioAndItemButtonsChangeNothing) {
  SaveData::Instance().Coins = 700;
  Open();
  store->setActive(true);
  frames(1);
  EXPECT_EQ(Text("/Store/Balance"), "700");
  // The item costs 300 and the balance is 700, so an unchanged balance cannot be put down to a
  // lack of coins.
  find("/Store/Item1")->getComponent<eng::Button>()->press();
  EXPECT_EQ(SaveData::Instance().Coins, 700);
  // Time and audio are stopped after the opening, so it must be CloseStore that starts both again.
  eng::Time::setTimeScale(0);
  eng::AudioListener::setPause(true);
  store->getComponent<game::Zarn_StoreManager>()->CloseStore();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
}

TEST_F(StoreTest, AnItemButtonWithoutItsLabelsIsReportedAndSkipped) {
  Json scene = Json::parse(StoreScene());
  // The children of Item0 are removed from the finished scene while the button itself stays, so
  // the store still finds the button but not its labels. Item1 must be filled all the same, which
  // shows that the loop goes on after the bad item.
  scene["objects"][0]["children"][0].erase("children");
  loadScene(scene.dump());
  find("/Store")->setActive(true);
  frames(1);
  EXPECT_TRUE(log->contains("lacks a \"Name\", \"Price\" or \"Icon\" child"));
  EXPECT_EQ(Text("/Store/Item1/Name"), "Sun Hat");
}

// A level of three targets placed in the scene, with a controller that completes it.
std::string SampleScene() {
  using namespace fw_test;
  Json targets = Json::array();
  for (int i = 0; i < 3; ++i)
    targets.push_back(
        Node("Target" + std::to_string(i), Json::array({{{"type", "Image"}},
                                                        {{"type", "Button"}, {"onClick", Json::array({{{"method", "Hit"}}})}},
                                                        {{"type", "SampleTarget"}}})));
  // The level is built inactive and the controller reaches it through gameLevel. With
  // clearObjective set, downing all three targets also counts as one objective.
  Json level = Node("Level0", Json::array({{{"type", "SampleLevel"}, {"killsLabel", "/Kills"}, {"clearObjective", true}}}),
                    targets, false);
  // A full clear of the first level pays 50 for the win, 3 * 10 for the kills and 1 * 5 for the
  // objective, 85 coins in all.
  Json controller = {{"type", "Zarn_GameController"},
                     {"gameplay_UI", {{"levelCompletePanel", "/Complete"}}},
                     {"gameplay_Level_Props", Json::array({{{"gameLevel", "/Level0"},
                                                            {"winReward", 50},
                                                            {"isKillingIncluded", true},
                                                            {"perKillReward", 10},
                                                            {"isObjecttiveIncluded", true},
                                                            {"perObjectiveReward", 5}},
                                                           {{"winReward", 50}}})},
                     {"GameWinDelay", 0.5}};
  return SceneText(Json::array({level, Label("Kills"), Node("Complete", Json::array(), Json::array(), false),
                                Node("Controller", Json::array({controller}))}));
}

TEST_F(StoreTest, SampleLevelCompletesWhenTheLastTargetIsDown) {
  SaveData::Instance().Coins = 0;
  loadScene(SampleScene());
  // The level starts inactive, so it has to be switched on before it can write its label.
  frames(2);
  EXPECT_EQ(Text("/Kills"), "0 / 3");
  for (int i = 0; i < 3; ++i) {
    find("/Level0/Target" + std::to_string(i))->getComponent<eng::Button>()->press();
    frames(1);
  }
  // A target that was merely deactivated would still be found by its path, so the null result
  // shows that it was removed.
  EXPECT_EQ(find("/Level0/Target0"), nullptr);
  EXPECT_EQ(Text("/Kills"), "3 / 3");
  auto& gm = game::GameManager::Instance();
  EXPECT_EQ(gm.totalKills, 3);
  EXPECT_EQ(gm.objectivesAchieved, 1);
  EXPECT_TRUE(gm.showStats) << "the countdown stops";
  EXPECT_EQ(SaveData::Instance().Coins, 50 + 30 + 5);
  // The coins were already paid before this wait. Just the panel is held back by GameWinDelay, and
  // 0.6 seconds is enough to pass its 0.5.
  seconds(0.6f);
  EXPECT_TRUE(find("/Complete")->activeSelf());
}

TEST_F(StoreTest, SampleTargetsIgnoreTapsWhilePausedOrAfterTheEnd) {
  loadScene(SampleScene());
  frames(2);
  eng::Time::setTimeScale(0);
  find("/Level0/Target0")->getComponent<eng::Button>()->press();
  EXPECT_EQ(game::GameManager::Instance().totalKills, 0);
  EXPECT_TRUE(find("/Level0/Target0")->activeSelf());
  // Time runs again, so the second ignored tap can be due to showStats alone. The same target can
  // be used because the first tap left it standing.
  eng::Time::setTimeScale(1);
  game::GameManager::Instance().showStats = true;  // the time ran out
  find("/Level0/Target0")->getComponent<eng::Button>()->press();
  EXPECT_EQ(game::GameManager::Instance().totalKills, 0);
}

}  // namespace
