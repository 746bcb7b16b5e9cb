// The parts of the running engine that objects, components, timed sequences and tweens
// reach: its clock, scheduler and tweens, which scenes it runs, and the frame's bookkeeping
// of live components. Declared here, below everything the engine owns, so that those need
// not include engine.h; engine.cpp defines them. All but `exists` need a running engine.
#pragma once

#include <functional>
#include <string>

namespace eng {

class Component;
class Engine;
class Object;
class Scheduler;
class Scene;
struct Clock;
namespace tween {
class Runner;
}

namespace runtime {

bool exists();
Engine& engine();
Clock& clock();
// True for the engine's active and persistent scenes (whose objects get lifecycle calls).
bool runsScene(const Scene* s);
Scheduler& scheduler();   // platform/routine/scheduler.h
tween::Runner& tweens();  // platform/tween/tween.h

void registerAwake(Component& c);
void queueStart(Component& c);
void queueDestroy(Object& o);
void unregister(Component& c);
// Ends the timed sequences of `c` (it went inactive).
void stopRoutines(const Component& c);
// Ends its sequences and delayed calls (it is being destroyed).
void forgetRoutines(const Component& c);

// Runs `fn` and logs (instead of propagating) any exception, naming `what`.
void guarded(const std::string& what, const std::function<void()>& fn);

}  // namespace runtime
}  // namespace eng
