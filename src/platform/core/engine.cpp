/*
 * Runs the game frame by frame and keeps the process-wide pointer to the current engine, through
 * which the runtime functions and the free functions below reach it. Components sit in live_ from
 * awake until they are unregistered, and in pendingStart_ until the next start step; destroyed
 * objects wait in destroyQueue_ for the end of the frame. Hooks may change these lists while they
 * are being walked, so the passes over components go by index, removed entries become null, and
 * live_ is compacted only once a pass is over.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/warn.h"
#include "platform/routine/scheduler.h"
#include "platform/tween/tween.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : scheduler_(std::make_unique<Scheduler>()), tweens_(std::make_unique<tween::Runner>()), scheduler(*scheduler_),
      tweens(*tweens_), backend_(std::make_unique<LogicOnlyBackend>()) {
  // Counts from 1, so the member's initial 0 is not the number of a constructed engine.
  static uint64_t engines = 0;
  serial_ = ++engines;
  if (g_current) ENG_WARN("Engine", "a second engine replaces the current one");
  g_current = this;
  scenes.setEngine(this);
}

// Background work ends before the scenes go. The current pointer stays set until last because
// component teardown calls back through Engine::current(), which throws when there is none.
Engine::~Engine() {
  guarded("background work", [&] { jobs.finish(); });
  scenes.clear();
  scheduler.clear();
  tweens.clear();
  // A newer engine may have taken over the pointer; destroying the older one must leave it alone.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine exists");
  return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

Context& context() {
  static Context process;  // for code that runs without an engine (tools, some tests)
  return g_current ? g_current->context() : process;
}

namespace runtime {
bool exists() { return Engine::exists(); }
Engine& engine() { return Engine::current(); }
Clock& clock() { return Engine::current().clock; }
// A null scene answers false, but the engine is looked up first, so even then one must exist.
bool runsScene(const Scene* s) {
  SceneManager& sm = Engine::current().scenes;
  return s && (s == &sm.activeScene() || s == &sm.persistentScene());
}
Scheduler& scheduler() { return Engine::current().scheduler; }
tween::Runner& tweens() { return Engine::current().tweens; }
void registerAwake(Component& c) { Engine::current().registerAwake(c); }
void queueStart(Component& c) { Engine::current().queueStart(c); }
void queueDestroy(Object& o) { Engine::current().queueDestroy(o); }
void unregister(Component& c) { Engine::current().unregister(c); }
void stopRoutines(const Component& c) { Engine::current().scheduler.stopAll(c); }
void forgetRoutines(const Component& c) { Engine::current().scheduler.forget(c); }
void guarded(const std::string& what, const std::function<void()>& fn) { Engine::guarded(what, fn); }
}  // namespace runtime

// Here rather than in time.cpp: it reaches the backend's audio.
void Time::holdGameClock(bool held) {
  Engine& e = Engine::current();
  e.clock.held = held;
  // Two independent reasons silence the audio: releasing the hold leaves it paused if audio.paused
  // is still set.
  e.backend().setAudioPaused(e.audio.paused || held);
}

void Engine::setBackend(std::unique_ptr<Backend> b) {
  // Null selects the logic-only backend, so backend() can be dereferenced at any time.
  backend_ = b ? std::move(b) : std::make_unique<LogicOnlyBackend>();
  backend_->useJobs(jobs);
}

void Engine::guarded(const std::string& what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::error(what + ": " + e.what());
  } catch (...) {
    Log::error(what + ": unknown exception");
  }
}

void Engine::frame(float unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  clock.frameCount += 1;
  clock.unscaledDeltaTime = unscaledDelta;
  // A hold stops scaled time only; realtime goes on. With a delta of 0.02 and a timeScale of 0.5,
  // time grows by 0.01 and realtime by 0.02; while held, time grows by 0.
  clock.deltaTime = clock.held ? 0 : unscaledDelta * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.realtime += unscaledDelta;

  using Clock = std::chrono::steady_clock;
  auto begun = Clock::now();
  // 1. input
  backend_->pollEvents(input);
  // Latched in quit_, so the request outlasts this frame's input.
  if (input.quitRequested) quit_ = true;
  if (interaction_) guarded("input", [&] { interaction_->step(scenes, input); });
  // 2. start
  runStarts();
  // 3. update
  runUpdates();
  // 4. timed sequences and delayed calls
  scheduler.tick();
  // 5. tweens
  // Held under a full-screen overlay, the scene's tweens stand still, unscaled ones too.
  guarded("tweens", [&] { tweens.tick(clock.deltaTime, clock.held ? 0 : clock.unscaledDeltaTime); });
  // 6. render
  auto drawBegun = Clock::now();
  guarded("render", [&] { backend_->render(scenes); });
  auto drawEnded = Clock::now();
  // 7. end of frame
  scheduler.tickEndOfFrame();
  // 8. finished background work, deferred destroys, then a pending scene load
  guarded("background work", [&] { jobs.reportFinished(); });
  flushDestroys();
  scenes.flushPending();
  input.endFrame();
  auto paced = Clock::now();
  if (paceBeforePresent_) paceBeforePresent_();
  auto presentBegun = Clock::now();
  backend_->present();
  auto ended = Clock::now();

  using Ms = std::chrono::duration<float, std::milli>;
  FrameTime t;
  t.frame = static_cast<uint64_t>(clock.frameCount);
  // Drawing counts both render and present, and the pacer's wait counts as neither drawing nor
  // logic. If render takes 5 ms, the wait 4, present 1 and the whole frame 16, drawMs is 6 and
  // logicMs is 16 - 6 - 4 = 6.
  t.drawMs = Ms(drawEnded - drawBegun).count() + Ms(ended - presentBegun).count();
  t.logicMs = Ms(ended - begun).count() - t.drawMs - Ms(presentBegun - paced).count();
  const std::string& name = scenes.activeScene().name();
  std::memcpy(t.scene, name.data(), std::min(name.size(), sizeof t.scene - 1));
  frameTimes.add(t);
}

void Engine::frames(int count, float step) {
  for (int i = 0; i < count; ++i) frame(step);
}

void Engine::applicationPause(bool paused) {
  // The size is read anew each turn because a hook may awaken components; those are appended and
  // get the call too.
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]) guarded(c->typeName() + ".onApplicationPause", [&] { c->onApplicationPause(paused); });
}

void Engine::registerAwake(Component& c) { live_.push_back(&c); }

void Engine::queueStart(Component& c) { pendingStart_.push_back(&c); }

void Engine::unregister(Component& c) {
  // The slot is nulled rather than erased: erasing would shift later components down and make a
  // running pass skip one.
  auto it = std::find(live_.begin(), live_.end(), &c);
  if (it != live_.end()) {
    *it = nullptr;
    compactLive_ = true;
  }
  // Replaces every occurrence, since a component enabled twice before its start is queued twice.
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
}

void Engine::queueDestroy(Object& o) { destroyQueue_.push_back(&o); }

void Engine::runStarts() {
  // Components enabled while starts run (by a start) start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // One that is disabled when its turn comes is dropped here without starting;
    // refreshEnabledState queues it again at its next enabling. A duplicate entry fails the
    // started() check.
    if (c && !c->started() && c->isActiveAndEnabled()) c->runStart();
  }
  pendingStart_.clear();
}

void Engine::compactLive() {
  if (!compactLive_) return;
  live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
  compactLive_ = false;
}

void Engine::runUpdates() {
  // Components awoken during this pass wait for the next frame (they have not started yet).
  size_t n = live_.size();
  for (size_t i = 0; i < n && i < live_.size(); ++i) {
    Component* c = live_[i];
    if (!c || !c->started() || !c->isActiveAndEnabled()) continue;
    guarded(c->typeName() + ".update", [c] { c->update(); });
  }
  compactLive();
}

void Engine::flushDestroys() {
  // Queue entries may be destroyed as part of an earlier entry's subtree; each is checked
  // through its life token before use.
  while (!destroyQueue_.empty()) {
    std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> batch;
    for (Object* o : destroyQueue_) batch.emplace_back(o, o->lifeToken());
    // Emptied before any hook runs, so whatever onDestroy queues goes into a fresh list and is
    // handled by the next turn of the outer loop, still within this frame.
    destroyQueue_.clear();
    for (auto& [o, life] : batch) {
      if (!life->alive) continue;
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        // The destroy hooks run while the object is still attached; only then does its parent, or
        // its scene for a root, release it.
        g->runDestroy();
        if (GameObject* p = g->parent()) {
          p->releaseChild(g);
        } else if (Scene* s = g->scene()) {
          s->releaseRoot(g);
        }
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        GameObject& owner = c->gameObject();
        c->runDestroy();
        owner.removeComponent(c);
      }
    }
  }
  compactLive();
}

// ---------------------------------------------------------------- free functions

void destroy(GameObject* obj) {
  if (obj) obj->markForDestroy();
}

void destroy(Component* c) {
  // The destroying flag keeps a component from being queued twice by repeated calls.
  if (!c || c->destroying()) return;
  c->markDestroying();
  Engine::current().queueDestroy(*c);
}

void dontDestroyOnLoad(GameObject& obj) { Engine::current().scenes.dontDestroyOnLoad(obj); }

GameObject* findWithTag(const std::string& tag) {
  // Collects every match before taking the first, so the cost is that of the full search.
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Engine::current().scenes.loadedScenes())
    for (auto& root : s->roots())
      root->visitMutable([&](GameObject& g) {
        // Objects marked for destruction stay in the scene until the flush, so they are left out
        // explicitly.
        if (!g.activeInHierarchy() || g.destroying()) return false;
        if (g.tag == tag) out.push_back(&g);
        return true;
      });
  return out;
}

GameObject* findByPath(std::string_view path) {
  for (Scene* s : Engine::current().scenes.loadedScenes())
    if (GameObject* g = s->find(path)) return g;
  return nullptr;
}

}  // namespace eng
