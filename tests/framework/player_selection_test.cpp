// The character selection: merging the scene's characters with the stored list, paging,
// the stat bars, unlocking with coins and play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "framework/scene_builder.h"
#include "framework/zarn_player_selection.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using fw_test::Json;
using game::PlayerProps;
using game::SaveData;

// A character of the scene: name, stats, lock and cost.
Json Character(const std::string& name, int health, int damage, int range, bool locked = false, int cost = 0,
               bool updateNow = false) {
  // The unlock type follows from the lock, so an open character gets "none" whatever its cost.
  return {{"playerName", name},   {"playerHealth", health}, {"playerDamage", damage},
          {"playerRange", range}, {"isLocked", locked},     {"unlockType", locked ? "withCoins" : "none"},
          {"unlockCoins", cost},  {"updateNow", updateNow}};
}

// Replaces the type's name with a bare number, which the merge cases use as an unknown type. The
// character is taken by value, so the caller's copy keeps its own type.
Json WithUnlockType(Json character, int type) {
  character["unlockType"] = type;
  return character;
}

std::string PlayerScene(Json characters) {
  using namespace fw_test;
  // Each character gets an inactive model of its own, Model0, Model1 and so on, so a model that is
  // active later was switched on by the screen. The path is written into this function's copy of
  // the characters.
  Json models = Json::array();
  for (size_t i = 0; i < characters.size(); ++i) {
    std::string model = "Model" + std::to_string(i);
    models.push_back(Node(model, Json::array(), Json::array(), false));
    characters[i]["playerObject"] = "/UI/" + model;
  }
  Json ui =
      Json::array({ButtonNode("Buy"), ButtonNode("Next"), Picture("Profile"), Picture("CoinSlot", Json::array({Label("Cost")})),
                   FillBar("LoadBar"), Label("ProfileName"), Label("Required"), Label("LoadText"), Label("Coins"),
                   Label("NotEnough"), Node("Popup", Json::array(), Json::array(), false), Node("Right"), Node("Left"),
                   Node("Loading", Json::array(), Json::array(), false), FillBar("Health"), FillBar("Damage"), FillBar("Range")});
  // The models must become children of UI, or the /UI/Model paths given to the characters would
  // lead nowhere.
  for (auto& m : models) ui.push_back(m);
  Json screen = {{"type", "Zarn_PlayerSelection"},
                 {"uIElements",
                  {{"buyBtn", "/UI/Buy"},
                   {"nextBtn", "/UI/Next"},
                   {"profileImg", "/UI/Profile"},
                   {"buyingCoinSlot", "/UI/CoinSlot"},
                   {"loadingFillBar", "/UI/LoadBar"},
                   {"profileName", "/UI/ProfileName"},
                   {"requiredCoins", "/UI/Required"},
                   {"loadProgressText", "/UI/LoadText"},
                   {"totalCoins", "/UI/Coins"},
                   {"notEnoughCoins", "/UI/NotEnough"},
                   {"buyingPopup", "/UI/Popup"},
                   {"rightBtn", "/UI/Right"},
                   {"leftBtn", "/UI/Left"},
                   {"loadingPanel", "/UI/Loading"}}},
                 {"playerStats", {{"healthFill", "/UI/Health"}, {"damageFill", "/UI/Damage"}, {"rangeFill", "/UI/Range"}}},
                 {"playerAvatars", Json::array({"sprites/ui/avatars/avatar_01.svg", "sprites/ui/avatars/avatar_02.svg"})},
                 {"playerProps", characters},
                 {"PreviousScene", "MyMainMenu"},
                 {"NextScene", "MyLevelSelection"}};
  // The screen is the second object, at index 1. The sound test edits it by that index, so a new
  // object has to go after it.
  return SceneText(Json::array({Node("UI", Json::array(), ui), Node("Screen", Json::array({screen}))}));
}

// Sets just the fields that the merge test compares and leaves the others at their defaults.
PlayerProps Stored(const std::string& name, int health, int damage, int range, bool locked) {
  PlayerProps p;
  p.playerName = name;
  p.playerHealth = health;
  p.playerDamage = damage;
  p.playerRange = range;
  p.isLocked = locked;
  return p;
}

class PlayerSelectionTest : public testing_support::EngineTest {
 protected:
  // The two neighbouring scenes are registered empty so that leaving the screen has somewhere to
  // go. The frame runs the start code, which merges the characters with the stored list, so a test
  // must fill SaveData before calling this.
  void Open(Json characters) {
    addScene("MyLevelSelection", R"({"objects": []})");
    addScene("MyMainMenu", R"({"objects": []})");
    loadScene(PlayerScene(std::move(characters)), "MyPlayerSelection");
    frames(1);
    screen = find("/Screen")->getComponent<game::Zarn_PlayerSelection>();
    ASSERT_NE(screen, nullptr);
  }
  // The record as written in the save file.
  Json SavedFile() {
    // Parsing without exceptions turns a missing or broken file into a discarded value. The
    // is_object check then fails in the ordinary way instead of an exception ending the test.
    std::string text = testing_support::readFile(game::Zarn_SaveLoad::filePath());
    return Json::parse(text, nullptr, false);
  }
  bool Active(const std::string& path) { return find(path)->activeSelf(); }
  eng::Text* Label(const std::string& path) { return find(path)->getComponent<eng::Text>(); }
  float Fill(const std::string& path) { return find(path)->getComponent<eng::Image>()->fillAmount; }

  game::Zarn_PlayerSelection* screen = nullptr;
};

// Cy, at index 2, is the one locked character and costs 1500. The unlocking tests depend on both
// numbers.
Json ThreeCharacters(bool updateThird = false) {
  return Json::array(
      {Character("Ava", 80, 40, 60), Character("Bo", 50, 70, 30), Character("Cy", 60, 90, 50, true, 1500, updateThird)});
}

// Merging: what the stored list holds after the start, given what it held before.
struct MergeCase {
  // The name also becomes the test's name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* name;
  std::vector<PlayerProps> before;
  Json scene;
  std::vector<PlayerProps> after;
};

// GoogleTest finds this overload by itself and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class PlayerMerge : public PlayerSelectionTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(PlayerMerge, StoredListFollowsTheScene) {
  const MergeCase& c = GetParam();
  // The old list has to be in place before the scene opens, because the merge happens at the
  // start.
  SaveData::Instance().Players = c.before;
  Open(c.scene);
  const auto& stored = SaveData::Instance().Players;
  // The sizes are asserted, not just expected, since the loop below indexes both lists by the same
  // i.
  ASSERT_EQ(stored.size(), c.after.size());
  Json file = SavedFile();
  ASSERT_TRUE(file.is_object()) << "the start writes the save file";
  ASSERT_EQ(file["Players"].size(), c.after.size());
  for (size_t i = 0; i < c.after.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(stored[i].playerName, c.after[i].playerName);
    EXPECT_EQ(stored[i].playerHealth, c.after[i].playerHealth);
    EXPECT_EQ(stored[i].playerDamage, c.after[i].playerDamage);
    EXPECT_EQ(stored[i].playerRange, c.after[i].playerRange);
    EXPECT_EQ(stored[i].isLocked, c.after[i].isLocked);
    EXPECT_EQ(file["Players"][i]["isLocked"].get<bool>(), c.after[i].isLocked);
    // The scene's characters take the stored state.
    EXPECT_EQ(screen->playerProps[i].isLocked, c.after[i].isLocked);
    // The names can change too. In the case without updateNow the scene's third character is Cy,
    // but the stored entry wins and the screen ends up with Old.
    EXPECT_EQ(screen->playerProps[i].playerName, c.after[i].playerName);
  }
}

// Entries are matched by position, not by name. With updateNow the third entry, Old with 1, 2, 3,
// becomes Cy with 60, 90, 50 but stays unlocked although the scene locks Cy, so new stats do not
// take back an unlocked character. Without the flag the entry stays whole. An appended entry
// brings its lock from the scene, while Bo's stored lock outweighs the open Bo of the scene. In
// the last case the scene asks for a lock, but the number 1 is not a known unlock type, so the
// character counts as open.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerMerge,
    testing::Values(
        MergeCase{"FirstVisitCreatesOneEntryPerCharacter",
                  {},
                  ThreeCharacters(),
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, false), Stored("Cy", 60, 90, 50, true)}},
        MergeCase{"UpdateNowTakesNewStatsButKeepsTheStoredLock",
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, false), Stored("Old", 1, 2, 3, false)},
                  ThreeCharacters(true),
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, false), Stored("Cy", 60, 90, 50, false)}},
        MergeCase{"WithoutUpdateNowTheStoredEntryStays",
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, false), Stored("Old", 1, 2, 3, true)},
                  ThreeCharacters(false),
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, false), Stored("Old", 1, 2, 3, true)}},
        MergeCase{"ACharacterAddedToTheSceneAppendsOneEntry",
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, true)},
                  ThreeCharacters(),
                  {Stored("Ava", 80, 40, 60, false), Stored("Bo", 50, 70, 30, true), Stored("Cy", 60, 90, 50, true)}},
        MergeCase{"AnUnknownUnlockTypeCountsAsUnlocked",
                  {},
                  Json::array({WithUnlockType(Character("Ava", 1, 1, 1, true, 10), 1)}),
                  {Stored("Ava", 1, 1, 1, false)}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerSelectionTest, WithOneCharacterTheRightArrowHidesAfterOnePressWithoutMoving) {
  // The right arrow is visible at the start even though there is nowhere to go. The press finds
  // that index 0 is already the last one, keeps the counter and hides the arrow.
  Open(Json::array({Character("Solo", 50, 50, 50)}));
  EXPECT_TRUE(Active("/UI/Right"));
  EXPECT_FALSE(Active("/UI/Left"));
  screen->RightSeletionBtn();
  EXPECT_EQ(screen->playerCounter, 0);
  EXPECT_FALSE(Active("/UI/Right"));
  EXPECT_FALSE(Active("/UI/Left"));
  EXPECT_TRUE(Active("/UI/Model0"));
}

TEST_F(PlayerSelectionTest, PagingShowsOneModelAndMovesTheArrows) {
  Open(ThreeCharacters());
  EXPECT_TRUE(Active("/UI/Model0"));
  EXPECT_FALSE(Active("/UI/Model1"));
  // Index 1 is in the middle of three, so both arrows show.
  screen->RightSeletionBtn();
  EXPECT_EQ(game::GameManager::Instance().selectedPlayer, 1);
  EXPECT_TRUE(Active("/UI/Left"));
  EXPECT_TRUE(Active("/UI/Right"));
  EXPECT_FALSE(Active("/UI/Model0"));
  EXPECT_TRUE(Active("/UI/Model1"));
  screen->RightSeletionBtn();
  EXPECT_FALSE(Active("/UI/Right")) << "the last character hides the right arrow";
  EXPECT_TRUE(Active("/UI/Buy")) << "the third one is locked";
  EXPECT_FALSE(Active("/UI/Next"));
  EXPECT_TRUE(Active("/UI/CoinSlot"));
  EXPECT_EQ(Label("/UI/CoinSlot/Cost")->text, "1500");
  // Two steps lead from index 2 back to 0. The first character is open, so Next must replace Buy
  // again.
  screen->LeftSelectionBtn();
  screen->LeftSelectionBtn();
  EXPECT_EQ(screen->playerCounter, 0);
  EXPECT_FALSE(Active("/UI/Left"));
  EXPECT_TRUE(Active("/UI/Right"));
  EXPECT_TRUE(Active("/UI/Next"));
  EXPECT_FALSE(Active("/UI/Buy"));
}

TEST_F(PlayerSelectionTest, StatBarsShowTheStatsAsFractionsOfAFullBar) {
  // The fill is the stat divided by 100 and held between 0 and 1: 25 gives 0.25, 150 stops at 1
  // and -20 stops at 0.
  struct Case {
    int stat;
    float fill;
  };
  for (Case c : {Case{50, 0.5f}, Case{100, 1}, Case{150, 1}, Case{0, 0}, Case{-20, 0}, Case{25, 0.25f}}) {
    SCOPED_TRACE("stat " + std::to_string(c.stat));
    // Without this reset the stored character of the previous case would win the merge, because
    // updateNow is off, and the bars for 100 would still show 50.
    game::Zarn_SaveLoad::DeleteProgress();
    SaveData::ResetInstance();
    game::GameManager::ResetInstance();
    Open(Json::array({Character("A", c.stat, c.stat, c.stat)}));
    EXPECT_FLOAT_EQ(Fill("/UI/Health"), c.fill);
    EXPECT_FLOAT_EQ(Fill("/UI/Damage"), c.fill);
    EXPECT_FLOAT_EQ(Fill("/UI/Range"), c.fill);
  }
}

TEST_F(PlayerSelectionTest, UnlockingWithExactlyTheCostLeavesZeroShownAsZero) {
  // Exactly the price is the boundary: 1500 must be enough and leave 0. After the purchase the
  // label reads "0", while a start with no coins shows "000".
  SaveData::Instance().Coins = 1500;
  Open(ThreeCharacters());
  screen->ScrollSelect(2);
  // BuyBtn just opens the popup with the price. The coins are taken by BuyWithCoins.
  screen->BuyBtn();
  EXPECT_TRUE(Active("/UI/Popup"));
  EXPECT_EQ(Label("/UI/Required")->text, "1500");
  screen->BuyWithCoins();
  EXPECT_EQ(SaveData::Instance().Coins, 0);
  EXPECT_EQ(Label("/UI/Coins")->text, "0");
  EXPECT_FALSE(SaveData::Instance().Players[2].isLocked);
  EXPECT_FALSE(screen->playerProps[2].isLocked);
  EXPECT_TRUE(Active("/UI/Next"));
  EXPECT_FALSE(Active("/UI/Buy"));
  EXPECT_FALSE(Active("/UI/Popup"));
  // The file is read again because the purchase has to be saved at once, both the spent coins and
  // the opened lock.
  Json file = SavedFile();
  EXPECT_EQ(file["Coins"], 0);
  EXPECT_EQ(file["Players"][2]["isLocked"], false);
}

TEST_F(PlayerSelectionTest, NotEnoughCoinsChangesNothing) {
  // One coin less than the price of 1500, the closest balance that must be refused.
  SaveData::Instance().Coins = 1499;
  Open(ThreeCharacters());
  // The message is switched off first, so that finding it enabled later proves the refused
  // purchase turned it on.
  Label("/UI/NotEnough")->setEnabled(false);
  screen->ScrollSelect(2);
  screen->BuyBtn();
  screen->BuyWithCoins();
  EXPECT_EQ(SaveData::Instance().Coins, 1499);
  EXPECT_TRUE(SaveData::Instance().Players[2].isLocked);
  EXPECT_TRUE(Label("/UI/NotEnough")->enabled());
  EXPECT_TRUE(Active("/UI/Popup")) << "the popup stays open";
  EXPECT_EQ(SavedFile()["Coins"], 1499);
  // Cancelling has to clear the message along with the popup, or it would still be there at the
  // next opening.
  screen->CancelPopup();
  EXPECT_FALSE(Active("/UI/Popup"));
  EXPECT_FALSE(Label("/UI/NotEnough")->enabled());
}

TEST_F(PlayerSelectionTest, StartShowsTheBalanceProfileAndReportsTheStart) {
  SaveData::Instance().Coins = 0;
  SaveData::Instance().ProfileName = "MAYA";
  // The avatar number counts from 0, so 1 picks the second picture, avatar_02.
  SaveData::Instance().SelectedAvatar = 1;
  Open(ThreeCharacters());
  EXPECT_EQ(Label("/UI/Coins")->text, "000");
  EXPECT_EQ(Label("/UI/ProfileName")->text, "MAYA");
  auto* avatar = find("/UI/Profile")->getComponent<eng::Image>();
  ASSERT_TRUE(avatar->sprite);
  EXPECT_EQ(avatar->sprite->path, "sprites/ui/avatars/avatar_02.svg");
  EXPECT_TRUE(log->contains("event player_selection_started / started"));
}

TEST_F(PlayerSelectionTest, BadIndicesAreRefusedWithAWarning) {
  SaveData::Instance().SelectedAvatar = 9;  // a hand-edited save file
  Open(ThreeCharacters());
  EXPECT_TRUE(log->contains("no avatar picture for avatar 9"));
  // With three characters the valid indices are 0 to 2, so -1 and 3 lie just outside at either
  // end. Each refusal logs one warning, hence the count of 3, and neither the screen nor the game
  // manager may move.
  for (int bad : {-1, 3, 100}) {
    screen->ScrollSelect(bad);
    EXPECT_EQ(screen->playerCounter, 0);
    EXPECT_EQ(game::GameManager::Instance().selectedPlayer, 0);
  }
  EXPECT_EQ(log->count("there is no character"), 3);
  EXPECT_TRUE(Active("/UI/Model0"));
}

TEST_F(PlayerSelectionTest, PlayHandsTheCharacterOnAndLoadsTheNextSceneBehindTheBar) {
  Open(ThreeCharacters());
  // Moving to index 1 first makes sure that the values handed on come from the selection and not
  // from a default of 0.
  screen->RightSeletionBtn();
  screen->PlayLevel();
  auto& gm = game::GameManager::Instance();
  EXPECT_EQ(gm.SessionStatus, 1);
  EXPECT_EQ(gm.selectedPlayer, 1);
  EXPECT_EQ(gm.selectedTexture, 1);
  EXPECT_TRUE(Active("/UI/Loading"));
  EXPECT_TRUE(log->contains("event player_selection_to_level_selection / completed"));
  std::vector<std::string> shown;
  std::vector<float> bar;
  // The label and the bar are read before each frame, while their scene still exists, and the loop
  // ends once the next scene is active. The limit of 10 frames keeps a load that does not finish
  // from hanging the test.
  for (int i = 0; i < 10 && engine->scenes.activeScene().name() == "MyPlayerSelection"; ++i) {
    shown.push_back(Label("/UI/LoadText")->text);
    bar.push_back(Fill("/UI/LoadBar"));
    frames(1);
  }
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyLevelSelection");
  // The steps are searched for among all the samples, so the test does not fix the frame in which
  // each one appears.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "30%"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "60%"), shown.end());
  // The fill is a float, so 0.6 is matched with a small tolerance.
  EXPECT_NE(std::find_if(bar.begin(), bar.end(), [](float f) { return std::abs(f - 0.6f) < 1e-5f; }), bar.end())
      << "the bar follows the progress";
}

TEST_F(PlayerSelectionTest, BackLoadsThePreviousSceneAtOnce) {
  Open(ThreeCharacters());
  screen->BackBtn();
  // A single frame is enough here, as going back does not pass through the loading steps that
  // PlayLevel shows.
  frames(1);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyMainMenu");
  EXPECT_TRUE(log->contains("event player_selection_to_main_menu / completed"));
}

TEST_F(PlayerSelectionTest, SoundSettingsSwitchTheSourcesOff) {
  // The settings are changed before the scene loads, because the screen applies them to its
  // sources at the start.
  SaveData::Instance().isSound = false;
  SaveData::Instance().isMusic = false;
  addScene("MyLevelSelection", R"({"objects": []})");
  Json characters = ThreeCharacters();
  std::string text = PlayerScene(characters);
  // Open cannot be used here, since the scene needs two sound objects and the links to them before
  // it is loaded. They are appended at the end, which keeps the screen at index 1 for the edit of
  // its first component.
  Json scene = Json::parse(text);
  scene["objects"].push_back(fw_test::Sound("Music"));
  scene["objects"].push_back(fw_test::Sound("Click"));
  scene["objects"][1]["components"][0]["soundProps"] = {{"bgMusic", "/Music"}, {"defaultBtnSFX", "/Click"}};
  loadScene(scene.dump(), "MyPlayerSelection");
  frames(1);
  EXPECT_FALSE(find("/Music")->getComponent<eng::AudioSource>()->enabled());
  EXPECT_FALSE(find("/Click")->getComponent<eng::AudioSource>()->enabled());
}

}  // namespace
