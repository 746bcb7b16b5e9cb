/*
 * Lets the player recolour the garment of the wardrobe's current category and rings the swatch in
 * use. The wardrobe holds the truth: SetColour writes a new look to it, and showChoice reads the
 * colour back. Its changed and restored events, and a category check in update, keep the row in
 * step.
 */
#include "shows/colour_swatches.h"

#include "platform/core/log.h"
#include "platform/ui/optional_refs.h"

namespace game {

ENG_REGISTER_COMPONENT(ColourSwatches)
void ColourSwatches::reflect(eng::Reflect<ColourSwatches>& r) {
  using T = ColourSwatches;
  r.field("show", &T::show).field("row", &T::row).field("selected", &T::selected);
  r.method("SetColour", &T::SetColour);
}

void ColourSwatches::start() {
  wardrobe_ = findWardrobe(show.get());
  if (!wardrobe_) {
    eng::Log::warning("ColourSwatches: no show screen on " + (show ? show->name : std::string("(none)")));
    return;
  }
  // wardrobe_ is a plain pointer and cannot tell when the screen is destroyed. This reference can,
  // and onDestroy asks it before touching the events.
  wardrobeAlive_ = dynamic_cast<eng::Component*>(wardrobe_);
  // Undo, redo and a kept look change the colours too: the ring follows.
  wardrobe_->changed.add(this, [this](const WornLook&, const WornLook&) { showChoice(); });
  wardrobe_->restored.add(this, [this](const WornLook&) { showChoice(); });
  // No category has number -1, so the update() call below sets up the row for the first one at
  // once.
  shownCategory_ = -1;
  update();
}

void ColourSwatches::update() {
  // One comparison a frame; the row changes only when the category does.
  if (!wardrobe_ || wardrobe_->currentCategory() == shownCategory_) return;
  shownCategory_ = wardrobe_->currentCategory();
  eng::refs::setActive(row, wardrobe_->isGarment(shownCategory_));
  showChoice();
}

void ColourSwatches::onDestroy() {
  if (wardrobeAlive_.get() && wardrobe_) {
    wardrobe_->changed.remove(this);
    wardrobe_->restored.remove(this);
  }
}

// Every refusal comes before the look is touched. True means the swatch was accepted, even if the
// garment already had that colour.
bool ColourSwatches::SetColour(int index) {
  if (!wardrobe_) return false;
  if (!gameObject().activeInHierarchy()) {
    eng::Log::warning("ColourSwatches: the wardrobe is closed; the look stays as it is");
    return false;
  }
  const int c = wardrobe_->currentCategory();
  if (!wardrobe_->isGarment(c)) {
    eng::Log::warning("ColourSwatches: " + wardrobe_->categoryName(c) + " takes no colour");
    return false;
  }
  if (index < 0 || index >= kSwatchCount) {
    eng::Log::warning("ColourSwatches: there is no swatch " + std::to_string(index));
    return false;
  }
  const WornLook before = wardrobe_->worn();
  WornLook look = before;
  look[static_cast<size_t>(c)].colour = index;
  wardrobe_->dress(look);
  // commit needs the look from before dress(), which is why it was copied first.
  wardrobe_->commit(before);
  showChoice();  // also when the look did not change
  return true;
}

void ColourSwatches::showChoice() {
  const int c = wardrobe_ ? wardrobe_->currentCategory() : -1;
  // Without a wardrobe c is -1, so the first test returns before the pointer is used.
  if (c < 0 || c >= wardrobe_->categoryCount()) return;
  selected = wardrobe_->worn()[static_cast<size_t>(c)].colour;
  eng::GameObject* swatches = row.get();
  if (!swatches) return;
  // A child's position is its colour number, so the row's children must stay in swatch order; a
  // colour with no matching child leaves every ring off.
  for (size_t i = 0; i < swatches->childCount(); ++i)
    if (eng::GameObject* ring = swatches->child(i)->find("Ring")) ring->setActive(static_cast<int>(i) == selected);
}

}  // namespace game
