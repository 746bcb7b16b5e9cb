/*
 * Builds a JSON array with one object per show, taken from the same tables the screens use.
 * describeShows calls describe for each type in ShowTypes; describe walks that show's categories
 * and orders, while small helpers supply captions, nulls and unlock routes. Enumerators are
 * written by name, so readers depend on their spelling.
 */
#include "shows/show_description.h"

#include <map>
#include <string>

#include "platform/core/type_info.h"
#include "shows/show_screens.h"

namespace game {
namespace {

// The caption of a category's button where it is not the enumerator's own name.
std::string captionOf(const std::string& category) {
  // Only names that differ from their caption are listed: "Bangels" becomes "Bangles", while
  // "Shoes" is not found and is returned unchanged. A new category needs an entry only if its
  // button says something else.
  static const std::map<std::string, std::string> kCaptions = {
      {"BallDress", "Ball Gown"},  {"EyeShades", "Eyes"},    {"BlushOn", "Blush"},     {"Lipstick", "Lips"},
      {"Bangels", "Bangles"},      {"NeckLace", "Necklace"}, {"EarRings", "Earrings"}, {"BackGround", "Scene"},
      {"ShalwarQameez", "Qameez"}, {"Flower", "Flowers"},    {"ShortDress", "Short"},
  };
  auto it = kCaptions.find(category);
  return it == kCaptions.end() ? category : it->second;
}

// Keeps an absent field name as JSON null, so a reader can tell it from a name.
eng::Json nameOrNull(const char* s) { return s ? eng::Json(s) : eng::Json(nullptr); }

// The price is written only for the coins route; for other routes the key is missing rather than
// 0. The list keeps the table's order.
eng::Json unlocksOf(const std::vector<Unlock>& unlocks) {
  eng::Json list = eng::Json::array();
  for (const Unlock& u : unlocks) {
    eng::Json route = {{"route", eng::enumName(u.route)}};
    if (u.route == UnlockRoute::coins) route["price"] = u.price;
    list.push_back(std::move(route));
  }
  return list;
}

template <class Show>
eng::Json describe() {
  using Table = typename Show::ShowTable;
  const auto& t = Table::get();
  // Turns an order of enumerators into a list of their names; it serves both the setup and the
  // judging order.
  auto names = [](const auto& order) {
    eng::Json list = eng::Json::array();
    for (auto c : order) list.push_back(eng::enumName(c));
    return list;
  };
  eng::Json categories = eng::Json::array();
  for (const auto& row : t.categories) {
    const std::string name = eng::enumName(row.category);
    // Both the name and the number are given, since per-category tables are indexed by the value.
    categories.push_back({{"name", name},
                          {"value", static_cast<int>(row.category)},
                          {"caption", captionOf(name)},
                          {"scroller", row.scroller},
                          {"layer", row.layer},
                          {"sprites", row.sprites},
                          {"items", row.items},
                          {"rank", nameOrNull(row.rank)},
                          {"oppoLayer", nameOrNull(row.oppoLayer)},
                          {"closeUp", row.closeUp},
                          {"takeOff", row.takeOff}});
  }
  return {{"component", Show::staticType().name}, {"scene", SceneName(Table::kScene)}, {"art", Table::kArt},
          {"categories", std::move(categories)},  {"unlocks", unlocksOf(t.unlocks)},   {"setupOrder", names(t.setupOrder)},
          {"judgingOrder", names(t.judgingOrder)}};
}

}  // namespace

eng::Json describeShows() {
  eng::Json shows = eng::Json::array();
  // The shows come out in the order ShowTypes lists them.
  forEachType(ShowTypes{}, [&]<class Show>() { shows.push_back(describe<Show>()); });
  return shows;
}

}  // namespace game
