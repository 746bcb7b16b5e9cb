/*
 * Registers the wardrobe item component and binds its fields and its one method to string names
 * through reflection. A name given here is separate from the member it points at, so renaming a
 * member leaves the string unchanged.
 */
#include "shows/item_info.h"

#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace game {

ENG_REGISTER_COMPONENT(ItemInfo)
void ItemInfo::reflect(eng::Reflect<ItemInfo>& r) {
  using T = ItemInfo;
  r.field("itemBtn", &T::itemBtn).field("itemIcon", &T::itemIcon).field("btnBG", &T::btnBG);
  r.field("LockIcon", &T::LockIcon).field("videoBtn", &T::videoBtn).field("coinSlot", &T::coinSlot);
  r.field("unlockCoins", &T::unlockCoins).field("isLocked", &T::isLocked).field("videoUnlock", &T::videoUnlock);
  r.field("coinsUnlock", &T::coinsUnlock).field("requiredCoins", &T::requiredCoins).field("itemRank", &T::itemRank);
  r.method("SetRank", &T::SetRank);
}

}  // namespace game
