// The three show screens: one design (DressUpShow) over three tables.
#pragma once

#include "shows/dress_up_show.h"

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

}  // namespace game
