/*
 * Plays keyframe clips by advancing a clock each update and writing the interpolated values
 * straight to the object's transform and graphic. Enabling rewinds the clock and applies the first
 * pose at once. Keys must be in ascending time order, because the search stops at the first key
 * not earlier than the clock and the last key's time is taken as the clip's length.
 */
#include "platform/ui/animator.h"

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"

namespace eng {

ENG_REGISTER_RECORD(AnimationKey)
void AnimationKey::reflect(Reflect<AnimationKey>& r) {
  r.field("time", &AnimationKey::time);
  r.field("hasPosition", &AnimationKey::hasPosition);
  r.field("position", &AnimationKey::position);
  r.field("hasScale", &AnimationKey::hasScale);
  r.field("scale", &AnimationKey::scale);
  r.field("hasRotation", &AnimationKey::hasRotation);
  r.field("rotation", &AnimationKey::rotation);
  r.field("hasAlpha", &AnimationKey::hasAlpha);
  r.field("alpha", &AnimationKey::alpha);
}

ENG_REGISTER_COMPONENT(Animator)
void Animator::reflect(Reflect<Animator>& r) {
  r.field("keys", &Animator::keys);
  r.field("loop", &Animator::loop);
  r.field("speed", &Animator::speed);
}

void Animator::onEnable() {
  t_ = 0;
  apply();
}

void Animator::update() {
  t_ += Time::deltaTime() * speed;
  float end = keys.empty() ? 0 : keys.back().time;
  // Subtracting keeps the overshoot: a 2 s clip at 4.5 s continues at 0.5 s. Without the end > 0
  // test a zero-length clip would loop here forever.
  if (loop && end > 0)
    while (t_ > end) t_ -= end;
  apply();
}

void Animator::apply() {
  if (keys.empty()) return;
  // The two keys around the current time (the last key holds after the end).
  size_t hi = 0;
  while (hi < keys.size() && keys[hi].time < t_) ++hi;
  const AnimationKey& b = keys[hi < keys.size() ? hi : keys.size() - 1];
  const AnimationKey& a = keys[hi == 0 ? 0 : (hi < keys.size() ? hi - 1 : keys.size() - 1)];
  // Before the first key and after the last, a and b are the same key, so span is 0 and f becomes
  // 1.
  float span = b.time - a.time;
  float f = span > 0 ? (t_ - a.time) / span : 1;
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  Transform& tr = transform();
  // A channel is written only when both keys carry it; otherwise its current value stays.
  if (a.hasPosition && b.hasPosition) tr.localPosition = Vec3::lerp(a.position, b.position, f);
  if (a.hasScale && b.hasScale) tr.localScale = Vec3::lerp(a.scale, b.scale, f);
  if (a.hasRotation && b.hasRotation) tr.localEulerAngles.z = a.rotation + (b.rotation - a.rotation) * f;
  if (a.hasAlpha && b.hasAlpha)
    if (auto* g = gameObject().getComponent<Graphic>()) g->color.a = a.alpha + (b.alpha - a.alpha) * f;
}

}  // namespace eng
