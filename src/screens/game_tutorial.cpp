/*
 * Walks the player through instruction panels, one step at a time. x_ is the 1-based step expected
 * next, nextMsg_ says its instruction is up for completion, and pending_ says a routine is waiting
 * to bring it up. A button press reaches ShowInstruction through a TutorialTrigger, which closes
 * the step, moves x_ on and starts ShowNextMsg; after the wait that opens the next panel.
 * Meanwhile update hides or shows the waiting panel as its buttons become blocked or free.
 */
#include "screens/game_tutorial.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/optional_refs.h"

namespace game {

ENG_REGISTER_COMPONENT(GameTutorial)
void GameTutorial::reflect(eng::Reflect<GameTutorial>& r) {
  using T = GameTutorial;
  r.field("Instruction", &T::Instruction).field("MsgPanel", &T::MsgPanel);
  r.field<bool>("nextMsg", [](T& t) -> bool& { return t.nextMsg_; });
  r.field<int>("x", [](T& t) -> int& { return t.x_; });
  r.method("ShowInstruction", &T::ShowInstruction).method("ShowNextMsg", &T::ShowNextMsg);
}

// Takes a 0-based position. Past the last panel it leaves nextMsg_ false, so nothing waits.
void GameTutorial::showPanel(size_t position) {
  if (position >= Instruction.size()) return;
  eng::refs::setActive(MsgPanel, true);
  eng::refs::setActive(Instruction[position], true);
  nextMsg_ = true;
}

void GameTutorial::start() {
  x_ = 1;
  showPanel(0);
}

// Leaves nextMsg_ alone: a hidden instruction is still waiting and its action still counts. Step
// x_ = 1 is Instruction[0].
void GameTutorial::setShown(bool shown) {
  eng::refs::setActive(MsgPanel, shown);
  if (x_ >= 1 && static_cast<size_t>(x_) <= Instruction.size())
    eng::refs::setActive(Instruction[static_cast<size_t>(x_ - 1)], shown);
}

namespace {
// A press often lands on a child of the button, such as its label, so the parents of the hit
// object are followed upwards.
bool isSelfOrBelow(const eng::GameObject* object, const eng::GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}
}  // namespace

bool GameTutorial::actionPossible() const {
  std::vector<eng::GameObject*> candidates;
  bool hooked = false;
  for (auto& ref : triggers_)
    if (auto* t = ref.get(); t && t->step == x_) {
      hooked = true;
      for (auto& b : t->targets())
        if (auto* button = b.get(); button && button->interactable && button->gameObject().activeInHierarchy())
          candidates.push_back(&button->gameObject());
    }
  if (!hooked) return true;
  // Triggers exist for this step, but none of their buttons is active and interactable.
  if (candidates.empty()) return false;
  // A button can be tapped when a press on its centre reaches it (nothing drawn over it).
  eng::DrawList list;
  list.build(engine().scenes, eng::Camera::main(), true);
  for (auto* object : candidates) {
    const eng::DrawItem* hit = list.raycast(eng::canvasQuadOf(*object).center());
    if (hit && isSelfOrBelow(&hit->object(), object)) return true;
  }
  return false;
}

void GameTutorial::update() {
  if (!triggersFound_) {  // every trigger of the scene has started by the first update
    triggersFound_ = true;
    for (auto* t : eng::findObjectsOfType<TutorialTrigger>(true)) triggers_.push_back(t);
  }
  if (!nextMsg_) return;
  double now = eng::Time::realtimeExact();
  // A new step is checked at once; the same step waits for its quarter second to pass, which
  // spares building a draw list on every update.
  if (checkedStep_ == x_ && now < nextCheck_) return;
  checkedStep_ = x_;
  nextCheck_ = now + 0.25;
  setShown(actionPossible());
}

// Only the expected step counts, so repeated or early calls for other steps fall through.
void GameTutorial::ShowInstruction(int count) {
  if (count != x_) return;
  if (!nextMsg_) {
    // Done before its instruction came up: that instruction is skipped, the next one follows.
    if (pending_) {
      // The routine already waiting sees the higher x_ when it resumes, so no second one is
      // started.
      x_ = count + 1;
      eng::Time::setTimeScale(1);
    }
    return;
  }
  x_ = count + 1;
  eng::Time::setTimeScale(1);
  eng::refs::setActive(MsgPanel, false);
  if (count >= 1 && static_cast<size_t>(count) <= Instruction.size())
    eng::refs::setActive(Instruction[static_cast<size_t>(count - 1)], false);
  nextMsg_ = false;
  pending_ = true;
  startRoutine(ShowNextMsg(count));
}

// The number of the step just done is also the 0-based position of the next panel: after step 1, x
// = 1 opens Instruction[1].
eng::Routine GameTutorial::ShowNextMsg(int x) {
  co_await eng::waitSeconds(3);
  pending_ = false;
  // If step 2 was done during the wait, x_ is 3 and x rises from 1 to 2, which opens the third
  // panel.
  if (x_ - 1 > x) x = x_ - 1;  // steps done while this one waited
  if (x >= 0 && static_cast<size_t>(x) != Instruction.size()) showPanel(static_cast<size_t>(x));
}

ENG_REGISTER_COMPONENT(TutorialTrigger)
void TutorialTrigger::reflect(eng::Reflect<TutorialTrigger>& r) {
  using T = TutorialTrigger;
  r.field("step", &T::step).field("buttons", &T::buttons).field("within", &T::within).field("tutorial", &T::tutorial);
  r.method("Trigger", &T::Trigger);
}

void TutorialTrigger::start() {
  std::vector<eng::Button*> targets;
  for (auto& b : buttons)
    if (auto* button = b.get()) targets.push_back(button);
  for (auto& w : within)
    if (auto* root = w.get())
      for (auto* button : root->getComponentsInChildren<eng::Button>(true)) targets.push_back(button);
  // The object's own button is used only when both lists have no entries, not when their entries
  // turn out empty.
  if (buttons.empty() && within.empty())
    if (auto* own = gameObject().getComponent<eng::Button>()) targets.push_back(own);
  eng::Ref<TutorialTrigger> self(this);
  for (auto* button : targets) targets_.push_back(button);
  // A button found through both lists gets two listeners. The first call moves x_ past this step,
  // so the second is ignored.
  for (auto* button : targets)
    button->onClick.addListener([self] {
      if (auto* t = self.get()) t->Trigger();
    });
}

void TutorialTrigger::Trigger() {
  GameTutorial* t = tutorial.get();
  if (!t) t = eng::findObjectOfType<GameTutorial>();
  if (t) t->ShowInstruction(step);
}

}  // namespace game
