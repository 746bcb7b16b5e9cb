// The show-selection screen: the competition mode opens the three shows in turn (one per
// visit, whatever their lock state); the show list opens an unlocked show, or buys a locked
// one with coins; a rewarded video grants 2000 coins.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"
#include "platform/routine/routine.h"
#include "state/scene_names.h"

namespace eng {
class Image;
class Text;
class AudioSource;
class ParticleSystem;
}  // namespace eng

namespace game {

class ItemInfo;

class SelectionLevel : public eng::Component {
  ENG_COMPONENT(SelectionLevel)
 public:
  enum class RewardType { none = 0, Coins = 1, SelectionItem = 2 };
  using LoadLevel = game::LoadLevel;

  // The screen, set when the first one is created.
  static SelectionLevel* instance();

  eng::Ref<eng::GameObject> loadingPanel;
  eng::Ref<eng::GameObject> notEnoughPanel;
  eng::Ref<eng::GameObject> videoNotAvalible;
  eng::Ref<eng::GameObject> modeSelectionPanel;
  eng::Ref<eng::GameObject> LevelselectionPanel;
  eng::Ref<eng::ParticleSystem> partical;
  std::vector<eng::Ref<ItemInfo>> itemInfo;  // one per show, in the order of LoadLevel
  eng::Ref<eng::Text> totalCoins;
  eng::Ref<eng::Image> fillBar;
  eng::Ref<eng::AudioSource> purchaseSFX;
  eng::Ref<eng::AudioSource> itemSelectSFX;

  void SelectItem(int selectedIndex);
  void SelectMode(int index);
  void Back();
  void GetRewardedCoins();
  void CheckVideoStatus();
  void ShowInterStitial();
  void SetInitialProps();
  void GetItemsInfo();
  void OnRewardedVideoComplete();
  eng::Routine Loading(std::string sceneName);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

  // Read by tests and the driver.
  int selectedIndex() const { return selectedIndex_; }
  RewardType rewardType() const { return rewardType_; }

 private:
  eng::Connection rewardDone_;  // the ad manager's rewarded video, while enabled
  void ShowCoins();
  void StartLoading(LoadLevel level);
  int selectedIndex_ = 0;
  RewardType rewardType_ = RewardType::none;
  LoadLevel loadLevel_ = LoadLevel::FancyDressShow;
  bool loading_ = false;
};
ENG_ENUM_NAMES(SelectionLevel::RewardType, {0, "none"}, {1, "Coins"}, {2, "SelectionItem"})

}  // namespace game
