// The engine's worker threads: every piece of work that should not stall a frame runs here
// (rasterising pictures ahead of need, making labels, reading a scene ahead of its load,
// encoding a picture), and every frame split into bands is shared out here.
//
//   submit(work, done)  work runs on a worker; its `done` runs on the game thread in step 8
//                       of the frame (engine.h: `reportFinished`), or in `finish`
//   priorities          Frame (a frame is waiting for it) runs before Background
//   parallelFor(n, fn)  fn(0) .. fn(n - 1) on the workers and the calling thread at once; from
//                       a worker too (the caller takes the parts nobody else has taken)
//   cancel(key)         queued work of a key is dropped (its `done` never runs); its running
//                       work is waited for. A generation drops only the older work of a key.
//   waitFor(handle)     returns once that work ended; queued, it runs on the waiting thread
//   finish()            runs and reports everything (tests, shutting down)
//
// Workers: clamp(cores - 1, 1, 3), or DRESSUP_JOB_WORKERS (0 to 16; tests and benchmarks);
// named "<name>-1", "<name>-2", ... With no workers (a page built without threads, no thread
// could start, or 0 asked for) nothing runs in the background: queued work runs on the game
// thread in step 8 or when waited for, and parallelFor runs its parts in turn.
//
// Work must touch no engine state (objects, components, the log): it gets its inputs by
// value and leaves its results where its `done` reads them. An exception leaving a work is
// dropped (the work reports its failures through what `done` reads); one leaving a part of
// parallelFor is thrown again by parallelFor.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class JobPool {
 public:
  enum class Priority : uint8_t { Frame, Background };
  using Handle = uint64_t;  // 0: no work
  using Key = uint64_t;     // 0: no key
  static constexpr int kDefaultWorkers = -1;

  explicit JobPool(int workers = kDefaultWorkers, std::string name = "dressup-job");
  // Drops the queued work (without its `done`) and waits for the running work.
  ~JobPool();
  JobPool(const JobPool&) = delete;
  JobPool& operator=(const JobPool&) = delete;

  // The workers a pool gets by default on this machine (see above).
  static int defaultWorkers();
  int workers() const { return static_cast<int>(threads_.size()); }
  bool threaded() const { return !threads_.empty(); }
  // True on a worker of any pool.
  static bool onWorker();
  // A key no other owner of this pool has.
  Key newKey();

  Handle submit(std::function<void()> work, std::function<void()> done = {}, Priority priority = Priority::Background,
                Key key = 0, uint64_t generation = 0);
  void parallelFor(int n, const std::function<void(int)>& fn);
  // Drops the queued work of `key` (of a generation below `below`, when given) and waits for
  // the work of that key still running on other threads. Returns how many were dropped.
  size_t cancel(Key key, uint64_t below = UINT64_MAX);
  void waitFor(Handle handle);
  // Runs the `done` of every work that ended, in the order they were submitted (game
  // thread). Without workers the queued work runs first.
  void reportFinished();
  // Runs every queued work (helping the workers), then every `done`, until nothing is left.
  void finish();
  // Work submitted whose `done` has not run (nor been dropped).
  size_t pending() const;

 private:
  struct Task {
    Handle id = 0;
    Key key = 0;
    uint64_t generation = 0;
    std::function<void()> work, done;
  };
  struct Running {
    Handle id;
    Key key;
    uint64_t generation;
    std::thread::id thread;
  };
  void loop();
  // Takes the next task (Frame first); the lock is held.
  bool take(Task& out);
  bool takeById(Handle id, Task& out);
  // Runs a task taken off the queue on this thread (the lock is held on entry and on return).
  void run(Task& task, std::unique_lock<std::mutex>& lock);
  bool unfinished(Handle id) const;

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, ended_;
  std::deque<Task> queues_[2];
  std::vector<Running> running_;
  std::vector<Task> finished_;  // ended, with a `done` to run
  size_t withDone_ = 0;         // submitted with a `done` not run or dropped yet
  Handle nextId_ = 0;
  Key nextKey_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace eng
