// Reduced motion: a tween cuts to its target and fades the object in instead of travelling,
// a repeating tween and the pulse hold still, and no confetti or sparkles fly.
#include <gtest/gtest.h>

#include "motion/scale_ping_pong.h"
#include "platform/core/accessibility.h"
#include "platform/core/draw_commands.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/scene_drawer.h"
#include "support/engine_fixture.h"

namespace {

using eng::tween::Args;

// Icon is a child of Card, to show that a fade reaches children, and Other is the bystander. Pulse
// has no picture and so adds no draw command. The confetti does not play on awake, so a burst
// starts only when a test asks for it.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Card", "transform": {"size": [200, 200]}, "components": [{"type": "Image"}], "children": [
      {"name": "Icon", "transform": {"size": [50, 50]}, "components": [{"type": "Image"}]}]},
    {"name": "Other", "transform": {"position": [300, 0], "size": [100, 100]}, "components": [{"type": "Image"}]},
    {"name": "Pulse", "transform": {"position": [0, 500], "size": [100, 100]}, "components": [{"type": "ScalePingPong"}]},
    {"name": "Confetti", "components": [{"type": "ParticleSystem", "burstCount": 40, "loop": true, "playOnAwake": false}]}]}]})";

class ReducedMotionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(kScene);
  }
  eng::GameObject& card() { return *find("/Canvas/Card"); }
  // The alpha the frame draws an object's picture with.
  float drawnAlpha(const std::string& path) {
    // The scene is drawn into a fresh list, and a picture is found by its place in the drawing
    // order, not by name. Adding, hiding or reordering images in the scene therefore means
    // changing the table below. The result is -1 for an unknown path or when too few commands were
    // drawn.
    eng::DrawCommandList list;
    eng::drawScenes(engine->scenes, list, nullptr);
    // Commands come in drawing order: Card, Icon, Other.
    const char* order[] = {"/Canvas/Card", "/Canvas/Card/Icon", "/Canvas/Other"};
    for (size_t i = 0; i < 3; ++i)
      if (path == order[i]) return i < list.commands.size() ? list.commands[i].tint.a : -1;
    return -1;
  }
};

// The move asks for 2 s after a delay of 0.5 s. At 0.4 s nothing has changed; at 0.55 s the object
// is already on the target and the tween has ended, leaving only the fade to run.
TEST_F(ReducedMotionTest, AMoveCutsToItsTargetAfterItsDelayAndFadesInWithItsChildren) {
  eng::access::options().reducedMotionChosen = true;
  uint64_t id = eng::tween::moveTo(card(), Args()
                                               .set("x", 400)
                                               .set("y", -200)
                                               .set("time", 2)
                                               .set("delay", 0.5f)
                                               .set("easetype", "easeOutBounce")
                                               .set("islocal", true));
  ASSERT_NE(id, 0u);
  seconds(0.4f);
  EXPECT_EQ(card().transform().localPosition.x, 0) << "the delay is kept";
  EXPECT_FLOAT_EQ(drawnAlpha("/Canvas/Card"), 1);
  seconds(0.15f);
  EXPECT_FLOAT_EQ(card().transform().localPosition.x, 400) << "no travel: on the target at once";
  EXPECT_FLOAT_EQ(card().transform().localPosition.y, -200);
  EXPECT_FALSE(eng::tween::isRunning(id));
  float cardAlpha = drawnAlpha("/Canvas/Card");
  EXPECT_LT(cardAlpha, 0.9f) << "fading in";
  EXPECT_FLOAT_EQ(drawnAlpha("/Canvas/Card/Icon"), cardAlpha) << "its children fade with it";
  EXPECT_FLOAT_EQ(drawnAlpha("/Canvas/Other"), 1) << "others are left alone";
  // The fade has already begun by now, so one more full fade length is sure to finish it.
  seconds(eng::access::kFadeSeconds);
  EXPECT_FLOAT_EQ(drawnAlpha("/Canvas/Card"), 1) << "the fade is short and ends whole";
}

TEST_F(ReducedMotionTest, EveryKindOfTweenCutsAndARepeatingOneHoldsStill) {
  eng::access::options().systemReducedMotion = true;  // the system's wish is enough
  // Each case pairs the tween request with a reader for the transform part it changes, so one loop
  // can check position, angles and scale alike.
  struct Case {
    const char* what;
    uint64_t (*request)(eng::GameObject&, const Args&);
    const char* loop;
    eng::Vec3 (*read)(eng::GameObject&);
    eng::Vec3 expected;
  };
  auto pos = [](eng::GameObject& g) { return g.transform().localPosition; };
  auto rot = [](eng::GameObject& g) { return g.transform().localEulerAngles; };
  auto scale = [](eng::GameObject& g) { return g.transform().localScale; };
  const Case cases[] = {
      {"move", &eng::tween::moveTo, "none", pos, {50, 60, 0}},
      {"rotate", &eng::tween::rotateTo, "none", rot, {50, 60, 0}},
      {"scale", &eng::tween::scaleTo, "none", scale, {50, 60, 1}},
      {"looping move", &eng::tween::moveTo, "loop", pos, {0, 0, 0}},
      {"ping-pong scale", &eng::tween::scaleTo, "pingPong", scale, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject& g = *find("/Canvas/Other");
    // The cases share one object, so the values left by the previous one are reset first.
    g.transform().localPosition = {0, 0, 0};
    g.transform().localEulerAngles = {0, 0, 0};
    g.transform().localScale = {1, 1, 1};
    c.request(g, Args().set("x", 50).set("y", 60).set("time", 1).set("islocal", true).set("looptype", c.loop));
    // Thirty frames are half of the requested second, so a one-off tween that is at its target by
    // the end must have cut there and not travelled.
    for (int i = 0; i < 30; ++i) {
      frames(1);
      // A repeating tween is checked in each frame, because one that moved and came back would go
      // unnoticed at the end.
      if (std::string(c.loop) != "none") {
        EXPECT_EQ(c.read(g), c.expected) << "frame " << i;
      }
    }
    EXPECT_EQ(c.read(g), c.expected);
    // A looping tween does not end by itself and would otherwise run on into the next case.
    eng::tween::stopAll(g);
  }
}

// This is the control case, with neither option set. The wide bounds of 100 and 300 around the
// half-way point leave room for the default ease, and the alpha of 1 shows that an ordinary tween
// does not fade.
TEST_F(ReducedMotionTest, WithoutItTweensTravelAsBefore) {
  uint64_t id = eng::tween::moveTo(card(), Args().set("x", 400).set("time", 1).set("islocal", true));
  seconds(0.5f);
  float x = card().transform().localPosition.x;
  EXPECT_GT(x, 100);
  EXPECT_LT(x, 300);
  EXPECT_TRUE(eng::tween::isRunning(id));
  EXPECT_FLOAT_EQ(drawnAlpha("/Canvas/Card"), 1);
}

TEST_F(ReducedMotionTest, ThePulseHoldsItsObjectAtItsOwnScale) {
  auto& pulse = *find("/Canvas/Pulse");
  frames(20);
  ASSERT_LT(pulse.transform().localScale.x, 1) << "pulsing";
  eng::access::options().reducedMotionChosen = true;
  // One frame lets the option take effect before the scale is checked. The next 120 frames, or 2
  // s, must then hold it at exactly 1 and not at whatever size the pulse had reached.
  frames(1);
  for (int i = 0; i < 120; ++i) {
    frames(1);
    ASSERT_EQ(pulse.transform().localScale.x, 1) << "frame " << i;
  }
  eng::access::options().reducedMotionChosen = false;
  frames(20);
  EXPECT_LT(pulse.transform().localScale.x, 1) << "the pulse picks up again";
}

TEST_F(ReducedMotionTest, NoConfettiIsMadeAndABurstInFlightGoes) {
  auto* confetti = find("/Canvas/Confetti")->getComponent<eng::ParticleSystem>();
  confetti->play();
  // play() makes the whole burst at once, before any frame runs. This proves that there are
  // particles in flight for the option to remove.
  ASSERT_EQ(confetti->particles().size(), 40u);
  eng::access::options().reducedMotionChosen = true;
  frames(1);
  EXPECT_TRUE(confetti->particles().empty());
  // Asking again covers the other path: with the option on, a new burst must not be made at all,
  // neither here nor by the loop during the following 1.5 s.
  confetti->play();
  frames(90);  // a looping system would burst again
  EXPECT_TRUE(confetti->particles().empty());
  eng::DrawCommandList list;
  eng::drawScenes(engine->scenes, list, nullptr);
  EXPECT_EQ(list.commands.size(), 3u) << "Card, Icon and Other only";
}

}  // namespace
