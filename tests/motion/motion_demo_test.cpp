// The motion demo scene, played the way a person would: the pop-in panel, the pulsing replay
// button, a real pointer drag of the bag through the event system, the butterfly's channels and
// the frame-rate label. With DRESSUP_PICTURES set to a folder, the mid-drag frame is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "motion/drag.h"
#include "motion/scale_ping_pong.h"
#include "platform/core/engine.h"
#include "platform/io/atomic_file.h"
#include "platform/render/image_codec.h"
#include "platform/render/letterbox.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

// Plays the shipped MotionDemo scene as a whole, where the panel, button, bag, butterfly and
// frame-rate label all run together. SetUp installs a real event system and loads the scene, and
// the tests then advance time or feed pointer samples and look at objects by path. Most checks
// read which objects are active, since the scene shows its progress by switching tiles, captions
// and hints on and off. The drag test also swaps in a drawing backend and inspects a rendered
// pixel if that backend can draw.
class MotionDemoTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
    engine->setInteraction(std::make_unique<eng::EventSystem>());
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // without its scene.
    ASSERT_TRUE(engine->scenes.loadSceneNow("MotionDemo"));
  }
  bool active(const std::string& path) {
    eng::GameObject* g = find(path);
    // A missing object counts as inactive, and the null check keeps the second call from
    // dereferencing it.
    return g && g->activeInHierarchy();
  }
};

TEST_F(MotionDemoTest, LoadsCleanlyAndThePanelPopsInOneTileAtATime) {
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log->warnings.empty()) << log->warnings.front();
  struct Step {
    float at;
    bool tiles[3];
    bool allIn;
  };
  // An initial delay of 0.4 s, then one tile every 0.3 s and the caption after the last.
  const Step steps[] = {{0.35f, {false, false, false}, false},
                        {0.45f, {true, false, false}, false},
                        {0.75f, {true, true, false}, false},
                        {1.05f, {true, true, true}, false},
                        {1.35f, {true, true, true}, true}};
  float done = 0;
  for (const auto& s : steps) {
    // The table holds absolute times, so only the difference is played: from 0.35 to 0.45 that is
    // 0.1 s.
    seconds(s.at - done);
    done = s.at;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(active("/Canvas/Card/Tile" + std::to_string(i + 1)), s.tiles[i]) << "tile " << i + 1 << " at " << s.at;
    EXPECT_EQ(active("/Canvas/Card/AllIn"), s.allIn) << "at " << s.at;
  }
  seconds(1);
  EXPECT_EQ(find("/Canvas/Card/Tile3")->transform().localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_NEAR(find("/Canvas/Card/Tile3")->getComponent<eng::Image>()->color.a, 1, 1e-3);
}

TEST_F(MotionDemoTest, TheReplayButtonPulsesAndPlaysThePopInAgain) {
  eng::GameObject* button = find("/Canvas/ReplayButton");
  seconds(0.1f);
  EXPECT_LT(button->transform().localScale.x, 1) << "shrinking";
  // At 2.1 s the first run is over (the caption is due at 1.3 s), so the checks after the press
  // can only be met by a reset.
  seconds(2);
  ASSERT_TRUE(active("/Canvas/Card/AllIn"));
  button->getComponent<eng::Button>()->press();
  EXPECT_FALSE(active("/Canvas/Card/Tile1"));
  EXPECT_FALSE(active("/Canvas/Card/AllIn"));
  // The replay goes through the 0.4 s initial delay again, and 0.45 s is just past it.
  seconds(0.45f);
  EXPECT_TRUE(active("/Canvas/Card/Tile1"));
}

TEST_F(MotionDemoTest, DraggingTheBagWithThePointerCarriesItAndLettingGoSendsItHome) {
  engine->setBackend(eng::makeSdlBackend({.window = false}));
  frames(2);
  eng::GameObject* bag = find("/Canvas/Bag");
  // This is a copy, not a reference, because the bag's position changes during the drag and the
  // end of the test compares against the old one.
  const eng::Vec3 home = bag->transform().localPosition;
  EXPECT_TRUE(active("/Canvas/Hint"));
  EXPECT_FALSE(active("/Canvas/Home"));

  const eng::Vec2 from{home.x, home.y}, to{300, 120};
  // The press lands exactly on the bag's own position, so bag and pointer should coincide at the
  // end whether or not a grab offset is kept. The flags are true, true, false for the press, then
  // false, true, false while moving, and false, false, true on letting go.
  pointer(from, true, true, false);
  // Dividing by 10.0f keeps the fraction from truncating to zero; i = 10 gives the full distance,
  // so the last sample is the target.
  for (int i = 1; i <= 10; ++i) pointer(from + (to - from) * (i / 10.0f), false, true, false);
  EXPECT_EQ(bag->transform().localPosition, (eng::Vec3{300, 120, 0})) << "follows the finger";
  EXPECT_TRUE(active("/Canvas/Home")) << "the home spot shows while the bag is held";
  EXPECT_FALSE(active("/Canvas/Hint"));
  EXPECT_TRUE(active("/Canvas/Bag/Sparks"));

  if (engine->backend().draws()) {
    eng::RgbImage frame;
    engine->backend().render(engine->scenes);
    ASSERT_TRUE(engine->backend().readPixels(frame));
    // The bag's coral body is drawn under the finger, away from its home.
    eng::Vec2 px = eng::Letterbox::fit(frame.width, frame.height).toPixel({300, 90});
    // Rows are stored one after another with three bytes per pixel: in a frame 100 wide, pixel (5,
    // 2) starts at (2 * 100 + 5) * 3 = 615, with red there and blue at 617.
    size_t i = (static_cast<size_t>(px.y) * frame.width + static_cast<size_t>(px.x)) * 3;
    EXPECT_GT(frame.pixels[i], 200) << "red";
    EXPECT_LT(frame.pixels[i + 2], 160) << "blue";
    if (const char* dir = std::getenv("DRESSUP_PICTURES")) {
      std::vector<uint8_t> png;
      ASSERT_TRUE(eng::encodePng(frame, png));
      // Creates missing parent folders too and accepts a folder that already exists.
      std::filesystem::create_directories(dir);
      ASSERT_TRUE(eng::writeFileAtomic(std::filesystem::path(dir) / "motion_demo_drag.png",
                                       std::string_view(reinterpret_cast<char*>(png.data()), png.size())));
    }
  }

  pointer(to, false, false, true);
  EXPECT_EQ(bag->transform().localPosition, home);
  EXPECT_FALSE(active("/Canvas/Home"));
  EXPECT_TRUE(active("/Canvas/Hint"));
  EXPECT_FALSE(active("/Canvas/Bag/Sparks"));
}

TEST_F(MotionDemoTest, TheButterflyFliesToAndFroWhileFlappingAndTheFrameRateIsShown) {
  eng::GameObject* fly = find("/Canvas/Butterfly");
  // The position limits start far outside the scene so that the first sample replaces them; scale
  // and turn start at their rest values and can only go down.
  float minX = 1e9f, maxX = -1e9f, minScale = 1, minTurn = 0;
  for (int i = 0; i < 60 * 6; ++i) {
    // The extremes last for a moment only, so the values are sampled after each single frame.
    frames(1);
    minX = std::min(minX, fly->transform().localPosition.x);
    maxX = std::max(maxX, fly->transform().localPosition.x);
    minScale = std::min(minScale, fly->transform().localScale.x);
    minTurn = std::min(minTurn, fly->transform().localEulerAngles.z);
  }
  EXPECT_LE(minX, -379);
  EXPECT_GE(maxX, 379);
  EXPECT_NEAR(minScale, 0.55f, 0.02f);
  EXPECT_NEAR(minTurn, -14, 0.5f);
  const std::string& text = find("/Canvas/FpsPlate/Fps")->getComponent<eng::Text>()->text;
  EXPECT_NE(text.find("CPU: "), std::string::npos);
  EXPECT_NE(text.find("FPS: <color=#37e801>"), std::string::npos) << text;
}

}  // namespace
