// The slider: a press or a drag along it sets its value, the keyboard steps it, the value
// stays in range and whole, and its fill and handle follow.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/canvas_space.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "support/engine_fixture.h"

namespace {

// A 400-wide slider from x = -200 to 200, with a fill and a handle.
std::string sliderScene(const std::string& fields) {
  // The given fields are spliced in after a comma, so they must be at least one JSON pair without
  // a trailing comma. Fill and handle are not raycast targets, which leaves presses on them to the
  // slider underneath.
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Volume", "transform": {"size": [400, 60]},
       "components": [{"type": "Image"}, {"type": "Slider", "fill": "Fill", "handle": "Handle", )" +
         fields + R"(}],
       "children": [{"name": "Fill", "components": [{"type": "Image", "raycastTarget": false}]},
                    {"name": "Handle", "transform": {"size": [60, 60]}, "components": [{"type": "Image", "raycastTarget": false}]}]}]}]})";
}

class SliderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setInteraction(std::make_unique<eng::EventSystem>());
  }
  eng::Slider* slider() { return find("/Canvas/Volume")->getComponent<eng::Slider>(); }
  int changes = 0;
  void load(const std::string& fields) {
    // The listener is added after loading, so changes counts only what the test does and not the
    // value read from the scene.
    loadScene(sliderScene(fields));
    slider()->onValueChanged.addListener([this] { ++changes; });
  }
};

TEST_F(SliderTest, APressOrADragAlongItSetsTheValueAndTheFillAndHandleFollow) {
  load(R"("minValue": 0, "maxValue": 100, "value": 100)");
  struct Case {
    float x;
    float value;
  };
  // Tapped a quarter of the way along, at either end, and at the middle.
  for (Case c : {Case{-100, 25}, Case{-199, 0}, Case{199, 100}, Case{0, 50}, Case{-1, 50}}) {
    SCOPED_TRACE(c.x);
    pointer({c.x, 0}, true, true, false);
    pointer({c.x, 0}, false, false, true);
    // The value is the share of the width, rounded to a whole number: x = -100 is 100 / 400 of the
    // way, so 25, while -199 gives 0.25 and becomes 0, and 199 gives 99.75 and becomes 100.
    EXPECT_EQ(slider()->value, c.value);
    frames(1);
    eng::Rect fill = eng::canvasQuadOf(*find("/Canvas/Volume/Fill")).bounds();
    eng::Rect handle = eng::canvasQuadOf(*find("/Canvas/Volume/Handle")).bounds();
    EXPECT_NEAR(fill.xMin, -200, 0.5f);
    // 400 units for 100 values makes 4 units each: at 25 the fill ends at -100, and the handle is
    // centred there.
    EXPECT_NEAR(fill.xMax, -200 + 4 * c.value, 0.5f);
    EXPECT_NEAR((handle.xMin + handle.xMax) / 2, -200 + 4 * c.value, 0.5f);
  }
  // Five taps but four changes, since 0 and -1 both round to 50.
  EXPECT_EQ(changes, 4) << "the same value again tells nobody";

  pointer({-190, 0}, true, true, false);
  for (float x : {-150.0f, -50.0f, 100.0f}) pointer({x, 0}, false, true, false);
  EXPECT_EQ(slider()->value, 75) << "dragged";
  // The pointer has left the slider in both directions, yet the drag that began on it goes on
  // setting the value.
  pointer({700, 300}, false, true, false);
  EXPECT_EQ(slider()->value, 100) << "dragged past its end and off it: held at the end";
  pointer({700, 300}, false, false, true);
  pointer({-300, 0}, true, true, false);
  pointer({-300, 0}, false, false, true);
  EXPECT_EQ(slider()->value, 100) << "a tap beside it is not on it";
}

TEST_F(SliderTest, ValuesStayInRangeAndWhole) {
  load(R"("minValue": 10, "maxValue": 20, "value": 15, "step": 3)");
  struct Case {
    float set;
    float value;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // setValue rounds to whole numbers, not to multiples of the step: 12.4 gives 12 although the
  // step is 3. Finite values are clamped to 10 and 20, but infinity, like NaN, falls to the
  // minimum.
  for (Case c : {Case{12.4f, 12}, Case{12.6f, 13}, Case{-5, 10}, Case{99, 20}, Case{nan, 10},
                 Case{std::numeric_limits<float>::infinity(), 10}}) {
    slider()->setValue(c.set);
    EXPECT_EQ(slider()->value, c.value) << c.set;
  }
  slider()->setValue(15);
  // stepBy counts in steps of 3 and clamps: 15 + 3 = 18, then 18 + 6 = 24 is held at 20, and 20 -
  // 30 is held at 10.
  slider()->stepBy(1);
  EXPECT_EQ(slider()->value, 18);
  slider()->stepBy(2);
  EXPECT_EQ(slider()->value, 20);
  slider()->stepBy(-10);
  EXPECT_EQ(slider()->value, 10);
}

TEST_F(SliderTest, ShowingAStoredValueTellsNobodyAndALockedSliderIgnoresThePlayer) {
  load(R"("value": 40, "step": 10)");
  // Unlike setValue, this changes the value without calling the listeners.
  slider()->showValue(70);
  EXPECT_EQ(slider()->value, 70);
  EXPECT_EQ(changes, 0);
  slider()->interactable = false;
  pointer({-200, 0}, true, true, false);
  pointer({-200, 0}, false, false, true);
  // Steps are refused as well as presses; otherwise this would bring 70 down to 60.
  slider()->stepBy(-1);
  EXPECT_EQ(slider()->value, 70);
  EXPECT_EQ(changes, 0);
}

}  // namespace
