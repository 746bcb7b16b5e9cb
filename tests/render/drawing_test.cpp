// Pictures drawn off-screen: order, position, projection, fills, tints, mirroring and
// rotation, masks and letterboxing, read back pixel by pixel.
#include <gtest/gtest.h>

#include <limits>

#include "picture_fixture.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_system.h"

namespace render_test {
namespace {

using DrawingTest = PictureTest;

// Two overlapping squares, red first, blue second.
const char* kOverlap = R"(
  {"name": "Red", "transform": {"position": [-50, 0], "size": [300, 300]}, "components": [{"type": "Image", "color": "#ff0000"}]},
  {"name": "Blue", "transform": {"position": [50, 0], "size": [300, 300]}, "components": [{"type": "Image", "color": "#0000ff"}]})";

// Red covers x from -200 to 100 and Blue from -100 to 200, so they share -100 to 100. The centre
// shows which is on top, while -150 and 150 each lie in one square alone and 400 lies outside
// both.
TEST_F(DrawingTest, LaterSiblingsDrawOverEarlierOnesAndMovingToTheLastSiblingBringsToTheTop) {
  loadScene(canvasScene(kOverlap));
  draw();
  EXPECT_TRUE(near(at(0, 0), kBlue)) << at(0, 0);
  EXPECT_TRUE(near(at(-150, 0), kRed)) << at(-150, 0);
  EXPECT_TRUE(near(at(150, 0), kBlue));
  EXPECT_TRUE(near(at(400, 0), kBlack));

  // Index -1 means the last place among the siblings. The scene isn't reloaded, so the next draw
  // has to pick up the new order from the live hierarchy.
  find("/Canvas/Red")->setSiblingIndex(-1);
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed)) << at(0, 0);
  // Blue must still show where Red doesn't reach: the move changes the order, not the positions.
  EXPECT_TRUE(near(at(150, 0), kBlue));
}

// Top is listed first, so hierarchy order alone would put it underneath; its sorting order of 5
// has to win. Green reaches 100 from the centre and Child spans x from 150 to 250, which keeps the
// three sampled points apart.
TEST_F(DrawingTest, CanvasesDrawBySortingOrderThenHierarchyAndChildrenOverTheirParent) {
  loadScene(R"({"objects": [
    {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
      {"name": "Green", "transform": {"size": [200, 200]}, "components": [{"type": "Image", "color": "#00ff00"}]}]},
    {"name": "Bottom", "components": [{"type": "Canvas"}], "children": [
      {"name": "Parent", "transform": {"size": [600, 600]}, "components": [{"type": "Image", "color": "#0000ff"}], "children": [
        {"name": "Child", "transform": {"position": [200, 0], "size": [100, 100]}, "components": [{"type": "Image", "color": "#ff0000"}]}]}]}
  ]})");
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen)) << "the canvas of order 5 is drawn over the later one of order 0";
  EXPECT_TRUE(near(at(200, 0), kRed)) << "a child is drawn over its parent";
  // This point is in Parent but outside both Green and Child, so it shows that the lower canvas is
  // drawn too.
  EXPECT_TRUE(near(at(-200, 0), kBlue));
}

// The expected values put the perspective camera 1800 in front of the canvas plane: at 900 nearer
// the scale is 1800 / (1800 - 900) = 2, so a width of 100 becomes 200 and a centre at y -400 moves
// to -800. Behind, at -2000, is past that camera.
TEST_F(DrawingTest, PerspectiveScalesByDepthAboutTheCameraAndOrthographicDoesNot) {
  // Two equal squares, one in the canvas plane and one 900 points nearer the viewer.
  const char* squares = R"(
    {"name": "Far", "transform": {"position": [0, 400, 0], "size": [100, 100]}, "components": [{"type": "Image", "color": "#ff0000"}]},
    {"name": "Near", "transform": {"position": [0, -400, -900], "size": [100, 100]}, "components": [{"type": "Image", "color": "#0000ff"}]},
    {"name": "Behind", "transform": {"position": [300, 0, -2000], "size": [100, 100]}, "components": [{"type": "Image", "color": "#00ff00"}]})";
  struct Case {
    bool orthographic;
    // Widths and the row to measure, in canvas units. Far lies in the canvas plane, so its width
    // is 100 under both cameras.
    float far, near, nearCentreY;
  };
  for (Case c : {Case{true, 100, 100, -400}, Case{false, 100, 200, -800}}) {
    SCOPED_TRACE(c.orthographic ? "orthographic" : "perspective");
    loadScene(canvasScene(squares, c.orthographic), c.orthographic ? "Ortho" : "Persp");
    draw();
    // Each row crosses one square through its middle, so the span is that square's full width; 2
    // units allow for soft edges.
    EXPECT_NEAR(spanWidth(400, kRed), c.far, 2);
    EXPECT_NEAR(spanWidth(c.nearCentreY, kBlue), c.near, 2);
    // The comparison works both ways: the green square must be seen under the orthographic camera,
    // which ignores depth, and must vanish in perspective.
    EXPECT_EQ(count(kGreen, 10) > 0, c.orthographic) << "behind the camera nothing is drawn";
  }
}

// Each case reads one point in the middle of each quarter of a 400 x 400 square, well away from
// the edge of a half or quarter fill.
TEST_F(DrawingTest, FilledImagesShowTheirFillAmountFromTheirOrigin) {
  struct Case {
    // Pasted into the middle of a JSON object, so it must have no comma at its end.
    const char* fill;  // fields of the Image
    Px topLeft, topRight, bottomLeft, bottomRight;
  };
  // Origin 0 is the left or the bottom and 1 the right or the top. For the radial fill, 2 starts
  // at the top and 0 at the bottom. Clockwise from the bottom, 0.75 passes bottom-left, top-left
  // and top-right, leaving bottom-right empty. At amount 0 the origin makes no difference.
  const Case cases[] = {
      {R"("fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0.5)", kWhite, kBlack, kWhite, kBlack},
      {R"("fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 0.5)", kBlack, kWhite, kBlack, kWhite},
      {R"("fillMethod": "Vertical", "fillOrigin": 0, "fillAmount": 0.5)", kBlack, kBlack, kWhite, kWhite},
      {R"("fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0.5)", kWhite, kWhite, kBlack, kBlack},
      // Radial from the top, clockwise: a quarter is the top-right quadrant.
      {R"("fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.25)", kBlack, kWhite, kBlack, kBlack},
      {R"("fillMethod": "Radial360", "fillOrigin": 0, "fillAmount": 0.75)", kWhite, kWhite, kWhite, kBlack},
      {R"("fillMethod": "Horizontal", "fillAmount": 0)", kBlack, kBlack, kBlack, kBlack},
  };
  // Gives each case a scene name of its own.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    std::string image = std::string(R"({"name": "Bar", "transform": {"size": [400, 400]}, "components": [{"type": "Image",
      "sprite": "sprites/white.svg", "imageType": "Filled", )") +
                        c.fill + "}]}";
    loadScene(canvasScene(image), "Fill" + std::to_string(n++));
    draw();
    EXPECT_TRUE(near(at(-100, 100), c.topLeft)) << at(-100, 100);
    EXPECT_TRUE(near(at(100, 100), c.topRight)) << at(100, 100);
    EXPECT_TRUE(near(at(-100, -100), c.bottomLeft)) << at(-100, -100);
    EXPECT_TRUE(near(at(100, -100), c.bottomRight)) << at(100, -100);
  }
  // A fill amount set by code is kept within 0 to 1.
  auto* bar = find("/Canvas/Bar")->getComponent<eng::Image>();
  // The bar comes from the last case, where its amount was 0, so reading 1 shows that the setter
  // stored the limit and not the 7.
  bar->setFillAmount(7);
  EXPECT_EQ(bar->fillAmount, 1);
}

// The white ground matters: over the black background the half-clear red would come out dark
// instead of pink, and a clear square couldn't be told from an unlit one.
TEST_F(DrawingTest, ColourTintsTheSpriteAndAlphaBlendsOverWhatIsBelow) {
  loadScene(canvasScene(R"(
    {"name": "Ground", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ffffff"}]},
    {"name": "Half", "transform": {"position": [-200, 0], "size": [200, 200]}, "components": [{"type": "Image", "color": "#ff000080"}]},
    {"name": "Tinted", "transform": {"position": [200, 0], "size": [200, 200]},
     "components": [{"type": "Image", "sprite": "sprites/white.svg", "color": "#00ff00"}]},
    {"name": "Clear", "transform": {"position": [0, 300], "size": [200, 200]}, "components": [{"type": "Image", "color": "#00000000"}]})"));
  draw();
  // Alpha 0x80 is 128 / 255, about 0.502. Red stays 255 as both layers have it; green and blue
  // keep 255 x 0.498, about 127.
  EXPECT_TRUE(near(at(-200, 0), {255, 127, 127}, 4)) << at(-200, 0);
  // A tint multiplies the sprite's colour, so a white sprite takes on the tint exactly.
  EXPECT_TRUE(near(at(200, 0), kGreen)) << at(200, 0);
  EXPECT_TRUE(near(at(0, 300), kWhite));
}

// The sprite has a different colour in each quarter, so every mirroring or quarter turn gives an
// order of its own.
TEST_F(DrawingTest, NegativeScaleMirrorsAndZRotationTurnsThePicture) {
  struct Case {
    const char* transform;
    Px topLeft, topRight, bottomLeft, bottomRight;
  };
  // Scale applies before rotation. In the last row the mirrored picture is green, red over yellow,
  // blue; a quarter turn counter-clockwise then gives red, blue over green, yellow. Turning first
  // would give yellow, green over blue, red. At 30 degrees the sampled points stay in their own
  // quarters: (100, 100) comes from about (137, 37) in the unturned picture.
  const Case cases[] = {
      {R"("size": [400, 400])", kRed, kGreen, kBlue, kYellow},
      {R"("size": [400, 400], "scale": [-1, 1, 1])", kGreen, kRed, kYellow, kBlue},
      {R"("size": [400, 400], "scale": [1, -1, 1])", kBlue, kYellow, kRed, kGreen},
      // 90 degrees counter-clockwise (y up): the top edge turns to the left.
      {R"("size": [400, 400], "rotation": [0, 0, 90])", kGreen, kYellow, kRed, kBlue},
      {R"("size": [400, 400], "rotation": [0, 0, 180])", kYellow, kBlue, kGreen, kRed},
      {R"("size": [400, 400], "rotation": [0, 0, 30])", kRed, kGreen, kBlue, kYellow},
      {R"("size": [400, 400], "scale": [-1, 1, 1], "rotation": [0, 0, 90])", kRed, kBlue, kGreen, kYellow},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transform);
    loadScene(canvasScene(std::string(R"({"name": "Q", "transform": {)") + c.transform +
                          R"(}, "components": [{"type": "Image", "sprite": "sprites/quadrants.svg"}]})"),
              "Q" + std::to_string(n++));
    draw();
    // The wider tolerance of 30 is for the choice of quarter, not for exact shades.
    EXPECT_TRUE(near(at(-100, 100), c.topLeft, 30)) << at(-100, 100);
    EXPECT_TRUE(near(at(100, 100), c.topRight, 30)) << at(100, 100);
    EXPECT_TRUE(near(at(-100, -100), c.bottomLeft, 30)) << at(-100, -100);
    EXPECT_TRUE(near(at(100, -100), c.bottomRight, 30)) << at(100, -100);
    // Drawn the same way for a few frames, the picture is kept in that form and copied:
    // it must look exactly as when it was sampled.
    eng::RgbImage first = frame;
    // Nothing in the scene changes between these draws, so they all ask for the same picture in
    // the same form.
    for (int i = 0; i < 4; ++i) draw();
    size_t differ = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) differ += std::abs(int(first.pixels[i]) - int(frame.pixels[i])) > 2;
    // Not one channel may move by more than 2 levels, edges included, which is far stricter than
    // the colour checks above.
    EXPECT_EQ(differ, 0u);
  }
}

// Half the diagonal of a 100 square is about 70.7, and the parent stretches it to 282.8 along x. A
// point is inside when |x| / 282.8 + |y| / 70.7 is at most 1: (0, 60) gives 0.85, while (200, 40)
// gives 1.27 and (100, 60) gives 1.20. Stretch itself has no components and draws nothing.
TEST_F(DrawingTest, ShearedElementsAreDrawnAsTheirTrueShape) {
  // A turned square under a parent stretched along x: a flat diamond, not its bounding box.
  loadScene(canvasScene(R"({"name": "Stretch", "transform": {"scale": [4, 1, 1], "size": [10, 10]}, "children": [
      {"name": "Turned", "transform": {"rotation": [0, 0, 45], "size": [100, 100]}, "components": [{"type": "Image", "color": "#ffffff"}]}]})"));
  draw();
  EXPECT_TRUE(near(at(0, 0), kWhite));
  EXPECT_TRUE(near(at(200, 0), kWhite)) << "along the stretched axis";
  EXPECT_TRUE(near(at(0, 60), kWhite));
  EXPECT_TRUE(near(at(200, 40), kBlack)) << "outside the diamond, inside its bounding box";
  EXPECT_TRUE(near(at(100, 60), kBlack));
  // Repeating the checks after these draws makes sure that the kept form has the same outline and
  // isn't filled out to its box.
  for (int i = 0; i < 4; ++i) draw();  // kept in its turned form from now on
  EXPECT_TRUE(near(at(200, 0), kWhite));
  EXPECT_TRUE(near(at(200, 40), kBlack));
}

TEST_F(DrawingTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
  // The file has to be in the temporary assets folder before the scene that names it is drawn.
  writeAsset(
      "sprites/wide.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="200" height="100" fill="#ffffff"/></svg>)");
  loadScene(canvasScene(R"({"name": "Fit", "transform": {"size": [400, 400]},
      "components": [{"type": "Image", "sprite": "sprites/wide.svg", "preserveAspect": true}]})"));
  draw();
  // The sprite takes the full width of 400 and so a height of 200, reaching 100 above and below
  // the centre. The points at 90 and 120 lie on either side of that edge.
  EXPECT_NEAR(spanWidth(0, kWhite), 400, 2);
  EXPECT_TRUE(near(at(0, 90), kWhite));
  EXPECT_TRUE(near(at(0, 120), kBlack)) << "a 2:1 sprite in a square leaves bands above and below";
}

// The button's state is set directly on the component, without input events or a game step, so
// each draw must work out the tint from the fields as they are at that moment.
TEST_F(DrawingTest, AButtonsGraphicIsDarkerWhileHeldAndFadedWhenNotInteractable) {
  loadScene(canvasScene(
      R"({"name": "B", "transform": {"size": [200, 200]}, "components": [{"type": "Image", "color": "#ffffff"}, {"type": "Button"}]})"));
  auto* button = find("/Canvas/B")->getComponent<eng::Button>();
  draw();
  EXPECT_TRUE(near(at(0, 0), kWhite));
  // Held, the white graphic comes out at 199, about 0.78 of full brightness.
  button->pressed = true;
  draw();
  EXPECT_TRUE(near(at(0, 0), {199, 199, 199}, 4)) << at(0, 0);
  // Cleared first so that the last picture shows the disabled look alone.
  button->pressed = false;
  button->interactable = false;
  draw();
  // About half of 199: the graphic is darkened and also half see-through, over a black background.
  EXPECT_TRUE(near(at(0, 0), {99, 99, 99}, 4)) << at(0, 0);
}

// Strip shows 200 to each side and 100 up and down, while everything inside it is larger in at
// least one direction. Deep is 50 high, so (150, 80) is above it and still shows Item's white.
TEST_F(DrawingTest, AMaskClipsItsDescendantsToItsRectangle) {
  loadScene(
      canvasScene(R"({"name": "Strip", "transform": {"size": [400, 200]}, "components": [{"type": "RectMask2D"}], "children": [
      {"name": "Item", "transform": {"size": [1000, 1000]}, "components": [{"type": "Image", "color": "#ffffff"}], "children": [
        {"name": "Inner", "transform": {"size": [1000, 1000]}, "components": [{"type": "RectMask2D"}], "children": [
          {"name": "Deep", "transform": {"size": [800, 50]}, "components": [{"type": "Image", "color": "#ff0000"}]}]}]}]})"));
  draw();
  EXPECT_TRUE(near(at(150, 80), kWhite));
  EXPECT_TRUE(near(at(0, 150), kBlack)) << "above the strip";
  EXPECT_TRUE(near(at(250, 0), kBlack)) << "beside the strip";
  // Inner's mask is 1000 wide and would let all 800 of Deep through. A width of 400 means that the
  // outer mask still holds inside the inner one.
  EXPECT_NEAR(spanWidth(0, kRed), 400, 2) << "nested masks clip to both";
}

// The canvas is 1080 x 1920. A square output leaves bars at the sides, a taller one leaves them
// above and below, and 540 x 960 has the same shape at half size and leaves none.
TEST_F(DrawingTest, TheCanvasIsLetterboxedIntoOutputsOfOtherShapes) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{1080, 1080}, Case{1080, 2400}, Case{540, 960}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Replaces the backend and also refits box, which spanWidth uses to turn canvas units into
    // pixels.
    useOutput(c.w, c.h);
    loadScene(
        canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ffffff"}]})"),
        "Box" + std::to_string(c.w) + "x" + std::to_string(c.h));
    draw();
    ASSERT_EQ(frame.width, c.w);
    ASSERT_EQ(frame.height, c.h);
    // The smaller ratio keeps the whole canvas in view. For 1080 x 1080 it is 1080 / 1920 =
    // 0.5625, so the canvas is 607.5 wide and each side bar is 236 pixels after rounding down. For
    // 1080 x 2400 the scale is 1 and the bars are 240 high.
    float scale = std::min(c.w / 1080.0f, c.h / 1920.0f);
    int barX = static_cast<int>((c.w - 1080 * scale) / 2), barY = static_cast<int>((c.h - 1920 * scale) / 2);
    EXPECT_TRUE(near(pixel(c.w / 2, c.h / 2), kWhite));
    // Two pixels in from the computed corner, so that rounding at the edge can't decide the
    // result.
    EXPECT_TRUE(near(pixel(barX + 2, barY + 2), kWhite)) << "the canvas reaches the bars";
    // Outputs without a bar on this axis have nothing black to read, so the check is skipped for
    // them.
    if (barX > 2) {
      EXPECT_TRUE(near(pixel(barX / 2, c.h / 2), kBlack)) << "side bars";
    }
    if (barY > 2) {
      EXPECT_TRUE(near(pixel(c.w / 2, barY / 2), kBlack)) << "top and bottom bars";
    }
    // The allowance is 2 output pixels turned into canvas units: 4 units at scale 0.5, about 3.6
    // at 0.5625.
    EXPECT_NEAR(spanWidth(0, kWhite), 1080, 2.0f / scale);
  }
}

// These objects stand in the scene without a canvas. High spans x from -150 to 150 and Low from
// -50 to 250, so (50, 0) is in both and (200, 0) in Low alone. High is listed first, so hierarchy
// order would give the opposite result.
TEST_F(DrawingTest, RenderersDrawBySortingOrderAndParticlesShowTheirBurst) {
  loadScene(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true, "backgroundColor": "#000000"}]},
    {"name": "High", "transform": {"size": [300, 300]}, "components": [{"type": "SpriteRenderer", "sprite": "sprites/white.svg",
      "color": "#ff0000", "sortingOrder": 2}]},
    {"name": "Low", "transform": {"position": [100, 0], "size": [300, 300]}, "components": [{"type": "SpriteRenderer",
      "sprite": "sprites/white.svg", "color": "#0000ff", "sortingOrder": 1}]},
    {"name": "Body", "transform": {"position": [0, 500], "size": [200, 200]}, "components": [{"type": "MeshRenderer",
      "materials": [{"name": "Skin_Body", "mainTexture": "sprites/white.svg", "color": "#00ff00"}]}]},
    {"name": "Burst", "transform": {"position": [0, -500]}, "components": [{"type": "ParticleSystem", "burstCount": 40,
      "colors": ["#ffff00"], "speed": 300, "gravity": 0, "size": 30, "lifetime": 5}]}
  ]})");
  frames(1);
  draw();
  EXPECT_TRUE(near(at(50, 0), kRed)) << "the higher order is drawn over the later object";
  EXPECT_TRUE(near(at(200, 0), kBlue));
  EXPECT_TRUE(near(at(0, 500), kGreen)) << "a mesh draws its main texture tinted by the material";
  // Without play() the system must show nothing, even after a game step.
  EXPECT_EQ(count(kYellow, 60), 0);
  find("/Burst")->getComponent<eng::ParticleSystem>()->play();
  // At speed 300 the particles have gone about 90 units, with no gravity to pull them away and
  // most of their 5 seconds left.
  seconds(0.3f);
  draw();
  // A single particle 30 across covers about 900 pixels, so 200 is a low bar that doesn't depend
  // on where the burst throws them.
  EXPECT_GT(count(kYellow, 60), 200) << "the burst's particles are drawn";
}

// Fine comes after Odd among the siblings, so it must show even when Odd grows to cover the whole
// frame. Odd carries both a sprite and a text child, which puts the bad values through both kinds
// of drawing.
TEST_F(DrawingTest, BrokenTransformsAndSizesDrawNothingAndHarmNothing) {
  loadScene(canvasScene(R"(
    {"name": "Odd", "transform": {"size": [200, 200]}, "components": [{"type": "Image", "sprite": "sprites/quadrants.svg"}],
     "children": [{"name": "Label", "transform": {"size": [200, 50]}, "components": [{"type": "Text", "text": "odd"}]}]},
    {"name": "Fine", "transform": {"position": [0, 500], "size": [100, 100]}, "components": [{"type": "Image", "color": "#ffffff"}]})"));
  // The scene is loaded once and this reference is used for every case, so one engine has to get
  // through all of them in a row.
  auto& t = find("/Canvas/Odd")->transform();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    eng::Vec3 scale;
    eng::Vec2 size;
    eng::Vec3 position;
  };
  // Each case sets all three values, so nothing is left over from the one before. 1e30 is still
  // finite as a float, but its square isn't, and 3e9 is beyond the range of a 32-bit int.
  for (Case c : {Case{"not a number", {nan, 1, 1}, {200, 200}, {}}, Case{"infinite", {1, inf, 1}, {200, 200}, {}},
                 Case{"huge", {1e30f, 1e30f, 1}, {200, 200}, {}}, Case{"huge size", {1, 1, 1}, {1e30f, 1e30f}, {}},
                 Case{"zero", {0, 0, 1}, {200, 200}, {}}, Case{"negative size", {1, 1, 1}, {-300, -300}, {}},
                 Case{"far away", {1, 1, 1}, {200, 200}, {3e9f, -3e9f, 0}}}) {
    SCOPED_TRACE(c.what);
    t.localScale = c.scale;
    t.sizeDelta = c.size;
    t.localPosition = c.position;
    draw();
    EXPECT_TRUE(near(at(0, 500), kWhite)) << "the rest of the frame is drawn";
  }
}

}  // namespace
}  // namespace render_test
