// EasyFramerateCounter: smoothing, colours, the settings text and the toggle key.
#include <gtest/gtest.h>

#include "motion/easy_framerate_counter.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

// The label object holds both the Text and the counter that writes to it. Tests set the frame
// length through step, run frames, and read the rate back out of the label's text.
class FramerateCounterTest : public testing_support::EngineTest {
 protected:
  // The extra fields directly follow the key code, so they have to begin with a comma. Both
  // pointers are fetched again on each call, which lets a test load several times in a loop.
  void load(const std::string& fields) {
    loadScene(R"({"objects": [{"name": "Label", "components": [{"type": "Text"},
                  {"type": "EasyFramerateCounter", "FramerateCounterText": ".", "keyCode": 102)" +
              fields + "}]}]}");
    counter = find("/Label")->getComponent<game::EasyFramerateCounter>();
    label = find("/Label")->getComponent<eng::Text>();
  }
  // The shown value and colour tag: "<color=#37e801>60".
  std::string fpsPart() const {
    // Settings text may stand before the value, so the search runs from the end. The result keeps
    // the opening colour tag, which is 15 characters long; that is why callers use substr(15) to
    // reach the digits. A hidden label gives an empty string.
    auto at = label->text.rfind("FPS: ");
    if (at == std::string::npos) return "";
    std::string rest = label->text.substr(at + 5);
    return rest.substr(0, rest.size() - std::string("</color>").size());
  }
  void releaseKey(int key) {
    // The release has to be queued before the frame that handles it.
    engine->input.keysReleased.push_back(key);
    engine->frame(step);
  }
  game::EasyFramerateCounter* counter = nullptr;
  eng::Text* label = nullptr;
};

TEST_F(FramerateCounterTest, SteadyRatesShowTheirValueInTheirColour) {
  struct Case {
    float rate;
    int low, high;  // the value shown, within truncation
    const char* tag;
  };
  const Case cases[] = {{60, 59, 60, "<color=#37e801>"}, {30, 29, 30, "<color=#e8da01>"}, {20, 19, 20, "<color=#e80101>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    load(R"(, "PcSpecs": false, "QualitySpecs": false)");
    step = 1.0f / c.rate;
    // The smoothed frame time starts at zero and needs many frames to settle; 300 bring it within
    // 1e-5 s of the real one.
    frames(300);
    EXPECT_NEAR(counter->deltaTime, 1 / c.rate, 1e-5);
    std::string part = fpsPart();
    ASSERT_EQ(part.rfind(c.tag, 0), 0u) << label->text;
    int shown = std::stoi(part.substr(std::string(c.tag).size()));
    EXPECT_GE(shown, c.low);
    EXPECT_LE(shown, c.high);
    EXPECT_GE(counter->averageFps, c.low);
    EXPECT_LE(counter->maxFps, 600);
  }
}

// Green starts at 45 frames a second: 45 is green, 44 yellow.
TEST_F(FramerateCounterTest, GreenStartsAtFortyFive) {
  struct Case {
    float rate;
    const char* shown;
  };
  // Rates half a frame away from a whole number keep truncation steady: 45.5 settles on 45,
  // whereas an exact 45 could end a hair below and show 44.
  for (const Case& c : {Case{45.5f, "<color=#37e801>45"}, Case{44.5f, "<color=#e8da01>44"}}) {
    SCOPED_TRACE(c.rate);
    load(R"(, "PcSpecs": false, "QualitySpecs": false)");
    step = 1.0f / c.rate;
    frames(300);
    EXPECT_EQ(fpsPart(), c.shown);
  }
}

// In the first frame the smoothing covers a tenth of the way from zero to 1/60 s. That gives 1/600
// s, or 600 frames a second, and rounding may leave it just under, hence 599. As the smoothed time
// grows towards 1/60 s, the shown rate falls.
TEST_F(FramerateCounterTest, FirstFrameFromZeroShowsTenTimesTheRateThenFalls) {
  load(R"(, "PcSpecs": false, "QualitySpecs": false)");
  frames(1);
  EXPECT_NEAR(counter->deltaTime, 1.0f / 600, 1e-7);
  EXPECT_TRUE(label->text == "FPS: <color=#37e801>600</color>" || label->text == "FPS: <color=#37e801>599</color>")
      << label->text;
  int before = std::stoi(fpsPart().substr(15));
  frames(5);
  EXPECT_LT(std::stoi(fpsPart().substr(15)), before);
}

TEST_F(FramerateCounterTest, SettingsTextPrecedesTheValue) {
  load(R"(, "PcSpecs": true, "QualitySpecs": false)");
  frames(1);
  EXPECT_EQ(label->text.rfind("CPU: ", 0), 0u);
  EXPECT_NE(label->text.find(" cores \nRAM: "), std::string::npos);
  EXPECT_NE(label->text.find(" MB\nGPU: "), std::string::npos);
  EXPECT_NE(label->text.find(" VRAM :" + std::to_string(engine->backend().graphicsMemoryMB()) + "FPS: <color="),
            std::string::npos)
      << "no line break between the memory figure and the value: " << label->text;

  load(R"(, "PcSpecs": false, "QualitySpecs": true)");
  frames(1);
  const std::string display = "Display: " + std::to_string(engine->backend().screenWidth()) + " x " +
                              std::to_string(engine->backend().screenHeight()) + " @ " +
                              std::to_string(engine->backend().refreshRate()) + "Hz";
  EXPECT_EQ(label->text.rfind("\n\nQuality Settings: Standard\n" + display + "\n\nFPS: <color=", 0), 0u) << label->text;
  EXPECT_EQ(counter->qualityLevels, (std::vector<std::string>{"Standard"}));
}

TEST_F(FramerateCounterTest, KeyHidesAndShowsTheLabelAgain) {
  load(R"(, "PcSpecs": true, "QualitySpecs": true)");
  frames(3);
  // Overwrites the kept text, so the later check can pass only if showing the label builds it
  // anew.
  counter->pcSpecs = "stale";
  releaseKey(102);
  EXPECT_FALSE(counter->visible);
  EXPECT_EQ(label->text, "");
  frames(3);
  EXPECT_EQ(label->text, "") << "stays hidden";
  releaseKey(102);
  EXPECT_TRUE(counter->visible);
  EXPECT_EQ(counter->pcSpecs.rfind("CPU: ", 0), 0u) << "device facts refreshed";
  EXPECT_NE(label->text.find("FPS: "), std::string::npos);
  releaseKey(103);  // another key does nothing
  EXPECT_TRUE(counter->visible);
}

// The smoothed frame time climbs from zero, so the early rates lie far above 60 and pull the
// average above it too.
TEST_F(FramerateCounterTest, StatisticsTrackMinimumMaximumAndAverage) {
  load(R"(, "PcSpecs": false, "QualitySpecs": false)");
  frames(100);
  EXPECT_EQ(counter->count, 100);
  EXPECT_GT(counter->maxFps, 60) << "the early high values from the zero start";
  EXPECT_GE(counter->minFps, 59);
  EXPECT_LE(counter->minFps, 70) << "reset at the 50th count";
  EXPECT_GT(counter->averageFps, 60);
}

TEST_F(FramerateCounterTest, ZeroFrameTimesAndAPausedGameNeitherCrashNorLie) {
  load(R"(, "PcSpecs": false, "QualitySpecs": false)");
  // This bypasses step and gives the engine a frame time of zero. The smoothed time then stays at
  // zero, and the rate is shown as 0 in the colour of slow rates.
  engine->frames(3, 0.0f);
  EXPECT_EQ(fpsPart(), "<color=#e80101>0") << "no division by a zero frame time";
  eng::Time::setTimeScale(0);
  frames(300);
  int shown = std::stoi(fpsPart().substr(15));
  EXPECT_GE(shown, 59) << "a paused game still draws 60 frames a second";
  EXPECT_LE(shown, 60);
}

// There is no Text and no reference to one, so both the regular update and the key's toggle have
// to cope without a label.
TEST_F(FramerateCounterTest, MissingLabelIsSkipped) {
  loadScene(R"({"objects": [{"name": "C", "components": [{"type": "EasyFramerateCounter", "keyCode": 102}]}]})");
  frames(5);
  engine->input.keysReleased.push_back(102);
  frames(1);
  EXPECT_FALSE(log->contains("error"));
}

}  // namespace
