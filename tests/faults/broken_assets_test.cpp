// A game whose assets are partly missing or broken - a sprite gone, a picture, a font and a
// sound full of garbage, a scene file missing, the promotion feed malformed - still starts,
// draws placeholders, warns once per problem and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/driver.h"
#include "app/runtime.h"
#include "platform/io/assets.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

void scribble(const fs::path& p) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << "this is not what the file should hold \x01\x02\xff";
}

TEST(BrokenAssets, TheGameStartsDrawsPlaceholdersWarnsAndGoesOn) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  fs::path assets = dir.path() / "assets";
  fs::copy(DRESSUP_SOURCE_ASSETS, assets, fs::copy_options::recursive);
  fs::remove(assets / "sprites/ui/logo.svg");
  scribble(assets / "sprites/ui/studio_logo.svg");
  fs::create_directories(assets / "fonts");
  scribble(assets / "fonts/DejaVuSans-Bold.ttf");
  scribble(assets / "sounds/click.wav");
  fs::remove(assets / "scenes/MyLevelSelection.json");
  scribble(assets / "Resources/CrossPromotion/Developers/Pellmora.xml");

  app::RuntimeOptions options;
  options.assetsDir = assets;
  options.dataDir = dir.path() / "data";
  options.backend = "offscreen";
  options.quiet = true;
  auto engine = app::createEngine(options);
  ASSERT_NE(engine, nullptr);
  ASSERT_TRUE(engine->scenes.loadSceneNow("Consent"));
  app::Driver driver(*engine, 1.0f / 60);
  auto run = [&](const std::string& line) {
    eng::Json a = driver.run(line);
    return a.is_object() && a["ok"].get<bool>();
  };

  EXPECT_TRUE(run("call @Zarn_ConsentScript.Yes"));
  EXPECT_TRUE(run("wait 1"));
  EXPECT_TRUE(run("screenshot " + (dir.path() / "splash.png").string()));  // the broken studio logo
  EXPECT_TRUE(run("wait 6"));
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyMainMenu");
  EXPECT_TRUE(run("screenshot " + (dir.path() / "menu.png").string()));  // the missing logo, the broken font
  EXPECT_FALSE(run("load MyLevelSelection")) << "a missing scene file cannot load";
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyMainMenu") << "the current scene stays";
  EXPECT_TRUE(run("monkey 200 3"));  // the player goes on, clicking sounds and all

  EXPECT_TRUE(log.contains("sprites/ui/logo.svg")) << "the missing sprite";
  EXPECT_TRUE(log.contains("studio_logo.svg")) << "the broken picture";
  EXPECT_TRUE(log.contains("DejaVuSans-Bold.ttf")) << "the broken font";
  EXPECT_TRUE(log.contains("MyLevelSelection")) << "the missing scene";
  EXPECT_TRUE(log.contains("promotion feed")) << "the broken feed";
  EXPECT_EQ(log.count("sprites/ui/logo.svg' is missing"), 1) << "one warning per missing sprite";
  EXPECT_TRUE(fs::exists(dir.path() / "menu.png"));
  eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
}

}  // namespace
