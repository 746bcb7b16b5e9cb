// What the game ships is found from its executable's folder, never from a path compiled in:
// the window icon read from the SVG (a broken or missing one is reported and the window still
// opens), and the folders looked up beside the executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/io/paths.h"
#include "platform/render/sdl_backend.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class WindowIconTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineTest::SetUp();
  }
  int iconWarnings() const { return log->count("window icon"); }
  testing_support::TempDir dir;
};

TEST_F(WindowIconTest, TheGamesSvgBecomesTheIconAndABadOneOnlyCostsTheIcon) {
  std::ofstream(dir.path() / "broken.svg") << "<svg width=\"10\" height=";
  std::ofstream(dir.path() / "empty.svg");
  struct Case {
    const char* name;
    fs::path icon;
    int warnings;
  } cases[] = {
      {"the game's icon", fs::path(DRESSUP_SOURCE_ASSETS).parent_path() / "web" / "icon.svg", 0},
      {"no icon", {}, 0},
      {"a missing file", dir.path() / "missing.svg", 1},
      {"a broken SVG", dir.path() / "broken.svg", 1},
      {"an empty file", dir.path() / "empty.svg", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    auto b = eng::makeSdlBackend({.window = true, .width = 270, .height = 480, .icon = c.icon});
    ASSERT_NE(b, nullptr) << "the window opens whatever its icon";
    EXPECT_EQ(iconWarnings(), c.warnings);
    if (c.warnings) {
      EXPECT_TRUE(log->contains(c.icon.string()));
    }
  }
}

TEST(ShippedPathTest, TheFirstFolderBesideTheExecutableThatHoldsTheProbeWins) {
  // Test programs run in a subfolder of the build folder, whose assets/ links to the sources'.
  const fs::path exeDir = eng::Paths::executableDir();
  ASSERT_FALSE(exeDir.empty());
  const fs::path buildAssets = (exeDir / "../assets").lexically_normal();
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> candidates;
    std::string_view probe;
    fs::path expected;
  } cases[] = {
      {"a later candidate when the first lacks the probe",
       {"../share/dressup/assets", "../assets"},
       "scenes/build.json",
       buildAssets},
      {"the first of two that both hold it", {"../assets", "../assets/scenes"}, "", buildAssets},
      {"a folder, with an empty probe", {"nowhere", "../assets/scenes"}, "", buildAssets / "scenes"},
      {"a file is not a folder", {"../assets/scenes/build.json"}, "", {}},
      {"none holds it", {"../assets", "."}, "no-such-file.json", {}},
      {"no candidates", {}, "scenes/build.json", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::Paths::shippedPath(c.candidates, c.probe), c.expected);
  }
}

}  // namespace
