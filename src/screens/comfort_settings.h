// The settings panel's comfort rows: the music and sound volume sliders (beside the on/off
// switches, which keep their meaning: a switched-off sound stays silent at any volume), the
// text size (100, 125, 150 %, one press to the next) and reduced motion. Shows the stored
// options when the panel opens; a change applies at once and is saved when no finger is
// down any more (a slider being dragged is saved once, where it is let go).
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class ComfortSettings : public eng::Component {
  ENG_COMPONENT(ComfortSettings)
 public:
  eng::Ref<eng::Slider> musicSlider;
  eng::Ref<eng::Slider> soundSlider;
  eng::Ref<eng::Text> textSizeLabel;
  eng::Ref<eng::GameObject> motionOn;  // shown while motion is reduced
  eng::Ref<eng::GameObject> motionOff;

  // Slider handlers: take the slider's value as the volume.
  void MusicVolume();
  void SoundVolume();
  // Steps the text size to the next one (from 150 % back to 100 %).
  void TextSize();
  void ReducedMotion();

  void onEnable() override;
  void update() override;

 private:
  void show();
  bool unsaved_ = false;
};

}  // namespace game
