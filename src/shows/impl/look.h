// The show screen as the wardrobe tools see it: what the model wears (read from the model's
// layers) and dressing the model in a whole look without buying or playing anything.
#pragma once

#include <algorithm>

#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/dress_up_show.h"
#include "shows/item_info.h"

namespace game {

// Reads and writes the model's look through its layers. worn turns each layer's picture back into
// an item index, and dress does the reverse, also updating colours, readiness flags and ranks,
// without checking locks or coins. The small queries before them take plain ints and answer with
// an empty value for an unknown category, so callers may loop over numbers. Colours live in two
// places: colours holds what each category shows now, chosenColours_ what was picked for each
// item.
template <class Table>
std::string DressUpShow<Table>::categoryName(int category) const {
  return isCategory(category) ? eng::enumName(static_cast<Category>(category)) : std::string();
}

template <class Table>
std::string DressUpShow<Table>::layerName(int category) const {
  return isCategory(category) ? table().row(static_cast<Category>(category)).layer : "";
}

template <class Table>
bool DressUpShow<Table>::isGarment(int category) const {
  return isCategory(category) && isGarmentCategory(table(), static_cast<Category>(category));
}

// Counts pictures, while itemLocked and the ranks go by the items list; the two lists are separate
// and may differ in length.
template <class Table>
int DressUpShow<Table>::itemCount(int category) const {
  return isCategory(category) ? static_cast<int>(sprites[static_cast<size_t>(category)].size()) : 0;
}

// False also covers an unknown category, an index out of range and an empty slot, so it does not
// prove that the item exists.
template <class Table>
bool DressUpShow<Table>::itemLocked(int category, int item) const {
  if (!isCategory(category) || item < 0) return false;
  const ItemList& list = items[static_cast<size_t>(category)];
  if (static_cast<size_t>(item) >= list.size()) return false;
  const ItemInfo* info = list[static_cast<size_t>(item)].get();
  return info && info->isLocked;
}

// A null result stands for nothing to wear: dress relies on it for a negative index as well as for
// one past the end of the list.
template <class Table>
std::shared_ptr<eng::Sprite> DressUpShow<Table>::itemSprite(int category, int item) const {
  if (!isCategory(category) || item < 0) return nullptr;
  const SpriteList& list = sprites[static_cast<size_t>(category)];
  return static_cast<size_t>(item) < list.size() ? list[static_cast<size_t>(item)] : nullptr;
}

template <class Table>
eng::GameObject* DressUpShow<Table>::modelFigure() const {
  auto* mover = CharactorMover.get();
  return mover ? &mover->gameObject() : nullptr;
}

template <class Table>
eng::GameObject* DressUpShow<Table>::layerObject(int category) const {
  const eng::Image* layer = isCategory(category) ? uIElements.layer[static_cast<size_t>(category)].get() : nullptr;
  return layer ? &layer->gameObject() : nullptr;
}

// An item is recognised by its picture, so a picture that is not in the category's list leaves the
// piece's default item. If the same picture stood at 2 and 5, the answer would be 2. The layer's
// own switch is tested, so a hidden parent does not make the model count as undressed.
template <class Table>
WornLook DressUpShow<Table>::worn() const {
  WornLook look(kCount);
  for (size_t c = 0; c < static_cast<size_t>(kCount); ++c) {
    // Set before the checks below, so a category with nothing on still reports its colour.
    look[c].colour = colours[c];
    const eng::Image* layer = uIElements.layer[c].get();
    if (!layer || !layer->sprite || !layer->gameObject().activeSelf()) continue;
    const SpriteList& list = sprites[c];
    auto it = std::find(list.begin(), list.end(), layer->sprite);
    if (it != list.end()) look[c].item = static_cast<int>(it - list.begin());
  }
  return look;
}

// A look shorter than the category count leaves the remaining categories as they are, and extra
// entries are ignored.
template <class Table>
void DressUpShow<Table>::dress(const WornLook& look) {
  // Taken before any layer changes; read afterwards, every piece would look already worn and no
  // flag or rank would be updated.
  const WornLook now = worn();
  for (size_t c = 0; c < static_cast<size_t>(kCount) && c < look.size(); ++c) {
    const auto category = static_cast<Category>(c);
    const int colour = look[c].colour;
    // The stored colour later indexes the swatch table directly, so anything outside 0 to
    // kSwatchCount - 1 becomes 0 here.
    colours[c] = colour >= 0 && colour < kSwatchCount ? colour : 0;
    rememberColour(c, look[c].item, colours[c]);
    eng::Image* layer = uIElements.layer[c].get();
    if (!layer) continue;
    auto sprite = itemSprite(static_cast<int>(c), look[c].item);
    if (!sprite) {
      // The background is always there: a look without one keeps the current one.
      if (category != Category::BackGround) layer->gameObject().setActive(false);
      applyColour(c);
      continue;
    }
    const bool newItem = now[c].item != look[c].item;
    layer->sprite = sprite;
    layer->gameObject().setActive(true);
    applyColour(c);
    // A piece that was already on keeps its rank, which may be the start rank rather than one
    // worked out from its place.
    if (!newItem) continue;
    const auto& row = table().row(category);
    applyReadiness(row.flag);
    if (row.rank) rank[c] = PositionRank(look[c].item, static_cast<int>(items[c].size()));
  }
  if (IsDressTrue && IsNecklacetrue && IsHairTrue && IsBangleTrue) eng::refs::setActive(uIElements.sheIsReady, true);
}

// colours[category] must already be a valid swatch index, since it is used without a check.
template <class Table>
void DressUpShow<Table>::applyColour(size_t category) {
  // Only garments take a colour; the other layers keep their pictures as they are.
  if (!isGarment(static_cast<int>(category))) return;
  if (auto* layer = uIElements.layer[category].get()) layer->color = swatchColours()[static_cast<size_t>(colours[category])];
}

template <class Table>
int DressUpShow<Table>::chosenColour(size_t category, int item) const {
  const auto& chosen = chosenColours_[category];
  auto it = chosen.find(item);
  return it == chosen.end() ? 0 : it->second;
}

// Colour 0 is stored as no entry, which chosenColour reads back as 0, so the map holds only real
// choices. The colour must be a valid swatch index, because it also tints the item's icon.
template <class Table>
void DressUpShow<Table>::rememberColour(size_t category, int item, int colour) {
  if (item < 0 || !isGarment(static_cast<int>(category))) return;
  if (colour == 0)
    chosenColours_[category].erase(item);
  else
    chosenColours_[category][item] = colour;
  const ItemList& list = items[category];
  // The choice is already remembered at this point; an item without a button only misses the icon
  // tint.
  if (static_cast<size_t>(item) >= list.size()) return;
  if (ItemInfo* info = list[static_cast<size_t>(item)].get())
    if (eng::Image* icon = info->itemIcon.get()) icon->color = swatchColours()[static_cast<size_t>(colour)];
}

}  // namespace game
