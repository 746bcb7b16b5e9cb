// The shape of a show's data: everything in which the three shows differ is one LookTable,
// filled in show_tables.cpp, side by side for the three shows. The show screen
// (dress_up_show.h) is written once against this shape.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/io/reflection.h"
#include "state/save_data.h"

namespace game {

// The readiness flag an equip sets (a garment, hair, bangles, a necklace worn).
enum class Readiness { none, dress, hair, bangle, necklace };

// One wardrobe category and everything bound to it.
template <class Category, class Props>
struct LookCategory {
  Category category;
  // Field names, as scene files, the save file and the driver use them.
  const char* scroller;                // in uIElements
  const char* layer;                   // model layer in uIElements
  const char* sprites;                 // sprite list of the show
  const char* items;                   // item list of the show
  std::vector<bool> Props::*lockList;  // saved lock list in the progress record
  const char* rank;                    // player rank; "oppo" and "total" prefixed give the other two; nullptr: not ranked
  const char* oppoLayer;               // opponent layer in oppElements; nullptr: none
  bool closeUp;                        // the wardrobe camera moves close to the face for it
  std::optional<int> startRank;        // player rank written at the screen start; none: left untouched
  bool takeOff;                        // the take-off button removes its layer
  // Equip rule: layers hidden, a layer shown besides the chosen one, the flag set.
  std::vector<Category> hides;
  std::optional<Category> alsoShows;
  Readiness flag;
};

// One row of the opponent's dressing table, walked from top to bottom.
template <class Category>
struct DressingRow {
  int threshold;  // lowest stage at which the row is done
  Category category;
  std::vector<Category> hides;  // opponent layers hidden
  std::optional<Category> alsoShows;
  bool testsItem;  // the layer changes only when the drawn item and the layer exist
};

// How a wardrobe item is unlocked: free from the start, for its price in coins, or by
// watching a video. The scene generator writes the route into each item's ItemInfo.
ENG_ENUM(UnlockRoute, free, coins, video)
struct Unlock {
  UnlockRoute route;
  int price = 0;  // coins only
};

template <class Category, class Props>
struct LookTable {
  std::vector<LookCategory<Category, Props>> categories;  // in category value order
  Props SaveData::*savedLists;                            // the show's lock lists in the progress record

  std::vector<Category> setupOrder;  // catalogue collection at the screen start
  std::vector<DressingRow<Category>> dressing;
  std::vector<Category> judgingOrder;  // both passes of the judging
  // Waits after an opponent category of the judging other than the step delay (the last
  // category always waits lastJudgingWait).
  std::vector<std::pair<Category, float>> judgingWaits;
  float lastJudgingWait = 0.5f;
  eng::Vec3 winnerCentre;
  // Unlock route per item index, the same in every category; items past the end repeat the
  // last four routes.
  std::vector<Unlock> unlocks;

  // Declaration order of the per-category fields (the order of the JSON form); a category
  // left out of one is declared after the listed ones, in table order.
  std::vector<Category> scrollerFields, layerFields, spriteFields, itemFields, rankFields, oppoLayerFields;
  // Names of the two unread badge fields of the wardrobe references.
  const char* coinSlotField = "coinSlot";
  const char* videoSlotField = "videoSlot";
  bool zoomInFirst = false;  // ZoominBtn is declared before ZoomOutBtn

  const LookCategory<Category, Props>& row(Category c) const { return categories[static_cast<size_t>(c)]; }
};

// Garments take colours: the categories a dress equip flags, and those such an equip hides.
template <class Category, class Props>
bool isGarmentCategory(const LookTable<Category, Props>& t, Category c) {
  for (const auto& row : t.categories) {
    if (row.flag != Readiness::dress) continue;
    if (row.category == c || std::find(row.hides.begin(), row.hides.end(), c) != row.hides.end()) return true;
  }
  return false;
}

// Registers one field per category of `order` (a declaration order of the table), named
// nameOf(row of the category) and bound to element [category] of the array `member`; then the
// categories the order leaves out, in table order, so a new category needs no place in it. A
// category whose name is empty (no rank, no opponent layer) has no such field.
template <class R, class Table, class Order, class NameOf, class Member>
void reflectPerCategory(eng::Reflect<R>& r, const Table& t, const Order& order, NameOf nameOf, Member member) {
  using F = std::remove_reference_t<decltype((std::declval<R&>().*member)[0])>;
  auto declare = [&](auto c) {
    const std::string name = nameOf(t.row(c));
    if (name.empty()) return;
    const size_t i = static_cast<size_t>(c);
    r.template field<F>(name.c_str(), [member, i](R& x) -> F& { return (x.*member)[i]; });
  };
  for (auto c : order) declare(c);
  for (const auto& row : t.categories)
    if (std::find(order.begin(), order.end(), row.category) == order.end()) declare(row.category);
}

}  // namespace game
