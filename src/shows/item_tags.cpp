/*
 * Holds the closed lists of tags, sorts a colour into a family, and turns a show's JSON tags file
 * into a checked table addressed by category value and item index. Control runs from the show's
 * name to the file's path, to its text and then to the parser, which takes the expected categories
 * from the show's own table and stops at the first thing wrong. A result carries either the tags
 * or an error text. The JSON description goes through the same reading for each show.
 */
#include "shows/item_tags.h"

#include <algorithm>
#include <cmath>

#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"
#include "shows/show_tables.h"

namespace game {
namespace {

// Far above the largest tags file (about 10 KB); a larger one is not read.
constexpr std::uintmax_t kMaxTagsBytes = 1u << 20;
// Limit for one category's list, not for the whole show: 256 items pass and 257 are refused.
constexpr std::size_t kMaxItems = 256;

bool listed(const std::vector<std::string>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// The order of the table's rows matters: a name's position in this list is what the parser and
// categoryOf use as the category's value.
template <class Table>
std::vector<std::string> namesOf() {
  std::vector<std::string> out;
  for (const auto& row : Table::get().categories) out.push_back(eng::enumName(row.category));
  return out;
}

// Reads one item's list of tags from `closed`; an error names the field.
std::string readTags(const eng::Json& item, const char* field, bool (*known)(std::string_view), std::vector<std::string>& out) {
  auto it = item.find(field);
  // A missing field, a value that is no list and an empty list share one message, so no item gets
  // through without a tag.
  if (it == item.end() || !it->is_array() || it->empty()) return std::string(field) + ": a list of at least one tag is needed";
  for (const eng::Json& t : *it) {
    if (!t.is_string()) return std::string(field) + ": every tag is a string";
    const std::string s = t.get<std::string>();
    if (!known(s)) return std::string(field) + ": \"" + s + "\" is not one of the game's tags";
    // `out` doubles as the record of tags already met, so it must come in empty; parseShowTags
    // passes the lists of a fresh ItemTags.
    if (listed(out, s)) return std::string(field) + ": \"" + s + "\" is named twice";
    out.push_back(s);
  }
  return "";
}

// The file's own list of the tags it draws from, when it gives one, must be the game's.
std::string sameList(const eng::Json& root, const char* field, const std::vector<std::string>& game) {
  auto it = root.find(field);
  if (it == root.end()) return "";
  if (!it->is_array() || *it != eng::Json(game)) return std::string(field) + ": the file's list is not the game's";
  return "";
}

}  // namespace

// Built once at the first call, so the reference stays good for the rest of the run. Changing an
// entry makes a tags file that carries its own "families" list fail until that file is written
// anew.
const std::vector<std::string>& colourFamilies() {
  static const std::vector<std::string> k = {"pink", "red",    "orange", "yellow", "gold", "brown", "green",
                                             "blue", "purple", "white",  "silver", "grey", "black", "multi"};
  return k;
}

const std::vector<std::string>& itemStyles() {
  static const std::vector<std::string> k = {"sparkly", "floral", "traditional", "party", "casual", "cosy", "formal", "beach"};
  return k;
}

bool isColourFamily(std::string_view tag) { return listed(colourFamilies(), tag); }
bool isItemStyle(std::string_view tag) { return listed(itemStyles(), tag); }

// Near-greys are settled by lightness alone, the rest by hue in degrees with lightness and
// saturation as tie-breakers. Red 1, green 0.5, blue 0 gives lightness 0.5, saturation 1 and hue
// 30, which is too light for brown and so is "orange"; 0.5, 0.3, 0.1 has the same hue but
// lightness 0.3, and is "brown".
std::string colourFamilyOf(const eng::Color& colour) {
  // Rounded as the generator rounds, so that a colour on a border falls the same side of it.
  auto snap = [](double v, double per) { return std::round(v * per) / per; };
  const double r = colour.r, g = colour.g, b = colour.b;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const double chroma = snap(hi - lo, 1e4), l = snap((hi + lo) / 2, 1e4);
  // With so little chroma the hue says nothing useful. Leaving here also keeps `span` away from
  // zero, which the divisions below rely on.
  if (chroma < 0.12) {
    if (l >= 0.93) return "white";
    if (l >= 0.70) return "silver";
    return l >= 0.22 ? "grey" : "black";
  }
  if (l < 0.12) return "black";
  const double span = hi - lo;
  const double s = snap((hi + lo) / 2 <= 0.5 ? span / (hi + lo) : span / (2 - hi - lo), 1e4);
  double h;
  if (hi == r)
    h = std::fmod((g - b) / span, 6.0);
  else if (hi == g)
    h = (b - r) / span + 2;
  else
    h = (r - g) / span + 4;
  // Only a colour with red largest and blue above green comes out negative: 1, 0, 0.5 gives -0.5,
  // then 5.5, so 330 degrees.
  if (h < 0) h += 6;
  h = snap(h * 60, 1e3);
  // Gold and brown take pieces out of the orange and yellow hues, so they must be tested before
  // those. Hue 45 with saturation 0.6 and lightness 0.5 is gold here and would otherwise end as
  // yellow.
  if (h >= 35 && h < 52 && s >= 0.35 && s <= 0.86 && l >= 0.38 && l <= 0.66) return "gold";
  if (h >= 12 && h < 45 && (l < 0.42 || (s < 0.55 && l < 0.62))) return "brown";
  // Red lies on both sides of 0 degrees, hence the "or" in place of a range.
  if (h >= 345 || h < 12) return l >= 0.65 ? "pink" : "red";
  if (h < 40) return "orange";
  if (h < 70) return h >= 52 && l < 0.42 ? "green" : "yellow";
  if (h < 170) return "green";
  if (h < 255) return "blue";
  if (h < 290) return "purple";
  if (l >= 0.45) return "pink";
  return h >= 335 ? "red" : "purple";
}

bool ItemTags::has(std::string_view tag) const { return listed(colours, tag) || listed(styles, tag); }

int ShowTags::categoryOf(std::string_view name) const {
  auto it = std::find(categories.begin(), categories.end(), name);
  return it == categories.end() ? -1 : static_cast<int>(it - categories.begin());
}

// The pointer leads into this object's own lists, so it is good only while the ShowTags lives and
// its items are not changed.
const ItemTags* ShowTags::item(int category, int index) const {
  if (category < 0 || category >= static_cast<int>(items.size())) return nullptr;
  const auto& list = items[static_cast<std::size_t>(category)];
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

// A name added here needs its branch in showCategories too; without one the parser refuses its
// file as not being a show's.
const std::vector<std::string>& showComponents() {
  static const std::vector<std::string> k = {"FancyDressShow", "CasualLook", "BoneFireLook"};
  return k;
}

std::vector<std::string> showCategories(std::string_view show) {
  if (show == "FancyDressShow") return namesOf<FancyDressTable>();
  if (show == "CasualLook") return namesOf<CasualTable>();
  if (show == "BoneFireLook") return namesOf<BoneFireTable>();
  return {};
}

std::string tagsFileOf(std::string_view show) { return "tags/" + std::string(show) + ".json"; }

TagsRead parseShowTags(std::string_view file, std::string_view text, std::string_view show) {
  const std::string at = std::string(file) + ": ";
  const std::vector<std::string> names = showCategories(show);
  if (names.empty()) return {std::nullopt, at + "\"" + std::string(show) + "\" is not a show"};
  eng::JsonRead read = eng::readJson(text);
  if (const std::string why = eng::notAnObject(read); !why.empty()) return {std::nullopt, at + why};
  const eng::Json& root = *read.value;
  // The file names its own show, so one saved under another show's file name is refused.
  if (!root.contains("show") || root["show"] != show) return {std::nullopt, at + "show: \"" + std::string(show) + "\" is needed"};
  for (auto [field, list] : {std::pair{"families", &colourFamilies()}, std::pair{"styles", &itemStyles()}})
    if (const std::string why = sameList(root, field, *list); !why.empty()) return {std::nullopt, at + why};
  auto cats = root.find("categories");
  if (cats == root.end() || !cats->is_array()) return {std::nullopt, at + "categories: a list is needed"};

  ShowTags tags;
  tags.show = std::string(show);
  tags.categories = names;
  // Items go in by category value, so the file may list its categories in a different order from
  // the game. `seen` catches a repeated category in the loop and a missing one after it.
  tags.items.resize(names.size());
  std::vector<bool> seen(names.size(), false);
  for (const eng::Json& c : *cats) {
    if (!c.is_object() || !c.contains("category") || !c["category"].is_string())
      return {std::nullopt, at + "categories: every entry names its category"};
    const std::string name = c["category"].get<std::string>();
    const int value = tags.categoryOf(name);
    if (value < 0) return {std::nullopt, at + name + ": the show has no such category"};
    if (seen[static_cast<std::size_t>(value)]) return {std::nullopt, at + name + ": listed twice"};
    seen[static_cast<std::size_t>(value)] = true;
    auto items = c.find("items");
    if (items == c.end() || !items->is_array() || items->empty() || items->size() > kMaxItems)
      return {std::nullopt, at + name + ": items: a list of 1 to " + std::to_string(kMaxItems) + " items is needed"};
    auto& out = tags.items[static_cast<std::size_t>(value)];
    for (const eng::Json& item : *items) {
      // The items kept so far give the number in the message, counted from 1: the item at index 0
      // is reported as item 1.
      const std::string where = at + name + " item " + std::to_string(out.size() + 1) + ": ";
      if (!item.is_object()) return {std::nullopt, where + "an object is needed"};
      ItemTags t;
      if (std::string why = readTags(item, "colours", isColourFamily, t.colours); !why.empty())
        return {std::nullopt, where + why};
      // This catches "multi" standing alone; beside at least one family it passes.
      if (t.colours == std::vector<std::string>{std::string(kMultiColour)})
        return {std::nullopt, where + "colours: \"multi\" goes with the families it is made of"};
      if (std::string why = readTags(item, "styles", isItemStyle, t.styles); !why.empty()) return {std::nullopt, where + why};
      out.push_back(std::move(t));
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!seen[i]) return {std::nullopt, at + names[i] + ": missing (every category of the show is tagged)"};
  return {std::move(tags), ""};
}

TagsRead readShowTags(std::string_view show) {
  const std::string rel = tagsFileOf(show);
  const std::filesystem::path file = eng::Assets::resolve(rel);
  eng::DataFileRead read = eng::readDataFile(file, kMaxTagsBytes);
  // Messages carry the path relative to the assets, not the resolved one. A failed read that gives
  // no reason is reported as a missing file.
  if (read.status != eng::DataFileRead::Status::Read)
    return {std::nullopt, rel + ": " + (read.reason.empty() ? std::string("missing from the assets") : read.reason)};
  return parseShowTags(rel, read.text, show);
}

eng::Json describeItemTags() {
  eng::Json out = eng::Json::array();
  for (const std::string& show : showComponents()) {
    TagsRead r = readShowTags(show);
    // A show whose file fails becomes an entry with its error, and the remaining shows are still
    // described.
    if (!r.tags) {
      out.push_back({{"show", show}, {"error", r.error}});
      continue;
    }
    eng::Json cats = eng::Json::array();
    for (std::size_t c = 0; c < r.tags->categories.size(); ++c) {
      eng::Json items = eng::Json::array();
      for (const ItemTags& t : r.tags->items[c]) items.push_back({{"colours", t.colours}, {"styles", t.styles}});
      cats.push_back({{"category", r.tags->categories[c]}, {"items", std::move(items)}});
    }
    out.push_back({{"show", show}, {"categories", std::move(cats)}});
  }
  return out;
}

}  // namespace game
