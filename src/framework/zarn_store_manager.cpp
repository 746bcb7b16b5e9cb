/*
 * Fills the store panel's item buttons from the configured list and wires their clicks back to the
 * component by item index. The one-time start step loads the progress record, writes the balance
 * and then labels each button it can find. Closing the panel resumes time and audio before it
 * hides the object.
 */
#include "framework/zarn_store_manager.h"

#include "framework/screen_steps.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "state/game_manager.h"
#include "state/save_data.h"

namespace game {

ENG_REGISTER_RECORD(VirtualItem)
void VirtualItem::reflect(eng::Reflect<VirtualItem>& r) {
  using T = VirtualItem;
  r.field("Name", &T::Name).field("ItemKey", &T::ItemKey).field("Price", &T::Price);
  r.field("AmountToGive", &T::AmountToGive).field("Icon", &T::Icon).field("ItemButton", &T::ItemButton);
}

ENG_REGISTER_COMPONENT(Zarn_StoreManager)
void Zarn_StoreManager::reflect(eng::Reflect<Zarn_StoreManager>& r) {
  using T = Zarn_StoreManager;
  r.field("Coins", &T::Coins).field("VirtualItems", &T::VirtualItems);
  r.method("CloseStore", &T::CloseStore).method("PurchaseVirtualItem", &T::PurchaseVirtualItem);
}

void Zarn_StoreManager::onEnable() { screen::Report("store_opened", "started"); }

void Zarn_StoreManager::onDisable() { screen::Report("store_closed", "completed"); }

void Zarn_StoreManager::start() {
  // The balance on the next line comes from the saved record, so the record must be loaded first.
  EnsureProgressLoaded();
  eng::refs::setText(Coins, screen::CoinsText(SaveData::Instance().Coins));
  // Click handlers hold this reference instead of a raw pointer, so a click after the component is
  // gone finds null and does nothing.
  eng::Ref<Zarn_StoreManager> self(this);
  for (int i = 0; i < static_cast<int>(VirtualItems.size()); ++i) {
    const VirtualItem& item = VirtualItems[i];
    eng::Button* b = item.ItemButton.get();
    // A skipped item still uses up its index: if item 1 has no button, the button of item 2 still
    // passes 2.
    if (!b) {
      ENG_WARN(this, "Store: item " + std::to_string(i) + " (" + item.Name + ") has no button");
      continue;
    }
    eng::GameObject& g = b->gameObject();
    eng::GameObject* name = g.find("Name");
    eng::GameObject* price = g.find("Price");
    eng::GameObject* icon = g.find("Icon");
    // A missing child only causes the warning; the children that do exist are still filled below.
    if (!name || !price || !icon)
      ENG_WARN(this, "Store: the button of item " + item.Name + " lacks a \"Name\", \"Price\" or \"Icon\" child");
    eng::refs::setText(name ? name->getComponent<eng::Text>() : nullptr, item.Name);
    eng::refs::setText(price ? price->getComponent<eng::Text>() : nullptr, std::to_string(item.Price));
    if (auto* img = icon ? icon->getComponent<eng::Image>() : nullptr) img->sprite = item.Icon;
    b->onClick.addListener([self, i] {
      if (Zarn_StoreManager* store = self.get()) store->PurchaseVirtualItem(i);
    });
  }
}

void Zarn_StoreManager::CloseStore() {
  screen::ResumeTimeAndAudio();
  gameObject().setActive(false);
}

// Buying a virtual item has no effect in this game: the goods are on show only.
void Zarn_StoreManager::PurchaseVirtualItem(int) {}

}  // namespace game
