/*
 * Keeps two stacks of before-and-after looks, filled from the wardrobe model's `changed` event and
 * walked by Undo and Redo. Both dress the model through restore(), which raises `restored` and not
 * `changed`, so walking the history records no new step. start() has to find the model first;
 * without one, both return false.
 */
#include "shows/wardrobe_history.h"

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/core/warn.h"

namespace game {

ENG_REGISTER_COMPONENT(WardrobeHistory)
void WardrobeHistory::reflect(eng::Reflect<WardrobeHistory>& r) {
  using T = WardrobeHistory;
  r.field("show", &T::show).field("undoButton", &T::undoButton).field("redoButton", &T::redoButton);
  r.field("undoSteps", &T::undoSteps).field("redoSteps", &T::redoSteps);
  r.method("Undo", &T::Undo).method("Redo", &T::Redo);
}

void WardrobeHistory::start() {
  wardrobe_ = findWardrobe(show.get());
  WardrobeModel* w = wardrobe_.get();
  // With no model the method ends before showState(), so the buttons keep the state the scene gave
  // them.
  if (!w) {
    ENG_WARN(this, "WardrobeHistory: no show screen on " + (show ? show->name : std::string("(none)")));
    return;
  }
  changed_ = w->changed.connect([this](const WornLook& before, const WornLook& after) { record(before, after); });
  showState();
}

void WardrobeHistory::record(const WornLook& before, const WornLook& after) {
  undo_.push_back({before, after});
  // Trimming after the push makes the 101st step drop the oldest and leave 100.
  if (undo_.size() > kMaxSteps) undo_.pop_front();
  redo_.clear();
  showState();
}

bool WardrobeHistory::Undo() {
  WardrobeModel* w = wardrobe_.get();
  // open() comes last because it logs a warning, which is wanted only when there is a step to
  // undo.
  if (!w || undo_.empty() || !open()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  w->restore(step.before);
  redo_.push_back(std::move(step));
  showState();
  return true;
}

bool WardrobeHistory::Redo() {
  WardrobeModel* w = wardrobe_.get();
  if (!w || redo_.empty() || !open()) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  w->restore(step.after);
  // The step goes back whole: after A to B, Undo dresses A and Redo dresses B.
  undo_.push_back(std::move(step));
  showState();
  return true;
}

bool WardrobeHistory::open() const {
  // Once the look is submitted the wardrobe is hidden, and what the model wears is judged.
  if (gameObject().activeInHierarchy()) return true;
  ENG_WARN(this, "WardrobeHistory: the wardrobe is closed; the look stays as it is");
  return false;
}

void WardrobeHistory::showState() {
  undoSteps = static_cast<int>(undo_.size());
  redoSteps = static_cast<int>(redo_.size());
  if (auto* b = undoButton.get()) b->interactable = !undo_.empty();
  if (auto* b = redoButton.get()) b->interactable = !redo_.empty();
}

}  // namespace game
