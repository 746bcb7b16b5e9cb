/*
 * Workers sleep on wake_ until run() publishes a job under mutex_ and raises round_. They and the
 * caller then claim part numbers from next_, and whoever finishes the last part wakes the caller
 * through done_.
 */
#include "platform/render/thread_team.h"

#include <algorithm>

namespace eng {

ThreadTeam::ThreadTeam(int size) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  size = 1;
#endif
  for (int i = 1; i < size; ++i) threads_.emplace_back([this] { work(); });
}

ThreadTeam::~ThreadTeam() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

int ThreadTeam::forDrawing() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4); }

void ThreadTeam::doParts(std::unique_lock<std::mutex>& lock) {
  while (job_ && next_ < parts_) {
    int part = next_++;
    const auto* job = job_;
    // The lock is dropped only while a part runs, so parts overlap but the counters don't race.
    lock.unlock();
    (*job)(part);
    lock.lock();
    if (++finished_ == parts_) done_.notify_all();
  }
}

void ThreadTeam::work() {
  std::unique_lock lock(mutex_);
  unsigned long seen = 0;
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    // A worker that wakes after its round has ended finds job_ null in doParts and goes back to
    // sleep.
    seen = round_;
    doParts(lock);
  }
}

void ThreadTeam::run(int parts, const std::function<void(int)>& job) {
  if (parts <= 0) return;
  if (threads_.empty() || parts == 1) {
    for (int i = 0; i < parts; ++i) job(i);
    return;
  }
  std::unique_lock lock(mutex_);
  job_ = &job;
  parts_ = parts;
  next_ = finished_ = 0;
  ++round_;
  wake_.notify_all();
  doParts(lock);
  // Waits on finished_, not next_: other threads may still be inside the job, which is only
  // borrowed from the caller.
  done_.wait(lock, [&] { return finished_ == parts_; });
  job_ = nullptr;
}

}  // namespace eng
