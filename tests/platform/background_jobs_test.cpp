// Work off the frame: the work runs on a worker thread, its report on the game thread, in
// the order the jobs were started, from the end of a frame or from `finish`.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/background_jobs.h"
#include "support/engine_fixture.h"

namespace {

TEST(BackgroundJobs, WorkRunsElsewhereReportsRunHereInOrderAndFinishWaitsForAll) {
  eng::BackgroundJobs jobs;
  const auto game = std::this_thread::get_id();
  std::vector<std::string> reports;
  std::thread::id worker;
  jobs.start([&] { worker = std::this_thread::get_id(); std::this_thread::sleep_for(std::chrono::milliseconds(20)); },
             [&] { reports.push_back("slow"); EXPECT_EQ(std::this_thread::get_id(), game); });
  jobs.start([] {}, [&] {
    reports.push_back("quick");
    // A report may start more work; finish waits for that too.
    jobs.start([] {}, [&] { reports.push_back("follow-up"); });
  });
  jobs.start([] { throw std::runtime_error("work failed"); }, [&] { reports.push_back("after a throw"); });
  EXPECT_TRUE(reports.empty()) << "nothing reports before it is asked to";
  jobs.finish();
  EXPECT_NE(worker, game);
  EXPECT_EQ(reports, (std::vector<std::string>{"slow", "quick", "after a throw", "follow-up"}));
  EXPECT_EQ(jobs.pending(), 0u);
}

class BackgroundJobsInFrames : public testing_support::EngineTest {};

TEST_F(BackgroundJobsInFrames, AFinishedJobReportsAtTheEndOfAFrameAndNotBefore) {
  loadScene(R"({"objects": [{"name": "Root"}]})");
  int64_t reportedIn = -1;
  engine->jobs.start([] {}, [&] { reportedIn = engine->clock.frameCount; });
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
