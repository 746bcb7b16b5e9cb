// The three shows' tables: the types each show is built from and its LookTable. The data
// itself stands side by side in show_tables.cpp.
#pragma once

#include "shows/look_table.h"
#include "shows/show_categories.h"
#include "shows/show_refs.h"
#include "state/save_data.h"

namespace game {

struct FancyDressTable {
  using Category = FancyDressSelectedItem;
  using UiElements = FancyDressUiElements;
  using Opponent = FancyDressOpponent;
  using Props = FancyProps;
  static constexpr int kCount = 15;
  static const LookTable<Category, Props>& get();
};

struct CasualTable {
  using Category = CasualSelectedItem;
  using UiElements = CasualLookUiElements;
  using Opponent = CasualLookOppoElements;
  using Props = casualProps;
  static constexpr int kCount = 13;
  static const LookTable<Category, Props>& get();
};

struct BoneFireTable {
  using Category = BoneFireSelectedItem;
  using UiElements = BoneFireUiElements;
  using Opponent = BoneFireOpponent;
  using Props = BoneFireProps;
  static constexpr int kCount = 13;
  static const LookTable<Category, Props>& get();
};

}  // namespace game
