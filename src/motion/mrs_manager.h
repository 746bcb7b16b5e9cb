// The move, rotate and scale driver: drives its own object with tweens configured by three
// settings records. Each channel can start by itself at the screen start or at every
// activation, after an optional start delay, with a fixed or a random pause between
// repetitions. Other components order one-off moves through Move (the shows move the model
// and the opponent figure this way).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"

namespace game {

enum class MoveNow { no = 0, yes = 1 };
ENG_ENUM_NAMES(MoveNow, {0, "no"}, {1, "yes"})
enum class EaseType { linear, spring, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };
ENG_ENUM_NAMES(EaseType, {0, "linear"}, {1, "spring"}, {2, "easeOutBack"}, {3, "easeInBack"}, {4, "easeInBounce"},
               {5, "easeOutBounce"}, {6, "easeOutElastic"}, {7, "easeInElastic"})
enum class LoopType { none = 0, loop = 1, pingPong = 2 };
ENG_ENUM_NAMES(LoopType, {0, "none"}, {1, "loop"}, {2, "pingPong"})
enum class RotationType { angle = 0, rotations = 1 };
ENG_ENUM_NAMES(RotationType, {0, "angle"}, {1, "rotations"})

struct MovementProperties {
  ENG_RECORD(MovementProperties)
 public:
  MoveNow moveNow = MoveNow::no;
  EaseType easeType = EaseType::linear;
  LoopType loopType = LoopType::none;
  bool moveFrom = false;
  bool fromCurrentPosition = false;
  eng::Vec3 moveFromPosition{};
  eng::Vec3 moveToPosition{};
  float moveTime = 0;
  bool isLocal = false;
  bool ignoreTimeScale = false;
  bool startDelay = false;
  float startMoveDelay = 0;
  bool fixMoveDelay = false;
  float fixMoveDelayValue = 0;
  bool randomMoveDelay = false;
  float minMoveDelayValue = 0;
  float maxMoveDelayValue = 0;
  bool isInLoop = false;
  void OnFixChange() { randomMoveDelay = false; }
  void OnRandomChange() { fixMoveDelay = false; }
};

struct RotationProperties {
  ENG_RECORD(RotationProperties)
 public:
  MoveNow rotateNow = MoveNow::no;
  EaseType easeType = EaseType::linear;
  LoopType loopType = LoopType::none;
  RotationType rotationType = RotationType::angle;
  eng::Vec3 rotationAngle{};
  float rotationTime = 0;
  bool isLocal = false;
  bool ignoreTimeScale = false;
  bool startDelay = false;
  float startRotationDelay = 0;
  bool fixRotationDelay = false;
  float fixRotationDelayValue = 0;
  bool randomRotationDelay = false;
  float minRotationDelayValue = 0;
  float maxRotationDelayValue = 0;
  bool isStyleChanged = false;
  bool isFixOrRandomRotation = false;
  bool isLoop = false;
  void OnFixChange() { randomRotationDelay = false; }
  void OnRandomChange() { fixRotationDelay = false; }
};

struct ScaleProperties {
  ENG_RECORD(ScaleProperties)
 public:
  MoveNow scaleNow = MoveNow::no;
  EaseType easeType = EaseType::linear;
  LoopType loopType = LoopType::none;
  bool fromTo = false;
  eng::Vec3 scaleFrom{};
  eng::Vec3 scaleTo{};
  float scaleTime = 0;
  bool isLocal = false;
  bool ignoreTimeScale = false;
  bool startDelay = false;
  float startScaleDelay = 0;
  bool fixScaleDelay = false;
  float fixScaleDelayValue = 0;
  bool randomScaleDelay = false;
  float minScaleDelayValue = 0;
  float maxScaleDelayValue = 0;
  bool isPingPong = false;
  void OnFixChange() { randomScaleDelay = false; }
  void OnRandomChange() { fixScaleDelay = false; }
};

class MRS_Manager : public eng::Component {
  ENG_COMPONENT(MRS_Manager)
 public:
  MRS_Manager();

  bool isOnEnable = false;
  MovementProperties movementProps;
  RotationProperties rotationProps;
  ScaleProperties scaleProps;
  bool canMove = false, canRorate = false, canScale = false;
  bool setMoveDelay = false, setRotationDelay = false, setScaleDelay = false;
  bool isSet = false;
  std::string xAxis, yAxis, zAxis, easeType, isLocal, tweenTime, loopType, ignoreTimeScale;
  uint64_t moveTween = 0, rotateTween = 0, scaleTween = 0;  // tween ids, 0 when none
  eng::Vec3 tempPos{};

  // One-off move of the object to targetPos in moveDelay seconds (a duration), with the
  // configured ease and loop mode of movementProps.
  void Move(eng::Vec3 targetPos, float moveDelay, bool _isLocal, bool ignoreTimeScale);

  void InitializeMove();
  void InitializeRotate();
  void InitializeScale();
  eng::Routine MovementDelayManager();
  eng::Routine RotationDelayManager();
  eng::Routine ScaleDelayManager();
  void MovementHandler();
  void RotationHandler();
  void ScaleHandler();

  void start() override;
  void onEnable() override;

 private:
  // The three channels share one pause manager; a Channel reads the record of one of them.
  enum class ChannelKind { Move, Rotate, Scale };
  struct Channel;
  Channel channel(ChannelKind kind);
  eng::Routine DelayManager(ChannelKind kind);
  // Starts every channel whose switch is on, in the order move, rotate, scale.
  void StartChannels();
  // Puts the object at p, local or world.
  void PlaceAt(eng::Vec3 p, bool local);
  // The named parameters every request of this component shares.
  eng::tween::Args Request(eng::Vec3 target, float time, bool local, bool ignore, EaseType ease, LoopType loop) const;
};

}  // namespace game
