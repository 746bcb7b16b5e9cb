// The run state: choices handed from screen to screen within one run of the process.
// Never saved; every launch starts from these values.
#pragma once

#include <string>

#include "platform/core/type_info.h"

namespace game {

class GameManager {
  ENG_RECORD(GameManager)
 public:
  static GameManager& Instance();
  // A fresh run state (tests).
  static void ResetInstance();

  bool Initialized = false;  // the progress record has been loaded in this run
  bool bannerCalled = false;
  std::string GameStatus;
  int objectivesAchieved = 0;
  int SessionStatus = 0;
  bool SessionAd = false;
  int selectedPlayer = 0;
  int selectedLevel = 0;
  int totalKills = 0;
  int ItemIndex = 0;
  int selectedmode = 0;  // 1: competition mode, 0: opened from the show list
  int selectedTexture = 0;
  bool stopPlaying = false;
  bool showStats = false;
  // The challenge played in competition mode (shows/challenge_round.h); empty otherwise.
  std::string challengeShow;
  std::string challengeId;
};

// Loads the progress record once per run: the first screen that starts calls this.
void EnsureProgressLoaded();

}  // namespace game
