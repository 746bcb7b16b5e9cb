// Pictures of chosen objects: only the subtrees a filter takes are drawn, at the picture's own
// size, placed and masked by their parents as on screen, and the frame on screen is left alone.
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "platform/render/capture.h"
#include "platform/ui/draw_list.h"

namespace render_test {
namespace {

using PictureOfObjectsTest = PictureTest;

// A red backdrop over the canvas; a blue figure (with a yellow badge) inside a 400 x 400 mask
// that cuts its right half; a green button panel in front of both.
const char* kScene = R"(
  {"name": "Backdrop", "transform": {"size": [1080, 1920]}, "components": [{"type": "Image", "color": "#ff0000"}]},
  {"name": "Window", "transform": {"position": [-200, 0], "size": [400, 400]}, "components": [{"type": "RectMask2D"}], "children": [
    {"name": "Figure", "transform": {"position": [200, 0], "size": [300, 300]}, "components": [{"type": "Image", "color": "#0000ff"}], "children": [
      {"name": "Badge", "transform": {"position": [-100, 100], "size": [60, 60]}, "components": [{"type": "Image", "color": "#ffff00"}]}]}]},
  {"name": "Panel", "transform": {"position": [0, -500], "size": [600, 200]}, "components": [{"type": "Image", "color": "#00ff00"}]})";

Px pixelOf(const eng::RgbImage& image, const eng::Letterbox& box, float x, float y) {
  eng::Vec2 p = box.toPixel({x, y});
  size_t i = (static_cast<size_t>(p.y) * image.width + static_cast<size_t>(p.x)) * 3;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

TEST_F(PictureOfObjectsTest, OnlyTheChosenSubtreesAreDrawnPlacedAndMaskedAsOnScreen) {
  useOutput(540, 960);
  loadScene(canvasScene(kScene));
  draw();
  const eng::RgbImage screen = frame;

  eng::DrawFilter filter;
  filter.only = {find("/Canvas/Backdrop"), find("/Canvas/Window/Figure")};
  filter.leaveOut = {find("/Canvas/Window/Figure/Badge")};
  eng::RgbImage picture;
  ASSERT_TRUE(eng::captureObjects(filter, 1080, 1920, picture));
  ASSERT_EQ(picture.width, 1080);
  ASSERT_EQ(picture.height, 1920);
  const eng::Letterbox full = eng::Letterbox::fit(1080, 1920);
  EXPECT_TRUE(near(pixelOf(picture, full, -100, 0), kBlue)) << "the figure, placed by its parents";
  EXPECT_TRUE(near(pixelOf(picture, full, 100, 0), kRed)) << "its part outside the mask stays cut";
  EXPECT_TRUE(near(pixelOf(picture, full, -100, 100), kBlue)) << "the badge it leaves out";
  EXPECT_TRUE(near(pixelOf(picture, full, 0, -500), kRed)) << "the panel it does not take";

  // The frame on screen is the one drawn before, panel and badge included.
  eng::RgbImage after;
  ASSERT_TRUE(engine->backend().readPixels(after));
  EXPECT_EQ(after.pixels, screen.pixels);
  EXPECT_TRUE(near(at(0, -500), kGreen));
  EXPECT_TRUE(near(at(-100, 100), kYellow));
}

TEST_F(PictureOfObjectsTest, NothingChosenDrawsOnlyTheBackgroundAndTheLogicOnlyBackendDrawsNothing) {
  loadScene(canvasScene(kScene));
  eng::RgbImage picture;
  ASSERT_TRUE(eng::captureObjects(eng::DrawFilter{}, 1080, 1920, picture));
  for (float y : {0.f, -500.f, 800.f}) EXPECT_TRUE(near(pixelOf(picture, box, 0, y), kBlack)) << y;

  engine->setBackend(std::make_unique<eng::LogicOnlyBackend>());
  EXPECT_FALSE(eng::captureObjects(eng::DrawFilter{{find("/Canvas/Backdrop")}, {}}, 1080, 1920, picture));
  EXPECT_EQ(picture.width, 0);
}

}  // namespace
}  // namespace render_test
