// One wardrobe item (or show card): its button, picture, badges, lock state and unlock route.
// A locked item with `videoUnlock` is unlocked by a rewarded video, whatever `coinsUnlock`
// says; otherwise with `coinsUnlock` by paying `requiredCoins`; with neither it cannot be
// unlocked from the wardrobe.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class ItemInfo : public eng::Component {
  ENG_COMPONENT(ItemInfo)
 public:
  eng::Ref<eng::Button> itemBtn;
  eng::Ref<eng::Image> itemIcon;
  eng::Ref<eng::Image> btnBG;
  eng::Ref<eng::GameObject> LockIcon;
  eng::Ref<eng::GameObject> videoBtn;
  eng::Ref<eng::GameObject> coinSlot;
  eng::Ref<eng::Text> unlockCoins;
  bool isLocked = false;
  bool videoUnlock = false;
  bool coinsUnlock = false;
  int requiredCoins = 0;
  int itemRank = 0;

  void SetRank(int myRank) { itemRank = myRank; }
};

}  // namespace game
