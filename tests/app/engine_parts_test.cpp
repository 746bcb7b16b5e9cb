// The parts the kernel is given from above (the scene drawer, the asset loader, the player's
// notices) belong to the engine they were given to: createEngine gives them, and an engine
// made by hand afterwards has none of them, so nothing is left over from an earlier run.
#include <gtest/gtest.h>

#include <memory>

#include "app/runtime.h"
#include "platform/core/draw_commands.h"
#include "platform/core/log.h"
#include "platform/core/type_codec.h"
#include "platform/io/assets.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::TempDir;

TEST(EngineParts, CreateEngineGivesThemAndAnEngineMadeByHandHasNone) {
  TempDir dir;
  app::RuntimeOptions o;
  o.dataDir = dir.path();
  o.quiet = true;
  o.seed = 1;
  {
    auto engine = app::createEngine(o);
    ASSERT_NE(engine, nullptr);
    EXPECT_NE(eng::sceneDrawer(), nullptr);
    auto sprite = eng::detail::loadAsset("sprites/ui/badge_coin.svg", typeid(eng::Sprite));
    EXPECT_NE(sprite, nullptr);
  }
  testing_support::LogCapture log;
  auto bare = std::make_unique<eng::Engine>();
  EXPECT_EQ(eng::sceneDrawer(), nullptr);
  EXPECT_EQ(eng::detail::loadAsset("sprites/ui/badge_coin.svg", typeid(eng::Sprite)), nullptr);
  EXPECT_TRUE(log.contains("no asset loader is installed"));
}

}  // namespace
