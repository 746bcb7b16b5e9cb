// A sequence of instruction panels shown one at a time: each waits for the action it asks
// for (a button bound to ShowInstruction(n), for instance through TutorialTrigger), and the
// next one follows three seconds later. When triggers are hooked to the waiting step, its
// panel is shown only while one of their buttons can be tapped (active and not covered by
// another panel), so an instruction never covers a screen where its action cannot be done
// (an opponent search, the judging, the results). That is checked four times a second.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {
class Button;
}

namespace game {

class TutorialTrigger;

class GameTutorial : public eng::Component {
  ENG_COMPONENT(GameTutorial)
 public:
  std::vector<eng::Ref<eng::GameObject>> Instruction;  // the panels in order
  eng::Ref<eng::GameObject> MsgPanel;                  // the frame behind the current one

  // Called by the action that instruction `count` (1-based) asks for; ignored unless that
  // instruction is the one showing or the one about to show (then it is skipped).
  void ShowInstruction(int count);
  eng::Routine ShowNextMsg(int x);

  void start() override;
  void update() override;

  bool waiting() const { return nextMsg_; }
  int expected() const { return x_; }

 private:
  void showPanel(size_t position);
  // Shows or hides the frame and the waiting instruction.
  void setShown(bool shown);
  // True when no trigger is hooked to the waiting step or one of its buttons can be tapped.
  bool actionPossible() const;
  bool nextMsg_ = false;
  bool pending_ = false;  // the next instruction is on its way
  int x_ = 0;
  std::vector<eng::Ref<TutorialTrigger>> triggers_;
  bool triggersFound_ = false;
  int checkedStep_ = 0;
  double nextCheck_ = 0;
};

// Hooks buttons to a tutorial step: pressing any of `buttons`, or any button below one of
// the `within` objects (inactive ones included), calls ShowInstruction(step) on `tutorial`
// (or on the first GameTutorial of the loaded scenes when it is not set). With both lists
// empty the button on this object is hooked.
class TutorialTrigger : public eng::Component {
  ENG_COMPONENT(TutorialTrigger)
 public:
  int step = 1;
  std::vector<eng::Ref<eng::Button>> buttons;
  std::vector<eng::Ref<eng::GameObject>> within;
  eng::Ref<GameTutorial> tutorial;

  void Trigger();
  void start() override;

  const std::vector<eng::Ref<eng::Button>>& targets() const { return targets_; }

 private:
  std::vector<eng::Ref<eng::Button>> targets_;
};

}  // namespace game
