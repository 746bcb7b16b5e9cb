// A pulse: the object shrinks to 90 % of its own scale and grows back, at a steady speed,
// optionally resting a while (real time) after each pulse. Under reduced motion it holds the
// object at its own scale.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace game {

class ScalePingPong : public eng::Component {
  ENG_COMPONENT(ScalePingPong)
 public:
  float MoveSpeed = 0.5f;  // scale change per second, as a distance between scale vectors
  bool canWait = false;    // rest after each pulse
  float waitTime = 0;      // length of the rest, seconds of real time
  eng::Vec3 InitialScale{1, 1, 1};
  eng::Vec3 TargetScale{0.9f, 0.9f, 0.9f};
  bool isUp = false;      // growing back towards InitialScale
  bool canScale = false;  // the pulse is running

  void start() override;
  void onEnable() override;
  void update() override;

 private:
  eng::Routine Rest();
  bool resting_ = false;  // a rest is under way
};

}  // namespace game
