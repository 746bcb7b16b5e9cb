// The level selection: the status pass of normal and special levels, the first unlock of
// the events, coin unlocks, the highlight and the loading sequence.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/scene_builder.h"
#include "framework/zarn_level_selection.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using fw_test::Json;
using game::SaveData;

constexpr const char* kDefault = "sprites/ui/framework/level_button.svg";
constexpr const char* kLocked = "sprites/ui/framework/level_button_locked.svg";

// The settings of one event in the test scene. The type is the name of the unlock type as the
// scene text spells it, and the cost matters for "withCoins".
struct Special {
  bool locked;
  const char* type;
  int cost;
};

// Builds a selection scene with the wanted number of normal levels and events. The tests reach the
// buttons by the names made here, Level0 and Event0 onwards, and the same names link the screen's
// settings to them.
std::string LevelScene(int normals, const std::vector<Special>& specials, bool loadingSequence = false) {
  using namespace fw_test;
  Json normalButtons = Json::array(), normalProps = Json::array();
  for (int i = 0; i < normals; ++i) {
    std::string name = "Level" + std::to_string(i);
    // The number must stay the first child of the button, because the tests read it as child(0).
    normalButtons.push_back(ButtonNode(name, Json::array({Label("Number")})));
    normalProps.push_back({{"gamelLevel", "/UI/Normal/" + name}});
  }
  Json specialButtons = Json::array(), specialProps = Json::array();
  for (size_t j = 0; j < specials.size(); ++j) {
    std::string name = "Event" + std::to_string(j);
    // The overlay is the first child of an event's button, and the cost lies two steps below it.
    // Both the lookups in the tests and the paths to the cost depend on this nesting.
    Json overlay = Node("Overlay", Json::array(), Json::array({Node("CostGroup", Json::array(), Json::array({Label("Cost")}))}));
    specialButtons.push_back(ButtonNode(name, Json::array({overlay})));
    specialProps.push_back({{"gamelLevel", "/UI/Special/" + name},
                            {"isLocked", specials[j].locked},
                            {"unlockType", specials[j].type},
                            {"unlockCoins", specials[j].cost}});
  }
  Json unlockPanel =
      Node("Unlock", Json::array(),
           Json::array({Node("Body", Json::array(),
                             Json::array({Label("Title"), Node("Offer", Json::array(), Json::array({Label("Price")}))}))}),
           false);
  Json ui = Json::array({Node("Normal", Json::array(), normalButtons), Node("Special", Json::array(), specialButtons, false),
                         unlockPanel, Node("EventsBtn"), Node("LevelsBtn", Json::array(), Json::array(), false),
                         Node("Loading", Json::array(), Json::array(), false), Label("LoadText"), FillBar("Bar"),
                         Node("CoinHolder", Json::array(), Json::array({Label("Coins")}), false), Label("NotEnough")});
  Json screen = {{"type", "Zarn_LevelSelection"},
                 {"levelSelectionUI",
                  {{"loadingPanel", "/UI/Loading"},
                   {"normalLevelPanel", "/UI/Normal"},
                   {"specialLevelPanel", "/UI/Special"},
                   {"unlockPanel", "/UI/Unlock"},
                   {"eventsBtn", "/UI/EventsBtn"},
                   {"levelsBtn", "/UI/LevelsBtn"},
                   {"defaultImage", kDefault},
                   {"lockedImage", kLocked},
                   {"loadProgressText", "/UI/LoadText"},
                   {"totalCoins", "/UI/CoinHolder/Coins"},
                   {"notEnoughCoins", "/UI/NotEnough"},
                   {"barFill", "/UI/Bar"}}},
                 {"normalLevelProps", normalProps},
                 {"specialLevelProps", specialProps},
                 {"PreviousScene", "MyPlayerSelection"},
                 {"NextScene", "MyGamePlay"},
                 {"LoadingSequence", loadingSequence}};
  return SceneText(Json::array({Node("UI", Json::array(), ui), Node("Screen", Json::array({screen}))}));
}

// Each price differs, so the amount charged shows which event it was taken from.
const std::vector<Special> kFiveCoinEvents = {{true, "withCoins", 100},
                                              {true, "withCoins", 200},
                                              {true, "withCoins", 300},
                                              {true, "withCoins", 400},
                                              {true, "withCoins", 500}};

class LevelSelectionTest : public testing_support::EngineTest {
 protected:
  // Both neighbouring scenes are added first, so that playing and going back have something to
  // load. Save data must be set before this call, because the lock states are worked out when the
  // screen starts.
  void Open(int normals, const std::vector<Special>& specials, bool loadingSequence = false) {
    addScene("MyGamePlay", R"({"objects": []})");
    addScene("MyPlayerSelection", R"({"objects": []})");
    loadScene(LevelScene(normals, specials, loadingSequence), "MyLevelSelection");
    frames(1);
    screen = find("/Screen")->getComponent<game::Zarn_LevelSelection>();
    ASSERT_NE(screen, nullptr);
  }
  eng::Button* Normal(int i) { return find("/UI/Normal/Level" + std::to_string(i))->getComponent<eng::Button>(); }
  eng::Button* Event(int j) { return find("/UI/Special/Event" + std::to_string(j))->getComponent<eng::Button>(); }
  // An image without a sprite gives an empty string, so a comparison fails cleanly and doesn't
  // follow a null pointer.
  std::string Background(eng::Button* b) {
    auto* img = b->gameObject().getComponent<eng::Image>();
    return img->sprite ? img->sprite->path : "";
  }
  // The path must exist, as the result of find is used without a check.
  bool Active(const std::string& path) { return find(path)->activeSelf(); }
  eng::Text* Label(const std::string& path) { return find(path)->getComponent<eng::Text>(); }

  game::Zarn_LevelSelection* screen = nullptr;
};

// LevelsUnlocked is a count, so 1 opens index 0 alone. A locked level can't be pressed, hides its
// number and shows the locked picture.
TEST_F(LevelSelectionTest, WithOneLevelUnlockedOnlyTheFirstIsPlayable) {
  SaveData::Instance().LevelsUnlocked = 1;
  Open(6, {});
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    eng::Text* number = Normal(i)->gameObject().child(0)->getComponent<eng::Text>();
    EXPECT_EQ(number->text, std::to_string(i + 1));
    EXPECT_EQ(Normal(i)->interactable, i == 0);
    EXPECT_EQ(number->enabled(), i == 0);
    EXPECT_EQ(Background(Normal(i)), i == 0 ? kDefault : kLocked);
  }
  EXPECT_TRUE(log->contains("event level_selection_started / started"));
}

// The first event is free to play, which raises EventsUnlocked from 0 to 1 and writes the file at
// once. The second event stays locked, even though its overlay is hidden too.
TEST_F(LevelSelectionTest, AFirstSpecialLevelNotLockedUnlocksTheEventsOnceAndSaves) {
  Open(2, {{false, "none", 0}, {true, "withCoins", 300}});
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 1);
  Json file = Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()));
  EXPECT_EQ(file["EventsUnlocked"], 1);
  EXPECT_TRUE(Event(0)->interactable);
  EXPECT_FALSE(Event(1)->interactable);
  EXPECT_FALSE(Event(1)->gameObject().child(0)->activeSelf()) << "the first unlock hides every overlay";

  // A later visit leaves the counter alone and writes nothing.
  game::Zarn_SaveLoad::DeleteProgress();
  // The progress file was deleted just before, while the data in memory still says 1. If this
  // visit saved anything the file would exist again.
  Open(2, {{false, "none", 0}, {true, "withCoins", 300}});
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 1);
  EXPECT_FALSE(std::filesystem::exists(game::Zarn_SaveLoad::filePath()));
}

// With the first event locked nothing is unlocked at the start. Events sold for coins show their
// price; the one of type "none" has no price to show, so its overlay is hidden though it stays
// locked.
TEST_F(LevelSelectionTest, LockedSpecialLevelsShowTheirCostOrHideTheOverlay) {
  Open(1, {{true, "withCoins", 250}, {true, "none", 0}, {true, "withCoins", 900}});
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 0);
  EXPECT_EQ(Label("/UI/Special/Event0/Overlay/CostGroup/Cost")->text, "250");
  EXPECT_EQ(Label("/UI/Special/Event2/Overlay/CostGroup/Cost")->text, "900");
  EXPECT_TRUE(Active("/UI/Special/Event0/Overlay"));
  EXPECT_FALSE(Active("/UI/Special/Event1/Overlay"));
  for (int j = 0; j < 3; ++j) {
    EXPECT_FALSE(Event(j)->interactable);
    EXPECT_EQ(Background(Event(j)), kLocked);
  }
}

// Events open in order, whichever one was chosen. With 2 open, buying index 4 charges its 500 but
// raises the count to 3, which opens index 2 and leaves index 4 locked.
TEST_F(LevelSelectionTest, BuyingALaterLevelUnlocksTheNextOneInOrderAndChargesThePanelsPrice) {
  SaveData::Instance().EventsUnlocked = 2;
  SaveData::Instance().Coins = 1000;
  Open(1, kFiveCoinEvents);
  EXPECT_TRUE(Event(1)->interactable);
  EXPECT_FALSE(Event(2)->interactable);
  screen->UnlockBtn(4);
  EXPECT_TRUE(Active("/UI/Unlock"));
  EXPECT_EQ(Label("/UI/Unlock/Body/Offer/Price")->text, "500");
  screen->PurchaseWithCoins();
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 3);
  EXPECT_EQ(SaveData::Instance().Coins, 500);
  EXPECT_TRUE(Event(2)->interactable);
  EXPECT_FALSE(Event(2)->gameObject().child(0)->activeSelf());
  EXPECT_FALSE(Event(4)->interactable);
  EXPECT_FALSE(Active("/UI/Unlock"));
  EXPECT_EQ(Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()))["Coins"], 500);
}

// A balance equal to the price is enough: 100 minus 100 leaves 0, and the label must read "0", not
// stay empty.
TEST_F(LevelSelectionTest, ExactlyThePriceLeavesZeroShownAsZero) {
  SaveData::Instance().Coins = 100;
  Open(1, kFiveCoinEvents);
  EXPECT_EQ(Label("/UI/CoinHolder/Coins")->text, "100");
  screen->UnlockBtn(0);
  screen->PurchaseWithCoins();
  EXPECT_EQ(SaveData::Instance().Coins, 0);
  EXPECT_EQ(Label("/UI/CoinHolder/Coins")->text, "0");
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 1);
}

// One coin short of the price of 100. The purchase must leave both the balance and the count
// alone, and the panel stays until the player cancels it.
TEST_F(LevelSelectionTest, NotEnoughCoinsKeepsThePanelOpenAndChangesNothing) {
  SaveData::Instance().Coins = 99;
  Open(1, kFiveCoinEvents);
  screen->UnlockBtn(0);
  screen->PurchaseWithCoins();
  EXPECT_TRUE(Label("/UI/NotEnough")->enabled());
  EXPECT_TRUE(log->contains("Not Enough Coins"));
  EXPECT_TRUE(Active("/UI/Unlock"));
  EXPECT_EQ(SaveData::Instance().Coins, 99);
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 0);
  screen->CancleBtn();
  EXPECT_FALSE(Active("/UI/Unlock"));
}

TEST_F(LevelSelectionTest, AnUnlockIndexOutsideTheListDoesNothing) {
  SaveData::Instance().Coins = 1000;
  Open(1, kFiveCoinEvents);
  // The five events have indices 0 to 4, so 5 is the first one past the end. Each try leaves one
  // warning, which makes three in the log.
  for (int bad : {-1, 5, 42}) {
    screen->UnlockBtn(bad);
    EXPECT_FALSE(Active("/UI/Unlock"));
  }
  EXPECT_EQ(log->count("there is no special level"), 3);
  // Sets the index by hand to reach the check in PurchaseWithCoins, which UnlockBtn would
  // otherwise keep from being tested.
  screen->lockedLevelIndex = 7;  // a stale panel
  screen->PurchaseWithCoins();
  EXPECT_EQ(SaveData::Instance().Coins, 1000);
  EXPECT_EQ(SaveData::Instance().EventsUnlocked, 0);
}

// Each view hides the other's panel and shows the button that leads to the other view. The coin
// holder starts hidden and appears with the events, where coins can be spent.
TEST_F(LevelSelectionTest, TheViewsSwitchAndTheEventsShowTheBalance) {
  SaveData::Instance().Coins = 1234;
  Open(2, kFiveCoinEvents);
  screen->SpecialEvents();
  EXPECT_TRUE(Active("/UI/CoinHolder"));
  EXPECT_EQ(Label("/UI/CoinHolder/Coins")->text, "1234");
  EXPECT_FALSE(Active("/UI/Normal"));
  EXPECT_TRUE(Active("/UI/Special"));
  EXPECT_FALSE(Active("/UI/EventsBtn"));
  EXPECT_TRUE(Active("/UI/LevelsBtn"));
  screen->NormalLevels();
  EXPECT_TRUE(Active("/UI/Normal"));
  EXPECT_FALSE(Active("/UI/Special"));
  EXPECT_TRUE(Active("/UI/EventsBtn"));
  EXPECT_FALSE(Active("/UI/LevelsBtn"));
}

// Three levels are open, so index 2 is the last that can be pressed. It turns green and the other
// levels stay white.
TEST_F(LevelSelectionTest, PressingALevelHighlightsItAndPlayPlaysIt) {
  SaveData::Instance().LevelsUnlocked = 3;
  Open(4, {});
  Normal(2)->press();
  EXPECT_EQ(screen->selectedLevel, 2);
  for (int i = 0; i < 4; ++i) {
    eng::Color c = Normal(i)->gameObject().getComponent<eng::Image>()->color;
    EXPECT_EQ(c, i == 2 ? (eng::Color{0, 1, 0, 1}) : (eng::Color{1, 1, 1, 1}));
  }
  Normal(3)->press();  // locked: the button does not react
  EXPECT_EQ(screen->selectedLevel, 2);
  // The choice is handed to GameManager here, where the gameplay scene picks it up after the load.
  screen->PlayLevel();
  EXPECT_EQ(game::GameManager::Instance().selectedLevel, 2);
  EXPECT_TRUE(Active("/UI/Loading"));
  EXPECT_TRUE(log->contains("event level_selection_completed / completed"));
  // The load runs over several frames, so the new scene isn't active straight after PlayLevel.
  frames(6);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyGamePlay");
}

// GameManager keeps its value between scenes, so an old choice of 4 must be replaced by 0 when
// nothing has been pressed on this visit.
TEST_F(LevelSelectionTest, PlayWithoutAChoicePlaysTheFirstLevel) {
  game::GameManager::Instance().selectedLevel = 4;  // left from an earlier visit
  Open(6, {});
  screen->PlayLevel();
  EXPECT_EQ(game::GameManager::Instance().selectedLevel, 0);
}

// Checks at 2.9 s and 3.1 s enclose the three-second wait. Before it ends, not even a pending load
// may exist.
TEST_F(LevelSelectionTest, WithTheLoadingSequenceTheLoadStartsThreeSecondsAfterPlay) {
  Open(2, {}, true);
  screen->PlayLevel();
  seconds(2.9f);
  EXPECT_FALSE(engine->scenes.hasPendingLoad());
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyLevelSelection");
  seconds(0.2f);  // 3.1 s: the load has started and, a few frames later, finished
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyGamePlay");
}

// The fill stays at 0 until the load is far enough, then jumps to full together with the text
// "100%".
TEST_F(LevelSelectionTest, TheBarFillsOnlyFromNinetyPercent) {
  Open(2, {});
  auto* bar = find("/UI/Bar")->getComponent<eng::Image>();
  screen->PlayLevel();
  std::vector<std::pair<std::string, float>> seen;
  // Stops as soon as the scene changes, because the label and the bar belong to the old scene. The
  // values are copied into seen and compared after the loop; ten rounds are the limit if the load
  // never finishes.
  for (int i = 0; i < 10 && engine->scenes.activeScene().name() == "MyLevelSelection"; ++i) {
    seen.emplace_back(Label("/UI/LoadText")->text, bar->fillAmount);
    frames(1);
  }
  for (auto& [text, fill] : seen) {
    SCOPED_TRACE(text);
    EXPECT_FLOAT_EQ(fill, text == "100%" ? 1.0f : 0.0f);
  }
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyGamePlay");
}

// Going back doesn't use the loading panel, so a single frame is enough for the other scene to be
// active.
TEST_F(LevelSelectionTest, BackLoadsThePreviousScene) {
  Open(2, {});
  screen->BackBtn();
  frames(1);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyPlayerSelection");
  EXPECT_TRUE(log->contains("event level_selection_to_player_selection / completed"));
}

}  // namespace
