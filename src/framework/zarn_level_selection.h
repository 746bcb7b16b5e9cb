// The framework's level selection: normal levels unlock one after another as the player
// completes them (the record's LevelsUnlocked), special levels (events) are bought with
// coins (the record's EventsUnlocked counts the unlocked ones, always the first in list
// order). The player highlights an unlocked normal level and presses play: the index goes
// into the run state and the gameplay scene loads behind a percentage label.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"
#include "state/scene_names.h"

namespace eng {
struct Sprite;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

struct LevelSelection_Sounds {
  ENG_RECORD(LevelSelection_Sounds)
 public:
  eng::Ref<eng::AudioSource> bgMusic, defaultBtnSFX, nextBtnSFX, backBtnSFX, selectionBtnSFX, buyingBtnSFX;
  bool sameBGMInNextScene = false;
};

struct LevelSelectionUI {
  ENG_RECORD(LevelSelectionUI)
 public:
  eng::Ref<eng::GameObject> loadingPanel, normalLevelPanel, specialLevelPanel;
  // First child: the panel body; its second child: the coin offer; its first child: the cost label.
  eng::Ref<eng::GameObject> unlockPanel;
  eng::Ref<eng::GameObject> eventsBtn, levelsBtn;
  std::shared_ptr<eng::Sprite> defaultImage, lockedImage;
  eng::Ref<eng::Text> loadProgressText;
  eng::Ref<eng::Text> totalCoins;  // its parent is shown with the special levels
  eng::Ref<eng::Text> notEnoughCoins;
  eng::Ref<eng::Image> barFill;
};

struct NormalLevelProperties {
  ENG_RECORD(NormalLevelProperties)
 public:
  eng::Ref<eng::Button> gamelLevel;  // its first child carries the level number
};

struct SpecialLevelProperties {
  ENG_RECORD(SpecialLevelProperties)
 public:
  enum class UnlockType { none = 0, withCoins = 2 };

  // Its first child is the unlock overlay, whose first child is the coin-cost group, whose
  // first child carries the coin-cost label.
  eng::Ref<eng::Button> gamelLevel;
  bool isLocked = true;
  UnlockType unlockType = UnlockType::none;
  int unlockCoins = 0;
  bool isCoinBased = false;

  // Settings-editing hooks (the level editor runs them, never the game).
  void UnlockTypeChanged() { isCoinBased = unlockType == UnlockType::withCoins; }
  void IsLockedChanged() {
    if (isLocked)
      unlockType = UnlockType::none;
    else
      isCoinBased = false;
  }
  // A level configured with an unknown unlock type counts as unlocked.
  bool KnownUnlockType() const { return unlockType == UnlockType::none || unlockType == UnlockType::withCoins; }
};
ENG_ENUM_NAMES(SpecialLevelProperties::UnlockType, {0, "none"}, {2, "withCoins"})

class Zarn_LevelSelection : public eng::Component {
  ENG_COMPONENT(Zarn_LevelSelection)
 public:
  LevelSelection_Sounds soundProps;
  LevelSelectionUI levelSelectionUI;
  std::vector<NormalLevelProperties> normalLevelProps;
  std::vector<SpecialLevelProperties> specialLevelProps;
  Scenes PreviousScene = Scenes::MyPlayerSelection;
  Scenes NextScene = Scenes::MyGamePlay;
  int SequenceID = 2;
  bool LoadingSequence = false;
  int LoadingSequenceID = 4;
  std::shared_ptr<eng::AsyncOperation> asyncOperation;  // not reflected: a run-time handle
  int lockedLevelIndex = 0;
  int selectedLevel = 0;
  std::vector<eng::Ref<eng::GameObject>> bgMusicReferences;

  // Button handlers.
  void SpecialEvents();
  void NormalLevels();
  void PlayLevel();
  void BackBtn();
  void UnlockBtn(int levelIndex);
  void PurchaseWithCoins();
  void CancleBtn();
  void UpdateStatus() {}

  // Internal steps.
  void LevelSelectionSettings();
  void SetupLevels();
  void CheckLevelStatus();
  void SetColors(int selectedIndex);
  void ShowAds(int id, const std::string& SceneName);
  eng::Routine LoadScene();

  void start() override;
};

}  // namespace game
