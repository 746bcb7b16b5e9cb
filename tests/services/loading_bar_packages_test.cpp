// Scenes whose art arrives after the start (the browser's shows, in packages of their own):
// the loading bar holds at full until the scene's packages are in, and packages.json is read
// carefully (a broken one never holds a scene back).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/io/assets.h"
#include "platform/ui/graphic.h"
#include "services/loading_bar.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Plays the arrival of packages by writing files into a temporary asset root. packages.json maps
// scene names to package names, and a package counts as in once a file of its name exists under
// packages/. eng::Assets::packagesIn joins the two, and the scene loader holds the change of scene
// until the packages are in.
class PackagesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Assets::setRoot(dir.path());
  }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir.path() / rel).parent_path());
    std::ofstream(dir.path() / rel, std::ios::binary) << text;
    // Files change under a running engine here, so anything cached from before the write, such as
    // an older packages.json, must not answer the next question.
    eng::Assets::clearCache();
  }
  testing_support::TempDir dir;
};

TEST_F(PackagesTest, ASceneIsReadyOnceEveryPackageItNeedsIsIn) {
  EXPECT_TRUE(eng::Assets::packagesIn("Show")) << "no packages.json: everything is there";
  write("packages.json", R"({"scenes": {"Show": ["art", "model"], "Other": ["model"]}})");
  EXPECT_FALSE(eng::Assets::packagesIn("Show"));
  // Other needs only the model package and Show needs both, so the two become ready at different
  // writes below.
  EXPECT_FALSE(eng::Assets::packagesIn("Other"));
  EXPECT_TRUE(eng::Assets::packagesIn("Menu")) << "a scene not listed needs nothing";
  write("packages/model", "model\n");
  EXPECT_FALSE(eng::Assets::packagesIn("Show"));
  EXPECT_TRUE(eng::Assets::packagesIn("Other"));
  write("packages/art", "art\n");
  EXPECT_TRUE(eng::Assets::packagesIn("Show"));
}

TEST_F(PackagesTest, ABrokenListHoldsNoSceneBackAndSaysWhichField) {
  struct Case {
    const char* text;
    const char* said;
  };
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {R"(["Show"])", "not a JSON object"},
      {R"({"scene": {}})", "field 'scenes' is not an object"},
      {R"({"scenes": {"Show": "art"}})", "field 'scenes.Show' is not a list"},
      {R"({"scenes": {"Show": ["../../etc"]}})", "field 'scenes.Show' holds a name that is not a plain word"},
      {R"({"scenes": {"Show": [7]}})", "field 'scenes.Show' holds a name that is not a plain word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Several rows expect the same message, so the second could pass on the first one's warning if
    // the log were kept.
    log->clear();
    write("packages.json", c.text);
    EXPECT_TRUE(eng::Assets::packagesIn("Show"));
    EXPECT_TRUE(log->contains("packages.json: " + std::string(c.said))) << (log->warnings.empty() ? "" : log->warnings[0]);
  }
}

TEST_F(PackagesTest, TheLoadingBarHoldsAtFullUntilTheScenesPackagesAreIn) {
  write("packages.json", R"({"scenes": {"Show": ["art"]}})");
  addScene("Show", R"({"objects": [{"name": "Stage"}]})");
  loadScene(R"({"objects": [
    {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0}]},
    {"name": "Loader", "components": [{"type": "SceneLoader", "fillBar": "/Bar", "seconds": 0.5}]}]})",
            "Menu");
  find("/Loader")->getComponent<game::SceneLoader>()->Load("Show");
  // The bar is set to fill in 0.5 seconds, so after 2 seconds only the missing package can still
  // be holding the scene.
  seconds(2);
  EXPECT_EQ(engine->scenes.activeScene().name(), "Menu");
  EXPECT_FLOAT_EQ(find("/Bar")->getComponent<eng::Image>()->fillAmount, 1.0f) << "held at full";
  EXPECT_TRUE(log->contains("'Show' waits for its pictures to arrive"));
  write("packages/art", "art\n");
  // The waiting loader notices the new file by itself; Load is not called again.
  frames(3);
  EXPECT_EQ(engine->scenes.activeScene().name(), "Show");
}

}  // namespace
