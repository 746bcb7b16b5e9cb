// State of the SDK stand-ins that belongs to one run (a test's engine, the game's one
// engine): it lives in the engine's context, so it starts afresh whenever a new engine runs.
#pragma once

#include "platform/core/context.h"

namespace eng::sdk {

template <class T>
T& perEngine() {
  return context().get<T>();
}

}  // namespace eng::sdk
