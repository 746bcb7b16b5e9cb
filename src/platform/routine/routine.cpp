/*
 * Links parent and child promises while a sub-sequence is awaited, and builds the waits, stamped
 * with the current frame.
 */
#include "platform/routine/routine.h"

#include "platform/core/time.h"

namespace eng {

void Routine::SubAwaiter::await_suspend(Handle awaiting) noexcept {
  parent = awaiting;
  child.promise().parent = awaiting;
  // innermost() follows this link, so the child's waits stand for the parent's.
  awaiting.promise().child = child;
}

void Routine::SubAwaiter::await_resume() {
  // Unlinked before any rethrow, as the child's frame dies with the awaiting expression; parent is
  // null if await_ready skipped suspension.
  if (parent) parent.promise().child = {};
  if (child && child.promise().error) std::rethrow_exception(std::exchange(child.promise().error, nullptr));
}

WaitAwaiter waitSeconds(float seconds) {
  // The deadline counts from this call, not the co_await: at time 10, 2 seconds give 12.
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

}  // namespace eng
