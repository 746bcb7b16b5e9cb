/*
 * Reads and sets the running engine's clock, fetched anew on each call, so an engine must be
 * running.
 */
#include "platform/core/time.h"

#include "platform/core/runtime.h"

namespace eng::Time {

float deltaTime() { return runtime::clock().deltaTime; }
float unscaledDeltaTime() { return runtime::clock().unscaledDeltaTime; }
float timeScale() { return runtime::clock().timeScale; }
// A negative scale is stored as 0: -1 stops scaled time instead of running it backwards.
void setTimeScale(float scale) { runtime::clock().timeScale = scale < 0 ? 0 : scale; }
float time() { return static_cast<float>(runtime::clock().time); }
float realtimeSinceStartup() { return static_cast<float>(runtime::clock().realtime); }
double timeExact() { return runtime::clock().time; }
double realtimeExact() { return runtime::clock().realtime; }
int64_t frameCount() { return runtime::clock().frameCount; }
bool gameClockHeld() { return runtime::clock().held; }

}  // namespace eng::Time
