// The driver's frame-time figure: counts the frames since the last asking, orders the slowest
// and starts again.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "support/engine_fixture.h"

namespace {

class FrameTimesTest : public testing_support::EngineTest {};

TEST_F(FrameTimesTest, AnswersForTheFramesSinceTheLastAskingAndStartsAgain) {
  loadScene(R"({"objects": [{"name": "Root"}]})", "Timed");
  app::Driver driver(*engine, step);
  driver.run("frametimes");  // whatever ran before the script
  ASSERT_EQ(driver.run("frames 12")["ok"], true);
  eng::Json a = driver.run("frametimes");
  ASSERT_EQ(a["ok"], true) << a.dump();
  const eng::Json& v = a["value"];
  EXPECT_EQ(v["frames"], 12);
  EXPECT_LE(v["p50_ms"].get<double>(), v["p99_ms"].get<double>());
  EXPECT_LE(v["p99_ms"].get<double>(), v["max_ms"].get<double>());
  ASSERT_EQ(v["slowest"].size(), 5u);
  EXPECT_EQ(v["slowest"][0]["ms"], v["max_ms"]);
  for (size_t i = 1; i < 5; ++i) EXPECT_GE(v["slowest"][i - 1]["ms"].get<double>(), v["slowest"][i]["ms"].get<double>());
  for (const auto& s : v["slowest"]) {
    EXPECT_EQ(s["scene"], "Timed");
    EXPECT_GE(s["frame"].get<int>(), 1);
  }
  // Asked again at once: no frames, nothing slow.
  eng::Json again = driver.run("frametimes")["value"];
  EXPECT_EQ(again["frames"], 0);
  EXPECT_EQ(again["max_ms"], 0.0);
  EXPECT_TRUE(again["slowest"].empty());
}

TEST_F(FrameTimesTest, ALongSceneNameIsCutNotOverrun) {
  std::string name(60, 'x');
  loadScene(R"({"objects": [{"name": "Root"}]})", name);
  frames(1);
  auto frames = engine->frameTimes.take();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(std::string(frames.back().scene), name.substr(0, sizeof frames.back().scene - 1));
}

}  // namespace
