// The wardrobe's zoom under reduced motion: the model cuts to the close-up and back instead
// of gliding there, in every show.
#include <gtest/gtest.h>

#include "motion/mrs_manager.h"
#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "shows/show_screens.h"
#include "support/engine_fixture.h"

namespace {

// Each show scene is loaded and its model zoomed in and out twice, first gliding and then with
// reduced motion chosen. The gliding pass records where the model comes to rest, and the second
// pass must reach those same positions within two frames.
class ReducedMotionZoomTest : public testing_support::EngineTest {
 protected:
  template <class Show>
  void zoomCuts(const char* scene);
};

template <class Show>
void ReducedMotionZoomTest::zoomCuts(const char* scene) {
  auto& t = *this;
  SCOPED_TRACE(scene);
  ASSERT_TRUE(t.engine->scenes.loadSceneNow(scene));
  t.frames(5);
  auto shows = eng::findObjectsOfType<Show>();
  ASSERT_FALSE(shows.empty());
  Show& show = *shows.front();
  ASSERT_TRUE(show.CharactorMover);
  // A reference to the live position, so it follows the model; the positions kept for comparison
  // are copies.
  eng::Vec3& at = show.CharactorMover->gameObject().transform().localPosition;
  t.frames(60);  // settled where the screen starts

  eng::access::options().reducedMotionChosen = false;
  show.zoomIn();
  t.frames(10);
  // Ten frames in, a glide is still short of the close-up, while a cut would already be there.
  const eng::Vec3 halfway = at;
  t.frames(60);
  const eng::Vec3 closeUp = at;
  EXPECT_NE(halfway, closeUp) << "without reduced motion the model glides";
  show.zoomOut();
  t.frames(60);
  const eng::Vec3 fullView = at;
  ASSERT_NE(closeUp, fullView);

  eng::access::options().reducedMotionChosen = true;
  show.zoomIn();
  t.frames(2);
  EXPECT_EQ(at, closeUp) << "cut to the close-up";
  show.zoomOut();
  t.frames(2);
  EXPECT_EQ(at, fullView) << "and back";
  // The option is global, so it is put back for whatever runs next; a failed EXPECT above does not
  // skip this.
  eng::access::options().reducedMotionChosen = false;
}

TEST_F(ReducedMotionZoomTest, TheModelCutsBetweenTheFullViewAndTheCloseUp) {
  useGameScenes();
  zoomCuts<game::FancyDressShow>("FancyDressShow");
  zoomCuts<game::CasualLook>("CasualCulture");
  zoomCuts<game::BoneFireLook>("BoneFireDressUp");
}

}  // namespace
