// An on-screen diagnostic label: a smoothed frames-per-second value in green, yellow or red,
// optionally after the device facts and the graphics quality and display mode. A key toggles
// it. A running average, minimum and maximum are kept beside it but not shown.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/graphic.h"

namespace game {

class EasyFramerateCounter : public eng::Component {
  ENG_COMPONENT(EasyFramerateCounter)
 public:
  bool PcSpecs = true;       // show the device facts
  bool QualitySpecs = true;  // show the quality level and resolution
  bool visible = true;
  float targetFrameRate = 30.0f;
  int keyCode = 0;  // toggle key, an SDL key code (102 is 'f')
  eng::Ref<eng::Text> FramerateCounterText;
  float deltaTime = 0;       // smoothed frame time, seconds
  float averageCounter = 0;  // sum of every frame rate counted
  int averageFps = 0;
  int maxFps = 0;
  int minFps = 0;
  int count = 0;
  std::string pcSpecs;
  std::string qualitySettings;
  std::vector<std::string> qualityLevels;

  void start() override;
  void update() override;

  // Builds the device facts and the quality text.
  void Initialize();
  // The label's colour tag for a frame rate.
  static const char* ColorTag(int fps);
};

}  // namespace game
