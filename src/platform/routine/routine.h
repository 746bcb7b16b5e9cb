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
  double until = 0;         // target scaled or real time
  int64_t sinceFrame = 0;   // frame in which the wait began
  std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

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

// The awaiter behind every wait: records what the sequence waits for in its promise.
struct [[nodiscard]] WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitRealtime(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace eng
