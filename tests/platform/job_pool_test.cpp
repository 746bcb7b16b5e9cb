// The engine's job pool: work runs off the calling thread and reports back on it in order,
// frame work goes before background work, a key's queued work can be dropped, waiting and
// splitting work never deadlock (the waiting thread helps), and a pool without workers runs
// everything on the game thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/core/job_pool.h"
#include "support/engine_fixture.h"

namespace {

using eng::JobPool;

// Holds a worker until opened (bounded, so that a fault fails the test instead of hanging it).
// A gate a pool's work waits on is made before the pool, so that it outlives the workers.
class Gate {
 public:
  // Notified under the lock: a waiter that returns may destroy the gate at once.
  void open() {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }
  bool wait() {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, std::chrono::seconds(20), [&] { return open_; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

// Occupies the pool's only worker until the gate opens; returns once the worker has it.
void occupy(JobPool& pool, Gate& gate) {
  Gate started;
  pool.submit([&] {
    started.open();
    gate.wait();
  });
  ASSERT_TRUE(started.wait());
}

class EveryPoolSize : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Workers, EveryPoolSize, ::testing::Values(0, 1, 3));

TEST_P(EveryPoolSize, DonesRunOnTheCallerInSubmissionOrderAndFinishWaitsForFollowUps) {
  Gate started;
  JobPool pool(GetParam());
  const auto game = std::this_thread::get_id();
  std::vector<std::string> reports;
  std::atomic<bool> workedElsewhere{false};
  pool.submit(
      [&] {
        workedElsewhere = std::this_thread::get_id() != game;
        started.open();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      },
      [&] {
        reports.push_back("slow");
        EXPECT_EQ(std::this_thread::get_id(), game);
      });
  pool.submit([] {},
              [&] {
                reports.push_back("quick");
                // A done may submit more work; finish waits for that too.
                pool.submit([] {}, [&] { reports.push_back("follow-up"); });
              });
  pool.submit([] { throw std::runtime_error("work failed"); }, [&] { reports.push_back("after a throw"); });
  EXPECT_TRUE(reports.empty()) << "nothing reports before it is asked to";
  EXPECT_EQ(pool.pending(), 3u);
  // With workers the first work starts by itself (finish would otherwise help with it).
  if (GetParam() > 0) {
    ASSERT_TRUE(started.wait());
  }
  pool.finish();
  EXPECT_EQ(workedElsewhere.load(), GetParam() > 0);
  EXPECT_EQ(reports, (std::vector<std::string>{"slow", "quick", "after a throw", "follow-up"}));
  EXPECT_EQ(pool.pending(), 0u);
  EXPECT_EQ(pool.threaded(), GetParam() > 0);
}

TEST_P(EveryPoolSize, ParallelForRunsEveryPartOncePerCall) {
  JobPool pool(GetParam());
  for (int parts : {0, 1, 3, 4, 9}) {
    for (int round = 0; round < 30; ++round) {
      std::vector<std::atomic<int>> counts(static_cast<size_t>(parts));
      pool.parallelFor(parts, [&](int i) { counts[static_cast<size_t>(i)]++; });
      for (int i = 0; i < parts; ++i)
        ASSERT_EQ(counts[static_cast<size_t>(i)].load(), 1) << GetParam() << " workers, part " << i << " of " << parts;
    }
  }
  EXPECT_EQ(pool.pending(), 0u);
}

TEST_P(EveryPoolSize, NestedParallelForFromWorkersAndPartsFinishes) {
  JobPool pool(GetParam());
  std::vector<std::atomic<int>> counts(36);
  // Parts that split again, and a submitted work that splits: every inner part runs once.
  pool.parallelFor(4,
                   [&](int outer) { pool.parallelFor(6, [&](int inner) { counts[static_cast<size_t>(outer * 6 + inner)]++; }); });
  auto handle = pool.submit([&] { pool.parallelFor(12, [&](int i) { counts[static_cast<size_t>(24 + i)]++; }); });
  pool.waitFor(handle);
  for (size_t i = 0; i < counts.size(); ++i) ASSERT_EQ(counts[i].load(), 1) << "part " << i;
}

TEST_P(EveryPoolSize, APartsExceptionReachesTheCallerAfterEveryPartRan) {
  JobPool pool(GetParam());
  std::atomic<int> ran{0};
  EXPECT_THROW(pool.parallelFor(8,
                                [&](int i) {
                                  ran++;
                                  if (i == 5) throw std::runtime_error("part failed");
                                }),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 8);
}

TEST(JobPool, FrameWorkRunsBeforeBackgroundWorkQueuedEarlier) {
  Gate gate, all;
  JobPool pool(1);
  occupy(pool, gate);
  std::mutex m;
  std::vector<std::string> order;
  auto note = [&](const char* what) {
    return [&, what] {
      std::lock_guard lock(m);
      order.push_back(what);
      if (order.size() == 4) all.open();
    };
  };
  pool.submit(note("background 1"));
  pool.submit(note("background 2"));
  pool.submit(note("frame 1"), {}, JobPool::Priority::Frame);
  pool.submit(note("frame 2"), {}, JobPool::Priority::Frame);
  gate.open();
  // The one worker takes them in turn (finish would help, and race it).
  ASSERT_TRUE(all.wait());
  EXPECT_EQ(order, (std::vector<std::string>{"frame 1", "frame 2", "background 1", "background 2"}));
}

TEST(JobPool, CancellingAKeyDropsItsQueuedWorkAndTheirDones) {
  struct Case {
    const char* name;
    uint64_t below;              // generations below this are dropped
    std::set<std::string> kept;  // of the key's work, what still runs
  };
  const Case cases[] = {
      {"the whole key", UINT64_MAX, {}},
      {"older generations", 2, {"generation 2", "generation 3"}},
      {"no generation below the oldest", 0, {"generation 0", "generation 1", "generation 2", "generation 3"}},
  };
  for (const Case& c : cases) {
    Gate gate;
    JobPool pool(1);
    occupy(pool, gate);
    const JobPool::Key key = pool.newKey(), other = pool.newKey();
    std::mutex m;
    std::set<std::string> ran, reported;
    for (uint64_t g = 0; g < 4; ++g) {
      std::string name = "generation " + std::to_string(g);
      pool.submit(
          [&, name] {
            std::lock_guard lock(m);
            ran.insert(name);
          },
          [&, name] { reported.insert(name); }, JobPool::Priority::Background, key, g);
    }
    pool.submit(
        [&] {
          std::lock_guard lock(m);
          ran.insert("other key");
        },
        [&] { reported.insert("other key"); }, JobPool::Priority::Background, other, 0);
    EXPECT_EQ(pool.cancel(key, c.below), 4 - c.kept.size()) << c.name;
    gate.open();
    pool.finish();
    std::set<std::string> expected = c.kept;
    expected.insert("other key");
    EXPECT_EQ(ran, expected) << c.name;
    EXPECT_EQ(reported, expected) << c.name;
    EXPECT_EQ(pool.pending(), 0u) << c.name;
  }
}

TEST(JobPool, CancelWaitsForTheKeysRunningWork) {
  Gate started, gate;
  JobPool pool(1);
  const JobPool::Key key = pool.newKey();
  std::atomic<bool> ended{false};
  pool.submit(
      [&] {
        started.open();
        gate.wait();
        ended = true;
      },
      {}, JobPool::Priority::Background, key);
  ASSERT_TRUE(started.wait());
  std::thread opener([&] { gate.open(); });
  pool.cancel(key);
  EXPECT_TRUE(ended.load()) << "cancel returned while the key's work still ran";
  opener.join();
}

TEST(JobPool, WaitingForQueuedWorkRunsItOnTheWaitingThread) {
  // The only worker runs work that needs the waited-for work done: without the waiting
  // thread doing it, neither would end.
  Gate needed;
  JobPool pool(1);
  std::atomic<bool> firstEnded{false};
  pool.submit([&] {
    EXPECT_TRUE(needed.wait());
    firstEnded = true;
  });
  std::thread::id ranOn;
  auto handle = pool.submit([&] {
    ranOn = std::this_thread::get_id();
    needed.open();
  });
  pool.waitFor(handle);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  pool.finish();
  EXPECT_TRUE(firstEnded.load());
}

TEST(JobPool, TheCallerDoesEveryPartWhileTheWorkersAreBusy) {
  Gate gate;
  JobPool pool(1);
  occupy(pool, gate);
  std::set<std::thread::id> threads;
  std::mutex m;
  int parts = 0;
  pool.parallelFor(6, [&](int) {
    std::lock_guard lock(m);
    threads.insert(std::this_thread::get_id());
    ++parts;
  });
  EXPECT_EQ(parts, 6);
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
  gate.open();
}

TEST(JobPool, WithoutWorkersWorkWaitsForTheStepOrForBeingWaitedFor) {
  JobPool pool(0);
  const auto game = std::this_thread::get_id();
  std::vector<std::string> events;
  pool.submit(
      [&] {
        events.push_back("work 1");
        EXPECT_EQ(std::this_thread::get_id(), game);
      },
      [&] { events.push_back("done 1"); });
  auto second = pool.submit([&] { events.push_back("work 2"); }, [&] { events.push_back("done 2"); });
  EXPECT_TRUE(events.empty()) << "queued work does not run at submit";
  pool.waitFor(second);
  EXPECT_EQ(events, (std::vector<std::string>{"work 2"}));
  pool.reportFinished();
  EXPECT_EQ(events, (std::vector<std::string>{"work 2", "work 1", "done 1", "done 2"}));
}

TEST(JobPool, QueuedWorkIsDroppedWithThePool) {
  std::atomic<int> ran{0};
  {
    JobPool pool(0);
    pool.submit([&] { ran++; }, [&] { ran++; });
  }
  EXPECT_EQ(ran.load(), 0);
}

TEST(JobPool, WorkersComeFromTheMachineOrTheEnvironment) {
  const char* was = std::getenv("DRESSUP_JOB_WORKERS");
  std::string saved = was ? was : "";
  unsetenv("DRESSUP_JOB_WORKERS");
  const int machine = JobPool::defaultWorkers();
  EXPECT_GE(machine, 1);
  EXPECT_LE(machine, 3);
  struct Case {
    const char* value;
    int workers;
  };
  for (const Case& c : {Case{"2", 2}, Case{"0", 0}, Case{"16", 16}, Case{"17", machine}, Case{"-1", machine},
                        Case{"two", machine}, Case{"", machine}, Case{"123", machine}}) {
    setenv("DRESSUP_JOB_WORKERS", c.value, 1);
    EXPECT_EQ(JobPool::defaultWorkers(), c.workers) << "'" << c.value << "'";
  }
  setenv("DRESSUP_JOB_WORKERS", "2", 1);
  EXPECT_EQ(JobPool().workers(), 2);
  if (was)
    setenv("DRESSUP_JOB_WORKERS", saved.c_str(), 1);
  else
    unsetenv("DRESSUP_JOB_WORKERS");
}

class JobPoolInFrames : public testing_support::EngineTest {};

TEST_F(JobPoolInFrames, ADoneRunsInTheFramesLastStepBeforeDeferredDestroys) {
  loadScene(R"({"objects": [{"name": "Root"}, {"name": "Doomed"}]})");
  int64_t reportedIn = -1;
  bool foundBeforeDestroy = false;
  auto handle = engine->jobs.submit([] {},
                                    [&] {
                                      reportedIn = engine->clock.frameCount;
                                      foundBeforeDestroy = find("/Doomed") != nullptr;
                                      eng::destroy(find("/Doomed"));
                                    });
  engine->jobs.waitFor(handle);
  EXPECT_EQ(reportedIn, -1) << "a done waits for the frame";
  const int64_t frame = engine->clock.frameCount;
  frames(1);
  EXPECT_EQ(reportedIn, frame + 1);
  EXPECT_TRUE(foundBeforeDestroy);
  // Deferred destroys follow the done in the same step: the object is gone after this frame.
  EXPECT_EQ(find("/Doomed"), nullptr);
  EXPECT_EQ(engine->jobs.pending(), 0u);
}

TEST_F(JobPoolInFrames, AFinishedJobReportsAtTheEndOfAFrameAndNotBefore) {
  loadScene(R"({"objects": [{"name": "Root"}]})");
  int64_t reportedIn = -1;
  engine->jobs.submit([] {}, [&] { reportedIn = engine->clock.frameCount; });
  EXPECT_EQ(reportedIn, -1);
  // Frames go on while the work runs; the report comes in one of them (bounded wait).
  for (int i = 0; i < 2000 && reportedIn < 0; ++i) {
    frames(1);
    if (reportedIn < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(reportedIn, 1);
  EXPECT_EQ(engine->jobs.pending(), 0u);
}

}  // namespace
