#include "platform/core/background_jobs.h"

#include <exception>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace eng {

BackgroundJobs::~BackgroundJobs() {
  for (auto& job : jobs_)
    if (job->thread.joinable()) job->thread.join();
}

void BackgroundJobs::start(std::function<void()> work, std::function<void()> done) {
  auto job = std::make_unique<Job>();
  job->done = std::move(done);
  Job* raw = job.get();
  auto run = [raw, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      // The work reports its own failures through what `done` reads.
    }
    raw->ended.store(true, std::memory_order_release);
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  run();  // a page without threads does the work at once; `done` still comes at the frame's end
#else
  try {
    job->thread = std::thread(run);
  } catch (const std::system_error& e) {
    ENG_WARN("background jobs", std::string("background work runs on the game thread: no thread could start (") + e.what() + ")");
    run();
  }
#endif
  jobs_.push_back(std::move(job));
}

void BackgroundJobs::reportFinished() {
  // A `done` may start another job: take the finished ones out first.
  std::vector<std::unique_ptr<Job>> finished;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if ((*it)->ended.load(std::memory_order_acquire)) {
      if ((*it)->thread.joinable()) (*it)->thread.join();
      finished.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& job : finished) {
    if (!job->done) continue;
    try {
      job->done();
    } catch (const std::exception& e) {
      Log::error(std::string("background work: ") + e.what());
    } catch (...) {
      Log::error("background work: unknown exception");
    }
  }
}

void BackgroundJobs::finish() {
  while (!jobs_.empty()) {
    for (auto& job : jobs_)
      if (job->thread.joinable()) job->thread.join();
    reportFinished();
  }
}

}  // namespace eng
