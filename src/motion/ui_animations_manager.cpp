/*
 * Plays a staggered entrance for a list of elements and then shows a second group. Each activation
 * hides and resets the elements, then starts a routine that activates them one by one, gives each
 * its tweens and, if asked, starts a separate fade for it. The frame update only handles restarts:
 * a request flag, which the loop timer also sets, sends control back to the reset step. Because a
 * restart stops all routines first, two sequences never run side by side.
 */
#include "motion/ui_animations_manager.h"

#include <algorithm>
#include "platform/io/reflection.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace game {

ENG_REGISTER_COMPONENT(UIAnimationsManager)
void UIAnimationsManager::reflect(eng::Reflect<UIAnimationsManager>& r) {
  using T = UIAnimationsManager;
  r.field("scaleAbleItems", &T::scaleAbleItems).field("nonScaleAbleItems", &T::nonScaleAbleItems);
  r.field("isInitialDelay", &T::isInitialDelay).field("initialDelay", &T::initialDelay);
  r.field("scaleTime", &T::scaleTime).field("nextScaleDelay", &T::nextScaleDelay);
  r.field("appearTime", &T::appearTime).field("noOfRotations", &T::noOfRotations);
  r.field("alphaChange", &T::alphaChange).field("fromTo", &T::fromTo);
  r.field("scaleFrom", &T::scaleFrom).field("scaleTo", &T::scaleTo);
  r.field("ignoreTime", &T::ignoreTime).field("inLoop", &T::inLoop);
  r.field("scaleType", &T::scaleType).field("animationType", &T::animationType).field("reFresh", &T::reFresh);
  r.field("xAxis", &T::xAxis).field("yAxis", &T::yAxis).field("zAxis", &T::zAxis).field("timeHash", &T::timeHash);
  r.field("easeType", &T::easeType).field("rotationCycle", &T::rotationCycle);
  r.field("ignoreTimeScale", &T::ignoreTimeScale).field("selectedType", &T::selectedType);
  r.field("loopDelay", &T::loopDelay).field("timeCount", &T::timeCount);
  r.method("AnimEffect", &T::AnimEffect);
}

void UIAnimationsManager::onEnable() {
  // Missing entries count too, and the initial delay counts even when it is switched off.
  loopDelay = initialDelay + (scaleTime + nextScaleDelay) * static_cast<float>(scaleAbleItems.size());
  AnimEffect();
}

void UIAnimationsManager::AnimEffect() {
  // A restart begins afresh: the sequence and fade-ins of an earlier start end here.
  stopAllRoutines();
  if (!scaleAbleItems.empty()) {
    for (auto& ref : scaleAbleItems) {
      eng::GameObject* element = ref.get();
      if (!element) continue;
      // A tween left from the previous run would go on writing the scale and undo the reset below.
      eng::tween::stopAll(*element);
      element->transform().localScale = fromTo ? scaleFrom : eng::Vec3{0, 0, 0};
      // FadeIn adds to the alpha it finds, so the image has to begin at 0.
      if (alphaChange)
        if (auto* image = element->getComponent<eng::Image>()) image->color = {0, 0, 0, 0};
      element->setActive(false);
    }
    // AnimEffect can also be called while this component is inactive; the elements then stay
    // hidden until onEnable runs it again.
    if (isActiveAndEnabled()) startRoutine(Appear());
  }
  for (auto& ref : nonScaleAbleItems)
    if (eng::GameObject* element = ref.get()) element->setActive(false);
}

void UIAnimationsManager::update() {
  if (reFresh) {
    reFresh = false;
    AnimEffect();
  }
  if (inLoop) {
    timeCount += eng::Time::deltaTime();
    // A small tolerance lets a sum of fixed frame steps meet the period it adds up to.
    if (timeCount + 1e-4f >= 2 * loopDelay) {
      timeCount = 0;
      // The flag was cleared above if it was set, so this turns it on, and the restart happens in
      // the next frame's update.
      reFresh = !reFresh;
    }
  }
}

eng::WaitAwaiter UIAnimationsManager::Wait(float seconds) const {
  return ignoreTime ? eng::waitRealtime(seconds) : eng::waitSeconds(seconds);
}

eng::Routine UIAnimationsManager::Appear() {
  if (isInitialDelay) co_await Wait(initialDelay);
  // The list can change while the routine is suspended; an index checked against the current size
  // stays valid where an iterator might not.
  for (size_t i = 0; i < scaleAbleItems.size(); ++i) {
    eng::GameObject* element = scaleAbleItems[i].get();
    // A missing entry is skipped together with its wait, so it leaves no gap in the sequence.
    if (!element) continue;
    element->setActive(true);
    const eng::Vec3 to = fromTo ? scaleTo : eng::Vec3{1, 1, 1};
    eng::tween::scaleTo(*element, eng::tween::Args()
                                      .set(xAxis, to.x)
                                      .set(yAxis, to.y)
                                      .set(zAxis, to.z)
                                      .set(timeHash, scaleTime)
                                      .set(ignoreTimeScale, ignoreTime)
                                      .set(easeType, eng::enumName(scaleType)));
    if (animationType != AnimationType::firstAnimType) {
      const std::string& axis = animationType == AnimationType::secondAnimType  ? xAxis
                                : animationType == AnimationType::thirdAnimType ? yAxis
                                                                                : zAxis;
      // The turn keeps to the same clock as the scale, so a paused game still sees it.
      eng::tween::rotateTo(*element, eng::tween::Args()
                                         .set(axis, noOfRotations)
                                         .set(timeHash, scaleTime)
                                         .set(ignoreTimeScale, ignoreTime)
                                         .set(easeType, "linear"));
    }
    // The fade runs as its own routine, so the sequence does not wait for it to finish.
    if (alphaChange) startRoutine(FadeIn(eng::Ref<eng::GameObject>(element)));
    co_await Wait(nextScaleDelay);
  }
  // The wait after the last element also comes before this group, but its tween may still be
  // running. With three elements, a gap of 0.3 and a scale time of 1, the group appears at about
  // 0.9 s, while the third element scales until about 1.6 s.
  for (auto& ref : nonScaleAbleItems)
    if (eng::GameObject* element = ref.get()) element->setActive(true);
}

eng::Routine UIAnimationsManager::FadeIn(eng::Ref<eng::GameObject> element) {
  // appearTime * 60 steps of appearTime / 60 seconds each.
  const float steps = appearTime * 60;
  // The check only avoids a division by zero, as the loop makes no pass without steps. An
  // appearTime of 0.5 gives 30 steps that each add 1/30 of alpha and wait 1/120 s, so the waits
  // add up to 0.25 s, the square of appearTime.
  const float increment = steps > 0 ? 1 / steps : 1;
  for (int i = 0; static_cast<float>(i) < steps; ++i) {
    co_await Wait(appearTime / 60);
    // The element may be destroyed during a wait, so it is looked up again after each one.
    eng::GameObject* g = element.get();
    if (!g) co_return;
    if (auto* image = g->getComponent<eng::Image>()) image->color = {1, 1, 1, std::min(1.0f, image->color.a + increment)};
  }
}

}  // namespace game
