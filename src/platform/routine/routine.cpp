/*
 * Builds the waits and links a sub-sequence to the one awaiting it, which is how the scheduler
 * finds the innermost sequence and returns control upwards. Handles reach the current engine's
 * scheduler by id and do nothing without an engine.
 */
#include "platform/routine/routine.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/routine/scheduler.h"

namespace eng {

void Routine::SubAwaiter::await_suspend(Handle awaiting) noexcept {
  parent = awaiting;
  child.promise().parent = awaiting;
  awaiting.promise().child = child;
}

void Routine::SubAwaiter::await_resume() {
  // parent is null if the child was absent or already done, as nothing was linked then. Unlinking
  // comes before the rethrow, so innermost() stops at the parent even if it catches the error.
  if (parent) parent.promise().child = {};
  if (child && child.promise().error) std::rethrow_exception(std::exchange(child.promise().error, nullptr));
}

WaitAwaiter waitSeconds(float seconds) {
  return WaitAwaiter({WaitKind::Seconds, Time::timeExact() + seconds, Time::frameCount(), {}});
}

WaitAwaiter waitRealtime(float seconds) {
  return WaitAwaiter({WaitKind::Realtime, Time::realtimeExact() + seconds, Time::frameCount(), {}});
}

WaitAwaiter nextFrame() { return WaitAwaiter({WaitKind::NextFrame, 0, Time::frameCount(), {}}); }

WaitAwaiter endOfFrame() { return WaitAwaiter({WaitKind::EndOfFrame, 0, Time::frameCount(), {}}); }

WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return WaitAwaiter({WaitKind::Until, 0, Time::frameCount(), std::move(predicate)});
}

bool RoutineHandle::running() const {
  return id_ != 0 && Engine::exists() && Engine::current().scheduler.running(id_);
}

void RoutineHandle::stop() const {
  if (id_ != 0 && Engine::exists()) Engine::current().scheduler.stop(id_);
}

}  // namespace eng
