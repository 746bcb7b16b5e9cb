// The engine: owns the clock, the scenes, the scheduler of timed sequences, the tweens, the
// backend and the live components, and runs the frame loop.
//
// Frame order (one `frame` call), the single place where it is written down:
//   1. input      the backend fills Input; the interaction system dispatches pointer and
//                 trigger events
//   2. start      `start` of components enabled since the last frame
//   3. update     `update` of every active, enabled component
//   4. sequences  timed sequences waiting on time or a frame resume; delayed calls run
//   5. tweens     every tween advances
//   6. render     the backend draws the frame
//   7. end of frame  sequences waiting for the end of the frame resume
//   8. flush      the `done` of background work that ended (the job pool's
//                 reportFinished), deferred destroys, then a pending scene load; then the
//                 frame is presented
// An exception escaping a component callback or a sequence is logged with the component's
// type and the game goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/context.h"
#include "platform/core/frame_times.h"
#include "platform/core/input.h"
#include "platform/core/job_pool.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace eng {

class Scheduler;
namespace tween {
class Runner;
}

struct AudioState {
  bool paused = false;  // global audio pause
  float volume = 1;     // global volume, 0 to 1
};

class Engine {
  // First member, so that it outlives everything else the engine owns.
  Context context_;
  // Held by pointer so that this header does not include theirs (they include it back).
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<tween::Runner> tweens_;

 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (tests create and destroy one per case).
  static Engine& current();
  static bool exists();
  // A number no other engine of this process has (state kept per engine keys on it).
  uint64_t serial() const { return serial_; }
  // Everything this run owns (see context.h); made empty with the engine.
  Context& context() { return context_; }

  Clock clock;
  Input input;
  AudioState audio;
  SceneManager scenes;
  Scheduler& scheduler;   // platform/routine/scheduler.h
  tween::Runner& tweens;  // platform/tween/tween.h
  FrameTimes frameTimes;  // every frame's logic and drawing time, for measuring
  // The worker threads (job_pool.h): every part of the engine that works off the frame or
  // splits a frame into bands uses these; `done`s run in step 8. Declared before the
  // backend, whose renderer queues work here, so that it outlives it.
  JobPool jobs;

  // The backend is given the job pool (FrameRenderer::useJobs).
  void setBackend(std::unique_ptr<Backend> b);
  Backend& backend() { return *backend_; }
  void setInteraction(std::unique_ptr<InteractionSystem> s) { interaction_ = std::move(s); }

  // Runs one frame whose real duration is `unscaledDelta` seconds.
  void frame(float unscaledDelta);
  // Called after a frame is drawn and before it is presented (a window's frame pacer): frames
  // then reach the screen on the pacer's ticks however long each took to draw.
  void paceBeforePresent(std::function<void()> wait) { paceBeforePresent_ = std::move(wait); }
  // Runs `count` frames of `step` seconds each.
  void frames(int count, float step);
  // True once something asked the application to quit.
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }
  // Sends onApplicationPause to every live component.
  void applicationPause(bool paused);

  // --- bookkeeping used by GameObject and Component ---
  void registerAwake(Component& c);
  void queueStart(Component& c);
  void queueDestroy(Object& o);
  void unregister(Component& c);
  const std::vector<Component*>& liveComponents() const { return live_; }
  // Runs `fn` and logs (instead of propagating) any exception, naming `what`.
  static void guarded(const std::string& what, const std::function<void()>& fn);

 private:
  std::function<void()> paceBeforePresent_;
  void runStarts();
  void runUpdates();
  void flushDestroys();
  // Drops the slots of destroyed components from the live list, when there are any.
  void compactLive();
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<InteractionSystem> interaction_;
  std::vector<Component*> live_;
  std::vector<Component*> pendingStart_;
  std::vector<Object*> destroyQueue_;
  bool quit_ = false;
  bool compactLive_ = false;
  uint64_t serial_ = 0;
};

// Destroys an object or a component at the end of the frame.
void destroy(GameObject* obj);
void destroy(Component* c);
// Marks a root object to survive scene loads.
void dontDestroyOnLoad(GameObject& obj);
// Copies a template object with its components (references inside the copied subtree point
// at the copies). The copy is placed under `parent`, or at the root of the active scene.
GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

// Searches of the loaded scenes (active scene first, then the persistent one), depth-first.
GameObject* findWithTag(const std::string& tag);
std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);
// Object by absolute path "/Root/Child" in the loaded scenes.
GameObject* findByPath(std::string_view path);

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* s : Engine::current().scenes.loadedScenes())
    for (auto& root : s->roots()) {
      auto found = root->getComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  return out;
}
template <class T>
T* findObjectOfType(bool includeInactive = false) {
  auto all = findObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
