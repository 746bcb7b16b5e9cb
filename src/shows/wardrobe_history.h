// Undo and redo in a show's wardrobe: every change the player makes to what the model wears
// (equip, take-off, colour, a kept look put on) is a step; Undo puts the model back as it was
// before the last step, Redo makes it again. Only what the model wears changes: a purchase
// stays bought and its coins stay spent. Up to kMaxSteps steps per visit; a new step after
// undoing forgets the steps that could be redone.
#pragma once

#include <deque>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"
#include "shows/wardrobe_model.h"

namespace eng {
class Button;
}

namespace game {

class WardrobeHistory : public eng::Component {
  ENG_COMPONENT(WardrobeHistory)
 public:
  static constexpr size_t kMaxSteps = 100;

  eng::Ref<eng::GameObject> show;  // the object that holds the show screen
  eng::Ref<eng::Button> undoButton, redoButton;  // faded when there is nothing to walk
  int undoSteps = 0, redoSteps = 0;              // for the driver

  bool Undo();
  bool Redo();

  void start() override;

 private:
  struct Step {
    WornLook before, after;
  };
  void record(const WornLook& before, const WornLook& after);
  void showState();
  bool open() const;
  std::deque<Step> undo_, redo_;
  eng::Ref<WardrobeModel> wardrobe_;
  eng::Connection changed_;
};

}  // namespace game
