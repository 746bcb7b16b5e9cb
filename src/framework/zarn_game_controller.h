// The framework's gameplay controller: runs one level of the gameplay scene. It takes the
// level and character chosen on the selection screens from the run state, activates that
// level's content and character (dressed in the chosen skin), optionally types a start
// instruction, runs a minutes-and-seconds countdown for time-based levels, and offers the
// level-end flows that the level's own logic triggers (LevelComplete, LevelFailed) with
// their rewards, plus pause, resume, retry, next level and menu. The controller holds no
// gameplay of its own; it fails a level by itself only when its countdown runs out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"
#include "state/scene_names.h"

namespace eng {
struct Texture;
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game {

struct GamePlay_Sounds {
  ENG_RECORD(GamePlay_Sounds)
 public:
  eng::Ref<eng::AudioSource> bgMusic, defaultBtnSFX, winSFX, loseSFX, gameCompleteSFX, countDownSFX;
};

struct Gameplay_UI {
  ENG_RECORD(Gameplay_UI)
 public:
  eng::Ref<eng::GameObject> pausePanel, levelCompletePanel, gameCompletePanel, levelFailPanel, loadingPanel;
  eng::Ref<eng::GameObject> instructionPanel;  // its button calls StartPlaying
  eng::Ref<eng::GameObject> pauseBtn;
  eng::Ref<eng::Text> gameLevel;
  eng::Ref<eng::Text> levelTime;  // its parent is hidden for levels without a countdown
  eng::Ref<eng::Text> totalCoins, totalKills, startInstruction, loadProgressText;
  eng::Ref<eng::Text> levelCompleteCoins, levelFailedCoins, gameCompleteCoins;
  eng::Ref<eng::Image> loadingBarFill;
};

// One level of the gameplay scene.
struct Gameplay_Level_Props {
  ENG_RECORD(Gameplay_Level_Props)
 public:
  eng::Ref<eng::GameObject> gameLevel;   // the level's content
  eng::Ref<eng::GameObject> spawnPoint;  // where the character stands (position and rotation)
  int winReward = 0;
  int loseReward = 0;
  bool isKillingIncluded = false;
  int targetsToKill = 0;
  int perKillReward = 0;
  bool isObjecttiveIncluded = false;
  int totalObjectives = 0;
  int perObjectiveReward = 0;
  bool isTimeBased = false;
  int timeInSeconds = 0;
  int timeReward = 0;
  bool failOnTimeUp = false;
  bool showInstruction = false;
  std::string levelInstruction;
};

// One character of the gameplay scene.
struct Gameplay_PlayerProps {
  ENG_RECORD(Gameplay_PlayerProps)
 public:
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> playerControls;                   // may be absent
  eng::Ref<eng::GameObject> playerCamera;                     // may be absent
  std::vector<std::shared_ptr<eng::Texture>> playerTextures;  // skins, by the run state's selectedTexture
};

class Zarn_GameController : public eng::Component {
  ENG_COMPONENT(Zarn_GameController)
 public:
  GamePlay_Sounds soundProps;
  Gameplay_UI gameplay_UI;
  std::vector<Gameplay_PlayerProps> playerProps;
  std::vector<Gameplay_Level_Props> gameplay_Level_Props;
  bool isDebug = false;
  int playLevel = 1;       // debug level number, from 1
  int currentPlayer = 1;   // debug character number from 1; after start the index in play
  int currentTexture = 1;  // debug skin number, from 1
  Scenes PreviousScene = Scenes::MyMainMenu;
  Scenes NextScene = Scenes::MyGamePlay;
  float GameWinDelay = 1;
  float GameLooseDelay = 1;
  int SequenceID = 3;
  int totalMinutes = 0;
  int totalSeconds = 0;  // 0 to 60; 60 stands for a full minute
  std::string levelTime;
  std::string _Minutes;
  std::string _Seconds;
  std::string _Zero = "0";
  std::string _Colon = " : ";
  bool timerPaused = false;
  int currentLevel = 0;
  int totalReward = 0;

  // Public operations (buttons and the level's own logic).
  void StartPlaying();
  void LevelComplete();
  void LevelFailed();
  void DoubleYourReward();
  void PauseGame();
  void ResumeGame();
  void RetryLevel();
  void NextLevel();
  void MainMenu();
  void CheckLevelStatus() {}

  // Internal steps.
  void GamePlaySettings();
  void SetInitialProps();
  void SetMaterials();
  void SetTime();
  void CalculateRewardAmount();
  void ShowAds(int id);
  eng::Routine ShowStartInstruction();
  eng::Routine TimeManager();
  eng::Routine LevelCompleteAction();
  eng::Routine LevelFailedAction();
  eng::Routine LoadScene(std::string levelName);

  void start() override;

  // The level and character in play, or nullptr when the index is outside its list.
  Gameplay_Level_Props* Level();
  Gameplay_PlayerProps* Player();
  // Opens the next level when the one in play is the newest opened and not the last (the
  // caller saves); true when it did.
  bool UnlockNextLevel();
  // Shows or hides the controls of the character in play.
  void SetControlsActive(bool on);

 private:
  bool IsLastLevel() const { return currentLevel == static_cast<int>(gameplay_Level_Props.size()) - 1; }
};

}  // namespace game
