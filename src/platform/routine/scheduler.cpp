#include "platform/routine/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/type_info.h"
#include "platform/core/warn.h"

namespace eng {
namespace {
// Waits compare times with a small tolerance so that sums of fixed steps meet their targets.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// One started sequence. It is held by unique_ptr, so a reference to it stays valid when entries_
// grows during a resume.
struct Scheduler::Entry {
  Routine::Handle handle;
  const Component* owner;
  std::shared_ptr<LifeToken> ownerLife;
  uint64_t id;
  bool cancelled = false;
  bool running = false;
  bool finished = false;
};

struct Scheduler::Call {
  Component* owner;
  std::shared_ptr<LifeToken> ownerLife;
  std::string method;
  // Scaled time of the next run; a repeating call moves it forward by rate.
  double due;
  float rate;  // < 0: once
  int64_t sinceFrame;
  bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { clear(); }

uint64_t Scheduler::start(Component& owner, Routine routine) {
  auto e = std::make_unique<Entry>();
  e->handle = routine.release();
  // An empty Routine gets id 0, which RoutineHandle treats as never started; real ids begin at 1.
  if (!e->handle) return 0;
  e->owner = &owner;
  e->ownerLife = owner.lifeToken();
  e->id = nextId_++;
  Entry* raw = e.get();
  const uint64_t id = raw->id;  // the entry may be gone once collected below
  entries_.push_back(std::move(e));
  // Raising depth_ keeps a stop() made inside the sequence from destroying the coroutine frame it
  // is running in.
  ++depth_;
  resume(*raw);
  --depth_;
  if (depth_ == 0) collect();
  return id;
}

// Runs one sequence until it waits again, ends or is cancelled. If A awaits B, A suspends, the
// loop finds B not started and runs it; when B later ends, the loop resumes A.
void Scheduler::resume(Entry& e) {
  if (e.finished || e.cancelled || !e.ownerLife->alive) {
    e.cancelled = true;
    return;
  }
  e.running = true;
  // The innermost sub-sequence is the one that waited. After it runs: a sub-sequence it began
  // awaiting starts at once, and one that ended hands control back to the sequence awaiting
  // it, until the innermost one waits again or the whole sequence ends.
  Routine::Handle leaf = innermost(e.handle);
  // The old wait is cleared first, so that only a wait recorded during this resume counts at the
  // next tick.
  leaf.promise().wait = {};
  leaf.promise().started = true;
  leaf.resume();
  // Checked after each step, because the code just run may have stopped this sequence or ended its
  // owner.
  while (!e.cancelled && e.ownerLife->alive) {
    Routine::Handle now = innermost(e.handle);
    if (now.done()) {
      if (now == e.handle) break;
      // await_resume also clears the parent's child link, so the next innermost() no longer
      // returns the finished child.
      now.promise().parent.resume();  // its await_resume takes the child's result
    } else if (!now.promise().started) {
      now.promise().started = true;
      now.resume();
    } else {
      break;
    }
  }
  e.running = false;
  auto& promise = e.handle.promise();
  // Only an error that no sequence in the chain caught arrives here. It is logged, so one failing
  // sequence doesn't break the frame loop.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      // The owner is asked for its name only while alive, as the pointer may be stale otherwise.
      Log::error(std::string("timed sequence of ") + (e.ownerLife->alive ? e.owner->typeName() : "?") + ": " + ex.what());
    } catch (...) {
      Log::error("timed sequence: unknown exception");
    }
    promise.error = nullptr;
    e.finished = true;
  }
  if (e.handle.done()) e.finished = true;
}

void Scheduler::collect() {
  auto dead = [](const std::unique_ptr<Entry>& e) { return e->finished || e->cancelled; };
  for (auto& e : entries_)
    if (dead(e) && !e->running) {
      e->handle.destroy();
      e->handle = {};
    }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return !e->handle; }),
                 entries_.end());
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

// Leaves the owner's delayed calls in place, unlike forget().
void Scheduler::stopAll(const Component& owner) {
  bool any = false;
  for (auto& e : entries_)
    if (e->owner == &owner && !e->cancelled) {
      e->cancelled = true;
      any = true;
    }
  if (any && depth_ == 0) collect();
}

void Scheduler::stop(uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id && !e->cancelled) {
      e->cancelled = true;
      if (depth_ == 0) collect();
      return;
    }
}

bool Scheduler::running(uint64_t id) const {
  for (auto& e : entries_)
    if (e->id == id) return !e->cancelled && !e->finished && e->ownerLife->alive;
  return false;
}

size_t Scheduler::runningCount() const {
  size_t n = 0;
  for (auto& e : entries_) n += (!e->cancelled && !e->finished);
  return n;
}

size_t Scheduler::runningCount(const Component& owner) const {
  size_t n = 0;
  for (auto& e : entries_) n += (e->owner == &owner && !e->cancelled && !e->finished);
  return n;
}

void Scheduler::invoke(Component& owner, const std::string& method, float delay, float rate) {
  if (!owner.typeInfo().findMethod(method)) {
    Log::error(owner.typeName() + ": there is no method '" + method + "' to call");
    return;
  }
  calls_.push_back({&owner, owner.lifeToken(), method, Time::timeExact() + delay, rate, Time::frameCount()});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& method) {
  // An empty method name matches every delayed call of the owner.
  for (auto& c : calls_)
    if (c.owner == &owner && (method.empty() || c.method == method)) c.cancelled = true;
  if (depth_ == 0) collect();
}

bool Scheduler::isInvoking(const Component& owner, const std::string& method) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == &owner && (method.empty() || c.method == method)) return true;
  return false;
}

void Scheduler::forget(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->cancelled = true;
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
  if (depth_ == 0) collect();
}

void Scheduler::tick() {
  ++depth_;
  const double now = Time::timeExact();
  const double real = Time::realtimeExact();
  const int64_t frame = Time::frameCount();
  // Only entries that exist now are looked at; sequences started meanwhile wait their turn.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled || e.finished || e.running) continue;
    if (!e.ownerLife->alive) {
      e.cancelled = true;
      continue;
    }
    const WaitState& w = innermost(e.handle).promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::Seconds:
        ready = frame > w.sinceFrame && now + kTimeEpsilon >= w.until;
        break;
      case WaitKind::Realtime:
        ready = frame > w.sinceFrame && real + kTimeEpsilon >= w.until;
        break;
      case WaitKind::NextFrame:
        ready = frame > w.sinceFrame;
        break;
      case WaitKind::Until:
        ready = frame > w.sinceFrame && w.predicate && w.predicate();
        break;
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::EndOfFrame:
        break;
    }
    if (ready) resume(e);
  }
  // Delayed calls: due ones run in order of their due time.
  size_t m = calls_.size();
  std::vector<size_t> due;
  for (size_t i = 0; i < m; ++i) {
    Call& c = calls_[i];
    if (!c.cancelled && c.ownerLife->alive && frame > c.sinceFrame && now + kTimeEpsilon >= c.due) due.push_back(i);
    if (!c.ownerLife->alive) c.cancelled = true;
  }
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
  for (size_t i : due) {
    // Copy what the call needs: running it may add calls and move the vector.
    Call call = calls_[i];
    if (calls_[i].cancelled || !call.ownerLife->alive) continue;
    if (call.rate >= 0) {
      calls_[i].due += (call.rate > 0 ? call.rate : 0);
      calls_[i].sinceFrame = frame;
    } else {
      calls_[i].cancelled = true;
    }
    const MethodInfo* mi = call.owner->typeInfo().findMethod(call.method);
    if (mi) runtime::guarded(call.owner->typeName() + "." + call.method, [&] { mi->call(call.owner, {}); });
  }
  --depth_;
  if (depth_ == 0) collect();
}

void Scheduler::tickEndOfFrame() {
  ++depth_;
  const int64_t frame = Time::frameCount();
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled || e.finished || e.running) continue;
    const WaitState& w = innermost(e.handle).promise().wait;
    // The wait's own frame counts here, unlike in tick(): endOfFrame() awaited in frame 10 resumes
    // at the end of frame 10. Awaiting it again from there waits for the next frame, since each
    // entry is visited once per pass.
    if (w.kind == WaitKind::EndOfFrame && w.sinceFrame <= frame) resume(e);
  }
  --depth_;
  if (depth_ == 0) collect();
}

void Scheduler::clear() {
  // A coroutine may only be destroyed while suspended, so a running one is passed over.
  for (auto& e : entries_)
    if (e->handle && !e->running) e->handle.destroy();
  entries_.clear();
  calls_.clear();
}

// The timed sequences and delayed calls of components and handles, kept here with the
// scheduler that runs them.
RoutineHandle Component::startRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
    ENG_WARN(this, typeName() + ": a timed sequence cannot start while the object '" +
                       (owner_ ? owner_->name : std::string("?")) + "' is inactive");
    return {};
  }
  return RoutineHandle(runtime::scheduler().start(*this, std::move(routine)));
}

void Component::stopAllRoutines() { runtime::scheduler().stopAll(*this); }

void Component::invoke(const std::string& method, float delay) { runtime::scheduler().invoke(*this, method, delay); }

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  runtime::scheduler().invoke(*this, method, delay, rate < 0 ? 0 : rate);
}

void Component::cancelInvoke(const std::string& method) { runtime::scheduler().cancelInvoke(*this, method); }

bool Component::isInvoking(const std::string& method) const { return runtime::scheduler().isInvoking(*this, method); }

bool RoutineHandle::running() const { return id_ != 0 && runtime::exists() && runtime::scheduler().running(id_); }

void RoutineHandle::stop() const {
  if (id_ != 0 && runtime::exists()) runtime::scheduler().stop(id_);
}

}  // namespace eng
