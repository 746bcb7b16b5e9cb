// State of the SDK stand-ins that belongs to one engine's lifetime (a test's engine, the
// game's one engine): it starts afresh whenever a new engine runs.
#pragma once

#include <cstdint>

#include "platform/core/engine.h"

namespace eng::sdk {

// The running engine's serial number, or 0 without an engine.
inline uint64_t currentEngine() { return Engine::exists() ? Engine::current().serial() : 0; }

template <class T>
T& perEngine() {
  static T value;
  static uint64_t owner = 0;
  if (uint64_t e = currentEngine(); e != owner) {
    value = T{};
    owner = e;
  }
  return value;
}

}  // namespace eng::sdk
