// Work that should not stall a frame (encoding and writing a picture): each job's work runs
// on a worker thread of its own, then its `done` runs on the game thread, at the end of the
// first frame after the work ended (step 8 of the frame), or when `finish` is called.
//
// Work must touch no engine state (objects, components, the log): it gets its inputs by
// value and leaves its results where its `done` reads them.
// Limits: one thread per job; meant for a few jobs at a time, not for many small ones. Where
// no thread can start (a page built without threads), the work runs at once on the caller's.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace eng {

class BackgroundJobs {
 public:
  BackgroundJobs() = default;
  ~BackgroundJobs();
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  void start(std::function<void()> work, std::function<void()> done);
  // Runs the `done` of every job whose work has ended (in the order they were started).
  void reportFinished();
  // Waits for every job's work, then runs their `done`.
  void finish();
  size_t pending() const { return jobs_.size(); }

 private:
  struct Job {
    std::thread thread;
    std::atomic<bool> ended{false};
    std::function<void()> done;
  };
  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace eng
