// The three shows' tables: the types each show is built from, its scene, its art folder and
// its LookTable. The data itself stands side by side in show_tables.cpp; the category count
// is the enum's.
#pragma once

#include <array>
#include <cstddef>

#include "shows/look_table.h"
#include "shows/show_categories.h"
#include "shows/show_refs.h"
#include "state/scene_names.h"
#include "state/save_data.h"

namespace game {

struct FancyDressTable {
  using Category = FancyDressSelectedItem;
  using UiElements = FancyDressUiElements;
  using Opponent = FancyDressOpponent;
  using Props = FancyProps;
  static constexpr int kCount = static_cast<int>(enumCount(Category{}));
  static constexpr LoadLevel kScene = LoadLevel::FancyDressShow;
  static constexpr const char* kArt = "fancy";  // its folder under sprites/shows
  static const LookTable<Category, Props>& get();
};

struct CasualTable {
  using Category = CasualSelectedItem;
  using UiElements = CasualLookUiElements;
  using Opponent = CasualLookOppoElements;
  using Props = casualProps;
  static constexpr int kCount = static_cast<int>(enumCount(Category{}));
  static constexpr LoadLevel kScene = LoadLevel::CasualCulture;
  static constexpr const char* kArt = "casual";  // its folder under sprites/shows
  static const LookTable<Category, Props>& get();
};

struct BoneFireTable {
  using Category = BoneFireSelectedItem;
  using UiElements = BoneFireUiElements;
  using Opponent = BoneFireOpponent;
  using Props = BoneFireProps;
  static constexpr int kCount = static_cast<int>(enumCount(Category{}));
  static constexpr LoadLevel kScene = LoadLevel::BoneFireDressUp;
  static constexpr const char* kArt = "bonfire";  // its folder under sprites/shows
  static const LookTable<Category, Props>& get();
};

// Each show's count, category enum and per-category reference arrays must agree: the show
// indexes all of them by the category value.
template <class T>
constexpr bool countsAgree() {
  return T::kCount == static_cast<int>(T::Category::BackGround) + 1 &&
         std::tuple_size_v<decltype(T::UiElements::scroller)> == static_cast<size_t>(T::kCount) &&
         std::tuple_size_v<decltype(T::Opponent::layer)> == static_cast<size_t>(T::kCount);
}
static_assert(countsAgree<FancyDressTable>() && countsAgree<CasualTable>() && countsAgree<BoneFireTable>());

}  // namespace game
