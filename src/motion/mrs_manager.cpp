// The move, rotate and scale driver: three channels over the tween library and one-off moves.
#include "motion/mrs_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_RECORD(MovementProperties)
void MovementProperties::reflect(eng::Reflect<MovementProperties>& r) {
  using T = MovementProperties;
  r.field("moveNow", &T::moveNow).field("easeType", &T::easeType).field("loopType", &T::loopType);
  r.field("moveFrom", &T::moveFrom).field("fromCurrentPosition", &T::fromCurrentPosition);
  r.field("moveFromPosition", &T::moveFromPosition).field("moveToPosition", &T::moveToPosition);
  r.field("moveTime", &T::moveTime).field("isLocal", &T::isLocal).field("ignoreTimeScale", &T::ignoreTimeScale);
  r.field("startDelay", &T::startDelay).field("startMoveDelay", &T::startMoveDelay);
  r.field("fixMoveDelay", &T::fixMoveDelay).field("fixMoveDelayValue", &T::fixMoveDelayValue);
  r.field("randomMoveDelay", &T::randomMoveDelay).field("minMoveDelayValue", &T::minMoveDelayValue);
  r.field("maxMoveDelayValue", &T::maxMoveDelayValue).field("isInLoop", &T::isInLoop);
}

ENG_REGISTER_RECORD(RotationProperties)
void RotationProperties::reflect(eng::Reflect<RotationProperties>& r) {
  using T = RotationProperties;
  r.field("rotateNow", &T::rotateNow).field("easeType", &T::easeType).field("loopType", &T::loopType);
  r.field("rotationType", &T::rotationType).field("rotationAngle", &T::rotationAngle);
  r.field("rotationTime", &T::rotationTime).field("isLocal", &T::isLocal).field("ignoreTimeScale", &T::ignoreTimeScale);
  r.field("startDelay", &T::startDelay).field("startRotationDelay", &T::startRotationDelay);
  r.field("fixRotationDelay", &T::fixRotationDelay).field("fixRotationDelayValue", &T::fixRotationDelayValue);
  r.field("randomRotationDelay", &T::randomRotationDelay).field("minRotationDelayValue", &T::minRotationDelayValue);
  r.field("maxRotationDelayValue", &T::maxRotationDelayValue).field("isStyleChanged", &T::isStyleChanged);
  r.field("isFixOrRandomRotation", &T::isFixOrRandomRotation).field("isLoop", &T::isLoop);
}

ENG_REGISTER_RECORD(ScaleProperties)
void ScaleProperties::reflect(eng::Reflect<ScaleProperties>& r) {
  using T = ScaleProperties;
  r.field("scaleNow", &T::scaleNow).field("easeType", &T::easeType).field("loopType", &T::loopType);
  r.field("fromTo", &T::fromTo).field("scaleFrom", &T::scaleFrom).field("scaleTo", &T::scaleTo);
  r.field("scaleTime", &T::scaleTime).field("isLocal", &T::isLocal).field("ignoreTimeScale", &T::ignoreTimeScale);
  r.field("startDelay", &T::startDelay).field("startScaleDelay", &T::startScaleDelay);
  r.field("fixScaleDelay", &T::fixScaleDelay).field("fixScaleDelayValue", &T::fixScaleDelayValue);
  r.field("randomScaleDelay", &T::randomScaleDelay).field("minScaleDelayValue", &T::minScaleDelayValue);
  r.field("maxScaleDelayValue", &T::maxScaleDelayValue).field("isPingPong", &T::isPingPong);
}

ENG_REGISTER_COMPONENT(MRS_Manager)
void MRS_Manager::reflect(eng::Reflect<MRS_Manager>& r) {
  using T = MRS_Manager;
  r.field("isOnEnable", &T::isOnEnable).field("movementProps", &T::movementProps);
  r.field("rotationProps", &T::rotationProps).field("scaleProps", &T::scaleProps);
  r.field("canMove", &T::canMove).field("canRorate", &T::canRorate).field("canScale", &T::canScale);
  r.field("setMoveDelay", &T::setMoveDelay).field("setRotationDelay", &T::setRotationDelay);
  r.field("setScaleDelay", &T::setScaleDelay).field("isSet", &T::isSet);
  r.field("xAxis", &T::xAxis).field("yAxis", &T::yAxis).field("zAxis", &T::zAxis).field("easeType", &T::easeType);
  r.field("isLocal", &T::isLocal).field("tweenTime", &T::tweenTime).field("loopType", &T::loopType);
  r.field("ignoreTimeScale", &T::ignoreTimeScale).field("tempPos", &T::tempPos);
  r.method("Move", &T::Move);
  r.method("InitializeMove", &T::InitializeMove).method("InitializeRotate", &T::InitializeRotate);
  r.method("InitializeScale", &T::InitializeScale);
}

// These members hold the argument names under which Request() passes values to the tween library,
// not the values themselves. The easeType here is the key "easetype", while the easing itself
// comes from the easeType of each settings record.
MRS_Manager::MRS_Manager()
    : xAxis("x"), yAxis("y"), zAxis("z"), easeType("easetype"), isLocal("islocal"), tweenTime("time"), loopType("loopType"),
      ignoreTimeScale("ignoretimescale") {}

// ------------------------------------------------------------------ starts

void MRS_Manager::onEnable() {
  // With isOnEnable set, every activation starts the channels again; otherwise start() does it.
  if (isOnEnable) StartChannels();
}

void MRS_Manager::start() {
  // The channels must be started before the scan below, which can only find tweens that already
  // exist.
  if (!isOnEnable) StartChannels();
  // Remember the last tween of each kind now running on the object; a channel still in its
  // start delay has none yet and is not found.
  for (const auto& t : eng::tween::tweensOn(gameObject())) {
    if (t.kind == eng::tween::Kind::Move) moveTween = t.id;
    if (t.kind == eng::tween::Kind::Rotate) rotateTween = t.id;
    if (t.kind == eng::tween::Kind::Scale) scaleTween = t.id;
  }
}

void MRS_Manager::StartChannels() {
  // The three channels are independent, so one object can move, rotate and scale at the same time.
  if (movementProps.moveNow == MoveNow::yes) InitializeMove();
  if (rotationProps.rotateNow == MoveNow::yes) InitializeRotate();
  if (scaleProps.scaleNow == MoveNow::yes) InitializeScale();
}

void MRS_Manager::PlaceAt(eng::Vec3 p, bool local) {
  if (local)
    transform().localPosition = p;
  else
    transform().setPosition(p);
}

void MRS_Manager::InitializeMove() {
  const MovementProperties& p = movementProps;
  // fromCurrentPosition takes priority over moveFrom. With neither set, the move begins wherever
  // the object stands.
  if (p.fromCurrentPosition) {
    // The first call records the position and later calls return to it. An object that started at
    // x 10 and moved to 50 is put back to 10 on the next start, so repeated activations do not
    // drift.
    if (!isSet) {
      isSet = true;
      tempPos = p.isLocal ? transform().localPosition : transform().position();
    } else {
      PlaceAt(tempPos, p.isLocal);
    }
  } else if (p.moveFrom) {
    PlaceAt(p.moveFromPosition, p.isLocal);
  }
  // Both flags must be set before the routine starts. An earlier run may have left canMove false,
  // and the pause loop would then end without setting a pause.
  setMoveDelay = canMove = true;
  startRoutine(MovementDelayManager());
}

void MRS_Manager::InitializeRotate() {
  setRotationDelay = canRorate = true;
  startRoutine(RotationDelayManager());
}

void MRS_Manager::InitializeScale() {
  setScaleDelay = canScale = true;
  startRoutine(ScaleDelayManager());
}

// ------------------------------------------------------------------ pause managers

struct MRS_Manager::Channel {
  // The settings are copies taken when the view is made, while running, mayDraw and tween refer to
  // the component's own members. After a wait the copies may be out of date, but writes through
  // the references still reach the real state.
  bool startDelay;
  float startDelayValue;
  bool fixDelay;
  float fixDelayValue;
  bool randomDelay;
  float minDelay, maxDelay;
  float time;
  bool ignoreTimeScale;
  bool& running;    // canMove, canRorate, canScale
  bool& mayDraw;    // setMoveDelay, setRotationDelay, setScaleDelay
  uint64_t& tween;  // moveTween, rotateTween, scaleTween
  void (MRS_Manager::*handler)();
};

// Maps one channel's settings and state to the common view, so that a single routine can serve all
// three. The values are matched by position, so their order must follow the fields of Channel; two
// swapped delays would still compile.
MRS_Manager::Channel MRS_Manager::channel(ChannelKind kind) {
  switch (kind) {
    case ChannelKind::Rotate: {
      const RotationProperties& p = rotationProps;
      return {p.startDelay,
              p.startRotationDelay,
              p.fixRotationDelay,
              p.fixRotationDelayValue,
              p.randomRotationDelay,
              p.minRotationDelayValue,
              p.maxRotationDelayValue,
              p.rotationTime,
              p.ignoreTimeScale,
              canRorate,
              setRotationDelay,
              rotateTween,
              &MRS_Manager::RotationHandler};
    }
    case ChannelKind::Scale: {
      const ScaleProperties& p = scaleProps;
      return {p.startDelay,
              p.startScaleDelay,
              p.fixScaleDelay,
              p.fixScaleDelayValue,
              p.randomScaleDelay,
              p.minScaleDelayValue,
              p.maxScaleDelayValue,
              p.scaleTime,
              p.ignoreTimeScale,
              canScale,
              setScaleDelay,
              scaleTween,
              &MRS_Manager::ScaleHandler};
    }
    // Move leaves the switch and uses the return below, which also gives the function a result on
    // every path.
    case ChannelKind::Move:
      break;
  }
  const MovementProperties& p = movementProps;
  return {p.startDelay,
          p.startMoveDelay,
          p.fixMoveDelay,
          p.fixMoveDelayValue,
          p.randomMoveDelay,
          p.minMoveDelayValue,
          p.maxMoveDelayValue,
          p.moveTime,
          p.ignoreTimeScale,
          canMove,
          setMoveDelay,
          moveTween,
          &MRS_Manager::MovementHandler};
}

// These three are plain functions, not coroutines: each hands back the routine that DelayManager
// creates.
eng::Routine MRS_Manager::MovementDelayManager() { return DelayManager(ChannelKind::Move); }
eng::Routine MRS_Manager::RotationDelayManager() { return DelayManager(ChannelKind::Rotate); }
eng::Routine MRS_Manager::ScaleDelayManager() { return DelayManager(ChannelKind::Scale); }

// Runs one channel from start to finish: the optional start delay, the tween request through the
// handler, then a loop that sets the pauses on that tween. The loop lasts until the channel's
// running flag is false.
eng::Routine MRS_Manager::DelayManager(ChannelKind kind) {
  // The record is read afresh at every step, so a change in the scene takes effect at once.
  if (Channel c = channel(kind); c.startDelay) {
    // A real-time wait passes even while game time is stopped; the other wait follows the time
    // scale.
    if (c.ignoreTimeScale)
      co_await eng::waitRealtime(c.startDelayValue);
    else
      co_await eng::waitSeconds(c.startDelayValue);
  }
  (this->*channel(kind).handler)();
  // Nothing is left to do without a pause setting. A channel that ignores the time scale also
  // stops here, as the waits in the loop run on scaled time.
  if (Channel c = channel(kind); (!c.fixDelay && !c.randomDelay) || c.ignoreTimeScale) co_return;
  while (channel(kind).running) {
    Channel c = channel(kind);
    // A positive fixed pause wins when both kinds are set. A fixed value of 0 falls through to the
    // random settings, if they are usable.
    if (c.fixDelay && c.fixDelayValue > 0) {
      // A fixed pause is set once, shortly after the tween has started.
      co_await eng::waitSeconds(0.05f);
      // The view is made again after the wait, so the delay applied is the one configured now.
      Channel now = channel(kind);
      eng::tween::setDelay(now.tween, now.fixDelayValue);
      // Ends the loop at its next check, since the fixed pause needs setting only once.
      now.running = false;
      co_await eng::nextFrame();
    } else if (c.randomDelay && c.minDelay >= 0 && c.maxDelay > 0) {
      // A random pause is drawn anew once the last pause and one tween run have passed.
      if (c.mayDraw && c.tween != 0) {
        // Blocks another draw until the current pause and run are over.
        c.mayDraw = false;
        // The small addition keeps the range from being empty when both bounds are equal. Bounds
        // of 1 and 2 give a pause from 1 to about 2.01 seconds.
        float pause = eng::Random::range(c.minDelay, c.maxDelay + 0.01f);
        eng::tween::setDelay(c.tween, pause);
        // A pause of 1.5 s and a tween of 2 s put the next draw 3.5 s later.
        co_await eng::waitSeconds(pause + c.time);
        channel(kind).mayDraw = true;
      }
      // Gives up the frame even when nothing was drawn, for instance while there is no tween id
      // yet; without it the loop would spin without returning control.
      co_await eng::nextFrame();
    } else {
      // Reached when the settings give no usable pause, such as a random pause whose maximum is 0.
      // The loop then ends and the tween goes on without one.
      c.running = false;
      co_await eng::nextFrame();
    }
  }
}

// ------------------------------------------------------------------ tween requests

eng::tween::Args MRS_Manager::Request(eng::Vec3 target, float time, bool local, bool ignore, EaseType ease, LoopType loop) const {
  // Builds the arguments shared by all three kinds of tween. Easing and loop style are passed by
  // their enum names, so those names must match what the library accepts.
  return eng::tween::Args()
      .set(xAxis, target.x)
      .set(yAxis, target.y)
      .set(zAxis, target.z)
      .set(tweenTime, time)
      .set(isLocal, local)
      .set(ignoreTimeScale, ignore)
      .set(easeType, eng::enumName(ease))
      .set(loopType, eng::enumName(loop));
}

void MRS_Manager::MovementHandler() {
  const MovementProperties& p = movementProps;
  // The channel manages the tween it asked for, also when it was asked for after the start
  // (after a start delay or at a later activation).
  moveTween = eng::tween::moveTo(gameObject(),
                                 Request(p.moveToPosition, p.moveTime, p.isLocal, p.ignoreTimeScale, p.easeType, p.loopType));
}

void MRS_Manager::RotationHandler() {
  const RotationProperties& p = rotationProps;
  auto args = Request(p.rotationAngle, p.rotationTime, p.isLocal, p.ignoreTimeScale, p.easeType, p.loopType);
  // This rotation type adds an extra argument beside the three axis angles; the others send the
  // angles alone.
  if (p.rotationType == RotationType::rotations) args.set("rotation", 360);
  rotateTween = eng::tween::rotateTo(gameObject(), args);
}

void MRS_Manager::ScaleHandler() {
  const ScaleProperties& p = scaleProps;
  // The starting scale is applied only now, after any start delay, so the object keeps its old
  // scale while it waits. A move differs: InitializeMove places the object before the delay.
  if (p.fromTo) transform().localScale = p.scaleFrom;
  scaleTween =
      eng::tween::scaleTo(gameObject(), Request(p.scaleTo, p.scaleTime, p.isLocal, p.ignoreTimeScale, p.easeType, p.loopType));
}

// A one-off move outside the channel: there is no start delay or pause handling, and the new
// tween's id is not stored in moveTween. Easing and loop style still come from the movement
// settings, so a looping style set there applies to this move too.
void MRS_Manager::Move(eng::Vec3 targetPos, float moveDelay, bool _isLocal, bool ignore) {
  // moveDelay is the duration of the move, which starts at once; a move still running on the
  // object is replaced by this one (the tween library's rule).
  eng::tween::moveTo(gameObject(),
                     Request(targetPos, moveDelay, _isLocal, ignore, movementProps.easeType, movementProps.loopType));
}

}  // namespace game
