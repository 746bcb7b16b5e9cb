// A small screen made of the game's own art (background, panel, logo, labels, buttons,
// a strip of items behind a mask, bars, particles), drawn off-screen the way a player sees
// it. With DRESSUP_PICTURES set to a folder, the picture is also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "picture_fixture.h"
#include "platform/io/atomic_file.h"
#include "platform/render/image_codec.h"
#include "platform/ui/particle_system.h"

namespace render_test {
namespace {

// Scene text handed to loadScene as JSON. Children are placed from their parent's centre unless an
// anchor says otherwise, so moving a parent moves all that lies under it. The strip is wider than
// its mask on purpose: Content starts 60 left of the strip's left edge, so A spans -40 to 180 and
// D spans 680 to 900 across a strip 800 wide, and both ends are cut. Check such sums, and the
// centre pixel the test reads, before changing positions here.
const char* kDemo = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Background", "transform": {"stretch": true}, "components": [{"type": "Image", "sprite": "sprites/ui/bg/menu.svg"}]},
    {"name": "Logo", "transform": {"position": [0, 640], "size": [600, 400]},
     "components": [{"type": "Image", "sprite": "sprites/ui/logo.svg", "preserveAspect": true}]},
    {"name": "Panel", "transform": {"position": [0, -60], "size": [900, 900]}, "components": [{"type": "Image", "sprite": "sprites/ui/panel.svg"}],
     "children": [
      {"name": "Title", "transform": {"anchor": [0.5, 1], "position": [0, -90], "size": [800, 100]},
       "components": [{"type": "Text", "text": "Pick a <color=#ff3d8b>look</color>, <b>win</b> the show", "fontSize": 52, "font": "sans-bold",
                       "color": "#5b2a6e", "bestFit": true}]},
      {"name": "Strip", "transform": {"position": [0, 120], "size": [800, 240]}, "components": [{"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "Content", "horizontal": true}, {"type": "Image", "color": "#ffffff40"}], "children": [
        {"name": "Content", "transform": {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [-60, 0], "size": [1200, 240]}, "children": [
          {"name": "A", "transform": {"anchor": [0, 0.5], "position": [130, 0], "size": [220, 220]}, "components": [{"type": "Image", "sprite": "sprites/ui/item_frame.svg"}, {"type": "Button"}]},
          {"name": "B", "transform": {"anchor": [0, 0.5], "position": [370, 0], "size": [220, 220]}, "components": [{"type": "Image", "sprite": "sprites/ui/item_frame_selected.svg"}, {"type": "Button"}]},
          {"name": "C", "transform": {"anchor": [0, 0.5], "position": [610, 0], "size": [220, 220]}, "components": [{"type": "Image", "sprite": "sprites/ui/item_frame.svg"}, {"type": "Button", "interactable": false}],
           "children": [{"name": "Lock", "transform": {"position": [60, 60], "size": [80, 80]}, "components": [{"type": "Image", "sprite": "sprites/ui/badge_lock.svg"}]}]},
          {"name": "D", "transform": {"anchor": [0, 0.5], "position": [850, 0], "size": [220, 220]}, "components": [{"type": "Image", "sprite": "sprites/ui/item_frame.svg"}, {"type": "Button"}]}]}]},
      {"name": "Bar", "transform": {"position": [0, -120], "size": [700, 52]}, "components": [{"type": "Image", "sprite": "sprites/ui/loading_bar_bg.svg"}],
       "children": [{"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "sprite": "sprites/ui/loading_bar_fill.svg",
         "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.62}]}]},
      {"name": "Percent", "transform": {"position": [0, -190], "size": [400, 60]},
       "components": [{"type": "Text", "text": "Loading 62%", "fontSize": 40, "color": "#5b2a6e"}]},
      {"name": "Timer", "transform": {"position": [-300, -320], "size": [120, 120]}, "components": [{"type": "Image", "color": "#ff3d8b",
         "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.7}]},
      {"name": "Play", "transform": {"position": [60, -320], "size": [420, 140]}, "components": [{"type": "Image", "sprite": "sprites/ui/button_pink.svg"}, {"type": "Button"}],
       "children": [{"name": "Label", "transform": {"stretch": true}, "components": [{"type": "Text", "text": "PLAY", "fontSize": 64, "font": "sans-bold", "outline": true}]}]}]},
    {"name": "Coins", "transform": {"position": [300, 890], "size": [300, 96]}, "components": [{"type": "Image", "sprite": "sprites/ui/coin_pill.svg"}],
     "children": [{"name": "Amount", "transform": {"position": [30, 0], "size": [200, 80]}, "components": [{"type": "Text", "text": "2000", "fontSize": 44, "font": "sans-bold", "alignment": "MiddleRight"}]}]},
    {"name": "Sparkle", "transform": {"position": [-380, 480], "rotation": [0, 0, 20], "size": [96, 96]}, "components": [{"type": "Image", "sprite": "sprites/ui/sparkle.svg"}]},
    {"name": "Confetti", "transform": {"position": [0, -700]}, "components": [{"type": "ParticleSystem", "sprite": "sprites/ui/confetti_1.svg",
       "colors": ["#ff3d8b", "#ffd23d", "#3dd6ff"], "burstCount": 30, "speed": 700, "lifetime": 3, "size": 36}]}
  ]}
]})";

// Runs on the game's real art instead of the small fixture pictures, while keeping the output
// size, pixel helpers and log of the base fixture.
class DemoSceneTest : public PictureTest {
 protected:
  // The base call has to come first: it points the assets root at its own temporary folder, which
  // would undo a root set earlier.
  void SetUp() override {
    PictureTest::SetUp();
    eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
  }
};

// Checks the screen as a whole rather than exact colours: repeated draws agree, nothing is
// reported missing, and a few broad signs of a real picture are there.
TEST_F(DemoSceneTest, TheGamesArtDrawsAsAScreenWithoutPlaceholders) {
  loadScene(kDemo);
  // The burst is started by hand, then given a quarter of a second to spread. That is well inside
  // its lifetime of 3 seconds, so the particles are still alive when drawn.
  find("/Canvas/Confetti")->getComponent<eng::ParticleSystem>()->play();
  seconds(0.25f);
  draw();
  // A copy is needed because each draw() overwrites the fixture's frame.
  eng::RgbImage first = frame;
  // No time passes between these draws, so particles and scrolling stand still and a difference
  // can come from the drawing alone.
  for (int i = 0; i < 4; ++i) draw();
  // Later frames copy kept rasters (exact sizes, turned pictures) where the first sampled:
  // the picture stays the same.
  ASSERT_EQ(first.pixels.size(), frame.pixels.size());
  // Counts colour channels, not pixels: one pixel can add up to 3.
  size_t differ = 0;
  for (size_t i = 0; i < first.pixels.size(); ++i) differ += std::abs(int(first.pixels[i]) - int(frame.pixels[i])) > 24;
  // At 1080 x 1920 there are 6,220,800 channels, so fewer than 12,441 may differ by more than 24
  // levels. This leaves room for edges that shift slightly when a kept raster takes over from
  // sampling.
  EXPECT_LT(differ, first.pixels.size() / 500);
  // front() on an empty list is undefined, hence the check before the first warning is quoted.
  EXPECT_FALSE(log->contains("missing")) << (log->warnings.empty() ? "" : log->warnings.front());
  // Magenta is the colour looked for. The pink used in the scene, #ff3d8b, has 61 in green,
  // outside the tolerance of 20, so it isn't counted.
  EXPECT_EQ(count({255, 0, 255}, 20), 0) << "no placeholder anywhere";
  // The canvas centre lies within item B, which spans x from -200 to 20 and y from -50 to 170, so
  // black here would mean that the panel and its strip were not drawn.
  EXPECT_FALSE(near(at(0, 0), kBlack));
  EXPECT_GT(count(kWhite, 30), 500) << "the outlined white label";
  // getenv gives null when the variable is unset, and then the test ends without touching the
  // disk.
  if (const char* dir = std::getenv("DRESSUP_PICTURES")) {
    std::vector<uint8_t> png;
    // The picture written is the last of the five drawn, since frame holds the latest one.
    ASSERT_TRUE(eng::encodePng(frame, png));
    // A folder that already exists is fine here; missing parents are made too.
    std::filesystem::create_directories(dir);
    // The length is passed along with the pointer because PNG data holds zero bytes, which would
    // end a plain C string early.
    ASSERT_TRUE(eng::writeFileAtomic(std::filesystem::path(dir) / "demo.png",
                                     std::string_view(reinterpret_cast<char*>(png.data()), png.size())));
  }
}

}  // namespace
}  // namespace render_test
