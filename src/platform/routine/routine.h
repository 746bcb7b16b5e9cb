// Timed sequences as C++20 coroutines.
//
// A timed sequence is a function returning `Routine` that suspends with one of the waits
// below. A component starts it with `startRoutine(MySequence())`; it runs at once up to its
// first wait and is then resumed by the frame loop:
//
//   co_await waitSeconds(2);     // 2 s of scaled time (stops while the time scale is 0)
//   co_await waitRealtime(0.5);  // 0.5 s of real time
//   co_await nextFrame();        // the next frame's sequence step
//   co_await endOfFrame();       // after this frame has been drawn
//   co_await waitUntil(pred);    // the first frame step at which pred() is true
//   co_await Child();            // runs another sequence to its end, then goes on
//
// A sub-sequence runs at once up to its first wait, inside its parent's step; its waits are
// the parent's waits, an exception it throws reaches the parent at the `co_await`, and
// ending the parent ends it. `startRoutine` answers a `RoutineHandle` that can stop the
// sequence (with its sub-sequences) or tell whether it still runs.
//
// A wait of zero or fewer seconds resumes on the next frame, never in the same one. The
// sequence belongs to the component that started it: deactivating or destroying its object
// ends it, and a sequence never resumes after its owner is gone.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;        // target scaled or real time
  int64_t sinceFrame = 0;  // frame in which the wait began
  std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Handle child{};        // the sub-sequence this one awaits, if any
    Handle parent{};       // the sequence awaiting this one, if any
    bool started = false;  // resumed at least once
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  // `co_await Child()` inside a sequence: the child's frame stays owned by this Routine
  // (a temporary of the awaiting expression), so it is destroyed with its parent. The
  // scheduler runs the child at once and resumes the parent when the child ends (no
  // coroutine resumes another directly, so no target needs tail calls).
  struct [[nodiscard]] SubAwaiter {
    Handle child;
    Handle parent{};
    SubAwaiter(Handle h) : child(h) {}
    SubAwaiter(SubAwaiter&& o) noexcept : child(std::exchange(o.child, {})), parent(o.parent) {}
    SubAwaiter(const SubAwaiter&) = delete;
    SubAwaiter& operator=(const SubAwaiter&) = delete;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle awaiting) noexcept;
    void await_resume();
  };
  SubAwaiter operator co_await() && noexcept { return SubAwaiter(h_); }

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_{};
};

// Follows a sequence down to the sub-sequence that is running or waiting now.
inline Routine::Handle innermost(Routine::Handle h) {
  while (h && h.promise().child) h = h.promise().child;
  return h;
}

// The awaiter behind every wait: records what the sequence waits for in its promise.
// Move-only, like every awaiter: a wait belongs to one `co_await`.
struct [[nodiscard]] WaitAwaiter {
  WaitState state;
  explicit WaitAwaiter(WaitState s) : state(std::move(s)) {}
  WaitAwaiter(WaitAwaiter&&) noexcept = default;
  WaitAwaiter(const WaitAwaiter&) = delete;
  WaitAwaiter& operator=(const WaitAwaiter&) = delete;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitRealtime(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter waitUntil(std::function<bool()> predicate);

// A started sequence, as `Component::startRoutine` answers it. Copyable; a handle to a
// sequence that has ended (or was never started) is inert.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  // True while the sequence has neither finished nor been stopped.
  bool running() const;
  // Ends the sequence and its sub-sequences; nothing of it runs again.
  void stop() const;
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

}  // namespace eng
