// Stand-in until the tween-driven channels land: Move is forwarded to the tween library.
#include "motion/mrs_manager.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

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
  r.field("setScaleDelay", &T::setScaleDelay).field("isSet", &T::isSet).field("tempPos", &T::tempPos);
  r.method("Move", &T::Move);
}

MRS_Manager::MRS_Manager()
    : xAxis("x"), yAxis("y"), zAxis("z"), easeType("easetype"), isLocal("islocal"), tweenTime("time"),
      loopType("loopType"), ignoreTimeScale("ignoretimescale") {}

void MRS_Manager::Move(eng::Vec3 targetPos, float moveDelay, bool _isLocal, bool ignore) {
  eng::tween::moveTo(gameObject(), eng::tween::Args()
                                       .set(xAxis, targetPos.x)
                                       .set(yAxis, targetPos.y)
                                       .set(zAxis, targetPos.z)
                                       .set(tweenTime, moveDelay)
                                       .set(isLocal, _isLocal)
                                       .set(ignoreTimeScale, ignore)
                                       .set(easeType, eng::enumName(movementProps.easeType))
                                       .set(loopType, eng::enumName(movementProps.loopType)));
}

void MRS_Manager::InitializeMove() {}
void MRS_Manager::InitializeRotate() {}
void MRS_Manager::InitializeScale() {}
eng::Routine MRS_Manager::MovementDelayManager() { co_return; }
eng::Routine MRS_Manager::RotationDelayManager() { co_return; }
eng::Routine MRS_Manager::ScaleDelayManager() { co_return; }
void MRS_Manager::MovementHandler() {}
void MRS_Manager::RotationHandler() {}
void MRS_Manager::ScaleHandler() {}
void MRS_Manager::start() {}
void MRS_Manager::onEnable() {}

}  // namespace game
