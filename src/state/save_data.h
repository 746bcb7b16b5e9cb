// The progress record: everything the game keeps between launches. One record per
// process, reached through SaveData::Instance(); the save file is its JSON form, members in
// the declaration order below.
#pragma once

#include <string>
#include <vector>

#include "platform/core/type_info.h"

namespace game {

// One framework character as stored.
struct PlayerProps {
  ENG_RECORD(PlayerProps)
 public:
  std::string playerName;
  int playerHealth = 0;
  int playerDamage = 0;
  int playerRange = 0;
  bool isLocked = true;
};

// Lock flag of one show on the show-selection screen.
struct Modesprops {
  ENG_RECORD(Modesprops)
 public:
  bool isLocked = false;
};

// Item lock lists of the first show, one entry per item in catalogue order (true: locked).
struct FancyProps {
  ENG_RECORD(FancyProps)
 public:
  std::vector<bool> balldressLocked, frockLocked, maxiLocked, topLocked, lowerLocked, hairLocked, eyeShadesLocked, blushonLocked,
      lipsTickLocked, bangelsLocked, necklaceLocked, earRingLocked, juicwLocked, shoesLocked, BGLocked;
};

// Item lock lists of the second show.
struct casualProps {
  ENG_RECORD(casualProps)
 public:
  std::vector<bool> dressLocked, shalwarQameezLocked, flowerLocked, hairLocked, eyeShadesLocked, blushonLocked, lipsTickLocked,
      bangelsLocked, necklaceLocked, earRingLocked, clutchLocked, shoesLocked, BGLocked;
};

// Item lock lists of the third show.
struct BoneFireProps {
  ENG_RECORD(BoneFireProps)
 public:
  std::vector<bool> LongdressLocked, shortDressLocked, maxiLocked, hairLocked, eyeShadesLocked, blushonLocked, lipsTickLocked,
      bangelsLocked, necklaceLocked, earRingLocked, clutchLocked, shoesLocked, BGLocked;
};

class SaveData {
  ENG_RECORD(SaveData)
 public:
  // The record of this process, created with the new-game values on first use.
  static SaveData& Instance();
  // Puts a new record (new-game values) in place of the current one.
  static void ResetInstance();

  // A new game.
  SaveData() = default;
  // The full constructor: new-game values, then the given ones (the others keep their
  // new-game values: avatar, sound index, show index, profile and digest).
  SaveData(int levelsUnlocked, int eventsUnlocked, int coins, bool soundOn, bool musicOn, bool vibrationOn, bool rightControls,
           const std::vector<PlayerProps>& _players, const FancyProps& _lehngaLookElements,
           const BoneFireProps& _boneFireElements, const casualProps& _casualProps, int levels, int userLostCount,
           const std::vector<Modesprops>& _modeProps);

  int LevelsUnlocked = 1;
  int Levels = 0;
  int UserLostCount = 0;
  int EventsUnlocked = 0;
  int SelectedAvatar = 0;
  int soundindex = 0;
  int levelSelected = 0;
  std::string ProfileName;
  bool ProfileCreated = false;
  bool isSound = true;
  bool isMusic = true;
  bool isVibration = true;
  bool isRightControls = true;
  int Coins = 2000;
  std::vector<PlayerProps> Players;
  FancyProps fancyElements;
  BoneFireProps boneFireElements;
  casualProps casualElements;
  std::vector<Modesprops> ModeProps;
  std::string hashOfSaveData;
};

// Adds coins to the balance without overflowing it: the sum stops at the largest and
// smallest 32-bit values.
int addCoinsClamped(int balance, long long amount);

}  // namespace game
