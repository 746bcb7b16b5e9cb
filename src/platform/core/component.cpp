#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"
#include "platform/routine/scheduler.h"
#include "platform/tween/tween.h"
#include "platform/core/warn.h"

namespace eng {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::typeName() const { return typeInfo().name; }

void Component::markDestroying() {
  destroying_ = true;
  noteStructureChange();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  noteStructureChange();
  refreshEnabledState();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::runAwake() {
  if (awoken_) return;
  awoken_ = true;
  Engine::current().registerAwake(*this);
  Engine::guarded(typeName() + ".awake", [this] { awake(); });
}

void Component::runStart() {
  if (started_) return;
  started_ = true;
  Engine::guarded(typeName() + ".start", [this] { start(); });
}

void Component::refreshEnabledState() {
  if (!awoken_) return;
  bool effective = isActiveAndEnabled();
  if (effective == reportedEnabled_) return;
  reportedEnabled_ = effective;
  if (effective) {
    Engine::guarded(typeName() + ".onEnable", [this] { onEnable(); });
    if (!started_) Engine::current().queueStart(*this);
  } else {
    Engine::guarded(typeName() + ".onDisable", [this] { onDisable(); });
  }
}

void Component::runDestroy() {
  if (!alive()) return;
  Engine& engine = Engine::current();
  if (awoken_) {
    if (reportedEnabled_) {
      reportedEnabled_ = false;
      Engine::guarded(typeName() + ".onDisable", [this] { onDisable(); });
    }
    Engine::guarded(typeName() + ".onDestroy", [this] { onDestroy(); });
    engine.unregister(*this);
  }
  engine.scheduler.forget(*this);
  destroying_ = true;
  noteStructureChange();
  markDead();
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
    ENG_WARN(this, typeName() + ": a timed sequence cannot start while the object '" +
                 (owner_ ? owner_->name : std::string("?")) + "' is inactive");
    return {};
  }
  return RoutineHandle(Engine::current().scheduler.start(*this, std::move(routine)));
}

void Component::stopAllRoutines() { Engine::current().scheduler.stopAll(*this); }

void Component::invoke(const std::string& method, float delay) {
  Engine::current().scheduler.invoke(*this, method, delay);
}

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  Engine::current().scheduler.invoke(*this, method, delay, rate < 0 ? 0 : rate);
}

void Component::cancelInvoke(const std::string& method) { Engine::current().scheduler.cancelInvoke(*this, method); }

bool Component::isInvoking(const std::string& method) const {
  return Engine::current().scheduler.isInvoking(*this, method);
}

void warnFrom(const Component* who, const std::string& message, const char* file, int line) {
  if (!who) return warnFrom(std::string_view(), message, file, line);
  warnFrom(who->typeName() + " at " + who->gameObject().path(), message, file, line);
}

}  // namespace eng
