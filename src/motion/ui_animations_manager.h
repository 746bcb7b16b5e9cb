// Makes a panel's elements pop in one after another whenever the panel becomes active: each
// element scales in (optionally turning and fading in), a fixed delay apart; a second group
// is shown after the last one; the whole sequence can repeat in a loop.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace game {

class UIAnimationsManager : public eng::Component {
  ENG_COMPONENT(UIAnimationsManager)
 public:
  // Easing of the scale tween; the names are the tween library's curve names.
  enum class ScaleType { linear, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };
  // Which turn goes with the scale: none, or about x, y or z.
  enum class AnimationType { firstAnimType, secondAnimType, thirdAnimType, forthAnimType };

  std::vector<eng::Ref<eng::GameObject>> scaleAbleItems;     // animated in, in order
  std::vector<eng::Ref<eng::GameObject>> nonScaleAbleItems;  // hidden during the sequence, shown after it
  bool isInitialDelay = false;
  float initialDelay = 0;
  float scaleTime = 1.0f;       // duration of each scale (and turn) tween
  float nextScaleDelay = 0.3f;  // between the starts of two elements
  float appearTime = 1.0f;      // fade-in: appearTime * 60 steps of appearTime / 60 s
  float noOfRotations = 2.0f;   // rotation target passed for the chosen axis
  bool alphaChange = false;
  bool fromTo = false;
  eng::Vec3 scaleFrom{};
  eng::Vec3 scaleTo{1, 1, 1};
  bool ignoreTime = false;  // real time for waits and tweens
  bool inLoop = false;
  ScaleType scaleType = ScaleType::linear;
  AnimationType animationType = AnimationType::firstAnimType;
  bool reFresh = false;  // restart the sequence in the next frame
  std::string xAxis = "x", yAxis = "y", zAxis = "z", timeHash = "time", easeType = "easeType", rotationCycle = "rotation",
              ignoreTimeScale = "ignoretimescale", selectedType;
  float loopDelay = 0;  // half the loop period
  float timeCount = 0;  // scaled time towards the next loop restart

  // Hides every element and starts the sequence again.
  void AnimEffect();

  void onEnable() override;
  void update() override;

 private:
  eng::Routine Appear();
  eng::Routine FadeIn(eng::Ref<eng::GameObject> element);
  eng::WaitAwaiter Wait(float seconds) const;
};

ENG_ENUM_NAMES(UIAnimationsManager::ScaleType, {0, "linear"}, {1, "easeOutBack"}, {2, "easeInBack"}, {3, "easeInBounce"},
               {4, "easeOutBounce"}, {5, "easeOutElastic"}, {6, "easeInElastic"})
ENG_ENUM_NAMES(UIAnimationsManager::AnimationType, {0, "firstAnimType"}, {1, "secondAnimType"}, {2, "thirdAnimType"},
               {3, "forthAnimType"})

}  // namespace game
