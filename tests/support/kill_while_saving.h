// Kills a child process with SIGKILL at a random moment while it keeps writing files.
#pragma once

#include <functional>

namespace testing_support {

// Forks a child that calls save(first), save(first + 1), ... without end, waits until its
// first call has returned, lets it run a random 0 to maxMicros microseconds more, kills it
// with SIGKILL and reaps it. Returns false when the child could not be started.
bool killWhileSaving(int first, const std::function<void(int)>& save, unsigned seed, unsigned maxMicros = 4000);

}  // namespace testing_support
