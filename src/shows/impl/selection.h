// Pressing a wardrobe item: the equip rule with its readiness flags and rank, the coin and
// video unlocks, the rewarded videos and the take-off button.
#pragma once

#include "ads/my_ads_manager.h"
#include "platform/ui/optional_refs.h"
#include "platform/ui/particle_system.h"
#include "shows/dress_up_show.h"
#include "shows/item_info.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

// Handles a wardrobe press from start to finish. The button stores selectedIndex first, because
// the argument is ignored; CheckSelectedItem then equips the item, buys it or asks for a video. A
// purchase calls back in here once the lock is off, and a finished video does the same through
// OnRewardedVideoComplete, with tempItem and rewardType carrying the press across the wait.
// changeDepth_ tells the outer call from a nested one, so a purchase and its equip are committed
// as one change, measured against the look before the press.
template <class Table>
void DressUpShow<Table>::SelectItem(int /*index*/) {
  // A purchase equips from inside this call: the change is recorded once, by the outer call.
  const bool outer = changeDepth_++ == 0;
  const WornLook before = outer && !changed.empty() ? worn() : WornLook{};
  eng::refs::play(itemSelectSFX);
  if (isCategory(static_cast<int>(selectedItem)))
    CheckSelectedItem(items[current()], sprites[current()], uIElements.layer[current()]);
  GetItemsInfo();
  showBalance();
  --changeDepth_;
  if (outer && !changed.empty()) commit(before);
}

// A locked item never reaches the equip part below: it is bought, offered for a video or refused,
// and the equip comes from a second SelectItem call.
template <class Table>
void DressUpShow<Table>::CheckSelectedItem(ItemList& itemInfoList, const SpriteList& itemSprites,
                                           const eng::Ref<eng::Image>& itemImage) {
  // Tells the reward handler what a video started from this press pays for; GetRewardedCoins sets
  // Coins instead.
  rewardType = RewardType::SelectionItem;
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(itemInfoList.size())) return;
  const size_t index = static_cast<size_t>(selectedIndex);
  // Kept in a member because the video finishes long after this call has returned.
  tempItem = itemInfoList[index];
  ItemInfo* item = tempItem.get();
  if (!item) return;

  if (item->isLocked) {
    // Video is tested first, so an item with both routes is offered for a video only. An item with
    // neither stays locked and the press changes nothing.
    if (item->videoUnlock) {
      CheckVideoStatus();
    } else if (item->coinsUnlock) {
      SaveData& save = SaveData::Instance();
      if (save.Coins >= item->requiredCoins) {
        // The lock must be off before SelectItem runs again, or the nested call would charge a
        // second time. The coins are taken before UnlockSingleItem because that call saves
        // progress: with 700 coins and a price of 500, 200 remain when it saves.
        item->isLocked = false;
        save.Coins = addCoinsClamped(save.Coins, -static_cast<long long>(item->requiredCoins));
        UnlockSingleItem();
        eng::refs::play(purchaseSFX);
        SelectItem(selectedIndex);
      } else {
        eng::refs::setActive(uIElements.notEnoughPanel, true);
      }
    }
    return;
  }

  eng::Image* layer = itemImage.get();
  // Without a picture or a layer nothing is put on and no flag or rank moves, but the press still
  // counts for the interstitial gate.
  if (index >= itemSprites.size() || !itemSprites[index] || !layer) {
    CheckInterstitialAD();
    return;
  }
  const auto& row = table().row(selectedItem);
  // Hiding comes before showing, so a category named in both ends up visible.
  for (Category hidden : row.hides) eng::refs::setActive(uIElements.layer[at(hidden)], false);
  if (row.alsoShows) eng::refs::setActive(uIElements.layer[at(*row.alsoShows)], true);
  applyReadiness(row.flag);
  if (row.rank) rank[current()] = PositionRank(selectedIndex, static_cast<int>(itemInfoList.size()));
  if (IsDressTrue && IsNecklacetrue && IsHairTrue && IsBangleTrue) eng::refs::setActive(uIElements.sheIsReady, true);
  eng::refs::play(ItemPartical);
  // Re-showing the layer restarts whatever it plays when it appears.
  layer->gameObject().setActive(false);
  layer->gameObject().setActive(true);
  layer->sprite = itemSprites[index];
  // A colour belongs to the item it was chosen for: another item comes in its own colours.
  colours[current()] = chosenColour(current(), selectedIndex);
  // Reads colours, so it must follow the assignment above.
  applyColour(current());
  CheckInterstitialAD();
}

// Flags are only raised here, so dressing in several steps adds up until all four are set.
template <class Table>
void DressUpShow<Table>::applyReadiness(Readiness flag) {
  switch (flag) {
    case Readiness::dress:
      IsDressTrue = true;
      break;
    case Readiness::hair:
      IsHairTrue = true;
      break;
    case Readiness::bangle:
      IsBangleTrue = true;
      break;
    case Readiness::necklace:
      IsNecklacetrue = true;
      break;
    case Readiness::none:
      break;
  }
}

// In the saved list false means unlocked. An index beyond the list is skipped, yet progress is
// saved all the same.
template <class Table>
void DressUpShow<Table>::UnlockSingleItem() {
  if (isCategory(static_cast<int>(selectedItem))) {
    std::vector<bool>& saved = lockList(selectedItem);
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(saved.size())) saved[static_cast<size_t>(selectedIndex)] = false;
  }
  Zarn_SaveLoad::SaveProgress();
}

template <class Table>
void DressUpShow<Table>::CheckVideoStatus() {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (ads && ads->IsRewardedAvailable())
    ads->ShowRewardedVideos();
  else
    eng::refs::setActive(uIElements.videoNotAvalible, true);
}

// The reward type must be set before the video is asked for, as the handler decides by it what to
// pay.
template <class Table>
void DressUpShow<Table>::GetRewardedCoins() {
  rewardType = RewardType::Coins;
  CheckVideoStatus();
}

template <class Table>
void DressUpShow<Table>::OnRewardedVideoComplete() {
  // No interstitial within 2 s of a rewarded video, nor at the equip that follows.
  if (canShowInterstitial) {
    // AdDelay flips the flag rather than setting it. Closing the gate first makes the flip open it
    // after 2 s; starting a delay only from an open gate avoids a second flip that would undo the
    // first.
    canShowInterstitial = false;
    startRoutine(AdDelay(2));
  }
  switch (rewardType) {
    case RewardType::Coins: {
      SaveData& save = SaveData::Instance();
      save.Coins = addCoinsClamped(save.Coins, 2000);
      showBalance();
      Zarn_SaveLoad::SaveProgress();
      break;
    }
    case RewardType::SelectionItem:
      // Unlocking comes before SelectItem, which then takes the equip path instead of offering the
      // video again.
      if (auto* item = tempItem.get()) item->isLocked = false;
      UnlockSingleItem();
      SelectItem(selectedIndex);
      break;
    case RewardType::none:
      break;
  }
  GetItemsInfo();
  // Cleared last, because the nested SelectItem sets it to SelectionItem again. After this, a
  // completion with no new request pays nothing.
  rewardType = RewardType::none;
  eng::refs::play(purchaseSFX);
}

// Only categories whose row allows it can be emptied. The look is read before the layer is hidden,
// so that commit has the earlier state to compare with.
template <class Table>
void DressUpShow<Table>::UneuipItem() {
  if (!isCategory(static_cast<int>(selectedItem))) return;
  if (!table().row(selectedItem).takeOff) return;
  const WornLook before = changed.empty() ? WornLook{} : worn();
  eng::refs::setActive(uIElements.layer[current()], false);
  if (!changed.empty()) commit(before);
}

}  // namespace game
