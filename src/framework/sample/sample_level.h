// The sample level logic of the framework's gameplay scene, kept apart from the controller:
// a level brings its targets in through scene-configured calls (the enemy spawner), every
// tapped target counts a kill in the run state, and when the last one is down the level is
// complete. A time-based level that runs out is failed by the controller's own countdown.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event_list.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {
class Text;
class AudioSource;
}  // namespace eng

namespace game {

class Zarn_GameController;

class SampleLevel : public eng::Component {
  ENG_COMPONENT(SampleLevel)
 public:
  eng::EventList spawnTargets;               // brings the level's targets in (MyEnemySpawner.Spawn)
  eng::Ref<Zarn_GameController> controller;  // the scene's controller when unset
  eng::Ref<eng::Text> killsLabel;            // "kills / targets"
  eng::Ref<eng::AudioSource> hitSFX;
  bool clearObjective = false;  // clearing the level counts as one objective

  int targetsTotal = 0;
  int targetsLeft = 0;

  // A target of this level was tapped.
  void TargetDown();
  // True while taps count: the level has started, is not over and the game is not paused.
  bool Accepting() const;

  void start() override;

 private:
  Zarn_GameController* Controller();
  void ShowKills();
  bool started_ = false;
};

// One tappable target: hides itself when hit and tells the level. It bobs gently while the
// game runs (scaled time, so it holds still while paused).
class SampleTarget : public eng::Component {
  ENG_COMPONENT(SampleTarget)
 public:
  float bobHeight = 18;   // canvas pixels
  float bobSpeed = 2.2f;  // radians per second

  void Hit();

  void start() override;
  void update() override;

 private:
  eng::Vec3 rest_{};
  float phase_ = 0;
};

}  // namespace game
