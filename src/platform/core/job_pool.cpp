#include "platform/core/job_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <system_error>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace eng {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;  // a page built without threads
#else
constexpr bool kThreads = true;
#endif
constexpr int kMaxWorkers = 16;

thread_local bool t_onWorker = false;

// DRESSUP_JOB_WORKERS: a whole number 0 .. kMaxWorkers; -1 when unset or not one.
int askedWorkers() {
  const char* v = std::getenv("DRESSUP_JOB_WORKERS");
  if (!v || !*v) return -1;
  int n = 0;
  for (const char* c = v; *c; ++c) {
    if (*c < '0' || *c > '9' || c - v >= 2) return -1;
    n = n * 10 + (*c - '0');
  }
  return n <= kMaxWorkers ? n : -1;
}

// Named by the thread that starts it, so the name is there before the worker first runs.
void nameThread(std::thread& thread, const std::string& name) {
#if defined(__linux__)
  pthread_setname_np(thread.native_handle(), name.substr(0, 15).c_str());  // the kernel keeps 15 bytes
#else
  (void)thread;
  (void)name;
#endif
}

}  // namespace

// ---- workers ----

JobPool::JobPool(int workers, std::string name) : name_(std::move(name)) {
  if (workers < 0) workers = defaultWorkers();
  if (!kThreads) workers = 0;
  workers = std::min(workers, kMaxWorkers);
  for (int i = 1; i <= workers; ++i) try {
      threads_.emplace_back([this] { loop(); });
      nameThread(threads_.back(), name_ + "-" + std::to_string(i));
    } catch (const std::system_error& e) {
      ENG_WARN("job pool", "only " + std::to_string(threads_.size()) + " of " + std::to_string(workers) +
                               " worker threads could start (" + e.what() + ")");
      break;
    }
}

JobPool::~JobPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& q : queues_) q.clear();
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

int JobPool::defaultWorkers() {
  if (!kThreads) return 0;
  if (int asked = askedWorkers(); asked >= 0) return asked;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
}

bool JobPool::onWorker() { return t_onWorker; }

JobPool::Key JobPool::newKey() {
  std::lock_guard lock(mutex_);
  return ++nextKey_;
}

void JobPool::loop() {
  t_onWorker = true;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queues_[0].empty() || !queues_[1].empty(); });
    if (stopping_) return;
    Task task;
    if (take(task)) run(task, lock);
  }
}

bool JobPool::take(Task& out) {
  for (auto& q : queues_)
    if (!q.empty()) {
      out = std::move(q.front());
      q.pop_front();
      return true;
    }
  return false;
}

bool JobPool::takeById(Handle id, Task& out) {
  for (auto& q : queues_)
    for (auto it = q.begin(); it != q.end(); ++it)
      if (it->id == id) {
        out = std::move(*it);
        q.erase(it);
        return true;
      }
  return false;
}

void JobPool::run(Task& task, std::unique_lock<std::mutex>& lock) {
  running_.push_back({task.id, task.key, task.generation, std::this_thread::get_id()});
  lock.unlock();
  try {
    task.work();
  } catch (...) {
    // The work reports its own failures through what its `done` reads.
  }
  task.work = nullptr;  // what it captured goes here, off the game thread
  lock.lock();
  std::erase_if(running_, [&](const Running& r) { return r.id == task.id; });
  if (task.done) finished_.push_back(std::move(task));
  ended_.notify_all();
}

bool JobPool::unfinished(Handle id) const {
  for (const auto& q : queues_)
    for (const Task& t : q)
      if (t.id == id) return true;
  return std::any_of(running_.begin(), running_.end(), [&](const Running& r) { return r.id == id; });
}

// ---- submitting, waiting, cancelling ----

JobPool::Handle JobPool::submit(std::function<void()> work, std::function<void()> done, Priority priority, Key key,
                                uint64_t generation) {
  Handle id;
  {
    std::lock_guard lock(mutex_);
    id = ++nextId_;
    if (done) ++withDone_;
    queues_[priority == Priority::Frame ? 0 : 1].push_back({id, key, generation, std::move(work), std::move(done)});
  }
  wake_.notify_one();
  return id;
}

void JobPool::waitFor(Handle handle) {
  std::unique_lock lock(mutex_);
  while (unfinished(handle)) {
    Task task;
    if (takeById(handle, task))
      run(task, lock);  // not started: this thread does it
    else
      ended_.wait(lock);
  }
}

size_t JobPool::cancel(Key key, uint64_t below) {
  auto matches = [&](Key k, uint64_t g) { return k == key && g < below; };
  std::unique_lock lock(mutex_);
  size_t dropped = 0;
  for (auto& q : queues_)
    for (auto it = q.begin(); it != q.end();)
      if (matches(it->key, it->generation)) {
        if (it->done) --withDone_;
        it = q.erase(it);
        ++dropped;
      } else {
        ++it;
      }
  // Work of the key running on this thread (a work cancelling its own key) is not waited for.
  const auto self = std::this_thread::get_id();
  ended_.wait(lock, [&] {
    return std::none_of(running_.begin(), running_.end(),
                        [&](const Running& r) { return r.thread != self && matches(r.key, r.generation); });
  });
  return dropped;
}

void JobPool::parallelFor(int n, const std::function<void(int)>& fn) {
  if (n <= 0) return;
  int helpers = std::min(n - 1, workers());
  if (helpers <= 0) {
    // In turn, with the same promise: every part runs, the first exception comes after.
    std::exception_ptr error;
    for (int i = 0; i < n; ++i) try {
        fn(i);
      } catch (...) {
        if (!error) error = std::current_exception();
      }
    if (error) std::rethrow_exception(error);
    return;
  }
  // Each part is taken once, by whoever comes first; the caller takes parts too, so the call
  // never waits for a worker that is busy elsewhere (or is the caller itself).
  struct Parts {
    std::atomic<int> next{0};
    int count = 0;
    const std::function<void(int)>* fn = nullptr;
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;
    std::exception_ptr error;
  };
  auto parts = std::make_shared<Parts>();
  parts->count = n;
  parts->fn = &fn;
  auto takeParts = [](Parts& p) {
    for (int i; (i = p.next.fetch_add(1)) < p.count;) {
      std::exception_ptr error;
      try {
        (*p.fn)(i);
      } catch (...) {
        error = std::current_exception();
      }
      std::lock_guard lock(p.mutex);
      if (error && !p.error) p.error = error;
      if (++p.done == p.count) p.allDone.notify_all();
    }
  };
  Key key = newKey();
  for (int i = 0; i < helpers; ++i) submit([parts, takeParts] { takeParts(*parts); }, {}, Priority::Frame, key);
  takeParts(*parts);
  {
    std::unique_lock lock(parts->mutex);
    parts->allDone.wait(lock, [&] { return parts->done == parts->count; });
  }
  // Helpers that found nothing left to take leave the queue now rather than later.
  {
    std::lock_guard lock(mutex_);
    std::erase_if(queues_[0], [&](const Task& t) { return t.key == key; });
  }
  if (parts->error) std::rethrow_exception(parts->error);
}

// ---- reporting back ----

void JobPool::reportFinished() {
  std::vector<Task> ready;
  {
    std::unique_lock lock(mutex_);
    if (threads_.empty()) {
      Task task;
      while (take(task)) run(task, lock);
    }
    if (finished_.empty()) return;
    ready.swap(finished_);
    withDone_ -= ready.size();
  }
  // A `done` may submit more work: it reports in a later frame.
  std::sort(ready.begin(), ready.end(), [](const Task& a, const Task& b) { return a.id < b.id; });
  for (Task& task : ready) try {
      task.done();
    } catch (const std::exception& e) {
      Log::error(std::string("background work: ") + e.what());
    } catch (...) {
      Log::error("background work: unknown exception");
    }
}

void JobPool::finish() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      for (;;) {
        Task task;
        if (take(task))
          run(task, lock);
        else if (!running_.empty())
          ended_.wait(lock);
        else
          break;
      }
      if (finished_.empty()) return;
    }
    reportFinished();
  }
}

size_t JobPool::pending() const {
  std::lock_guard lock(mutex_);
  return withDone_;
}

}  // namespace eng
