// The three shows' tables: the types each show is built from, its scene, its art folder and
// its LookTable. The data itself stands side by side in show_tables.cpp; the category count
// is the enum's.
#pragma once

#include <array>
#include <cstddef>

#include "shows/look_table.h"
#include "shows/show_categories.h"
#include "state/scene_names.h"
#include "state/save_data.h"

namespace game {

// The scene reference groups (show_refs.h).
struct FancyDressUiElements;
struct FancyDressOpponent;
struct CasualLookUiElements;
struct CasualLookOppoElements;
struct BoneFireUiElements;
struct BoneFireOpponent;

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

}  // namespace game
