// Drawing from damage: a frame drawn only where it changed (in bands on several threads) is
// pixel for pixel the frame drawn whole on one thread, over a whole scripted competition; a still frame draws nothing; and the
// renderer draws hand-made command lists without any scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/driver.h"
#include "platform/core/draw_commands.h"
#include "platform/core/random.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scene_drawer.h"
#include "render/picture_fixture.h"
#include "support/engine_fixture.h"

namespace {

// Draws every frame twice from the same commands, once from damage (large areas in bands on
// four threads) and once whole on one thread, and keeps count of the frames where the two differ.
class ComparingBackend final : public eng::Backend {
 public:
  ComparingBackend(int w, int h) {
    damaged_.resize(w, h);
    whole_.resize(w, h);
    full_.setFullRedraw(true);
    full_.setPaintThreads(1);
    damage_.setPaintThreads(4);
  }
  std::string name() const override { return "comparing"; }
  bool draws() const override { return true; }
  void render(eng::SceneManager& scenes) override {
    eng::drawScenes(scenes, list_, nullptr);
    damage_.draw(list_, damaged_);
    full_.draw(list_, whole_);
    ++frames;
    if (damage_.damage().empty()) ++stillFrames;
    if (!std::equal(damaged_.data(), damaged_.data() + damaged_.width() * damaged_.height(), whole_.data())) {
      if (differing == 0) firstDifference = frames;
      ++differing;
    }
  }
  bool readPixels(eng::RgbImage& out) override {
    damaged_.toRgb(out);
    return true;
  }

  int frames = 0, differing = 0, firstDifference = -1, stillFrames = 0;

 private:
  eng::DrawCommandList list_;
  eng::CanvasRenderer damage_, full_;
  eng::FrameBuffer damaged_, whole_;
};

class DamageTest : public testing_support::EngineTest, public testing::WithParamInterface<const char*> {};

// A show's whole competition, from the search to the results, every frame drawn.
TEST_P(DamageTest, EveryFrameOfAWholeCompetitionMatchesAFullRedraw) {
  useGameScenes();
  auto owned = std::make_unique<ComparingBackend>(540, 960);
  ComparingBackend* backend = owned.get();
  engine->setBackend(std::move(owned));
  engine->setInteraction(std::make_unique<eng::EventSystem>());  // the scripts swipe and tap
  eng::Random::seed(1);                                          // as the scripts run (--seed 1): they check the rival's score
  app::Driver driver(*engine, step);
  std::ifstream in(std::filesystem::path(DRESSUP_TEST_FIXTURES) / ".." / "scripts" / GetParam());
  ASSERT_TRUE(in);
  std::ostringstream answers;
  driver.runAll(in, answers);
  EXPECT_FALSE(driver.anyFailed()) << answers.str();
  EXPECT_GT(backend->frames, 1000);
  EXPECT_EQ(backend->differing, 0) << "first at frame " << backend->firstDifference << " of " << backend->frames;
  // Waits on still screens draw nothing at all.
  EXPECT_GT(backend->stillFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Shows, DamageTest, testing::Values("show_fancy.txt", "show_casual.txt", "show_bonfire.txt"));

// A hand-made command list, no scene: a background, a fill, a picture, a clipped fill.
class CommandListTest : public render_test::PictureTest {
 protected:
  render_test::Px pixelOf(const eng::FrameBuffer& f, int x, int y) {
    uint32_t p = f.data()[static_cast<size_t>(y) * f.width() + x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
};

TEST_F(CommandListTest, DrawsPlainCommandsWithoutAnyScene) {
  eng::CanvasRenderer renderer;
  eng::FrameBuffer frame;
  frame.resize(108, 192);  // a tenth of the canvas: 10 canvas points per pixel
  std::string quadrants = "sprites/quadrants.svg";

  eng::DrawCommandList list;
  list.background = {0, 0, 1, 1};
  eng::DrawCommand fill;
  fill.op = eng::DrawOp::Fill;
  fill.rect = fill.cullRect = {-540, 0, 0, 960};  // the top-left quarter
  fill.tint = {1, 0, 0, 1};
  list.commands.push_back(fill);
  eng::DrawCommand picture;
  picture.transform = eng::Affine2::translate(270, -480);  // centred in the bottom-right quarter
  picture.rect = picture.cullRect = {-200, -200, 200, 200};
  picture.span = {400, 400};
  picture.picture.path = &quadrants;
  picture.picture.naturalW = picture.picture.naturalH = 100;
  list.commands.push_back(picture);
  eng::DrawCommand clipped = fill;
  clipped.rect = clipped.cullRect = {0, 0, 540, 960};  // top-right quarter, clipped to its left half
  clipped.tint = {0, 1, 0, 1};
  clipped.clipped = true;
  clipped.clip = {0, 0, 270, 960};
  list.commands.push_back(clipped);

  renderer.draw(list, frame);
  using render_test::near;
  using render_test::Px;
  EXPECT_TRUE(near(pixelOf(frame, 20, 40), Px{255, 0, 0})) << pixelOf(frame, 20, 40);    // the fill
  EXPECT_TRUE(near(pixelOf(frame, 20, 150), Px{0, 0, 255})) << pixelOf(frame, 20, 150);  // the background
  EXPECT_TRUE(near(pixelOf(frame, 65, 40), Px{0, 255, 0})) << pixelOf(frame, 65, 40);    // clipped fill, inside
  EXPECT_TRUE(near(pixelOf(frame, 100, 40), Px{0, 0, 255})) << pixelOf(frame, 100, 40);  // ... and cut off
  // The picture's quadrants: red top-left, green top-right, blue and yellow below.
  EXPECT_TRUE(near(pixelOf(frame, 71, 130), Px{255, 0, 0})) << pixelOf(frame, 71, 130);
  EXPECT_TRUE(near(pixelOf(frame, 90, 130), Px{0, 255, 0})) << pixelOf(frame, 90, 130);
  EXPECT_TRUE(near(pixelOf(frame, 71, 160), Px{0, 0, 255})) << pixelOf(frame, 71, 160);
  EXPECT_TRUE(near(pixelOf(frame, 90, 160), Px{255, 255, 0})) << pixelOf(frame, 90, 160);
  EXPECT_FALSE(renderer.damage().empty());

  // The same list again changes nothing; moving the fill redraws its old and new places only.
  renderer.draw(list, frame);
  EXPECT_TRUE(renderer.damage().empty());
  list.commands[0].transform = eng::Affine2::translate(0, -960);  // to the bottom-left quarter
  renderer.draw(list, frame);
  ASSERT_FALSE(renderer.damage().empty());
  for (const eng::PixelRect& r : renderer.damage()) EXPECT_LE(r.x + r.w, 56) << "the right half did not change";
  EXPECT_TRUE(near(pixelOf(frame, 20, 40), Px{0, 0, 255})) << pixelOf(frame, 20, 40);
  EXPECT_TRUE(near(pixelOf(frame, 20, 150), Px{255, 0, 0})) << pixelOf(frame, 20, 150);
  EXPECT_TRUE(near(pixelOf(frame, 90, 160), Px{255, 255, 0})) << pixelOf(frame, 90, 160);
}

TEST_F(CommandListTest, ADifferentBackgroundOrFrameSizeRedrawsEverything) {
  eng::CanvasRenderer renderer;
  eng::FrameBuffer frame;
  frame.resize(54, 96);
  eng::DrawCommandList list;
  list.background = {1, 1, 1, 1};
  renderer.draw(list, frame);
  renderer.draw(list, frame);
  EXPECT_TRUE(renderer.damage().empty());
  list.background = {0, 0, 0, 1};
  renderer.draw(list, frame);
  ASSERT_EQ(renderer.damage().size(), 1u);
  EXPECT_EQ(renderer.damage()[0].w, 54);
  EXPECT_EQ(pixelOf(frame, 10, 10).r, 0);
  frame.resize(60, 96);  // wider than the canvas: black bars at the sides
  renderer.draw(list, frame);
  ASSERT_EQ(renderer.damage().size(), 1u);
  EXPECT_EQ(renderer.damage()[0].w, 60);
}

// A label whose text changes in place is drawn anew; changed back, it is the first picture.
TEST_F(CommandListTest, ALabelChangedInPlaceIsDrawnAnew) {
  eng::CanvasRenderer renderer;
  eng::FrameBuffer frame;
  frame.resize(540, 960);
  std::string text = "Coins 10", font = "sans";
  eng::DrawCommandList list;
  eng::DrawCommand label;
  label.op = eng::DrawOp::Text;
  label.rect = label.cullRect = {-400, -100, 400, 100};
  label.text.text = &text;
  label.text.font = &font;
  label.text.fontSize = 80;
  list.commands.push_back(label);
  auto pixels = [&] { return std::vector<uint32_t>(frame.data(), frame.data() + 540 * 960); };
  renderer.draw(list, frame);
  auto first = pixels();
  text = "Coins 99";
  renderer.draw(list, frame);
  EXPECT_FALSE(renderer.damage().empty());
  EXPECT_NE(pixels(), first);
  text = "Coins 10";
  renderer.draw(list, frame);
  EXPECT_EQ(pixels(), first);
}

}  // namespace

// A window (stand-ins allowed) keeps its last frame while a new picture is made by the
// workers, instead of waiting for it; it draws the frame once the picture is ready, and waits
// for it after all when that takes too long. Off-screen, the frame always waits.
TEST_F(CommandListTest, AWindowKeepsItsLastFrameWhileANewPictureIsMade) {
  testing_support::TempDir store;
  std::string quadrants = "sprites/quadrants.svg";
  eng::DrawCommandList before, after;
  before.background = after.background = {0, 0, 1, 1};
  eng::DrawCommand picture;
  picture.transform = eng::Affine2::translate(270, -480);
  picture.rect = picture.cullRect = {-200, -200, 200, 200};
  picture.span = {400, 400};
  picture.picture.path = &quadrants;
  picture.picture.naturalW = picture.picture.naturalH = 100;
  after.commands.push_back(picture);
  using render_test::near;
  using render_test::Px;

  // A renderer that has drawn `before` and whose workers are held back from now on.
  struct Screen {
    eng::CanvasRenderer renderer;
    eng::FrameBuffer frame;
    Screen(const std::filesystem::path& store, bool window, const eng::DrawCommandList& first) {
      renderer.textures().useStore(store, 1);
      renderer.textures().allowStandIns(window);
      frame.resize(108, 192);
      renderer.draw(first, frame);
      renderer.textures().pausePreparing(true);
    }
    ~Screen() { renderer.textures().pausePreparing(false); }
  };

  for (bool window : {true, false}) {
    SCOPED_TRACE(window ? "window" : "off-screen");
    Screen s(store.path() / (window ? "w" : "o"), window, before);
    s.renderer.draw(after, s.frame);
    if (window) {
      EXPECT_TRUE(s.renderer.held());
      EXPECT_TRUE(s.renderer.damage().empty()) << "nothing to show yet";
      EXPECT_TRUE(near(pixelOf(s.frame, 71, 130), Px{0, 0, 255})) << "the last frame stays";
      s.renderer.textures().pausePreparing(false);
      s.renderer.textures().finishPreparing();
      s.renderer.draw(after, s.frame);
    }
    EXPECT_FALSE(s.renderer.held());
    EXPECT_TRUE(near(pixelOf(s.frame, 71, 130), Px{255, 0, 0})) << pixelOf(s.frame, 71, 130);
  }

  // A frame of a new size has nothing of the last picture to show: it waits.
  {
    Screen s(store.path() / "resized", true, before);
    s.frame.resize(216, 384);
    s.renderer.draw(after, s.frame);
    EXPECT_FALSE(s.renderer.held());
    EXPECT_TRUE(near(pixelOf(s.frame, 142, 260), Px{255, 0, 0})) << pixelOf(s.frame, 142, 260);
  }

  // Workers that never get to it: the window holds its frame for a moment, then makes the
  // picture itself.
  Screen s(store.path() / "slow", true, before);
  s.renderer.draw(after, s.frame);
  EXPECT_TRUE(s.renderer.held());
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  s.renderer.draw(after, s.frame);
  EXPECT_FALSE(s.renderer.held());
  EXPECT_TRUE(near(pixelOf(s.frame, 71, 130), Px{255, 0, 0})) << pixelOf(s.frame, 71, 130);
}
