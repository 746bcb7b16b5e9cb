// The gameplay controller: start, countdown and its display, pause, the complete and
// failed flows with their rewards, double reward, next level, retry and menu.
#include <gtest/gtest.h>

#include "framework/scene_builder.h"
#include "framework/zarn_game_controller.h"
#include "framework/zarn_offer_wall.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/renderers.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using fw_test::Json;
using game::GameManager;
using game::SaveData;

// A level with the given settings over these defaults.
Json Level(Json settings = Json::object()) {
  // The defaults describe a plain level: no countdown, no instruction panel, 100 coins for a win
  // and 10 for a loss. A test names just the settings it cares about, so changing a default here
  // shifts the sums expected in many tests below.
  Json level = {{"winReward", 100}, {"loseReward", 10},      {"isTimeBased", false},    {"timeInSeconds", 0},
                {"timeReward", 0},  {"failOnTimeUp", false}, {"showInstruction", false}};
  // Given keys replace a default or are added beside it, so settings without a default, such as
  // isKillingIncluded and perKillReward, pass through as well.
  for (auto it = settings.begin(); it != settings.end(); ++it) level[it.key()] = it.value();
  return level;
}

constexpr const char* kSkin1 = "sprites/ui/framework/char_1_skin_1.svg";
constexpr const char* kSkin2 = "sprites/ui/framework/char_1_skin_2.svg";

// Builds the text of a complete gameplay scene: one level node and one spawn node per entry of
// levels, the characters, the UI, and a controller whose settings point at all of them by path.
// The paths are plain strings, so renaming a node here means changing the matching path in the
// controller settings and in the tests.
std::string GameScene(Json levels, int characters = 2, Json controllerExtra = Json::object()) {
  using namespace fw_test;
  Json world = Json::array();
  for (size_t i = 0; i < levels.size(); ++i) {
    std::string n = std::to_string(i);
    world.push_back(Node("Level" + n, Json::array(), Json::array(), false));
    Json spawn = Node("Spawn" + n);
    // Each spawn point gets its own place and turn, so a test can tell which one was used: level 1
    // gives position (100, -300, 0) and 10 degrees about z.
    spawn["transform"] = {{"position", {100.0 * i, -300, 0}}, {"rotation", {0, 0, 10.0 * i}}};
    world.push_back(spawn);
    // The paths are filled in here by index, so callers of Level need not know the node names. The
    // levels were taken by value, and the caller's own Json stays as it was.
    levels[i]["gameLevel"] = "/World/Level" + n;
    levels[i]["spawnPoint"] = "/World/Spawn" + n;
  }
  Json players = Json::array();
  for (int c = 0; c < characters; ++c) {
    std::string n = std::to_string(c);
    // Both materials start with the first skin. A test that picks the second skin can then see
    // that the body material changed and that the eyes did not.
    Json materials = Json::array(
        {{{"name", "Char" + n + "_Body"}, {"mainTexture", kSkin1}}, {{"name", "Char" + n + "_Eyes"}, {"mainTexture", kSkin1}}});
    world.push_back(Node("Char" + n, Json::array({{{"type", "MeshRenderer"}, {"materials", materials}}}),
                         Json::array({Node("Controls", Json::array(), Json::array(), false)}), false));
    // Each character lists the same two skins, so skin indices 0 and 1 are valid and an index of 4
    // is outside the list.
    players.push_back({{"player", "/World/Char" + n},
                       {"playerControls", "/World/Char" + n + "/Controls"},
                       {"playerTextures", Json::array({kSkin1, kSkin2})}});
  }
  Json ui =
      Json::array({Node("Pause", Json::array(), Json::array(), false), Node("Complete", Json::array(), Json::array(), false),
                   Node("GameComplete", Json::array(), Json::array(), false), Node("Fail", Json::array(), Json::array(), false),
                   Node("Loading", Json::array(), Json::array(), false), Node("Instruction", Json::array(), Json::array(), false),
                   Node("PauseBtn"), Label("LevelNo"), Node("TimerHolder", Json::array(), Json::array({Label("Timer")})),
                   Label("Coins"), Label("Typed"), Label("LoadText"), Label("CompleteCoins"), Label("GameCompleteCoins"),
                   FillBar("Bar"), Sound("Music"), Sound("Tick")});
  Json controller = {{"type", "Zarn_GameController"},
                     {"soundProps", {{"bgMusic", "/UI/Music"}, {"countDownSFX", "/UI/Tick"}}},
                     {"gameplay_UI",
                      {{"pausePanel", "/UI/Pause"},
                       {"levelCompletePanel", "/UI/Complete"},
                       {"gameCompletePanel", "/UI/GameComplete"},
                       {"levelFailPanel", "/UI/Fail"},
                       {"loadingPanel", "/UI/Loading"},
                       {"instructionPanel", "/UI/Instruction"},
                       {"pauseBtn", "/UI/PauseBtn"},
                       {"gameLevel", "/UI/LevelNo"},
                       {"levelTime", "/UI/TimerHolder/Timer"},
                       {"totalCoins", "/UI/Coins"},
                       {"startInstruction", "/UI/Typed"},
                       {"loadProgressText", "/UI/LoadText"},
                       {"levelCompleteCoins", "/UI/CompleteCoins"},
                       {"gameCompleteCoins", "/UI/GameCompleteCoins"},
                       {"loadingBarFill", "/UI/Bar"}}},
                     {"playerProps", players},
                     {"gameplay_Level_Props", levels},
                     {"PreviousScene", "MyMainMenu"},
                     {"NextScene", "MyGamePlay"},
                     {"GameWinDelay", 1},
                     {"GameLooseDelay", 1}};
  // Runs after the defaults are in place, so a test can replace a controller setting or add one,
  // as the debug test does with isDebug and playLevel.
  for (auto it = controllerExtra.begin(); it != controllerExtra.end(); ++it) controller[it.key()] = it.value();
  // The offer wall sits on the same object as the controller, where the coin boost test looks it
  // up.
  Json offers = {
      {"type", "Zarn_OfferWall"},
      {"videosProperties",
       Json::array({{{"rewardType", "coinsBoost"}}, {{"rewardType", "revivePlayer"}}, {{"rewardType", "skipLevel"}}})}};
  return SceneText(Json::array({Node("World", Json::array(), world), Node("UI", Json::array(), ui),
                                Node("Controller", Json::array({controller, offers}))}));
}

class GameControllerTest : public testing_support::EngineTest {
 protected:
  // Loads a scene built from the levels and leaves its controller in game. Coins and
  // LevelsUnlocked have to be set before this call if the start of the scene is to see them. The
  // function returns void because a fatal gtest assertion may only stand in a function without a
  // return value.
  void Open(Json levels, int level = 0, int player = 0, int characters = 2, Json extra = Json::object()) {
    addScene("MyMainMenu", R"({"objects": []})");
    // The choice is stored before the scene loads because the controller takes its level and
    // character from it when it starts. Level and player are zero-based, and the skin gets the
    // same index as the player.
    GameManager::Instance().selectedLevel = level;
    GameManager::Instance().selectedPlayer = player;
    GameManager::Instance().selectedTexture = player;
    loadScene(GameScene(std::move(levels), characters, std::move(extra)), "MyGamePlay");
    // One frame lets the start of the scene run, so the tests see its results as soon as Open
    // returns.
    frames(1);
    game = find("/Controller")->getComponent<game::Zarn_GameController>();
    ASSERT_NE(game, nullptr);
  }
  Json Levels(int n, Json settings = Json::object()) {
    Json all = Json::array();
    for (int i = 0; i < n; ++i) all.push_back(Level(settings));
    return all;
  }
  std::string Timer() { return find("/UI/TimerHolder/Timer")->getComponent<eng::Text>()->text; }
  std::string Text(const std::string& path) { return find(path)->getComponent<eng::Text>()->text; }
  // A path that finds nothing counts as not active, so a removed object and a hidden one both give
  // false. Just the object's own flag is read, and a hidden parent makes no difference.
  bool Active(const std::string& path) {
    eng::GameObject* g = find(path);
    return g && g->activeSelf();
  }
  // Points into the loaded scene and isn't owned here. After a scene change it has to be looked up
  // again, as the retry test does.
  game::Zarn_GameController* game = nullptr;
};

// Two minutes start as 2 and 0. SetTime turns that into "01 : 00" and leaves 1 minute and 60
// seconds, so the next tick gives 59 and "01 : 59". The same step comes again at 60 s: 1 and 0
// become "00 : 00" with 60 seconds left, and at 61 s the label reads "00 : 59".
TEST_F(GameControllerTest, TheCountdownOfTwoMinutesReadsAsWritten) {
  Open(Json::array({Level({{"isTimeBased", true}, {"timeInSeconds", 120}})}));
  // Each decrement comes one second of real time after the last; read half-way between.
  std::vector<std::pair<float, std::string>> expected = {{0.5f, "01 : 00"},   {1.5f, "01 : 59"},  {2.5f, "01 : 58"},
                                                         {59.5f, "01 : 01"},  {60.5f, "00 : 00"}, {61.5f, "00 : 59"},
                                                         {119.5f, "00 : 01"}, {120.5f, "00 : 00"}};
  float now = 0;
  for (auto& [at, text] : expected) {
    // The table holds times since the start, while seconds() moves on by an amount, so just the
    // difference to the previous row is passed.
    seconds(at - now);
    now = at;
    EXPECT_EQ(Timer(), text) << "at " << at << " s";
  }
  // At the end both counters are zero: with no minute left there is nothing to borrow, and 0 and 0
  // stay as they are.
  EXPECT_EQ(game->totalMinutes, 0);
  EXPECT_EQ(game->totalSeconds, 0);
}

TEST_F(GameControllerTest, SetTimeFormatsMinutesAndSeconds) {
  Open(Levels(1));
  // Holds the counters before the call, the text they must give, and the counters after it.
  // SetTime changes the counters as well as the label: when the seconds are 0 and a minute is
  // left, it takes one minute and sets the seconds to 60. So 10 and 0 show "09 : 00" and leave 9
  // and 60, while 12 and 34 stay untouched.
  struct Case {
    int minutes, seconds;
    const char* text;
    int minutesAfter, secondsAfter;
  };
  for (Case c : {Case{2, 0, "01 : 00", 1, 60}, Case{1, 5, "01 : 05", 1, 5}, Case{0, 9, "00 : 09", 0, 9},
                 Case{0, 0, "00 : 00", 0, 0}, Case{12, 34, "12 : 34", 12, 34}, Case{10, 0, "09 : 00", 9, 60}}) {
    // The level has no time limit, so no countdown works on these fields and they can be set by
    // hand.
    game->totalMinutes = c.minutes;
    game->totalSeconds = c.seconds;
    game->SetTime();
    EXPECT_EQ(game->levelTime, c.text);
    EXPECT_EQ(Timer(), c.text);
    EXPECT_EQ(game->totalMinutes, c.minutesAfter);
    EXPECT_EQ(game->totalSeconds, c.secondsAfter);
  }
}

TEST_F(GameControllerTest, PauseStopsTheDecrementWhileTheRealTimeWaitsGoOn) {
  Open(Json::array({Level({{"isTimeBased", true}, {"timeInSeconds", 120}})}));
  EXPECT_TRUE(Active("/UI/PauseBtn"));
  seconds(0.5f);
  // Pausing at 0.5 s comes before the first decrement at 1 s, so the label still has its opening
  // text.
  game->PauseGame();
  EXPECT_TRUE(game->timerPaused);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(eng::AudioListener::pause());
  EXPECT_TRUE(Active("/UI/Pause"));
  seconds(3);  // waits end at 1, 2 and 3 s without a decrement
  EXPECT_EQ(Timer(), "01 : 00");
  game->ResumeGame();  // at 3.5 s
  EXPECT_FALSE(game->timerPaused);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_FALSE(Active("/UI/Pause"));
  // The clock now stands at 4.2 s. The three waits that ended during the pause are not made up
  // for, so the label has moved by a single second.
  seconds(0.7f);  // the wait that began at 3 s ends at 4 s
  EXPECT_EQ(Timer(), "01 : 59");
}

// Uses level index 1 and character index 1, so that an index mistaken for a number would show. The
// label and the event name count from one and read 2.
TEST_F(GameControllerTest, StartShowsTheLevelAndCharacterInPlay) {
  SaveData::Instance().Coins = 0;
  Open(Levels(3), 1, 1);
  EXPECT_EQ(Text("/UI/LevelNo"), "2");
  EXPECT_EQ(Text("/UI/Coins"), "0");
  EXPECT_TRUE(Active("/World/Level1"));
  // The chosen level is checked at once, but the lookups of removed levels and characters come
  // after one more frame.
  frames(1);
  EXPECT_EQ(find("/World/Level0"), nullptr) << "other levels are removed";
  EXPECT_EQ(find("/World/Level2"), nullptr);
  EXPECT_EQ(find("/World/Char0"), nullptr);
  eng::GameObject* player = find("/World/Char1");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(Active("/World/Char1/Controls"));
  // These are the values of the spawn node for level 1: 100 times 1 for x, and 10 times 1 for the
  // angle.
  EXPECT_EQ(player->transform().position(), (eng::Vec3{100, -300, 0}));
  EXPECT_FLOAT_EQ(player->transform().localEulerAngles.z, 10);
  auto* mesh = player->getComponent<eng::MeshRenderer>();
  EXPECT_EQ(mesh->materials[0].mainTexture->path, kSkin2) << "skin 2 for the second character";
  EXPECT_EQ(mesh->materials[1].mainTexture->path, kSkin1) << "only the body material changes";
  EXPECT_FALSE(Active("/UI/TimerHolder")) << "no countdown on this level";
  EXPECT_TRUE(log->contains("event gameplay_2_started / started"));
}

// Covers an index past the end, a negative one, a missing character and a missing skin. The
// warnings count from one, so index 7 is reported as level 8 and -1 as level 0.
TEST_F(GameControllerTest, IndicesOutsideTheListsDoNothingButWarn) {
  struct Case {
    int level, player, texture;
    const char* warning;
  };
  for (Case c : {Case{7, 0, 0, "there is no level 8"}, Case{-1, 0, 0, "there is no level 0"},
                 Case{0, 5, 0, "there is no character 6"}, Case{0, 0, 4, "has no skin 5"}}) {
    SCOPED_TRACE(c.warning);
    // Both shared objects and the log outlive a round of the loop, so they are reset to keep one
    // case from passing on the warning or coins of another.
    SaveData::ResetInstance();
    GameManager::ResetInstance();
    log->clear();
    Open(Levels(2), c.level, c.player);
    // Open gave the skin the player's index, so the wanted skin is set afterwards and the
    // materials are applied a second time.
    GameManager::Instance().selectedTexture = c.texture;
    game->SetMaterials();
    EXPECT_TRUE(log->contains(c.warning));
    int coins = SaveData::Instance().Coins;
    // With no valid level, winning and losing must both leave the balance alone. The two seconds
    // outlast the one-second delays of both flows, so a panel that was going to open would be open
    // by then.
    if (c.level != 0) {
      game->LevelComplete();
      game->LevelFailed();
      seconds(2);
      EXPECT_EQ(SaveData::Instance().Coins, coins);
      EXPECT_FALSE(Active("/UI/Complete"));
    }
  }
}

// Completing level k with LevelsUnlocked u: what LevelsUnlocked becomes and which panel shows.
struct CompleteCase {
  // The level is a zero-based index, while the two unlock values are counts: with a count of 1,
  // index 0 is the newest open level.
  int level;
  int unlockedBefore;
  int unlockedAfter;
  const char* panel;
  const char* event;
};

class CompleteLevel : public GameControllerTest, public testing::WithParamInterface<CompleteCase> {};

// The count goes up when the finished level is the newest one open and another follows it. Index 3
// with 4 unlocked gives 5, index 0 with 4 unlocked stays at 4, and the last level, index 5, never
// raises it.
TEST_P(CompleteLevel, RaisesTheUnlockCountOnlyForTheNewestLevel) {
  const CompleteCase& c = GetParam();
  SaveData::Instance().LevelsUnlocked = c.unlockedBefore;
  SaveData::Instance().Coins = 1000;
  Open(Levels(6), c.level);
  game->LevelComplete();
  EXPECT_EQ(SaveData::Instance().Coins, 1100) << "the win reward is paid at once";
  EXPECT_EQ(game->totalReward, 100);
  // The two waits of 0.9 s and 0.2 s lie either side of GameWinDelay, which the scene sets to 1.
  seconds(0.9f);
  EXPECT_FALSE(Active(c.panel)) << "the panel waits for GameWinDelay";
  seconds(0.2f);
  EXPECT_TRUE(Active(c.panel));
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, c.unlockedAfter);
  // The file is read back besides the object in memory, because the new count must survive a
  // restart of the game.
  EXPECT_EQ(Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()))["LevelsUnlocked"], c.unlockedAfter);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(Text("/UI/Coins"), "1100");
  EXPECT_TRUE(log->contains(std::string("event ") + c.event + " / started"));
}

// Must stay in the namespace of CompleteCase, because gtest finds it through the argument's type.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const CompleteCase& c, std::ostream* os) { *os << "level " << c.level << " unlocked " << c.unlockedBefore; }

// The cases are the first level, a middle one, a replay of an old one, and the last level both
// with everything unlocked and with just three levels unlocked. The last level opens its own panel
// and logs an event without a number.
INSTANTIATE_TEST_SUITE_P(Cases, CompleteLevel,
                         testing::Values(CompleteCase{0, 1, 2, "/UI/Complete", "gameplay_1_completed"},
                                         CompleteCase{3, 4, 5, "/UI/Complete", "gameplay_4_completed"},
                                         CompleteCase{0, 4, 4, "/UI/Complete", "gameplay_1_completed"},
                                         CompleteCase{5, 6, 6, "/UI/GameComplete", "gameplay_completed"},
                                         CompleteCase{5, 3, 3, "/UI/GameComplete", "gameplay_completed"}));

// With six levels the highest index is 5. A step from 4 reaches it, and a step from 5 stays there
// and loads the same level again.
TEST_F(GameControllerTest, NextLevelStepsUpButNeverPastTheLastLevel) {
  for (auto [from, to] : {std::pair{0, 1}, std::pair{4, 5}, std::pair{5, 5}}) {
    SCOPED_TRACE("from " + std::to_string(from));
    GameManager::ResetInstance();
    Open(Levels(6), from);
    game->NextLevel();
    EXPECT_EQ(GameManager::Instance().selectedLevel, to);
    EXPECT_TRUE(Active("/UI/Loading"));
    EXPECT_TRUE(log->contains("event gameplay_to_next_level / completed"));
    // Covers the one-second wait before the load and leaves some frames for the load itself.
    seconds(1.2f);
    EXPECT_EQ(engine->scenes.activeScene().name(), "MyGamePlay");
  }
}

// Leaves from the complete panel on purpose, because time scale is 0 there. A wait in scaled time
// would never end, so reaching the menu shows that the wait runs on real time.
TEST_F(GameControllerTest, SceneChangesHidePanelsWaitARealSecondAndLoadBehindTheBar) {
  Open(Levels(2));
  game->LevelComplete();
  seconds(1.1f);
  ASSERT_TRUE(Active("/UI/Complete"));
  ASSERT_EQ(eng::Time::timeScale(), 0);
  game->MainMenu();
  EXPECT_FALSE(Active("/UI/Complete"));
  EXPECT_TRUE(Active("/UI/Loading"));
  EXPECT_TRUE(log->contains("event gameplay_to_main_menu / completed"));
  seconds(0.9f);
  EXPECT_FALSE(engine->scenes.hasPendingLoad()) << "the load waits one second of real time";
  seconds(0.2f);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyMainMenu");
}

TEST_F(GameControllerTest, RetryReloadsTheSceneInPlay) {
  Open(Levels(2), 1);
  game->RetryLevel();
  EXPECT_TRUE(log->contains("event gameplay_to_replay_level / completed"));
  seconds(1.2f);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyGamePlay");
  // The reload built a new controller, so the pointer from Open no longer applies. The level index
  // lives in GameManager, which the reload leaves alone, and so the new controller starts on index
  // 1 again.
  auto* again = find("/Controller")->getComponent<game::Zarn_GameController>();
  ASSERT_NE(again, nullptr);
  frames(1);
  EXPECT_EQ(again->currentLevel, 1);
}

// The reward calculation: coins added on top of the win reward.
struct RewardCase {
  // Also becomes the name of the test, so it must be unique and made of letters and digits.
  const char* name;
  Json level;
  // The time left on the clock, as the controller holds it, then the kills and objectives reached
  // in the level.
  int minutes, seconds, kills, objectives;
  // Just the bonuses. The win reward is left out, because CalculateRewardAmount doesn't pay it
  // into the balance.
  int extra;
};

class Reward : public GameControllerTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(Reward, AddsTheBonusesToTheBalanceAndTheLevelsEarnings) {
  const RewardCase& c = GetParam();
  SaveData::Instance().Coins = 1000;
  Open(Json::array({Level(c.level)}));
  // The countdown is held so that it can't alter the time left, which is set by hand in the next
  // lines.
  game->timerPaused = true;
  game->totalMinutes = c.minutes;
  game->totalSeconds = c.seconds;
  GameManager::Instance().totalKills = c.kills;
  GameManager::Instance().objectivesAchieved = c.objectives;
  // Called directly, not through LevelComplete, so the balance and totalReward grow by the bonuses
  // alone.
  game->CalculateRewardAmount();
  EXPECT_EQ(SaveData::Instance().Coins, 1000 + c.extra);
  EXPECT_EQ(game->totalReward, c.extra);
  // The label does include the win reward: a bonus of 48 with the default 100 reads "148",
  // although the balance rises by 48. The 100 given here must match the default in Level.
  EXPECT_EQ(Text("/UI/CompleteCoins"), std::to_string(c.extra + c.level.value("winReward", 100)));
  EXPECT_EQ(Text("/UI/GameCompleteCoins"), Text("/UI/CompleteCoins"));
  EXPECT_EQ(Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()))["Coins"], 1000 + c.extra);
}

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

// Four kills at 5 and two objectives at 20 make 60. For the time bonus, 48 and 49 are the exact
// amounts to keep; a plain share of the time left would be 50 in both cases. Full time is given as
// 1 minute and 60 seconds because that is how SetTime leaves the counters for two minutes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reward,
    testing::Values(
        RewardCase{"NinetySecondsWithFortyFiveLeft",
                   {{"isTimeBased", true}, {"timeInSeconds", 90}, {"timeReward", 100}},
                   0,
                   45,
                   0,
                   0,
                   48},
        RewardCase{"TimeUpGivesNoBonusAndTakesNothing",
                   {{"isTimeBased", true}, {"timeInSeconds", 60}, {"timeReward", 10}},
                   0,
                   0,
                   0,
                   0,
                   0},
        RewardCase{"FullTimeLeft", {{"isTimeBased", true}, {"timeInSeconds", 120}, {"timeReward", 50}}, 1, 60, 0, 0, 49},
        RewardCase{"NotTimeBasedGivesNoTimeBonus", {{"timeInSeconds", 90}, {"timeReward", 100}}, 0, 45, 0, 0, 0},
        RewardCase{
            "KillsAndObjectives",
            {{"isKillingIncluded", true}, {"perKillReward", 5}, {"isObjecttiveIncluded", true}, {"perObjectiveReward", 20}},
            0,
            0,
            4,
            2,
            60},
        RewardCase{"KillsNotIncludedPayNothing", {{"perKillReward", 5}}, 0, 0, 4, 0, 0}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// The lose reward is 0 here, so a change in the balance could come from the time bonus alone. The
// time runs out at 2 s, and the check at 2.5 s falls before the fail panel, which waits for
// GameLooseDelay.
TEST_F(GameControllerTest, ATimeUpFailureNeverLowersTheBalanceByItsTimeBonus) {
  SaveData::Instance().Coins = 500;
  Open(Json::array(
      {Level({{"isTimeBased", true}, {"timeInSeconds", 2}, {"timeReward", 10}, {"failOnTimeUp", true}, {"loseReward", 0}})}));
  seconds(2.5f);
  EXPECT_TRUE(GameManager::Instance().showStats);
  EXPECT_EQ(SaveData::Instance().Coins, 500);
  EXPECT_FALSE(Active("/UI/Fail"));
  // At 3.5 s the delay of one second has passed as well, and the balance is checked a second time.
  seconds(1);
  EXPECT_TRUE(Active("/UI/Fail"));
  EXPECT_EQ(SaveData::Instance().Coins, 500);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(log->contains("event gameplay_1_failed / completed"));
  EXPECT_EQ(game->gameplay_Level_Props[0].timeReward, 0) << "a later calculation grants no bonus";
}

// The balance gets both parts: 500 plus 25 for losing plus 2 kills at 3 is 531. The level's
// earnings hold just the 6 from the kills.
TEST_F(GameControllerTest, AFailurePaysTheLoseRewardButNotIntoTheLevelsEarnings) {
  SaveData::Instance().Coins = 500;
  Open(Json::array({Level({{"loseReward", 25}, {"isKillingIncluded", true}, {"perKillReward", 3}})}));
  GameManager::Instance().totalKills = 2;
  game->LevelFailed();
  EXPECT_EQ(SaveData::Instance().Coins, 531);
  EXPECT_EQ(game->totalReward, 6);
  EXPECT_FALSE(Active("/World/Char0/Controls"));
  seconds(1.1f);
  EXPECT_TRUE(Active("/UI/Fail"));
  EXPECT_EQ(Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()))["Coins"], 531);
}

// Winning takes the balance from 1000 to 1100. Each video then adds the same 100 again, giving
// 1200 and 1300. The second one doesn't double the 200 already shown.
TEST_F(GameControllerTest, TwoCoinBoostVideosAddTheLevelsEarningsTwice) {
  SaveData::Instance().Coins = 1000;
  Open(Levels(2));
  game->LevelComplete();
  seconds(1.1f);
  auto* wall = find("/Controller")->getComponent<game::Zarn_OfferWall>();
  wall->RewardedVideoCompleted();
  EXPECT_EQ(SaveData::Instance().Coins, 1200);
  EXPECT_EQ(Text("/UI/CompleteCoins"), "200");
  wall->RewardedVideoCompleted();
  EXPECT_EQ(SaveData::Instance().Coins, 1300);
  EXPECT_EQ(Text("/UI/Coins"), "1300");
  EXPECT_EQ(Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()))["Coins"], 1300);
}

// Time scale is 0 while the instruction shows, yet the text must still type itself out frame by
// frame. The level and the pause button stay hidden until StartPlaying.
TEST_F(GameControllerTest, AnInstructedTimedLevelStartsItsCountdownOnlyOnStartPlaying) {
  Open(Json::array(
      {Level({{"isTimeBased", true}, {"timeInSeconds", 30}, {"showInstruction", true}, {"levelInstruction", "Tap é!"}})}));
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(Active("/UI/Instruction"));
  EXPECT_FALSE(Active("/UI/PauseBtn"));
  EXPECT_FALSE(Active("/World/Level0"));
  std::vector<std::string> typed;
  // The label is read before each frame to catch the steps in between. Ten frames are enough for
  // the six characters, and é takes two bytes in UTF-8, so typing by bytes would show half a
  // character.
  for (int i = 0; i < 10; ++i) {
    typed.push_back(Text("/UI/Typed"));
    frames(1);
  }
  EXPECT_EQ(Text("/UI/Typed"), "Tap é!");
  EXPECT_NE(std::find(typed.begin(), typed.end(), "Tap é"), typed.end()) << "whole characters, one at a time";
  seconds(3);
  EXPECT_EQ(Timer(), "00 : 30");
  game->StartPlaying();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(Active("/UI/Instruction"));
  EXPECT_TRUE(Active("/UI/PauseBtn"));
  EXPECT_TRUE(Active("/World/Level0"));
  // The countdown begins at StartPlaying, so 1.5 s later it has made one step. The 3 s spent on
  // the panel cost no time.
  seconds(1.5f);
  EXPECT_EQ(Timer(), "00 : 29");
}

// The debug settings count from one: level 3 becomes index 2 and player 2 becomes index 1. Open
// selects index 0 for both, so the values seen must come from the settings.
TEST_F(GameControllerTest, DebugSettingsChooseLevelCharacterAndSkin) {
  Open(Levels(3), 0, 0, 2, {{"isDebug", true}, {"playLevel", 3}, {"currentPlayer", 2}, {"currentTexture", 1}});
  EXPECT_EQ(game->currentLevel, 2);
  EXPECT_EQ(game->currentPlayer, 1);
  EXPECT_EQ(GameManager::Instance().selectedTexture, 0);
  auto* mesh = find("/World/Char1")->getComponent<eng::MeshRenderer>();
  EXPECT_EQ(mesh->materials[0].mainTexture->path, kSkin1);
}

}  // namespace
