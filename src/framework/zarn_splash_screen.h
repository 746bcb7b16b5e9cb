// The splash screen: puts the clock and audio into a known state, loads the progress record
// once per run, optionally starts the background music and hands it on to the next scenes,
// blinks the logo on a fixed schedule, fills a bar and after `waitTime` loads the next scene.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"
#include "state/scene_names.h"

namespace eng {
class Image;
class AudioSource;
}  // namespace eng

namespace game {

struct SplashProperties {
  ENG_RECORD(SplashProperties)
 public:
  enum class BlinkType { onlyOnce = 0, inLoop = 1 };

  eng::Ref<eng::Image> splashImage;
  eng::Ref<eng::Image> fillBar;
  bool canBlink = false;
  BlinkType blinkType = BlinkType::onlyOnce;
  float blinkSpeed = 0;
  float blinkDuration = 0;  // carried in the settings; nothing reads it
  float waitTime = 0;
  Scenes nextScene = Scenes::MySplashScreen;
  bool playBgMusic = false;
  eng::Ref<eng::AudioSource> bgMusic;
  bool sameBGMInNextScene = false;
};
ENG_ENUM_NAMES(SplashProperties::BlinkType, {0, "onlyOnce"}, {1, "inLoop"})

class Zarn_SplashScreen : public eng::Component {
  ENG_COMPONENT(Zarn_SplashScreen)
 public:
  SplashProperties splashProps;
  float maxAlpha = 1.0f;
  float alphaDifference = 0.015f;
  float splashDelay = 0;
  float coroutineDelay = 0;
  float maxValue = 76.0f;
  bool loadNow = false;

  void start() override;
  void update() override;

  // Timed sequences: the blink schedule, one fade, and the scene change.
  eng::Routine BlinkManager();
  eng::Routine BlinkEffect();
  eng::Routine LoadNextScene();

 private:
  void InitializeGame();
};

}  // namespace game
