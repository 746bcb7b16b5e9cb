// The three show screens: one design (DressUpShow) over three tables, listed in show_types.h.
#pragma once

#include "shows/dress_up_show.h"
#include "shows/show_types.h"

namespace game {

// The fancy-dress show (scene "FancyDressShow").
class FancyDressShow final : public DressUpShow<FancyDressTable> {
  ENG_COMPONENT(FancyDressShow)
 public:
  using Base = DressUpShow<FancyDressTable>;
};

// The casual look (scene "CasualCulture").
class CasualLook final : public DressUpShow<CasualTable> {
  ENG_COMPONENT(CasualLook)
 public:
  using Base = DressUpShow<CasualTable>;
};

// The bonfire look (scene "BoneFireDressUp").
class BoneFireLook final : public DressUpShow<BoneFireTable> {
  ENG_COMPONENT(BoneFireLook)
 public:
  using Base = DressUpShow<BoneFireTable>;
};

// The n-th show type of the list opens the n-th show scene.
template <class... Show>
constexpr bool scenesInListOrder(TypeList<Show...>) {
  int n = 0;
  return ((static_cast<int>(Show::ShowTable::kScene) == n++) && ...);
}
static_assert(scenesInListOrder(ShowTypes{}), "ShowTypes and LoadLevel list the shows in one order");

}  // namespace game
