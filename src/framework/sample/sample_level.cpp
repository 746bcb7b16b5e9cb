/*
 * Runs a level of tappable targets from their arrival to the level's completion.
 * SampleLevel::start brings the targets in and counts them; a tap then reaches SampleTarget::Hit,
 * which removes the target and reports it through TargetDown. The kills go to GameManager, whose
 * showStats is shared state: the last target sets it, and while it is true no tap counts.
 */
#include "framework/sample/sample_level.h"

#include <cmath>
#include "platform/io/reflection.h"

#include "framework/zarn_game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/warn.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "state/game_manager.h"

namespace game {

ENG_REGISTER_COMPONENT(SampleLevel)
void SampleLevel::reflect(eng::Reflect<SampleLevel>& r) {
  using T = SampleLevel;
  r.field("spawnTargets", &T::spawnTargets).field("controller", &T::controller).field("killsLabel", &T::killsLabel);
  r.field("hitSFX", &T::hitSFX).field("clearObjective", &T::clearObjective);
  r.field("targetsTotal", &T::targetsTotal).field("targetsLeft", &T::targetsLeft);
  r.method("TargetDown", &T::TargetDown);
}

ENG_REGISTER_COMPONENT(SampleTarget)
void SampleTarget::reflect(eng::Reflect<SampleTarget>& r) {
  r.field("bobHeight", &SampleTarget::bobHeight).field("bobSpeed", &SampleTarget::bobSpeed);
  r.method("Hit", &SampleTarget::Hit);
}

Zarn_GameController* SampleLevel::Controller() {
  if (Zarn_GameController* c = controller.get()) return c;
  return eng::findObjectOfType<Zarn_GameController>();
}

void SampleLevel::start() {
  spawnTargets.invoke();
  targetsTotal = 0;
  // Counted once, right after the spawn calls: a target that arrives later is not in the total.
  // One already being destroyed is left out, or the level would wait for a hit that cannot come.
  for (SampleTarget* t : eng::findObjectsOfType<SampleTarget>())
    if (!t->gameObject().destroying()) ++targetsTotal;
  targetsLeft = targetsTotal;
  started_ = true;
  if (targetsTotal == 0) ENG_WARN(this, "Sample level " + gameObject().name + ": no targets came in");
  ShowKills();
}

bool SampleLevel::Accepting() const {
  return started_ && targetsLeft > 0 && !GameManager::Instance().showStats && eng::Time::timeScale() > 0;
}

void SampleLevel::ShowKills() {
  // With 5 targets and 2 left this reads "3 / 5".
  eng::refs::setText(killsLabel, std::to_string(targetsTotal - targetsLeft) + " / " + std::to_string(targetsTotal));
}

void SampleLevel::TargetDown() {
  // Hit has asked this already, but TargetDown is also registered by name and can be called
  // without it.
  if (!Accepting()) return;
  GameManager& gm = GameManager::Instance();
  gm.totalKills += 1;
  targetsLeft -= 1;
  eng::refs::play(hitSFX);
  ShowKills();
  if (targetsLeft > 0) return;
  // Cleared: the countdown stops and the controller runs the complete flow.
  gm.showStats = true;
  if (clearObjective) gm.objectivesAchieved += 1;
  if (Zarn_GameController* c = Controller())
    c->LevelComplete();
  else
    ENG_WARN(this, "Sample level " + gameObject().name + ": no gameplay controller to complete the level");
}

void SampleTarget::start() {
  rest_ = transform().localPosition;
  // A random start within one full turn (2 pi) keeps the targets from bobbing in step.
  phase_ = eng::Random::range(0.0f, 6.2831853f);
}

void SampleTarget::update() {
  // Worked out from the rest height each frame, not added to the current one, so the target cannot
  // drift. At 2.2 radians per second one bob takes about 2.9 s.
  transform().localPosition.y = rest_.y + std::sin(eng::Time::time() * bobSpeed + phase_) * bobHeight;
}

void SampleTarget::Hit() {
  SampleLevel* level = eng::findObjectOfType<SampleLevel>();
  // Asked before the target is removed: a tap during a pause leaves it in place, still to be hit.
  if (!level || !level->Accepting()) return;
  gameObject().setActive(false);
  eng::destroy(&gameObject());
  level->TargetDown();
}

}  // namespace game
