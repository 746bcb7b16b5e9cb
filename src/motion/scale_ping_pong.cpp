/*
 * Moves the object's scale back and forth between its own size and 90 % of it, with an optional
 * rest after growing back. The end scales are taken at the start, each frame moves the scale one
 * step, and canScale and canWait hand control from the frame update to the rest routine and back.
 */
#include "motion/scale_ping_pong.h"

#include "platform/core/accessibility.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_COMPONENT(ScalePingPong)
void ScalePingPong::reflect(eng::Reflect<ScalePingPong>& r) {
  using T = ScalePingPong;
  r.field("MoveSpeed", &T::MoveSpeed).field("canWait", &T::canWait).field("waitTime", &T::waitTime);
  r.field("InitialScale", &T::InitialScale).field("TargetScale", &T::TargetScale);
  r.field("isUp", &T::isUp).field("canScale", &T::canScale);
}

void ScalePingPong::start() {
  canScale = true;
  InitialScale = transform().localScale;
  TargetScale = InitialScale * 0.9f;
}

void ScalePingPong::onEnable() {
  // Deactivation ends a rest half-way; the pulse picks up again instead of staying frozen.
  if (resting_) {
    resting_ = false;
    canScale = true;
    canWait = true;
  }
}

void ScalePingPong::update() {
  eng::Vec3& scale = transform().localScale;
  // Under reduced motion the pulse holds the object at its own scale.
  if (eng::access::reducedMotion()) {
    if (canScale || resting_) scale = InitialScale;
    return;
  }
  if (canScale) {
    const eng::Vec3 goal = isUp ? InitialScale : TargetScale;
    scale = eng::Vec3::moveTowards(scale, goal, MoveSpeed * eng::Time::deltaTime());
    // These exact comparisons need moveTowards to land on the goal itself. From 1 to 0.9 on all
    // axes the distance is about 0.173, so a speed of 0.5 takes about 0.35 s.
    if (!isUp && scale == TargetScale) {
      isUp = true;
    } else if (isUp && scale == InitialScale) {
      isUp = false;
      if (canWait) canScale = false;
    }
  }
  if (!canScale && canWait) {
    // Cleared so that the next frame does not start a second rest; Rest or onEnable sets it again.
    canWait = false;
    resting_ = true;
    startRoutine(Rest());
  }
}

eng::Routine ScalePingPong::Rest() {
  co_await eng::waitRealtime(waitTime);
  resting_ = false;
  canScale = true;
  canWait = !canWait;
}

}  // namespace game
