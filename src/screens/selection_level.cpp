/*
 * Runs the show-selection screen on top of the saved progress record. At start the record's lock
 * flags are merged into the item list and the item buttons are wired; a press then opens an
 * unlocked show or buys a locked one. Both the list and the competition mode end in StartLoading,
 * which sets the flag that blocks further choices and starts the delayed load. Rewarded videos
 * come back through an event connected while the screen is enabled, and rewardType_ tells that
 * handler whether coins are due.
 */
#include "screens/selection_level.h"

#include "ads/my_ads_manager.h"
#include "services/loading_bar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "platform/ui/particle_system.h"
#include "platform/core/warn.h"
#include "services/ga_manager.h"
#include "shows/item_info.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/scene_names.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_COMPONENT(SelectionLevel)
void SelectionLevel::reflect(eng::Reflect<SelectionLevel>& r) {
  using T = SelectionLevel;
  r.field("loadingPanel", &T::loadingPanel).field("notEnoughPanel", &T::notEnoughPanel);
  r.field("videoNotAvalible", &T::videoNotAvalible).field("modeSelectionPanel", &T::modeSelectionPanel);
  r.field("LevelselectionPanel", &T::LevelselectionPanel).field("partical", &T::partical);
  r.field("itemInfo", &T::itemInfo);
  r.field("totalCoins", &T::totalCoins).field("fillBar", &T::fillBar).field("purchaseSFX", &T::purchaseSFX);
  r.field("itemSelectSFX", &T::itemSelectSFX);
  r.field<int>("selectedIndex", [](T& t) -> int& { return t.selectedIndex_; });
  r.field<RewardType>("rewardType", [](T& t) -> RewardType& { return t.rewardType_; });
  r.field<LoadLevel>("loadLevel", [](T& t) -> LoadLevel& { return t.loadLevel_; });
  r.method("SelectItem", &T::SelectItem).method("SelectMode", &T::SelectMode).method("Back", &T::Back);
  r.method("GetRewardedCoins", &T::GetRewardedCoins).method("CheckVideoStatus", &T::CheckVideoStatus);
  r.method("ShowInterStitial", &T::ShowInterStitial).method("SetInitialProps", &T::SetInitialProps);
  r.method("GetItemsInfo", &T::GetItemsInfo).method("OnRewardedVideoComplete", &T::OnRewardedVideoComplete);
}

namespace {
eng::Ref<SelectionLevel> g_instance;

constexpr int kVideoCoins = 2000;
constexpr int kShowCount = static_cast<int>(enumCount(LoadLevel{}));

using eng::refs::play;
using eng::refs::setActive;
}  // namespace

SelectionLevel* SelectionLevel::instance() { return g_instance.get(); }

void SelectionLevel::awake() {
  // A second screen that wakes while the first still exists does not replace it.
  if (!g_instance) g_instance = this;
}

void SelectionLevel::onDestroy() {
  // Guarded so that destroying another copy does not clear the registered screen.
  if (g_instance.get() == this) g_instance.reset();
}

void SelectionLevel::onEnable() {
  if (auto* ads = MyAdsManager::Instance()) {
    // The handler holds a Ref and checks it on each call, so it does nothing once the screen is
    // gone.
    eng::Ref<SelectionLevel> self(this);
    rewardDone_ = ads->onRewardedVideoAdCompletedEvent.connect([self] {
      if (auto* s = self.get()) s->OnRewardedVideoComplete();
    });
  }
}

void SelectionLevel::onDisable() {
  rewardDone_.disconnect();
}

void SelectionLevel::start() {
  GAManager::LogSceneEvent();
  // The order matters: SetInitialProps reads and saves the progress record, so it must be loaded
  // first, and GetItemsInfo draws the lock flags that SetInitialProps sets.
  EnsureProgressLoaded();
  SetInitialProps();
  GetItemsInfo();
  ShowCoins();
}

void SelectionLevel::ShowCoins() {
  eng::refs::setText(totalCoins, std::to_string(SaveData::Instance().Coins));
}

void SelectionLevel::SetInitialProps() {
  auto& modes = SaveData::Instance().ModeProps;
  // Saved entries beyond the scene's items are kept; only the first ones are applied.
  for (size_t i = modes.size(); i < itemInfo.size(); ++i) {
    // A missing entry starts with the scene's own lock flag. An empty item slot still gets an
    // entry, which keeps record and list indexes equal. With one saved entry and three items,
    // entries 1 and 2 are added and entry 0 stays as saved.
    Modesprops entry;
    if (auto* item = itemInfo[i].get()) entry.isLocked = item->isLocked;
    modes.push_back(entry);
  }
  // The record now overrides the scene, so a show bought earlier is unlocked even if the scene
  // marks it locked.
  for (size_t i = 0; i < itemInfo.size(); ++i)
    if (auto* item = itemInfo[i].get()) item->isLocked = modes[i].isLocked;
  eng::Ref<SelectionLevel> self(this);
  for (size_t i = 0; i < itemInfo.size(); ++i) {
    auto* item = itemInfo[i].get();
    auto* button = item ? item->itemBtn.get() : nullptr;
    if (!button) continue;
    // Copied into the listener, so each button keeps its own item number after the loop moves on.
    int index = static_cast<int>(i);
    button->onClick.addListener([self, index] {
      if (auto* s = self.get()) {
        s->selectedIndex_ = index;
        s->SelectItem(index);
      }
    });
  }
  Zarn_SaveLoad::SaveProgress();
}

void SelectionLevel::GetItemsInfo() {
  for (auto& ref : itemInfo) {
    auto* item = ref.get();
    if (!item) continue;
    if (item->isLocked) {
      setActive(item->LockIcon, true);
      // A locked item that cannot be bought with coins shows its lock but is given no price here.
      if (item->coinsUnlock && item->coinSlot) {
        setActive(item->coinSlot, true);
        eng::refs::setText(item->unlockCoins, std::to_string(item->requiredCoins));
      }
    } else {
      setActive(item->LockIcon, false);
      setActive(item->coinSlot, false);
    }
  }
}

void SelectionLevel::SelectItem(int selectedIndex) {
  if (loading_) return;  // a show is already being opened
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(itemInfo.size()) || !itemInfo[selectedIndex]) {
    ENG_WARN(this, "SelectItem: there is no show " + std::to_string(selectedIndex) + " on the list");
    return;
  }
  play(itemSelectSFX);
  rewardType_ = RewardType::SelectionItem;
  ItemInfo& item = *itemInfo[static_cast<size_t>(selectedIndex)];
  SaveData& data = SaveData::Instance();
  if (!item.isLocked) {
    // The list can be longer than the LoadLevel enum; such an item has no scene to load, so it
    // stops before the cast below.
    if (selectedIndex >= kShowCount) {
      ENG_WARN(this, "SelectItem: item " + std::to_string(selectedIndex) + " has no show scene");
      return;
    }
    eng::refs::play(partical);
    ShowInterStitial();
    GameManager::Instance().selectedLevel = selectedIndex;
    StartLoading(static_cast<LoadLevel>(selectedIndex));
  } else if (item.coinsUnlock) {
    // A balance equal to the price is enough: 500 coins buy a show costing 500, while 499 bring up
    // the panel.
    if (data.Coins < item.requiredCoins) {
      setActive(notEnoughPanel, true);
    } else {
      // Buying does not open the show. The next press finds the item unlocked and takes the branch
      // above.
      item.isLocked = false;
      setActive(item.LockIcon, false);
      if (static_cast<size_t>(selectedIndex) >= data.ModeProps.size()) data.ModeProps.resize(selectedIndex + 1);
      data.ModeProps[static_cast<size_t>(selectedIndex)].isLocked = false;
      // The price is widened before it is negated, so the negation cannot overflow an int. The
      // save follows both changes, which puts the unlock and the payment in the same save.
      data.Coins = addCoinsClamped(data.Coins, -static_cast<long long>(item.requiredCoins));
      Zarn_SaveLoad::SaveProgress();
      play(purchaseSFX);
    }
  }
  ShowCoins();
  GetItemsInfo();
}

void SelectionLevel::SelectMode(int index) {
  if (loading_) return;
  eng::refs::play(partical);
  play(itemSelectSFX);
  GameManager& run = GameManager::Instance();
  if (index == 1) {
    run.selectedmode = 1;
    // A reference into the progress record, so the correction and the advance below change the
    // stored value itself.
    int& next = SaveData::Instance().levelSelected;
    if (next < 0 || next >= kShowCount) {
      ENG_WARN(this, "the next competition show " + std::to_string(next) +
                        " is not one of the shows; the first one opens");
      next = 0;
    }
    StartLoading(static_cast<LoadLevel>(next));
    // StartLoading has already taken its copy, so this sets the show for the next visit. With
    // three shows the order is 0, 1, 2 and back to 0: at 2, 3 > 2 gives 0.
    next = next + 1 > kShowCount - 1 ? 0 : next + 1;
  } else if (index == 0) {
    setActive(modeSelectionPanel, false);
    setActive(LevelselectionPanel, true);
    run.selectedmode = 0;
  }
}

void SelectionLevel::StartLoading(LoadLevel level) {
  // Set at once because Loading waits a second before its panel appears, and a press in that time
  // would start a second load.
  loading_ = true;
  loadLevel_ = level;
  startRoutine(Loading(SceneName(level)));
}

void SelectionLevel::Back() {
  setActive(modeSelectionPanel, true);
  setActive(LevelselectionPanel, false);
}

void SelectionLevel::GetRewardedCoins() {
  // Recorded before the video is requested, because the completion handler receives no arguments
  // and relies on this value.
  rewardType_ = RewardType::Coins;
  CheckVideoStatus();
}

void SelectionLevel::CheckVideoStatus() {
  auto* ads = MyAdsManager::Instance();
  if (ads && ads->IsRewardedAvailable())
    ads->ShowRewardedVideos();
  else
    setActive(videoNotAvalible, true);
}

void SelectionLevel::ShowInterStitial() {
  if (auto* ads = MyAdsManager::Instance()) ads->ShowInterstitialAds();
}

void SelectionLevel::OnRewardedVideoComplete() {
  // Coins are paid just for a request made through GetRewardedCoins; selecting a show sets
  // SelectionItem, which pays nothing here.
  if (rewardType_ == RewardType::Coins) {
    SaveData& data = SaveData::Instance();
    data.Coins = addCoinsClamped(data.Coins, kVideoCoins);
    ShowCoins();
    Zarn_SaveLoad::SaveProgress();
  }
  // Cleared after use, so another completion without a new request adds no coins.
  rewardType_ = RewardType::none;
  play(purchaseSFX);
}

// The scene name is taken by value because it must outlive the wait, after which it is moved into
// the next routine.
eng::Routine SelectionLevel::Loading(std::string sceneName) {
  co_await eng::waitSeconds(1);
  setActive(loadingPanel, true);
  startRoutine(FillBarThenLoad(fillBar, 6.0f, std::move(sceneName)));
}

}  // namespace game
