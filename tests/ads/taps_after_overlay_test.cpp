// A tap that lands just after an overlay went away goes nowhere: the finger that closed a
// full-screen ad (or tapped it twice) never presses what was under its close cross.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/system_overlay.h"
#include "support/engine_fixture.h"

namespace {

namespace testads = eng::testads;

// A screen whose one button fills the canvas: every tap that reaches the game presses it.
const char* kScreen = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Home", "transform": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Toast", "transform": {"position": [0, 0], "size": [400, 100]}, "components": [{"type": "Image"}]}]}]})";

class TapsAfterOverlayTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setInteraction(std::make_unique<eng::EventSystem>());
    loadScene(kScreen);
    find("/Canvas/Home")->getComponent<eng::Button>()->onClick.addListener([this] { ++homePresses; });
    frames(1);
  }
  void tap(eng::Vec2 at) {
    pointer(at, true, true, false);
    pointer(at, false, false, true);
  }
  eng::Vec2 crossCentre() {
    eng::Rect r = eng::visibleRectOf(*find("/TestAdOverlay/Close"));
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
  }
  int homePresses = 0;
};

TEST_F(TapsAfterOverlayTest, TapsOnTheClosedAdsCrossReachTheGameOnlyAfterTheQuietTime) {
  struct Case {
    float after;  // seconds between the close and the next tap
    int presses;
  };
  for (Case c : {Case{0, 0}, Case{0.1f, 0}, Case{0.25f, 0}, Case{0.35f, 1}}) {
    SCOPED_TRACE(c.after);
    homePresses = 0;
    ASSERT_TRUE(testads::present({}));
    frames(1);
    eng::Vec2 cross = crossCentre();
    tap(cross);  // closes the ad
    EXPECT_FALSE(testads::fullscreenShowing());
    EXPECT_EQ(homePresses, 0) << "the closing tap itself stays with the ad";
    seconds(c.after);
    tap(cross);
    EXPECT_EQ(homePresses, c.presses);
    seconds(1);
  }
}

// Only an overlay the player closes with a tap (full screen) holds the next taps back; a
// toast or a banner that goes by itself must not eat the tap the player made just then.
TEST_F(TapsAfterOverlayTest, OnlyAFullScreenOverlayGoingAwayStartsTheQuietTime) {
  eng::GameObject* toast = find("/Canvas/Toast");
  eng::markSystemOverlay(*toast);
  frames(1);
  toast->setActive(false);
  tap({0, -600});
  EXPECT_EQ(homePresses, 1) << "a tap as a toast goes is the player's own";

  toast->setActive(true);
  eng::markSystemOverlay(*toast).fullScreen = true;
  frames(1);
  toast->setActive(false);
  tap({0, -600});
  EXPECT_EQ(homePresses, 1) << "a tap as a full-screen overlay goes";
  seconds(0.35f);
  tap({0, -600});
  EXPECT_EQ(homePresses, 2);
  tap({0, -600});
  EXPECT_EQ(homePresses, 3) << "nothing holds taps back while no overlay went away";
}

}  // namespace
