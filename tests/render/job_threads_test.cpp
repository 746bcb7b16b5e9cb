// A whole drawn competition (off-screen, every frame drawn, pictures prepared ahead through a
// raster store) runs on the game thread and the job pool's named workers alone. The threads
// are read from /proc/self/task/*/comm on the game thread every frame; off-screen there is no
// sound device, so SDL starts no audio thread (one named "SDLAudio..." would be counted apart).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/driver.h"
#include "platform/core/random.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/event_system.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

struct ThreadCensus {
  size_t samples = 0, peak = 0, peakAudio = 0;
  std::map<std::string, size_t> names;  // every name seen (but the game thread's), in how many samples
  std::string gameName;
};
ThreadCensus& census() {
  static ThreadCensus c;
  return c;
}

std::string commOf(const fs::path& task) {
  std::ifstream in(task / "comm");
  std::string name;
  std::getline(in, name);
  return name;
}

void sampleThreads() {
  ThreadCensus& c = census();
  const std::string self = std::to_string(getpid());
  size_t threads = 0, audio = 0;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/self/task", ec)) {
    std::string name = commOf(task.path());
    if (task.path().filename() == self) {
      c.gameName = name;
    } else if (name.rfind("SDLAudio", 0) == 0) {
      ++audio;
      continue;
    } else {
      ++c.names[name];
    }
    ++threads;
  }
  ++c.samples;
  c.peak = std::max(c.peak, threads);
  c.peakAudio = std::max(c.peakAudio, audio);
}

// Counts the threads every frame; kept across the competition's scene loads.
class ThreadSampler : public eng::Component {
  ENG_COMPONENT(ThreadSampler)
 public:
  void update() override { sampleThreads(); }
};
ENG_REGISTER_COMPONENT(ThreadSampler)
TEST_REGISTER_COMPONENT(ThreadSampler)
void ThreadSampler::reflect(eng::Reflect<ThreadSampler>&) {}

class JobThreadsTest : public testing_support::EngineTest {};

TEST_F(JobThreadsTest, ADrawnCompetitionRunsOnTheGameThreadAndTheNamedWorkersAlone) {
  testing_support::TempDir rasters;
  useGameScenes();
  engine->setBackend(eng::makeSdlBackend({.window = false, .rasterStore = rasters.path()}));
  engine->setInteraction(std::make_unique<eng::EventSystem>());
  eng::Random::seed(1);
  addScene("Census", R"({"objects": [{"name": "Census", "components": [{"type": "ThreadSampler"}]}]})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("Census"));
  eng::dontDestroyOnLoad(*find("/Census"));

  app::Driver driver(*engine, step);
  std::ifstream in(fs::path(DRESSUP_TEST_FIXTURES) / ".." / ".." / "bench" / "competition.txt");
  ASSERT_TRUE(in);
  std::ostringstream answers;
  driver.runAll(in, answers);
  ASSERT_FALSE(driver.anyFailed()) << answers.str();

  const ThreadCensus& c = census();
  const int workers = engine->jobs.workers();
  ASSERT_GE(workers, 1);
  EXPECT_GT(c.samples, 1000u) << "sampled every frame of the competition";
  EXPECT_EQ(c.peak, static_cast<size_t>(1 + workers)) << "the game thread and the workers, at the busiest frame";
  EXPECT_EQ(c.peakAudio, 0u) << "off-screen runs open no sound device";
  std::set<std::string> expected, seen;
  for (int i = 1; i <= workers; ++i) expected.insert("dressup-job-" + std::to_string(i));
  for (const auto& [name, samples] : c.names) seen.insert(name);
  EXPECT_EQ(seen, expected);
  for (const auto& name : expected) {
    auto it = c.names.find(name);
    EXPECT_EQ(it == c.names.end() ? 0 : it->second, c.samples) << name << " lives through the whole run";
  }
  EXPECT_EQ(c.gameName.rfind("dressup-job", 0), std::string::npos) << "the game thread keeps its own name";
}

}  // namespace
