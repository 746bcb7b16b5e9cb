// The tags of every wardrobe item of the three shows: its colour families (from the paint its
// picture is drawn with), its styles and its category. The art generator writes one file per
// show, tags/<show component>.json under the assets; the game reads it here and checks it
// at load, naming the file, the item and the field of anything wrong.
//
//   colourFamilies / itemStyles   the closed lists a tag is taken from
//   colourFamilyOf                the family of one colour (the generator's rule)
//   ShowTags                      one show's tags, by category value and item index
//   parseShowTags / readShowTags  a tags file checked against the show's categories
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/math.h"

namespace game {

// The colour families, "multi" (three families or more) last.
const std::vector<std::string>& colourFamilies();
inline constexpr std::string_view kMultiColour = "multi";
const std::vector<std::string>& itemStyles();
bool isColourFamily(std::string_view tag);
bool isItemStyle(std::string_view tag);

// The family of a colour by its hue, lightness and chroma: the rule the art generator tags
// items with, so a picture's pixels can be checked against its tags.
std::string colourFamilyOf(const eng::Color& c);

struct ItemTags {
  std::vector<std::string> colours;
  std::vector<std::string> styles;
  // True when the item carries `tag` as a colour or a style.
  bool has(std::string_view tag) const;
};

struct ShowTags {
  std::string show;                          // the show's component name
  std::vector<std::string> categories;       // by category value
  std::vector<std::vector<ItemTags>> items;  // by category value, then item index

  // The value of a category by its name; -1 when the show has none of that name.
  int categoryOf(std::string_view name) const;
  // nullptr when the category or the item does not exist.
  const ItemTags* item(int category, int index) const;
  // The backdrop category's value (-1 when the show has none).
  int backdrop() const { return categoryOf("BackGround"); }
};

struct TagsRead {
  std::optional<ShowTags> tags;
  std::string error;  // "<file>: <category> item <n>: <field>: <what is wrong>"
};

// The three shows' component names, and a show's category names by value (empty for a name
// that is not a show).
const std::vector<std::string>& showComponents();
std::vector<std::string> showCategories(std::string_view show);
// The tags file of a show, relative to the assets folder.
std::string tagsFileOf(std::string_view show);

// Checks `text` as the tags of `show`: every category of the show once, each with its items,
// each item with at least one colour family and one style from the closed lists.
TagsRead parseShowTags(std::string_view file, std::string_view text, std::string_view show);
// The show's tags file from the assets folder, read with the data-file limits.
TagsRead readShowTags(std::string_view show);

// The tags of the shows as JSON, for --describe-types.
eng::Json describeItemTags();

}  // namespace game
