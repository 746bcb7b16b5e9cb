// The framework's character selection: pages through the playable characters with their
// health, damage and range bars, unlocks locked ones with coins, and on play hands the
// chosen character to the run state and loads the next framework scene behind a loading bar.
// The lock state of every character lives in the progress record's Players list; the
// scene's character settings seed it on the first visit and can push new stats into it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"
#include "state/save_data.h"
#include "state/scene_names.h"

namespace eng {
struct Sprite;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

struct PlayerSelection_Sounds {
  ENG_RECORD(PlayerSelection_Sounds)
 public:
  eng::Ref<eng::AudioSource> bgMusic, defaultBtnSFX, nextBtnSFX, backBtnSFX, selectionBtnSFX, purchasingSFX;
  bool sameBGMInNextScene = false;
};

struct PlayerSelectionUI {
  ENG_RECORD(PlayerSelectionUI)
 public:
  eng::Ref<eng::Button> buyBtn;
  eng::Ref<eng::Button> nextBtn;
  eng::Ref<eng::Image> profileImg;
  eng::Ref<eng::Image> buyingCoinSlot;  // its first child carries the cost label
  eng::Ref<eng::Image> loadingFillBar;
  eng::Ref<eng::Text> profileName, requiredCoins, loadProgressText, totalCoins, notEnoughCoins;
  eng::Ref<eng::GameObject> buyingPopup, rightBtn, leftBtn, loadingPanel;
};

struct PlayerStats {
  ENG_RECORD(PlayerStats)
 public:
  eng::Ref<eng::Text> playerName;
  eng::Ref<eng::Image> healthFill, damageFill, rangeFill;
};

// The scene's definition of one character.
struct PlayerProperties {
  ENG_RECORD(PlayerProperties)
 public:
  enum class UnlockType { none = 0, withCoins = 2 };

  std::string playerName;
  int playerHealth = 0;
  int playerDamage = 0;
  int playerRange = 0;
  eng::Ref<eng::GameObject> playerObject;  // display model, shown only while on show
  bool isLocked = false;
  UnlockType unlockType = UnlockType::none;
  int unlockCoins = 0;
  bool isCoinBased = false;
  bool updateNow = false;  // at start, push this character's name and stats into the record

  // Settings-editing hooks (the level editor runs them, never the game).
  void UnlockTypeChanged() { isCoinBased = unlockType == UnlockType::withCoins; }
  void IsLockedChanged() {
    if (isLocked)
      unlockType = UnlockType::none;
    else
      isCoinBased = false;
  }
  // Locked as read by the screen: a character with an unknown unlock type counts as unlocked.
  bool Locked() const { return isLocked && (unlockType == UnlockType::none || unlockType == UnlockType::withCoins); }
};
ENG_ENUM_NAMES(PlayerProperties::UnlockType, {0, "none"}, {2, "withCoins"})

class Zarn_PlayerSelection : public eng::Component {
  ENG_COMPONENT(Zarn_PlayerSelection)
 public:
  PlayerSelection_Sounds soundProps;
  PlayerSelectionUI uIElements;
  PlayerStats playerStats;
  std::vector<std::shared_ptr<eng::Sprite>> playerAvatars;
  std::vector<PlayerProperties> playerProps;
  Scenes PreviousScene = Scenes::MyMainMenu;
  Scenes NextScene = Scenes::MyLevelSelection;
  int SequenceID = 1;
  bool LoadingSequence = false;
  int LoadingSequenceID = 4;
  int playerCounter = 0;
  std::vector<PlayerProps> tempProps;
  std::vector<eng::Ref<eng::GameObject>> bgMusicReferences;

  // Button handlers.
  void RightSeletionBtn();
  void LeftSelectionBtn();
  void ScrollSelect(int selectIndex);
  void BuyBtn();
  void BuyWithCoins();
  void CancelPopup();
  void PlayLevel();
  void BackBtn();
  void UpdateStatus() {}

  // Internal steps.
  void SetInitialValues();
  void UpdateData(int arrayIndex);
  void AddNewData(int arrayIndex);
  void PlayerSelectionSettings();
  void GetPlayerInfo();
  void ShowAds(int id, const std::string& SceneName);
  eng::Routine LoadScene();

  void start() override;

 private:
  bool OnShow() const { return playerCounter >= 0 && playerCounter < static_cast<int>(playerProps.size()); }
};

}  // namespace game
