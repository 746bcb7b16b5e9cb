/*
 * Moves a component through its lifecycle, setting each state flag before the matching hook runs,
 * so a hook that re-enters or throws does not cause a second call. Hooks run through
 * runtime::guarded, which logs their exceptions, and enabling is reported only when it differs
 * from the last report.
 */
#include "platform/core/component.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/structure_version.h"
#include "platform/core/type_info.h"
#include "platform/core/warn.h"

namespace eng {

Component::~Component() = default;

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

void Component::runAwake() {
  if (awoken_) return;
  awoken_ = true;
  runtime::registerAwake(*this);
  runtime::guarded(typeName() + ".awake", [this] { awake(); });
}

void Component::runStart() {
  if (started_) return;
  started_ = true;
  runtime::guarded(typeName() + ".start", [this] { start(); });
}

void Component::refreshEnabledState() {
  if (!awoken_) return;
  bool effective = isActiveAndEnabled();
  if (effective == reportedEnabled_) return;
  reportedEnabled_ = effective;
  if (effective) {
    runtime::guarded(typeName() + ".onEnable", [this] { onEnable(); });
    // Each enabling before start queues the component again; runStart ignores the repeats.
    if (!started_) runtime::queueStart(*this);
  } else {
    runtime::guarded(typeName() + ".onDisable", [this] { onDisable(); });
  }
}

void Component::runDestroy() {
  if (!alive()) return;
  // A component that never awoke was never registered and gets no hooks. Otherwise onDisable is
  // sent only to balance an earlier onEnable.
  if (awoken_) {
    if (reportedEnabled_) {
      reportedEnabled_ = false;
      runtime::guarded(typeName() + ".onDisable", [this] { onDisable(); });
    }
    runtime::guarded(typeName() + ".onDestroy", [this] { onDestroy(); });
    runtime::unregister(*this);
  }
  runtime::forgetRoutines(*this);
  destroying_ = true;
  noteStructureChange();
  markDead();
}

}  // namespace eng
