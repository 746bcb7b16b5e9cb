// The colour row of a show's wardrobe: for the garment categories, swatches that tint the
// worn garment (swatch 0 keeps the item's own colours). The colour belongs to the category
// of the player's model only: the opponent is never tinted and judging never reads it. The
// row shows while a garment category is chosen; each swatch's "Ring" child marks the chosen one.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"
#include "shows/wardrobe_model.h"

namespace game {

class ColourSwatches : public eng::Component {
  ENG_COMPONENT(ColourSwatches)
 public:
  eng::Ref<eng::GameObject> show;  // the object that holds the show screen
  eng::Ref<eng::GameObject> row;   // the swatch buttons, in swatch order
  int selected = 0;                // the current category's swatch

  // Tints the current garment category; false (with a warning) for another category or a
  // swatch that does not exist.
  bool SetColour(int index);

  void start() override;
  void update() override;

 private:
  void showChoice();
  eng::Ref<WardrobeModel> wardrobe_;
  eng::Connection changed_, restored_;  // the ring follows undo, redo and kept looks
  int shownCategory_ = -1;
};

}  // namespace game
