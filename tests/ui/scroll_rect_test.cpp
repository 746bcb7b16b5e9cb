// Scroll strips: dragging the content, keeping it inside the viewport, gliding after a
// flick, and taps on the items inside still reaching their buttons.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "support/engine_fixture.h"

namespace {

class ScrollRectTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Without an interaction set on the engine, the pointer calls below would have no event system
    // to turn them into presses, drags and clicks.
    engine->setInteraction(std::make_unique<eng::EventSystem>());
  }
  // A 500 x 200 strip at the origin with content of the given size starting at its left
  // (or top) edge, and a button 100 x 100 at 100 points into the content.
  void strip(float contentW, float contentH, bool horizontal, bool vertical, bool inertia = false) {
    // The content is anchored and pivoted at its top left, so its localPosition is {0, 0} at the
    // start. Scrolling right makes x negative and scrolling down makes y positive; the limits in
    // the tests follow from content size minus viewport size.
    std::string s = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Strip", "transform": {"size": [500, 200]}, "components": [{"type": "Image", "color": "#ffffff20"}, {"type": "RectMask2D"},
          {"type": "ScrollRect", "content": "Content", "horizontal": )" +
                    std::string(horizontal ? "true" : "false") + R"(, "vertical": )" + (vertical ? "true" : "false") +
                    R"(, "inertia": )" + (inertia ? "true" : "false") + R"(}], "children": [
          {"name": "Content", "transform": {"anchor": [0, 1], "pivot": [0, 1], "size": [)" +
                    std::to_string(contentW) + ", " + std::to_string(contentH) + R"(]}, "children": [
            {"name": "Item", "transform": {"anchor": [0, 1], "position": [100, -100], "size": [100, 100]},
             "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]}]})";
    loadScene(s);
    // Fetched again at each load, because a test may call strip() more than once and each call
    // builds a new scene. The click count is not reset.
    content = &find("/Canvas/Strip/Content")->transform();
    find("/Canvas/Strip/Content/Item")->getComponent<eng::Button>()->onClick.addListener([this] { ++clicks; });
  }
  // Presses at from, moves in equal steps that land exactly on to, then lets go there without
  // moving further. With release false the finger stays down, so a test can look at the state in
  // mid-drag and must send the release itself if it wants one.
  void drag(eng::Vec2 from, eng::Vec2 to, int steps = 10, bool release = true) {
    pointer(from, true, true, false);
    for (int i = 1; i <= steps; ++i) pointer(from + (to - from) * (static_cast<float>(i) / steps), false, true, false);
    if (release) pointer(to, false, false, true);
  }
  // The item's centre on the canvas: left edge -250 plus the content's offset plus 100.
  eng::Vec2 item() const { return {-150 + content->localPosition.x, 0 + content->localPosition.y}; }

  eng::Transform* content = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongItsAxisAndKeepsItInsideTheViewport) {
  strip(2000, 200, true, false);
  drag({0, 0}, {-300, 40});
  EXPECT_FLOAT_EQ(content->localPosition.x, -300);
  EXPECT_FLOAT_EQ(content->localPosition.y, 0) << "a horizontal strip ignores vertical movement";
  // The content can travel 2000 - 500 = 1500. From -300 this drag asks for -3300 and is held at
  // -1500; the next asks for 2500 and is held at 0.
  drag({0, 0}, {-3000, 0});
  EXPECT_FLOAT_EQ(content->localPosition.x, -1500) << "the content's right edge stops at the viewport's";
  drag({0, 0}, {4000, 0});
  EXPECT_FLOAT_EQ(content->localPosition.x, 0) << "and its left edge at the viewport's";
}

TEST_F(ScrollRectTest, ATapOrASmallWobbleClicksTheItemButADragDoesNot) {
  strip(2000, 200, true, false);
  // Press and release in a single call: a tap that begins and ends at once must still click.
  pointer(item(), true, true, true);
  EXPECT_EQ(clicks, 1);
  // A wobble of about 7 units in all, which must neither scroll the content nor cost the click.
  drag(item(), item() + eng::Vec2{6, 4}, 3);
  EXPECT_EQ(clicks, 2) << "within the threshold it is still a tap";
  EXPECT_FLOAT_EQ(content->localPosition.x, 0);
  auto* button = find("/Canvas/Strip/Content/Item")->getComponent<eng::Button>();
  // Left unreleased so that the button can be checked while the finger is still down: it must have
  // lost its press before the release arrives.
  drag(item(), item() + eng::Vec2{-200, 0}, 10, false);
  EXPECT_FALSE(button->pressed) << "the press was handed to the strip";
  // The content has moved by -200, so item() is now -350, just where the finger stopped. The
  // release therefore falls on the button that was pressed, and still must not click it.
  pointer(item(), false, false, true);
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(content->localPosition.x, -200);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDownAndStopsAtTheEdge) {
  strip(3000, 200, true, false, true);
  // The finger stays down so that the velocity can be read before the release; four moves of 50
  // leave the strip travelling left.
  drag({200, 0}, {0, 0}, 4, false);
  EXPECT_FLOAT_EQ(content->localPosition.x, -200);
  auto* scroll = find("/Canvas/Strip")->getComponent<eng::ScrollRect>();
  EXPECT_LT(scroll->velocity().x, -1000);
  pointer({0, 0}, false, false, true);
  float released = content->localPosition.x;
  frames(10);
  float later = content->localPosition.x;
  EXPECT_LT(later, released - 50) << "it keeps moving after the release";
  float speedLater = scroll->velocity().x;
  EXPECT_GT(speedLater, -3000);
  // Long enough for the glide to die out. The content may have come to rest anywhere short of its
  // limit, 3000 - 500 = 2500.
  seconds(5);
  EXPECT_EQ(scroll->velocity().x, 0) << "it comes to rest";
  EXPECT_GE(content->localPosition.x, -2500);
  // A hard flick runs into the edge and stops there.
  drag({200, 0}, {-300, 0}, 2);
  seconds(5);
  // The small allowance is for float rounding at the edge; the speed must still be exactly zero.
  EXPECT_GE(content->localPosition.x, -2500.01f);
  EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(ScrollRectTest, SmallerContentStaysAtTheStartAndVerticalStripsWork) {
  // 300 x 150 fits inside 500 x 200 both ways, so there is no room to scroll on either axis even
  // though both are switched on.
  strip(300, 150, true, true);
  drag({0, 0}, {-200, -50});
  EXPECT_FLOAT_EQ(content->localPosition.x, 0);
  EXPECT_FLOAT_EQ(content->localPosition.y, 0);
  // A new scene with 1200 - 200 = 1000 of vertical travel, which is where the drag of 3000 below
  // is stopped.
  strip(500, 1200, false, true);
  drag({0, 0}, {0, 300});
  EXPECT_FLOAT_EQ(content->localPosition.y, 300) << "dragging up shows what is below";
  drag({0, 0}, {0, 3000});
  EXPECT_FLOAT_EQ(content->localPosition.y, 1000);
  // On a vertical strip 0 means the top, the same place the content starts from.
  find("/Canvas/Strip")->getComponent<eng::ScrollRect>()->setNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->localPosition.y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionScrollsBetweenTheEnds) {
  strip(2000, 200, true, false);
  auto* scroll = find("/Canvas/Strip")->getComponent<eng::ScrollRect>();
  // 1 is the far end, -1500 here, and 0.5 is half of that. A value outside 0 to 1 is clamped, so
  // -3 lands on the start.
  scroll->setNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->localPosition.x, -1500);
  scroll->setNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->localPosition.x, -750);
  scroll->setNormalizedPosition(-3);
  EXPECT_FLOAT_EQ(content->localPosition.x, 0);
  // Both the call and the following frame must cope with a strip whose content reference is empty.
  scroll->content.reset();
  scroll->setNormalizedPosition(1);  // no content: nothing to do
  frames(1);
}

TEST_F(ScrollRectTest, TheDriversDragPressesOnTheVisiblePartOfWideContent) {
  strip(2000, 200, true, false);
  app::Driver driver(*engine, step);
  eng::Json answer = driver.run("drag /Canvas/Strip/Content -300 0");
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  // The content reaches from -250 to 1750, so its own middle, 750, lies outside the strip. Only
  // -250 to 250 is visible, and the middle of that is 0.
  EXPECT_EQ(answer["value"]["from"], eng::Json::parse("[0.0, 0.0]")) << "the middle of what the strip shows, not of the content";
  EXPECT_FLOAT_EQ(content->localPosition.x, -300);
  // Written straight to the transform with no frame in between, so the strip has no chance to pull
  // the content back. With no visible part to press on, the driver must answer that it failed.
  content->localPosition.y = 5000;  // wholly outside the strip's mask for one moment
  EXPECT_EQ(driver.run("drag /Canvas/Strip/Content/Item 0 0")["ok"], false);
}

}  // namespace

// The mouse wheel over a strip scrolls it a fixed step per notch, within the viewport; a
// sideways strip takes the wheel's up and down as left and right; nothing moves when the
// pointer is elsewhere or while a finger is dragging.
TEST_F(ScrollRectTest, TheWheelScrollsTheStripUnderThePointerByFixedSteps) {
  struct Case {
    const char* what;
    bool horizontal, vertical;
    eng::Vec2 at, wheel;
    eng::Vec3 moved;
  };
  // Expected moves are written in terms of the strip's own constant, so they follow a change to
  // it. The name hides the step that the driver test passes on.
  const float step = eng::ScrollRect::kWheelStep;
  // The row with 100 notches is held at 2000 - 200 = 1800. The pointer at y = 600 is well above
  // the strip, which ends at 100. Each scene starts at {0, 0}, so moved is also the expected final
  // position.
  const Case cases[] = {
      {"towards the player shows what is below", false, true, {0, 0}, {0, -2}, {0, 2 * step, 0}},
      {"away from the player at the top stays", false, true, {0, 0}, {0, 1}, {0, 0, 0}},
      {"far down stops at the content's end", false, true, {0, 0}, {0, -100}, {0, 1800, 0}},
      {"a sideways strip takes up and down as left and right", true, false, {0, 0}, {0, -1}, {-step, 0, 0}},
      {"and a tilt of the wheel too", true, false, {0, 0}, {1, 0}, {-step, 0, 0}},
      {"over nothing of the strip nothing moves", false, true, {0, 600}, {0, -2}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The content is larger than the viewport only along the axis that scrolls, and the reload
    // puts it back at the start for each row.
    strip(c.horizontal ? 2000 : 500, c.vertical ? 2000 : 200, c.horizontal, c.vertical);
    // Pointer and wheel are set directly on the engine's input, without a press, and take effect
    // in the next frame.
    engine->input.pointer = c.at;
    engine->input.wheel = c.wheel;
    frames(1);
    EXPECT_EQ(content->localPosition, c.moved);
    EXPECT_EQ(engine->input.wheel, (eng::Vec2{0, 0})) << "a turn counts for one frame";
    // Two further frames with no new turn show both that the step is not applied again and that
    // nothing drifts.
    frames(2);
    EXPECT_EQ(content->localPosition, c.moved) << "no glide after a wheel step";
  }
  // A finger on the strip owns it: the wheel waits until it lets go.
  strip(500, 2000, false, true);
  // The drag is left unreleased at 300, so the notch that follows arrives while the finger still
  // holds the strip and must change nothing.
  drag({0, 0}, {0, 300}, 10, false);
  engine->input.wheel = {0, -1};
  frames(1);
  EXPECT_FLOAT_EQ(content->localPosition.y, 300);
}
