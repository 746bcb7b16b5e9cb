#include "platform/routine/routine.h"

#include "platform/core/time.h"

namespace eng {

WaitAwaiter waitSeconds(float seconds) {
  return {{WaitKind::Seconds, Time::timeExact() + seconds, Time::frameCount(), {}}};
}

WaitAwaiter waitRealtime(float seconds) {
  return {{WaitKind::Realtime, Time::realtimeExact() + seconds, Time::frameCount(), {}}};
}

WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, Time::frameCount(), {}}}; }

WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, Time::frameCount(), {}}}; }

WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return {{WaitKind::Until, 0, Time::frameCount(), std::move(predicate)}};
}

}  // namespace eng
