// One run's state lives in its engine's context: a new engine starts with a fresh record,
// run state, preferences, settings, random source and SDK stand-ins, and the old run's
// state is gone with its engine. Nothing is reset by hand.
#include <gtest/gtest.h>

#include "app/runtime.h"
#include "platform/core/context.h"
#include "platform/core/random.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/sdk/test_ad_network.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::TempDir;

app::RuntimeOptions optionsFor(const TempDir& dir) {
  app::RuntimeOptions o;
  o.dataDir = dir.path();
  o.quiet = true;
  o.seed = 99;  // without one a run seeds from the system's entropy
  return o;
}

TEST(RunContext, ASecondEngineStartsFromItsOwnFolderAndFreshState) {
  TempDir first, second;
  std::vector<int> firstDraws;
  {
    auto engine = app::createEngine(optionsFor(first));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(eng::Paths::persistentDataPath(), first.path());
    game::SaveData::Instance().Coins = 7;
    game::GameManager::Instance().GameStatus = "won";
    eng::Prefs::setInt("volume", 3);
    eng::testads::record("sdk", "load", eng::testads::AdFormat::Banner, "unit");
    for (int i = 0; i < 5; ++i) firstDraws.push_back(eng::Random::range(0, 1000000));
  }
  auto engine = app::createEngine(optionsFor(second));
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(eng::Paths::persistentDataPath(), second.path());
  EXPECT_EQ(game::SaveData::Instance().Coins, 2000) << "the record is the new run's own";
  EXPECT_EQ(game::GameManager::Instance().GameStatus, "");
  EXPECT_FALSE(eng::Prefs::hasKey("volume")) << "preferences come from the new data folder";
  EXPECT_TRUE(eng::testads::journal().empty()) << "the test ad network starts empty";
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(eng::Random::range(0, 1000000));
  EXPECT_EQ(draws, firstDraws) << "each run has its own random source, seeded alike";
}

TEST(RunContext, SlotsAreKeptApartByTypeAndTag) {
  eng::Context c;
  struct A;
  struct B;
  c.get<int, A>() = 1;
  c.get<int, B>() = 2;
  c.get<int>() = 3;
  EXPECT_EQ((c.get<int, A>()), 1);
  EXPECT_EQ((c.get<int, B>()), 2);
  EXPECT_EQ(c.get<int>(), 3);
  c.reset<int, A>();
  EXPECT_EQ((c.get<int, A>()), 0);
  EXPECT_EQ((c.get<int, B>()), 2);
}

}  // namespace
