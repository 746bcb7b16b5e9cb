// The project's own framework scenes: every level of the gameplay scene brings its targets
// in and can be won, and the selection scenes and the store panel hold what they promise.
#include <gtest/gtest.h>

#include "framework/sample/sample_level.h"
#include "framework/zarn_game_controller.h"
#include "framework/zarn_level_selection.h"
#include "framework/zarn_player_selection.h"
#include "framework/zarn_store_manager.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

using game::GameManager;
using game::SaveData;

// The parameter is the zero-based index of the level to play.
class GameScenesTest : public testing_support::EngineTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, because the scenes are registered with what it
    // prepares.
    EngineTest::SetUp();
    useGameScenes();
  }
  // Asks for the whole chain of parents, so a button on a hidden panel counts as not active.
  bool Active(const std::string& path) {
    eng::GameObject* g = find(path);
    return g && g->activeInHierarchy();
  }
};

TEST_P(GameScenesTest, EveryLevelBringsItsTargetsInAndCanBeWon) {
  const int level = GetParam();
  GameManager::Instance().selectedLevel = level;
  // Taking the remainder by 3 spreads the six levels over the three characters and skins: level 4
  // plays with index 1, which is Hero2 in the scene.
  GameManager::Instance().selectedPlayer = level % 3;
  GameManager::Instance().selectedTexture = level % 3;
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyGamePlay"));
  frames(1);
  auto* controller = eng::findObjectOfType<game::Zarn_GameController>();
  ASSERT_NE(controller, nullptr);
  const game::Gameplay_Level_Props& props = controller->gameplay_Level_Props.at(level);
  // Such a level waits behind its instruction panel and brings in its targets after StartPlaying,
  // so the test has to press on before it looks for them.
  if (props.showInstruction) {
    EXPECT_TRUE(Active("/HUD/Instruction"));
    controller->StartPlaying();
  }
  frames(2);
  auto* sample = eng::findObjectOfType<game::SampleLevel>();
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->targetsTotal, props.targetsToKill);
  EXPECT_TRUE(Active("/HUD/TopBar/Pause"));
  EXPECT_EQ(Active("/HUD/TopBar/Timer"), props.isTimeBased);
  EXPECT_TRUE(Active("/World/Hero" + std::to_string(level % 3 + 1)));
  int coins = SaveData::Instance().Coins;
  for (auto* target : eng::findObjectsOfType<game::SampleTarget>()) {
    // Goes through the button, as a player would, so the whole way from the press to the kill
    // count is covered. The frame after each press lets its effects run before the next.
    target->gameObject().getComponent<eng::Button>()->press();
    frames(1);
  }
  EXPECT_EQ(GameManager::Instance().totalKills, props.targetsToKill);
  // A lower bound, since a timed level may add a bonus for the time left on top of the win and
  // kill rewards.
  EXPECT_GE(SaveData::Instance().Coins, coins + props.winReward + props.targetsToKill * props.perKillReward);
  // The delay is read from the scene, so changing it there doesn't break the test.
  seconds(controller->GameWinDelay + 0.2f);
  bool last = level == static_cast<int>(controller->gameplay_Level_Props.size()) - 1;
  EXPECT_TRUE(Active(last ? "/HUD/GameComplete" : "/HUD/LevelComplete"));
  if (!last) {
    EXPECT_TRUE(Active("/HUD/LevelComplete/Card/BoostOffer/Watch")) << "the coin boost is offered";
  }
  EXPECT_FALSE(log->contains("is missing; a placeholder")) << "every picture of the level exists";
}

// The upper end is not included, so this runs indices 0 to 5. A seventh level would need a larger
// range to be played here.
INSTANTIATE_TEST_SUITE_P(Levels, GameScenesTest, testing::Range(0, 6));

// Reuses the setup of the level tests without their parameter. These tests are written with
// TEST_F, so they must not call GetParam.
class SelectionScenesTest : public GameScenesTest {};

TEST_F(SelectionScenesTest, TheCharacterSelectionOffersThreeCharactersOneBoughtWithCoins) {
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyPlayerSelection"));
  frames(1);
  auto* screen = eng::findObjectOfType<game::Zarn_PlayerSelection>();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->playerProps.size(), 3u);
  int locked = 0;
  // Adds one for each character that is both locked and sold for coins; a character locked in
  // another way isn't counted.
  for (auto& p : screen->playerProps) locked += p.Locked() && p.unlockType == game::PlayerProperties::UnlockType::withCoins;
  EXPECT_GE(locked, 1);
  // The save data must hold one entry per character on offer, so that each has a place for its
  // unlock state.
  EXPECT_EQ(SaveData::Instance().Players.size(), screen->playerProps.size());
  EXPECT_EQ(screen->PreviousScene, game::Scenes::MyMainMenu);
}

TEST_F(SelectionScenesTest, TheLevelSelectionHasSixLevelsAndThreeCoinEvents) {
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyLevelSelection"));
  frames(1);
  auto* screen = eng::findObjectOfType<game::Zarn_LevelSelection>();
  ASSERT_NE(screen, nullptr);
  EXPECT_GE(screen->normalLevelProps.size(), 6u);
  ASSERT_GE(screen->specialLevelProps.size(), 3u);
  for (auto& s : screen->specialLevelProps) {
    EXPECT_EQ(s.unlockType, game::SpecialLevelProperties::UnlockType::withCoins);
    EXPECT_GT(s.unlockCoins, 0);
  }
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 0) << "no event is free";
}

TEST_F(SelectionScenesTest, TheStorePanelListsFourItemsWhenShown) {
  addScene("StoreHost", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "StorePanel", "template": "StorePanel", "active": false}]}]})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("StoreHost"));
  // The panel starts hidden, and its items are filled in after it is shown and a frame has passed.
  find("/Canvas/StorePanel")->setActive(true);
  frames(1);
  auto* store = eng::findObjectOfType<game::Zarn_StoreManager>();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->VirtualItems.size(), 4u);
  for (auto& item : store->VirtualItems) {
    ASSERT_NE(item.ItemButton.get(), nullptr);
    EXPECT_EQ(item.ItemButton->gameObject().find("Name")->getComponent<eng::Text>()->text, item.Name);
  }
  // The test sets no coins itself, so this is the balance that it starts with.
  EXPECT_EQ(find("/Canvas/StorePanel/Card/Coins/Amount")->getComponent<eng::Text>()->text, "2000");
  find("/Canvas/StorePanel/Card/Close")->getComponent<eng::Button>()->press();
  EXPECT_FALSE(find("/Canvas/StorePanel")->activeSelf());
}

}  // namespace
