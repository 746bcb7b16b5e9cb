// Game time. The frame loop advances it once per frame; nothing in the game reads the wall
// clock. Scaled time stops while the time scale is 0; real time does not.
#pragma once

#include <cstdint>

namespace eng {

struct Clock {
  double time = 0;      // scaled seconds since start
  double realtime = 0;  // unscaled seconds since start
  float deltaTime = 0;  // scaled duration of the current frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  // A full-screen overlay (an ad) is up, as when a phone pauses the app under one: scaled
  // time stands still whatever the time scale; real time goes on.
  bool held = false;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void setTimeScale(float scale);
float time();
float realtimeSinceStartup();
double timeExact();
double realtimeExact();
int64_t frameCount();
// Holds the game's scaled time (and its music) while a full-screen overlay is up, and
// lets it go on where it stood. The game's own time scale is left as it was.
void holdGameClock(bool held);
bool gameClockHeld();
}  // namespace Time

}  // namespace eng
