/*
 * Measures the frame rate on every visible frame and writes it to a text label as rich text.
 * Initialize() gathers the device and display facts into cached strings, and update() only joins
 * them with the current rate. The toggle key is handled before anything else in update(), so
 * hiding the label also stops the measuring, and showing it again refreshes the cached facts.
 */
#include "motion/easy_framerate_counter.h"

#include <algorithm>
#include "platform/io/reflection.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/sdk/device_info.h"

namespace game {

ENG_REGISTER_COMPONENT(EasyFramerateCounter)
void EasyFramerateCounter::reflect(eng::Reflect<EasyFramerateCounter>& r) {
  using T = EasyFramerateCounter;
  r.field("PcSpecs", &T::PcSpecs).field("QualitySpecs", &T::QualitySpecs).field("visible", &T::visible);
  r.field("targetFrameRate", &T::targetFrameRate).field("keyCode", &T::keyCode);
  r.field("FramerateCounterText", &T::FramerateCounterText).field("deltaTime", &T::deltaTime);
  r.field("averageCounter", &T::averageCounter).field("averageFps", &T::averageFps);
  r.field("maxFps", &T::maxFps).field("minFps", &T::minFps).field("count", &T::count);
  r.field("pcSpecs", &T::pcSpecs).field("qualitySettings", &T::qualitySettings);
  r.field("qualityLevels", &T::qualityLevels);
}

void EasyFramerateCounter::start() { Initialize(); }

void EasyFramerateCounter::Initialize() {
  namespace device = eng::DeviceInfo;
  pcSpecs = "CPU: " + device::processorType() + " " + std::to_string(device::processorCount()) + " cores \n" +
            "RAM: " + std::to_string(device::systemMemoryMB()) + " MB\n" + "GPU: " + device::graphicsDeviceName() +
            " VRAM :" + std::to_string(device::graphicsMemoryMB());
  qualityLevels = device::qualityLevels();
  const int level = device::qualityLevel();
  // A level outside the list gives an empty name instead of reading past the end.
  const std::string levelName =
      level >= 0 && level < static_cast<int>(qualityLevels.size()) ? qualityLevels[static_cast<size_t>(level)] : "";
  qualitySettings = "Quality Settings: " + levelName + "\n" + "Display: " + std::to_string(device::screenWidth()) + " x " +
                    std::to_string(device::screenHeight()) + " @ " + std::to_string(device::refreshRate()) + "Hz";
}

const char* EasyFramerateCounter::ColorTag(int fps) {
  // Both limits are inclusive: 45 is green, 44 and 25 are yellow, 24 is red. The caller adds the
  // closing tag.
  if (fps >= 45) return "<color=#37e801>";
  if (fps >= 25) return "<color=#e8da01>";
  return "<color=#e80101>";
}

void EasyFramerateCounter::update() {
  // A key code of 0 means no toggle key is set.
  if (keyCode != 0 && engine().input.keyReleased(keyCode)) {
    if (visible) {
      visible = false;
      // The text must be cleared here, since update() returns early while hidden and would leave
      // the last value on screen.
      if (eng::Text* label = FramerateCounterText.get()) label->text.clear();
    } else {
      visible = true;
      Initialize();
    }
  }
  if (!visible) return;

  // Frames are timed on real time: a paused or sped-up game still draws at its true rate.
  deltaTime += (eng::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  // A zero frame time (frames of no duration) shows 0 instead of dividing by it.
  const int fps = deltaTime > 0 ? static_cast<int>(std::min(1.0f / deltaTime, 2.0e9f)) : 0;

  count += 1;
  averageCounter += static_cast<float>(fps);
  // minFps starts at 0, which no rate can fall below, so frame 50 gives it a real value to compare
  // with from then on.
  if (count == 50) minFps = fps;
  // The smoothed time climbs from 0 by a tenth of the gap per frame: a steady 0.02 s gives 0.002 s
  // at first, about 500 fps instead of 50. Skipping ten frames keeps the highest of these early
  // readings out of maxFps.
  if (count >= 11) {
    if (fps > maxFps)
      maxFps = fps;
    else if (fps < minFps)
      minFps = fps;
  }
  if (averageFps > 1000000000) {
    count = 0;
    averageFps = 0;
    averageCounter = 0;
  }
  // The check covers the frame on which the counters were just reset to 0.
  if (count > 0) averageFps = static_cast<int>(averageCounter / static_cast<float>(count));

  std::string text;
  if (PcSpecs) text += pcSpecs;
  if (QualitySpecs) text += "\n\n" + qualitySettings + "\n\n";
  text += "FPS: ";
  text += ColorTag(fps);
  text += std::to_string(fps);
  text += "</color>";
  if (eng::Text* label = FramerateCounterText.get()) label->text = text;
}

}  // namespace game
