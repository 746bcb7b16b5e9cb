// The player's chain of real scenes, from whichever of its screens a run starts in, to the
// first show; and the scrolling list's return to its start.
#include <gtest/gtest.h>

#include "framework/zarn_consent_script.h"
#include "framework/zarn_main_menu.h"
#include "platform/core/engine.h"
#include "platform/io/prefs.h"
#include "platform/io/scene_file.h"
#include "screens/main_menu.h"
#include "screens/selection_level.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

// Plays the real scenes as a player would, by calling the components' own methods and letting time
// pass, and checks that progress is loaded once whichever scene comes first. The test parameter is
// the starting scene; the walk looks at the current scene's name, does what that screen needs, and
// repeats until the first show. The later tests check the build list's order and the scrolling
// list's reset on small scenes of their own.
class ChainTest : public testing_support::EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  std::string sceneName() { return engine->scenes.activeScene().name(); }
  // Plays on from the current scene until the first show is open.
  void walkToTheFirstShow() {
    // Consent, the longest start, needs four moves; the limit of 8 only keeps a loop between
    // scenes from running forever.
    for (int step = 0; step < 8 && sceneName() != "FancyDressShow"; ++step) {
      std::string at = sceneName();
      if (at == "Consent") {
        eng::findObjectOfType<game::Zarn_ConsentScript>()->Yes();
        frames(1);
      } else if (at == "MySplashScreen") {
        seconds(4.6f);
      } else if (at == "MyMainMenu") {
        eng::findObjectOfType<game::MainMenu>()->Play("ShowSelection");
        seconds(6.2f);
      } else if (at == "ShowSelection") {
        eng::findObjectOfType<game::SelectionLevel>()->SelectMode(1);
        seconds(7.2f);
      }
      // Also catches a scene with no branch above. A failed ASSERT here leaves only this helper,
      // not the test that called it.
      ASSERT_NE(sceneName(), at) << "stuck in " << at;
    }
    ASSERT_EQ(sceneName(), "FancyDressShow");
  }
};

TEST_P(ChainTest, ARunLoadsTheProgressRecordOnceWhereverItStarts) {
  useGameScenes();
  ASSERT_TRUE(engine->scenes.loadSceneNow(GetParam()));
  frames(1);
  walkToTheFirstShow();
  // Further frames give a second, late load the chance to show up in the count.
  frames(30);
  // Whether the record is new or read back depends on what is saved, so the two messages are
  // summed.
  EXPECT_EQ(log->count("New Game Creation Successful") + log->count("Game Load Successful"), 1);
  EXPECT_TRUE(game::GameManager::Instance().Initialized);
  EXPECT_EQ(game::GameManager::Instance().selectedmode, 1);
}

INSTANTIATE_TEST_SUITE_P(StartScenes, ChainTest, testing::Values("Consent", "MySplashScreen", "MyMainMenu", "ShowSelection"));

TEST(ChainOrder, ThePlayersChainComesFirstInTheBuildList) {
  std::vector<std::string> names;
  std::string error;
  eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
  ASSERT_TRUE(eng::SceneFile::readBuildList(names, error)) << error;
  const std::vector<std::string> chain = {"Consent",        "MySplashScreen", "MyMainMenu",     "ShowSelection",
                                          "FancyDressShow", "CasualCulture",  "BoneFireDressUp"};
  // Without this, the iterator range below could run past the end of a short list.
  ASSERT_GE(names.size(), chain.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + chain.size()), chain);
}

class ScrollerTest : public testing_support::EngineTest {};

TEST_F(ScrollerTest, AShownListGoesBackToWhereItStarted) {
  loadScene(R"({"objects": [
    {"name": "List", "transform": {"position": [40, 0]}, "children": [
      {"name": "Content", "transform": {"position": [100, 50]}, "components": [{"type": "ScrollerManager"}]}]},
    {"name": "Hidden", "active": false, "transform": {"position": [7, 7]}, "components": [{"type": "ScrollerManager"}]}
  ]})");
  frames(1);
  eng::GameObject* content = find("/List/Content");
  content->transform().localPosition = {-300, 50, 0};  // scrolled by the player
  // Only the parent is switched, and no frame runs before the check: the list must react to an
  // ancestor being shown, within setActive itself.
  find("/List")->setActive(false);
  find("/List")->setActive(true);
  EXPECT_EQ(content->transform().localPosition, (eng::Vec3{100, 50, 0}));

  // Before its start the list has no start position, so the first showing moves nothing.
  eng::GameObject* hidden = find("/Hidden");
  // Created inactive, it has not started. Restoring an unset position would move it from (7, 7),
  // which is why the place is not the origin.
  hidden->setActive(true);
  EXPECT_EQ(hidden->transform().localPosition, (eng::Vec3{7, 7, 0}));
}

}  // namespace
