// The shared "where is this element on the canvas" math agrees with Transform, applies the
// camera, and the letterbox maps output pixels and canvas points both ways.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/letterbox.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/collider.h"
#include "support/engine_fixture.h"

namespace {

using CanvasSpaceTest = testing_support::EngineTest;

// Three nested levels combine stretching anchors, off-centre pivots, turns, a negative scale and
// depth, so an error made at a parent also shows in its children. Transform is the reference:
// placementOf must give the same rectangle, the same mapping of local points and the same depth.
TEST_F(CanvasSpaceTest, PlacementsMatchTransformForAnchorsPivotsRotationsScalesAndDepth) {
  loadScene(R"({"objects": [
    {"name": "Root", "transform": {"position": [30, -40, 100], "rotation": [0, 0, 20], "scale": [1.5, 0.5, 2], "size": [600, 400]},
     "children": [
      {"name": "Stretched", "transform": {"anchorMin": [0.1, 0.2], "anchorMax": [0.7, 0.9], "pivot": [0, 1], "size": [-20, 10],
                                          "position": [5, 6, -30], "rotation": [0, 0, -75]},
       "children": [
        {"name": "Mirrored", "transform": {"anchor": [1, 0], "pivot": [0.25, 0.75], "scale": [-1, 2, 1], "size": [80, 60],
                                           "position": [-7, 11, 12], "rotation": [0, 0, 33]}}]}]}
  ]})");
  for (const char* path : {"/Root", "/Root/Stretched", "/Root/Stretched/Mirrored"}) {
    SCOPED_TRACE(path);
    const eng::GameObject& g = *find(path);
    eng::Placement p = eng::placementOf(g);
    eng::Rect r = g.transform().rect();
    EXPECT_NEAR(p.rect.xMin, r.xMin, 1e-3);
    EXPECT_NEAR(p.rect.yMax, r.yMax, 1e-3);
    // The origin checks the translation alone, while the other points also bring in the turn and
    // the scale. The local z is 0, so the expected depth is that of the object's own plane, which
    // p.z has to equal.
    for (eng::Vec2 local : {eng::Vec2{0, 0}, eng::Vec2{r.xMin, r.yMax}, eng::Vec2{37, -12}}) {
      eng::Vec3 expected = g.transform().localToWorld({local.x, local.y, 0});
      eng::Vec2 got = p.toWorld.apply(local);
      EXPECT_NEAR(got.x, expected.x, 1e-2);
      EXPECT_NEAR(got.y, expected.y, 1e-2);
      EXPECT_NEAR(p.z, expected.z, 1e-3);
    }
    // The chain's scales are all non-zero, so the mapping can be inverted even for the mirrored
    // child. Going out and back must return the starting point.
    eng::Vec2 back = p.toWorld.inverse().apply(p.toWorld.apply({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 4, 1e-3);
  }
}

TEST_F(CanvasSpaceTest, TheCameraScalesAboutItselfAndCollidersReportTheBoundsOfTheirTurnedBox) {
  loadScene(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "transform": {"position": [100, 50, 0]}, "components": [{"type": "Camera"}]},
    {"name": "Near", "transform": {"position": [300, 50, -600], "size": [100, 100]}, "components": [{"type": "BoxCollider2D"}]},
    {"name": "Turned", "transform": {"position": [0, 0, 0], "rotation": [0, 0, 45], "size": [100, 100]},
     "components": [{"type": "BoxCollider2D", "size": [100, 20], "offset": [0, 0]}]}
  ]})");
  // d / (d + z) = 1800 / 1200 = 1.5, about the camera at (100, 50).
  eng::CanvasQuad q = eng::canvasQuadOf(*find("/Near"));
  // Near lies 200 to the right of the camera, which projects to 300, so its centre lands at x =
  // 400. Its width grows to 150 and its right edge to 475, which puts the later probe at 476 just
  // outside.
  EXPECT_NEAR(q.center().x, 100 + 200 * 1.5f, 1e-2);
  EXPECT_NEAR(q.center().y, 50, 1e-2);
  EXPECT_NEAR(q.bounds().width(), 150, 1e-2);
  EXPECT_TRUE(q.contains(q.center()));
  EXPECT_FALSE(q.contains({q.bounds().xMax + 1, 50}));

  eng::Rect turned = find("/Turned")->getComponent<eng::BoxCollider2D>()->canvasRect();
  // Half extents of 50 and 10 each add their 45 degree projection: (50 + 10) / 1.414 is about
  // 42.4. The collider's own size counts here, not the transform's 100 x 100, and depth 0 leaves
  // the projection at 1.
  float half = (100 + 20) / 2 / std::sqrt(2.0f);  // a 100 x 20 box turned 45 degrees
  EXPECT_NEAR(turned.xMax, half, 1e-2);
  EXPECT_NEAR(turned.yMin, -half, 1e-2);

  // An orthographic camera ignores depth, so the same object is back at its plain x of 300.
  find("/Cam")->getComponent<eng::Camera>()->orthographic = true;
  EXPECT_NEAR(eng::canvasQuadOf(*find("/Near")).center().x, 300, 1e-3);
}

TEST(Letterbox, FitsTheCanvasCentredAndMapsPointsBothWays) {
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  };
  // The smaller of w / 1080 and h / 1920 is the scale, and the space left over is split evenly.
  // For 1080 x 1080 that is 0.5625, a picture 607.5 wide and a margin of 472.5 / 2 = 236.25. An
  // output of 0 x 0 counts as 1 x 1, which keeps the scale above zero.
  for (Case c : {Case{1080, 1920, 1, 0, 0}, Case{540, 960, 0.5f, 0, 0}, Case{1080, 1080, 0.5625f, 236.25f, 0},
                 Case{1080, 2400, 1, 0, 240}, Case{0, 0, 1 / 1920.0f, 0.21875f, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    eng::Letterbox box = eng::Letterbox::fit(c.w, c.h);
    EXPECT_NEAR(box.scale, c.scale, 1e-5);
    EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3);
    EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3);
    // The canvas has its origin in the middle and y pointing up, while pixels count down from the
    // top. Its top left corner therefore lands exactly on the offset.
    eng::Vec2 topLeft = box.toPixel({-540, 960});
    EXPECT_NEAR(topLeft.x, c.offsetX, 1e-3);
    EXPECT_NEAR(topLeft.y, c.offsetY, 1e-3);
    // The way back divides by the scale, so this also has to hold for the empty output.
    eng::Vec2 p = box.toCanvas(box.toPixel({123, -456}));
    EXPECT_NEAR(p.x, 123, 1e-2);
    EXPECT_NEAR(p.y, -456, 1e-2);
  }
}

}  // namespace
