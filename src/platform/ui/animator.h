// An animator plays a keyframe clip given in scene data on its object while it is enabled:
// each key gives a time and any of position, scale, rotation (about z) and alpha (of the
// object's graphic); values between keys are interpolated linearly. Enabling the animator
// starts the clip from its beginning.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace eng {

struct AnimationKey {
  ENG_RECORD(AnimationKey)
 public:
  float time = 0;
  bool hasPosition = false;
  Vec3 position{};
  bool hasScale = false;
  Vec3 scale{1, 1, 1};
  bool hasRotation = false;
  float rotation = 0;
  bool hasAlpha = false;
  float alpha = 1;
};

class Animator : public Component {
  ENG_COMPONENT(Animator)
 public:
  std::vector<AnimationKey> keys;
  bool loop = false;
  float speed = 1;

  float playTime() const { return t_; }
  void onEnable() override;
  void update() override;

 private:
  void apply();
  float t_ = 0;
};

}  // namespace eng
