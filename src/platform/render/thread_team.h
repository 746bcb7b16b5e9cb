// A few threads kept for splitting one piece of work into parts done at once: `run(n, job)`
// calls job(0) .. job(n - 1) on the team's threads and the calling thread, and returns when
// every part is done. The threads sleep between runs, so a frame that splits its drawing
// pays a wake-up, not a thread start. A team of one (or a build without threads) runs the
// parts one after another on the caller.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class ThreadTeam {
 public:
  // `size` threads in all, the caller included.
  explicit ThreadTeam(int size);
  ~ThreadTeam();
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;

  int size() const { return static_cast<int>(threads_.size()) + 1; }
  void run(int parts, const std::function<void(int)>& job);

  // The team size for drawing on this machine: up to four threads, fewer on fewer cores.
  static int forDrawing();

 private:
  void work();
  // Takes and does parts until none is left (the lock is held on entry and on return).
  void doParts(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int parts_ = 0, next_ = 0, finished_ = 0;
  unsigned long round_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace eng
