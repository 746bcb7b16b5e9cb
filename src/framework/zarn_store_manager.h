// The store panel: lists virtual items (name, coin price, icon) on their buttons, shows the
// coin balance, reports its opening and closing to analytics and closes itself. Its start
// steps run once, the first time the panel is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"

namespace eng {
struct Sprite;
class Button;
class Text;
}  // namespace eng

namespace game {

// One store item. Its button has children "Name" (label), "Price" (label) and "Icon" (image).
struct VirtualItem {
  ENG_RECORD(VirtualItem)
 public:
  std::string Name;
  std::string ItemKey;
  int Price = 0;
  int AmountToGive = 0;
  std::shared_ptr<eng::Sprite> Icon;
  eng::Ref<eng::Button> ItemButton;
};

class Zarn_StoreManager : public eng::Component {
  ENG_COMPONENT(Zarn_StoreManager)
 public:
  eng::Ref<eng::Text> Coins;  // the balance, filled when the store first opens
  std::vector<VirtualItem> VirtualItems;

  // Button handlers.
  void CloseStore();
  void PurchaseVirtualItem(int id);

  void onEnable() override;
  void start() override;
  void onDisable() override;
};

}  // namespace game
