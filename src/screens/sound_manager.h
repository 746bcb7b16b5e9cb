// Silences and restores the sounds of the loaded scenes from two buttons. Silencing stops
// every active source except the background music (objects tagged "bg") and remembers the
// sources; turning sound on plays each remembered source from its start. The settings
// switches of the progress record are not touched; silencing lasts until SoundPlay or a
// scene change.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/audio_source.h"
#include "screens/main_menu_elements.h"

namespace game {

class SoundManager : public eng::Component {
  ENG_COMPONENT(SoundManager)
 public:
  MainMenuElements uIElements;

  void PauseSound();
  void SoundPlay();

  void awake() override;

 private:
  static eng::Ref<SoundManager> instance;
  std::vector<eng::Ref<eng::AudioSource>> allAudioSources;
};

}  // namespace game
