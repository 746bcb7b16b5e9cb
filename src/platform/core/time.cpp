#include "platform/core/time.h"

#include "platform/core/backend.h"
#include "platform/core/engine.h"

namespace eng::Time {

float deltaTime() { return Engine::current().clock.deltaTime; }
float unscaledDeltaTime() { return Engine::current().clock.unscaledDeltaTime; }
float timeScale() { return Engine::current().clock.timeScale; }
void setTimeScale(float scale) { Engine::current().clock.timeScale = scale < 0 ? 0 : scale; }
float time() { return static_cast<float>(Engine::current().clock.time); }
float realtimeSinceStartup() { return static_cast<float>(Engine::current().clock.realtime); }
double timeExact() { return Engine::current().clock.time; }
double realtimeExact() { return Engine::current().clock.realtime; }
int64_t frameCount() { return Engine::current().clock.frameCount; }
bool gameClockHeld() { return Engine::current().clock.held; }

void holdGameClock(bool held) {
  Engine& e = Engine::current();
  e.clock.held = held;
  e.backend().setAudioPaused(e.audio.paused || held);
}

}  // namespace eng::Time
