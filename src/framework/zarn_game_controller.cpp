/*
 * Runs one level from scene start to a win, a loss or an exit. start resets the counters in
 * GameManager and copies the selected level and player. Play then begins from start itself, or
 * from StartPlaying when an instruction is shown first. LevelComplete and LevelFailed pay the
 * coins into SaveData, then leave the delay, the panel, the save and the time freeze to a routine.
 * The exits set the selection if needed and go through LoadScene, and the new scene's start reads
 * that selection. Level and Player give nullptr for a selection outside their lists, so callers
 * check them.
 */
#include "framework/zarn_game_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "platform/io/reflection.h"

#include "ads/zarn_ads_manager.h"
#include "framework/screen_steps.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/core/warn.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "state/game_manager.h"
#include "state/helper.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_RECORD(GamePlay_Sounds)
void GamePlay_Sounds::reflect(eng::Reflect<GamePlay_Sounds>& r) {
  using T = GamePlay_Sounds;
  r.field("bgMusic", &T::bgMusic).field("defaultBtnSFX", &T::defaultBtnSFX).field("winSFX", &T::winSFX);
  r.field("loseSFX", &T::loseSFX).field("gameCompleteSFX", &T::gameCompleteSFX).field("countDownSFX", &T::countDownSFX);
}

ENG_REGISTER_RECORD(Gameplay_UI)
void Gameplay_UI::reflect(eng::Reflect<Gameplay_UI>& r) {
  using T = Gameplay_UI;
  r.field("pausePanel", &T::pausePanel).field("levelCompletePanel", &T::levelCompletePanel);
  r.field("gameCompletePanel", &T::gameCompletePanel).field("levelFailPanel", &T::levelFailPanel);
  r.field("loadingPanel", &T::loadingPanel).field("instructionPanel", &T::instructionPanel);
  r.field("pauseBtn", &T::pauseBtn).field("gameLevel", &T::gameLevel).field("levelTime", &T::levelTime);
  r.field("totalCoins", &T::totalCoins).field("totalKills", &T::totalKills);
  r.field("startInstruction", &T::startInstruction).field("loadProgressText", &T::loadProgressText);
  r.field("levelCompleteCoins", &T::levelCompleteCoins).field("levelFailedCoins", &T::levelFailedCoins);
  r.field("gameCompleteCoins", &T::gameCompleteCoins).field("loadingBarFill", &T::loadingBarFill);
}

ENG_REGISTER_RECORD(Gameplay_Level_Props)
void Gameplay_Level_Props::reflect(eng::Reflect<Gameplay_Level_Props>& r) {
  using T = Gameplay_Level_Props;
  r.field("gameLevel", &T::gameLevel).field("spawnPoint", &T::spawnPoint).field("winReward", &T::winReward);
  r.field("loseReward", &T::loseReward).field("isKillingIncluded", &T::isKillingIncluded);
  r.field("targetsToKill", &T::targetsToKill).field("perKillReward", &T::perKillReward);
  r.field("isObjecttiveIncluded", &T::isObjecttiveIncluded).field("totalObjectives", &T::totalObjectives);
  r.field("perObjectiveReward", &T::perObjectiveReward).field("isTimeBased", &T::isTimeBased);
  r.field("timeInSeconds", &T::timeInSeconds).field("timeReward", &T::timeReward);
  r.field("failOnTimeUp", &T::failOnTimeUp).field("showInstruction", &T::showInstruction);
  r.field("levelInstruction", &T::levelInstruction);
}

ENG_REGISTER_RECORD(Gameplay_PlayerProps)
void Gameplay_PlayerProps::reflect(eng::Reflect<Gameplay_PlayerProps>& r) {
  using T = Gameplay_PlayerProps;
  r.field("player", &T::player).field("playerControls", &T::playerControls).field("playerCamera", &T::playerCamera);
  r.field("playerTextures", &T::playerTextures);
}

ENG_REGISTER_COMPONENT(Zarn_GameController)
void Zarn_GameController::reflect(eng::Reflect<Zarn_GameController>& r) {
  using T = Zarn_GameController;
  r.field("soundProps", &T::soundProps).field("gameplay_UI", &T::gameplay_UI).field("playerProps", &T::playerProps);
  r.field("gameplay_Level_Props", &T::gameplay_Level_Props).field("isDebug", &T::isDebug);
  r.field("playLevel", &T::playLevel).field("currentPlayer", &T::currentPlayer);
  r.field("currentTexture", &T::currentTexture).field("PreviousScene", &T::PreviousScene);
  r.field("NextScene", &T::NextScene).field("GameWinDelay", &T::GameWinDelay);
  r.field("GameLooseDelay", &T::GameLooseDelay);
  r.field("SequenceID", &T::SequenceID).field("totalMinutes", &T::totalMinutes).field("totalSeconds", &T::totalSeconds);
  r.field("levelTime", &T::levelTime).field("_Minutes", &T::_Minutes).field("_Seconds", &T::_Seconds);
  r.field("_Zero", &T::_Zero).field("_Colon", &T::_Colon).field("timerPaused", &T::timerPaused);
  r.field("currentLevel", &T::currentLevel).field("totalReward", &T::totalReward);
  r.method("StartPlaying", &T::StartPlaying).method("LevelComplete", &T::LevelComplete);
  r.method("LevelFailed", &T::LevelFailed).method("DoubleYourReward", &T::DoubleYourReward);
  r.method("PauseGame", &T::PauseGame).method("ResumeGame", &T::ResumeGame).method("RetryLevel", &T::RetryLevel);
  r.method("NextLevel", &T::NextLevel).method("MainMenu", &T::MainMenu);
  r.method("CheckLevelStatus", &T::CheckLevelStatus);
}

namespace {

// Indices count from 0 but names and labels from 1, so index 0 gives "1".
std::string LevelNumber(int index) { return std::to_string(index + 1); }

// Adds to an int without leaving its range.
int AddClamped(int value, double amount) {
  // A double holds each 32-bit int exactly, so the sum can be compared before the cast; casting an
  // out-of-range double to int is undefined. 2147483000 plus 1000 gives 2147483647.
  double sum = static_cast<double>(value) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

// Points into the list itself, so a write through it changes the level's entry, as LevelFailed
// does on purpose. The pointer is valid only while the list is not resized.
Gameplay_Level_Props* Zarn_GameController::Level() {
  if (currentLevel < 0 || currentLevel >= static_cast<int>(gameplay_Level_Props.size())) return nullptr;
  return &gameplay_Level_Props[currentLevel];
}

Gameplay_PlayerProps* Zarn_GameController::Player() {
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerProps.size())) return nullptr;
  return &playerProps[currentPlayer];
}

void Zarn_GameController::start() {
  // The result routines and PauseGame leave the time scale at 0, so a scene loaded after them has
  // to set it running again first.
  screen::ResumeTimeAndAudio();
  GameManager& gm = GameManager::Instance();
  gm.totalKills = 0;
  gm.objectivesAchieved = 0;
  gm.stopPlaying = false;
  gm.showStats = false;
  eng::refs::setActive(gameplay_UI.pauseBtn, false);
  // Has to come before the coin label below, which reads SaveData.
  EnsureProgressLoaded();
  // The debug fields count from 1: playLevel 3 selects index 2. currentPlayer is read here as such
  // a number and becomes an index from 0 when it is overwritten below.
  if (isDebug) {
    gm.selectedLevel = playLevel - 1;
    gm.selectedPlayer = currentPlayer - 1;
    gm.selectedTexture = currentTexture - 1;
  }
  currentLevel = gm.selectedLevel;
  currentPlayer = gm.selectedPlayer;
  eng::refs::setText(gameplay_UI.gameLevel, LevelNumber(currentLevel));
  eng::refs::setText(gameplay_UI.totalCoins, std::to_string(SaveData::Instance().Coins));

  if (!gameplay_Level_Props.empty()) {
    if (Gameplay_Level_Props* level = Level()) {
      // 125 seconds become 2 minutes and 5 seconds.
      totalMinutes = level->timeInSeconds / 60;
      totalSeconds = level->timeInSeconds % 60;
      SetTime();
      if (level->showInstruction) {
        startRoutine(ShowStartInstruction());
      } else {
        // Play begins at once: the level's content and character come in, and the
        // countdown starts for a time-based level.
        SetInitialProps();
        // When an instruction is shown, StartPlaying starts the countdown instead, so the clock
        // does not run while the player reads.
        if (level->isTimeBased) startRoutine(TimeManager());
      }
      // Switches off the label's parent object, not just the label.
      if (!level->isTimeBased)
        if (eng::Text* t = gameplay_UI.levelTime.get())
          if (eng::GameObject* holder = t->gameObject().parent()) holder->setActive(false);
    } else {
      ENG_WARN(this, "Gameplay: there is no level " + LevelNumber(currentLevel) + "; nothing to play");
    }
  }
  GamePlaySettings();
  screen::Report("gameplay_" + LevelNumber(currentLevel) + "_started", "started");
}

void Zarn_GameController::GamePlaySettings() {
  screen::ApplySoundSwitches(soundProps.bgMusic, {&soundProps.countDownSFX, &soundProps.defaultBtnSFX,
                                                  &soundProps.gameCompleteSFX, &soundProps.loseSFX, &soundProps.winSFX});
}

// Can run once per scene, because the content of the other levels and the other characters are
// destroyed, not hidden. Playing a different level or character afterwards needs the scene to be
// loaded again.
void Zarn_GameController::SetInitialProps() {
  eng::refs::setActive(gameplay_UI.pauseBtn, true);
  for (int i = 0; i < static_cast<int>(gameplay_Level_Props.size()); ++i) {
    eng::GameObject* content = gameplay_Level_Props[i].gameLevel.get();
    if (!content) continue;
    if (i == currentLevel)
      content->setActive(true);
    else
      eng::destroy(content);
  }
  if (playerProps.empty()) return;
  Gameplay_PlayerProps* inPlay = Player();
  // Must come before the loop that destroys the other characters: with an index outside the list
  // no entry would match, and all of them would be destroyed.
  if (!inPlay) {
    ENG_WARN(this, "Gameplay: there is no character " + std::to_string(currentPlayer + 1) + "; characters stay as they are");
    return;
  }
  for (int i = 0; i < static_cast<int>(playerProps.size()); ++i)
    if (i != currentPlayer)
      if (eng::GameObject* other = playerProps[i].player.get()) eng::destroy(other);
  if (eng::GameObject* cam = inPlay->playerCamera.get()) {
    cam->setActive(true);
    if (auto* c = cam->getComponentInChildren<eng::Camera>(true)) c->setEnabled(true);
  }
  eng::refs::setActive(inPlay->playerControls, true);
  eng::GameObject* player = inPlay->player.get();
  if (!player) return;
  if (Gameplay_Level_Props* level = Level())
    if (eng::GameObject* spawn = level->spawnPoint.get()) {
      eng::Transform& t = player->transform();
      t.setPosition(spawn->transform().position());
      float parentTurn = player->parent() ? player->parent()->transform().worldRotationZ() : 0;
      t.localEulerAngles = spawn->transform().localEulerAngles;
      // Turns the spawn point's world angle into one relative to the player's parent. A spawn at
      // 90 under a parent turned by 30 gives a local angle of 60, which adds up to 90 again in the
      // world.
      t.localEulerAngles.z = spawn->transform().worldRotationZ() - parentTurn;
    }
  // Activated only after it has been placed, so the character never appears at its old position.
  player->setActive(true);
  if (!inPlay->playerTextures.empty()) SetMaterials();
}

void Zarn_GameController::SetMaterials() {
  Gameplay_PlayerProps* inPlay = Player();
  if (!inPlay) return;
  int texture = GameManager::Instance().selectedTexture;
  // Checked against the textures of the character in play, since the lists may differ in length
  // from one character to the next.
  if (texture < 0 || texture >= static_cast<int>(inPlay->playerTextures.size())) {
    ENG_WARN(this, "Gameplay: character " + std::to_string(currentPlayer + 1) + " has no skin " + std::to_string(texture + 1) +
                       "; it keeps its own");
    return;
  }
  Helper::SetTextures(inPlay->player.get(), inPlay->playerTextures[texture]);
}

// Freezes time and types out the text. Nothing here unfreezes it: play waits until StartPlaying is
// called.
eng::Routine Zarn_GameController::ShowStartInstruction() {
  eng::Time::setTimeScale(0);
  eng::refs::setActive(gameplay_UI.instructionPanel, true);
  eng::refs::setText(gameplay_UI.startInstruction, "");
  const Gameplay_Level_Props* level = Level();
  const std::string text = level ? level->levelInstruction : std::string();
  // One character at a time (a whole UTF-8 sequence per step, so the label is never broken).
  for (size_t i = 0; i < text.size();) {
    // The min keeps a sequence that is cut off at the end of the text from moving i past the end.
    size_t n = std::min(eng::utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    if (eng::Text* label = gameplay_UI.startInstruction.get()) label->text += text.substr(i, n);
    i += n;
    // Waits in real time because the time scale was set to 0 above.
    co_await eng::waitRealtime(0.01f);
  }
}

// Ends the instruction and does what start does directly for a level without one. Call it once:
// each call on a timed level starts another TimeManager, and two of them would take two seconds
// off per second.
void Zarn_GameController::StartPlaying() {
  eng::Time::setTimeScale(1);
  eng::refs::setActive(gameplay_UI.instructionPanel, false);
  SetInitialProps();
  if (Gameplay_Level_Props* level = Level())
    if (level->isTimeBased) startRoutine(TimeManager());
}

void Zarn_GameController::SetTime() {
  // Borrows a minute in advance: 2 minutes 0 seconds is kept as 1 minute 60 seconds, the same 120
  // in total. The next tick then leaves 1:59, and totalSeconds reaches 0 only when no minutes are
  // left, so the subtraction in TimeManager does not go below zero.
  if (totalSeconds == 0 && totalMinutes > 0) {
    totalMinutes -= 1;
    totalSeconds = 60;
  }
  _Minutes = (totalMinutes < 10 ? _Zero : std::string()) + std::to_string(totalMinutes);
  if (totalSeconds == 60)
    _Seconds = _Zero + _Zero;
  else
    _Seconds = (totalSeconds < 10 ? _Zero : std::string()) + std::to_string(totalSeconds);
  levelTime = _Minutes + _Colon + _Seconds;
  eng::refs::setText(gameplay_UI.levelTime, levelTime);
}

// Counts real seconds, so a time scale of 0 does not stop it; timerPaused does. While paused, the
// loop keeps waking once a second without subtracting anything.
eng::Routine Zarn_GameController::TimeManager() {
  GameManager& gm = GameManager::Instance();
  while (totalMinutes > 0 || totalSeconds > 0) {
    // Looked at before each wait, so if showStats is set during a wait, one more tick still
    // happens.
    if (gm.showStats) co_return;
    co_await eng::waitRealtime(1);
    if (!timerPaused) {
      eng::refs::play(soundProps.countDownSFX);
      totalSeconds -= 1;
      SetTime();
    }
  }
  const Gameplay_Level_Props* level = Level();
  // Without failOnTimeUp the countdown just ends at zero and the level goes on.
  if (level && level->failOnTimeUp) {
    gm.showStats = true;
    LevelFailed();
  }
}

// Pays the time, kill and objective bonuses, refreshes the earned labels and saves. The fixed
// rewards are left to the callers: LevelComplete adds winReward before this call, LevelFailed adds
// loseReward after it.
void Zarn_GameController::CalculateRewardAmount() {
  const Gameplay_Level_Props* level = Level();
  if (!level) return;
  const GameManager& gm = GameManager::Instance();
  float timeBonus = 0;
  if (level->isTimeBased && level->timeInSeconds > 0) {
    int remaining = totalSeconds + totalMinutes * 60 - 1;
    // Pays timeReward in proportion to the time left. With 31 of 60 seconds on the clock,
    // remaining is 30, and a timeReward of 50 gives 0.5 * 50 = 25.
    timeBonus = std::floor(((static_cast<float>(remaining) / level->timeInSeconds) * 100 * level->timeReward) / 100);
    // With no time left the formula goes below zero; a bonus never takes coins away.
    if (timeBonus < 0) timeBonus = 0;
  }
  float killBonus = level->isKillingIncluded ? static_cast<float>(gm.totalKills) * level->perKillReward : 0.0f;
  float objectiveBonus =
      level->isObjecttiveIncluded ? static_cast<float>(gm.objectivesAchieved) * level->perObjectiveReward : 0.0f;
  // Fractions are dropped once, from the sum, and not from each bonus.
  double extra = std::trunc(static_cast<double>(killBonus + timeBonus + objectiveBonus));
  SaveData& data = SaveData::Instance();
  data.Coins = AddClamped(data.Coins, extra);
  totalReward = AddClamped(totalReward, extra);
  // The label includes winReward, which extra leaves out. With bonuses of 25 and a winReward of
  // 100, Coins grows by 25 here and the label reads 125.
  double shown = static_cast<double>(killBonus) + objectiveBonus + timeBonus + level->winReward;
  // A long long is used because the figure shown is not clamped and may be larger than an int.
  std::string earned = std::to_string(static_cast<long long>(std::trunc(shown)));
  eng::refs::setText(gameplay_UI.levelCompleteCoins, earned);
  eng::refs::setText(gameplay_UI.gameCompleteCoins, earned);
  Zarn_SaveLoad::SaveProgress();
}

bool Zarn_GameController::UnlockNextLevel() {
  if (currentLevel >= static_cast<int>(gameplay_Level_Props.size()) - 1) return false;
  SaveData& data = SaveData::Instance();
  // Only the newest unlocked level opens another one. With three levels unlocked, finishing index
  // 2 raises the count to 4, while replaying index 0 compares 1 with 3 and changes nothing.
  if (GameManager::Instance().selectedLevel + 1 != data.LevelsUnlocked) return false;
  data.LevelsUnlocked += 1;
  return true;
}

void Zarn_GameController::SetControlsActive(bool on) {
  if (Gameplay_PlayerProps* inPlay = Player()) eng::refs::setActive(inPlay->playerControls, on);
}

// Call once per finished level, since each call pays again. The coins are settled and saved before
// the delay in LevelCompleteAction, so they do not depend on that routine finishing.
void Zarn_GameController::LevelComplete() {
  Gameplay_Level_Props* level = Level();
  if (!level) {
    ENG_WARN(this, "Gameplay: level " + LevelNumber(currentLevel) + " is not in the list; nothing to complete");
    return;
  }
  SetControlsActive(false);
  SaveData& data = SaveData::Instance();
  // Added before CalculateRewardAmount so that the save at its end includes it.
  data.Coins = AddClamped(data.Coins, level->winReward);
  totalReward = AddClamped(totalReward, level->winReward);
  CalculateRewardAmount();
  startRoutine(LevelCompleteAction());
}

eng::Routine Zarn_GameController::LevelCompleteAction() {
  co_await eng::waitSeconds(GameWinDelay);
  eng::refs::stop(soundProps.bgMusic);
  eng::refs::play(soundProps.winSFX);
  SaveData& data = SaveData::Instance();
  if (IsLastLevel()) {
    eng::refs::setActive(gameplay_UI.gameCompletePanel, true);
    screen::Report("gameplay_completed", "started");
  } else {
    // Happens before SaveProgress below so that the new count is stored, and before NextLevel can
    // change selectedLevel, which the unlock test reads.
    UnlockNextLevel();
    eng::refs::setActive(gameplay_UI.levelCompletePanel, true);
    std::string name = "gameplay_" + LevelNumber(currentLevel) + "_completed";
    screen::Report(name, "started");
  }
  eng::refs::setText(gameplay_UI.totalCoins, std::to_string(data.Coins));
  Zarn_SaveLoad::SaveProgress();
  // Time stops only once the delay is over and the panel is up.
  eng::Time::setTimeScale(0);
  ShowAds(SequenceID);
}

void Zarn_GameController::LevelFailed() {
  Gameplay_Level_Props* level = Level();
  if (!level) {
    ENG_WARN(this, "Gameplay: level " + LevelNumber(currentLevel) + " is not in the list; nothing to fail");
    return;
  }
  // The bonuses have to be paid before their rates are set to 0 below; in the other order a failed
  // level would earn none.
  CalculateRewardAmount();
  SaveData& data = SaveData::Instance();
  // Goes to Coins but not to totalReward, so DoubleYourReward does not repeat it.
  data.Coins = AddClamped(data.Coins, level->loseReward);
  // Any later reward calculation in this scene grants no bonus.
  level->timeReward = 0;
  level->perKillReward = 0;
  level->perObjectiveReward = 0;
  SetControlsActive(false);
  startRoutine(LevelFailedAction());
}

eng::Routine Zarn_GameController::LevelFailedAction() {
  co_await eng::waitSeconds(GameLooseDelay);
  eng::refs::stop(soundProps.bgMusic);
  eng::refs::play(soundProps.loseSFX);
  eng::refs::setActive(gameplay_UI.levelFailPanel, true);
  eng::refs::setText(gameplay_UI.totalCoins, std::to_string(SaveData::Instance().Coins));
  // CalculateRewardAmount saved before loseReward was added, so this save is the one that stores
  // it.
  Zarn_SaveLoad::SaveProgress();
  eng::Time::setTimeScale(0);
  ShowAds(SequenceID);
  std::string name = "gameplay_" + LevelNumber(currentLevel) + "_failed";
  screen::Report(name, "completed");
}

// Pays totalReward a second time: with 125 earned, Coins grows by another 125 and the label shows
// 250. totalReward itself stays the same, so another call would add 125 more.
void Zarn_GameController::DoubleYourReward() {
  SaveData& data = SaveData::Instance();
  data.Coins = AddClamped(data.Coins, totalReward);
  Zarn_SaveLoad::SaveProgress();
  eng::refs::setText(gameplay_UI.totalCoins, std::to_string(data.Coins));
  // The 2LL makes the product a long long, so a totalReward near the int limit does not overflow.
  eng::refs::setText(gameplay_UI.levelCompleteCoins, std::to_string(2LL * totalReward));
}

// PauseGame and ResumeGame both flip timerPaused, so calls must alternate; two pauses in a row
// would set the countdown running behind the panel.
void Zarn_GameController::PauseGame() {
  timerPaused = !timerPaused;
  ShowAds(SequenceID);
  eng::Time::setTimeScale(0);
  eng::AudioListener::setPause(true);
  eng::refs::setActive(gameplay_UI.pausePanel, true);
}

void Zarn_GameController::ResumeGame() {
  screen::ResumeTimeAndAudio();
  eng::refs::setActive(gameplay_UI.pausePanel, false);
  timerPaused = !timerPaused;
}

void Zarn_GameController::RetryLevel() {
  eng::refs::setActive(gameplay_UI.loadingPanel, true);
  // The selection in GameManager is left alone, so start picks the same level again after the
  // reload.
  startRoutine(LoadScene(engine().scenes.activeScene().name()));
  screen::Report("gameplay_to_replay_level", "completed");
}

void Zarn_GameController::NextLevel() {
  GameManager& gm = GameManager::Instance();
  // Changes the selection only, not currentLevel, because this scene is about to be replaced. On
  // the last level it stays put, and that level is loaded again.
  if (gm.selectedLevel < static_cast<int>(gameplay_Level_Props.size()) - 1) gm.selectedLevel += 1;
  eng::refs::setActive(gameplay_UI.loadingPanel, true);
  startRoutine(LoadScene(SceneName(NextScene)));
  screen::Report("gameplay_to_next_level", "completed");
}

void Zarn_GameController::MainMenu() {
  eng::refs::setActive(gameplay_UI.loadingPanel, true);
  startRoutine(LoadScene(SceneName(PreviousScene)));
  screen::Report("gameplay_to_main_menu", "completed");
}

void Zarn_GameController::ShowAds(int id) {
  Zarn_AdsManager::ShowInterstitial(id, "Game Play - Level : " + LevelNumber(currentLevel));
}

// Takes the name by value because the routine goes on after its caller has returned, when a
// reference to the caller's temporary string would dangle.
eng::Routine Zarn_GameController::LoadScene(std::string levelName) {
  for (auto* panel :
       {&gameplay_UI.pausePanel, &gameplay_UI.levelCompletePanel, &gameplay_UI.levelFailPanel, &gameplay_UI.gameCompletePanel})
    eng::refs::setActive(*panel, false);
  // Exits are pressed while the time scale is 0, so this wait uses real time.
  co_await eng::waitRealtime(1);
  auto op = engine().scenes.loadSceneAsync(levelName);
  // Updates the progress display once per frame until the load reports that it is done.
  while (!op->isDone) {
    screen::ShowLoadProgress(gameplay_UI.loadProgressText.get(), gameplay_UI.loadingBarFill.get(), op->progress, true);
    co_await eng::nextFrame();
  }
}

}  // namespace game
