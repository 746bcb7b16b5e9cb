/*
 * Keeps the colour row in step with the chosen category and turns a swatch press into a change of
 * the worn look. start() finds the wardrobe and listens for its changes, while update() watches
 * for a new category. SetColour() writes through the wardrobe, and showChoice() reads the colour
 * back from it, so the ring marks what is worn.
 */
#include "shows/colour_swatches.h"

#include "platform/core/log.h"
#include "platform/ui/optional_refs.h"
#include "platform/core/warn.h"

namespace game {

ENG_REGISTER_COMPONENT(ColourSwatches)
void ColourSwatches::reflect(eng::Reflect<ColourSwatches>& r) {
  using T = ColourSwatches;
  r.field("show", &T::show).field("row", &T::row).field("selected", &T::selected);
  r.method("SetColour", &T::SetColour);
}

void ColourSwatches::start() {
  wardrobe_ = findWardrobe(show.get());
  WardrobeModel* w = wardrobe_.get();
  if (!w) {
    ENG_WARN(this, "ColourSwatches: no show screen on " + (show ? show->name : std::string("(none)")));
    return;
  }
  // Undo, redo and a kept look change the colours too: the ring follows.
  changed_ = w->changed.connect([this](const WornLook&, const WornLook&) { showChoice(); });
  restored_ = w->restored.connect([this](const WornLook&) { showChoice(); });
  // -1 matches no category index, so the update() below sets the row and ring at once.
  shownCategory_ = -1;
  update();
}

void ColourSwatches::update() {
  // One comparison a frame; the row changes only when the category does.
  WardrobeModel* w = wardrobe_.get();
  if (!w || w->currentCategory() == shownCategory_) return;
  shownCategory_ = w->currentCategory();
  eng::refs::setActive(row, w->isGarment(shownCategory_));
  showChoice();
}

bool ColourSwatches::SetColour(int index) {
  WardrobeModel* w = wardrobe_.get();
  if (!w) return false;
  if (!gameObject().activeInHierarchy()) {
    ENG_WARN(this, "ColourSwatches: the wardrobe is closed; the look stays as it is");
    return false;
  }
  const int c = w->currentCategory();
  if (!w->isGarment(c)) {
    ENG_WARN(this, "ColourSwatches: " + w->categoryName(c) + " takes no colour");
    return false;
  }
  if (index < 0 || index >= kSwatchCount) {
    ENG_WARN(this, "ColourSwatches: there is no swatch " + std::to_string(index));
    return false;
  }
  // Copied ahead of dress(), because commit() is given the look as it was before the change.
  const WornLook before = w->worn();
  WornLook look = before;
  look[static_cast<size_t>(c)].colour = index;
  w->dress(look);
  w->commit(before);
  showChoice();  // also when the look did not change
  return true;
}

void ColourSwatches::showChoice() {
  const WardrobeModel* w = wardrobe_.get();
  const int c = w ? w->currentCategory() : -1;
  // A missing wardrobe also gives -1, so this one test guards the use of `w` below.
  if (c < 0 || c >= w->categoryCount()) return;
  selected = w->worn()[static_cast<size_t>(c)].colour;
  eng::GameObject* swatches = row.get();
  if (!swatches) return;
  // A child's position is its swatch number: with `selected` 2, only the third child's ring is on.
  for (size_t i = 0; i < swatches->childCount(); ++i)
    if (eng::GameObject* ring = swatches->child(i)->find("Ring")) ring->setActive(static_cast<int>(i) == selected);
}

}  // namespace game
