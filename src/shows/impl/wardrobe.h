// The show screen's start, activation, catalogue setup, category buttons, zoom and badges.
#pragma once

#include "ads/my_ads_manager.h"
#include "motion/mrs_manager.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "platform/core/warn.h"
#include "services/ga_manager.h"
#include "services/player_profile.h"
#include "shows/dress_up_show.h"
#include "shows/duel.h"
#include "shows/duel_rival.h"
#include "shows/item_info.h"
#include "shows/rival_face.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

namespace show_positions {
// Sets the wardrobe up and keeps its buttons in step with the saved state. start loads progress,
// collects the item buttons from the category strips, gives them their saved locks and pictures,
// and wires each to SelectItem. From then on selectedItem is the open category and selectedIndex
// the last pressed item; SelectedCatagory swaps strips and moves the model, and GetItemsInfo
// redraws highlights and badges. Locks and coins live in SaveData, so anything that changes them
// has to refresh the display itself. Rewards are heard only between onEnable and onDisable.
inline constexpr eng::Vec3 kFullView{0, -50, 200};
// Depth goes from 200 in the full view to -900 here, and the height drops by 450 so that the upper
// part of the figure stays in view.
inline constexpr eng::Vec3 kCloseUp{0, -500, -900};
inline constexpr float kMoveTime = 0.5f;
}  // namespace show_positions

// The order matters: progress is loaded before SetInitialValues reads the lock lists, the strips
// are hidden only after their items are collected, and the look in progress is restored last.
template <class Table>
void DressUpShow<Table>::start() {
  GAManager::LogSceneEvent();
  EnsureProgressLoaded();
  // The wardrobe relies on perspective: its two camera positions differ in depth.
  if (auto* cam = eng::Camera::main()) cam->orthographic = false;
  // The value-initialised category is the one with number 0, so the show opens on that strip.
  selectedItem = Category{};
  eng::refs::setActive(uIElements.scroller[current()], true);
  showBalance();
  SetInitialValues();
  // Every strip is active in the scene so that its items are collected; from here on only
  // the current category's strip is shown.
  DisableScrollers();
  eng::refs::setActive(uIElements.scroller[current()], true);
  GetItemsInfo();
  showPlayerAvatar();
  Duels::Instance().begin(showName());
  startRoutine(AdDelay(45));
  // Mode 1 is the competition, which opens the search panel and starts looking for a rival; mode 0
  // is free play, the only one that restores a kept look.
  if (GameManager::Instance().selectedmode == 1) {
    eng::refs::setActive(oppElements.comparePanel, true);
    startRoutine(FindOponent());
  }
  // Start ranks go in before the restore, since dressing the model overwrites them for the pieces
  // it changes. Rows without a start rank keep what they have.
  for (const auto& row : table().categories)
    if (row.startRank) rank[at(row.category)] = *row.startRank;
  restoreLookInProgress();
}

template <class Table>
void DressUpShow<Table>::showPlayerAvatar() {
  const std::string name = playerDisplayName();
  if (auto* judge = palayerBot.get()) {
    ShowPlayerAvatar(judge->getComponent<eng::Image>());
    setLabelAt(judge, "Name", name);
  }
  // The versus animation's player picture is its child "Player".
  if (auto* vs = VsAnim.get())
    if (auto* player = vs->gameObject().find("Player")) {
      ShowPlayerAvatar(player->getComponent<eng::Image>());
      setLabelAt(player, "Name", name);
    }
}

// Copies rivalName_ into the search card, the versus animation and the judging band; the labels do
// not follow the field, so call it again after the name changes.
template <class Table>
void DressUpShow<Table>::showRivalName() {
  setLabelAt(oppElements.comparePanel.get(), "Card/RivalName", rivalName_);
  if (auto* vs = VsAnim.get()) setLabelAt(&vs->gameObject(), "Opponent/Name", rivalName_);
  if (auto* judge = oppElements.BotInJudge.get()) setLabelAt(&judge->gameObject(), "Name", rivalName_);
}

template <class Table>
eng::Text* DressUpShow<Table>::labelNamed(const eng::Ref<eng::GameObject>& root, std::string_view name) {
  return DuelLabel(root.get(), name);
}

// The connection is kept in rewardDone_ so that onDisable can end it. Without an ads manager
// nothing is connected.
template <class Table>
void DressUpShow<Table>::onEnable() {
  if (auto* ads = MyAdsManager::Instance()) {
    // The handler holds a Ref instead of a bare pointer and tests it on each call, so it does
    // nothing once the screen can no longer be reached.
    eng::Ref<DressUpShow> self(this);
    rewardDone_ = ads->onRewardedVideoAdCompletedEvent.connect([self] {
      if (auto* s = self.get()) s->OnRewardedVideoComplete();
    });
  }
}

template <class Table>
void DressUpShow<Table>::onDisable() {
  rewardDone_.disconnect();
}

// Works through setupOrder, and for each category collects the items, then settles their locks,
// then sets their icons; both later steps need the filled list. Progress is saved once at the end,
// because the lock lists may have grown.
template <class Table>
void DressUpShow<Table>::SetInitialValues() {
  for (Category c : table().setupOrder) {
    // Items are appended without clearing the list, so a second run would enter every button
    // twice.
    ItemList& list = items[at(c)];
    if (auto* scroller = uIElements.scroller[at(c)].get())
      for (ItemInfo* item : scroller->template getComponentsInChildren<ItemInfo>(false)) list.emplace_back(item);
    SetupItemData(lockList(c), list);
    SetItemIcon(list, sprites[at(c)]);
  }
  Zarn_SaveLoad::SaveProgress();
}

// Despite the parameter's name, true means locked. With 3 saved entries and 5 items, entries 3 and
// 4 are added from the scene; with more entries than items, the surplus stays untouched.
template <class Table>
void DressUpShow<Table>::SetupItemData(std::vector<bool>& unlockItems, ItemList& _ItemsInfo) {
  if (_ItemsInfo.empty()) return;
  // New items take their scene lock value; saved entries are never shrunk or reordered.
  for (size_t i = unlockItems.size(); i < _ItemsInfo.size(); ++i) {
    ItemInfo* item = _ItemsInfo[i].get();
    unlockItems.push_back(item ? item->isLocked : false);
  }
  // The saved value replaces the scene's, so an item unlocked earlier opens unlocked.
  for (size_t i = 0; i < _ItemsInfo.size(); ++i)
    if (auto* item = _ItemsInfo[i].get()) item->isLocked = unlockItems[i];
  eng::Ref<DressUpShow> self(this);
  for (size_t i = 0; i < _ItemsInfo.size(); ++i) {
    ItemInfo* item = _ItemsInfo[i].get();
    eng::Button* button = item ? item->itemBtn.get() : nullptr;
    if (!button) continue;
    // Copied into the listener, so each button keeps its own number after the loop has moved on.
    int index = static_cast<int>(i);
    button->onClick.addListener([self, index] {
      if (auto* s = self.get()) {
        // Must be set before the call, because SelectItem works from selectedIndex and not from
        // its argument.
        s->selectedIndex = index;
        s->SelectItem(index);
      }
    });
  }
}

// Button i gets picture i. Where the picture is missing or the list is shorter, the button keeps
// the icon it has in the scene.
template <class Table>
void DressUpShow<Table>::SetItemIcon(ItemList& refList, const SpriteList& btnIcons) {
  for (size_t i = 0; i < refList.size(); ++i) {
    ItemInfo* item = refList[i].get();
    if (!item || i >= btnIcons.size() || !btnIcons[i]) continue;
    eng::refs::setSprite(item->itemIcon, btnIcons[i]);
  }
}

template <class Table>
void DressUpShow<Table>::DisableScrollers() {
  for (auto& scroller : uIElements.scroller) eng::refs::setActive(scroller, false);
}

// All strips are hidden first, so at most one is showing afterwards. The model moves to the
// close-up or the full view as the category's row asks.
template <class Table>
void DressUpShow<Table>::SelectedCatagory(int index) {
  DisableScrollers();
  eng::refs::play(CategorySFX);
  // A value outside the categories keeps the current category: every strip stays hidden
  // and only the current category's items are refreshed.
  if (!isCategory(index)) {
    ENG_WARN(this, typeName() + ": there is no category " + std::to_string(index) + "; the current one stays");
    GetItemsInfo();
    return;
  }
  // Set before the lines below, since current() and GetItemsInfo go by it.
  selectedItem = static_cast<Category>(index);
  eng::refs::setActive(uIElements.scroller[current()], true);
  moveModel(table().row(selectedItem).closeUp ? show_positions::kCloseUp : show_positions::kFullView,
            show_positions::kMoveTime);
  GetItemsInfo();
}

// Only the view and the two zoom buttons change, the category stays; zoomOut is the exact reverse,
// so one of the buttons is always on offer.
template <class Table>
void DressUpShow<Table>::zoomIn() {
  moveModel(show_positions::kCloseUp, show_positions::kMoveTime);
  eng::refs::setActive(ZoominBtn, false);
  eng::refs::setActive(ZoomOutBtn, true);
}

template <class Table>
void DressUpShow<Table>::zoomOut() {
  moveModel(show_positions::kFullView, show_positions::kMoveTime);
  eng::refs::setActive(ZoominBtn, true);
  eng::refs::setActive(ZoomOutBtn, false);
}

template <class Table>
void DressUpShow<Table>::GetItemsInfo() {
  if (isCategory(static_cast<int>(selectedItem))) SetItemsInfo(items[current()]);
}

// Draws the state and changes none of it, so it can be run after any press, purchase or category
// switch.
template <class Table>
void DressUpShow<Table>::SetItemsInfo(ItemList& _ItemInfo) {
  for (size_t i = 0; i < _ItemInfo.size(); ++i) {
    ItemInfo* item = _ItemInfo[i].get();
    if (!item) continue;
    if (auto* bg = item->btnBG.get())
      bg->sprite = static_cast<int>(i) == selectedIndex ? selectionSelectedSprite : selectionDefaultSprite;
    // The order matches CheckSelectedItem: unlocked first, then video, then coins. An item with
    // both routes thus shows the badge of the route a press will take.
    if (!item->isLocked) {
      eng::refs::setActive(item->videoBtn, false);
      eng::refs::setActive(item->coinSlot, false);
    } else if (item->videoUnlock) {
      eng::refs::setActive(item->videoBtn, true);
      eng::refs::setActive(item->coinSlot, false);
    } else if (item->coinsUnlock) {
      eng::refs::setActive(item->videoBtn, false);
      eng::refs::setActive(item->coinSlot, true);
      if (item->coinSlot) eng::refs::setText(item->unlockCoins, std::to_string(item->requiredCoins));
    }
    // A locked item with neither route keeps its badges as the scene set them.
  }
}

// Two member pointers lead to the list: the table's picks this show's group in SaveData, the row's
// picks the category inside it. The result is a reference, so writing to it changes the saved data
// directly. The category must be valid.
template <class Table>
std::vector<bool>& DressUpShow<Table>::lockList(Category c) {
  auto& props = SaveData::Instance().*(table().savedLists);
  return props.*(table().row(c).lockList);
}

// Without a mover the call does nothing, so the view code needs no check of its own.
template <class Table>
void DressUpShow<Table>::moveModel(eng::Vec3 target, float duration) {
  if (auto* mover = CharactorMover.get()) mover->Move(target, duration, true, false);
}

// Reads the coins once, so it has to be called after each change to the balance.
template <class Table>
void DressUpShow<Table>::showBalance() {
  eng::refs::setText(TotalCoins, std::to_string(SaveData::Instance().Coins));
}

}  // namespace game
