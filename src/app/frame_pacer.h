// Paces a loop's frames to a fixed rate on the machine's clock: wait() sleeps until the next
// tick. A frame that ran past its tick moves the ticks on rather than rushing to catch up, so
// a slow frame shows as fewer frames a second, never as a burst after it.
#pragma once

#include <chrono>
#include <thread>

namespace app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FramePacer(double hz)
      : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz))),
        next_(Clock::now() + period_) {}

  void wait() {
    std::this_thread::sleep_until(next_);
    next_ += period_;
    if (next_ < Clock::now()) next_ = Clock::now() + period_;
  }

 private:
  Clock::duration period_;
  Clock::time_point next_;
};

}  // namespace app
