// Every button a player can see on a screen of the build list can be tapped: a tap on the
// centre of what shows of it reaches that button, not something drawn over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

// Something of the button is drawn: a graphic on it or below it that is enabled and not
// fully transparent.
bool drawsSomething(const eng::GameObject& g) {
  for (eng::Graphic* graphic : g.getComponentsInChildren<eng::Graphic>())
    if (graphic->isActiveAndEnabled() && graphic->color.a > 0) return true;
  return false;
}

// A button is reachable when a finger could press it now: it is active in the hierarchy,
// enabled and interactable, part of it lies on the screen, and something of it is drawn.
// Buttons that are hidden (inactive, off the screen, fully transparent) are left out; a
// reachable one must take a tap on the centre of its visible part, as the driver's click does.
std::vector<std::string> buttonsTakenByOthers(eng::SceneManager& scenes) {
  std::vector<std::string> taken;
  for (eng::Button* b : eng::findObjectsOfType<eng::Button>()) {
    eng::GameObject& g = b->gameObject();
    if (!g.activeInHierarchy() || !b->enabled() || !b->interactable || !drawsSomething(g)) continue;
    eng::Rect shown = eng::visibleRectOf(g);
    if (shown.width() <= 0 || shown.height() <= 0) continue;
    eng::Vec2 centre{(shown.xMin + shown.xMax) / 2, (shown.yMin + shown.yMax) / 2};
    eng::GameObject* taker = eng::EventSystem::receiverAt(scenes, centre);
    if (taker != &g) taken.push_back(g.path() + " -> " + (taker ? taker->path() : "nothing"));
  }
  return taken;
}

class ReachableButtonsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
  }
};

TEST_F(ReachableButtonsTest, EveryShownButtonOfEveryScreenTakesATapOnItsCentre) {
  const std::vector<std::string> names = engine->scenes.buildList();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine->scenes.loadSceneNow(name));
    frames(2);  // starts run; item buttons made from templates are placed
    for (const std::string& fault : buttonsTakenByOthers(engine->scenes)) ADD_FAILURE() << fault;
  }
}

// The full-screen ad's close cross must not sit over any button of the screen below it: a
// second tap on the cross, or a tap just after it closed, would press that button.
TEST_F(ReachableButtonsTest, TheAdsCloseCrossCoversNoButtonOfAnyScreen) {
  for (const std::string& name : engine->scenes.buildList()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine->scenes.loadSceneNow(name));
    frames(2);
    std::vector<eng::Button*> below = eng::findObjectsOfType<eng::Button>();
    ASSERT_TRUE(eng::testads::present({}));
    frames(1);
    eng::GameObject* cross = find("/TestAdOverlay/Close");
    ASSERT_NE(cross, nullptr);
    eng::Rect c = eng::visibleRectOf(*cross);
    EXPECT_EQ(eng::EventSystem::receiverAt(engine->scenes, {(c.xMin + c.xMax) / 2, (c.yMin + c.yMax) / 2}), cross);
    for (eng::Button* b : below) {
      if (!b->gameObject().activeInHierarchy()) continue;
      eng::Rect r = eng::visibleRectOf(b->gameObject());
      if (r.width() <= 0 || r.height() <= 0) continue;
      bool overlap = r.xMin < c.xMax && c.xMin < r.xMax && r.yMin < c.yMax && c.yMin < r.yMax;
      EXPECT_FALSE(overlap) << "the cross lies over " << b->gameObject().path();
    }
    eng::testads::closeFullscreen();
    frames(2);
  }
}

}  // namespace
