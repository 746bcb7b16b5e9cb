// The sound buttons of a screen: VolumeONButton is shown while the sounds are silenced
// (pressing it turns them on again), VolumeOFFButton while they play. The music buttons
// are part of the record but not used.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace game {

struct MainMenuElements {
  ENG_RECORD(MainMenuElements)
  eng::Ref<eng::GameObject> VolumeONButton;
  eng::Ref<eng::GameObject> VolumeOFFButton;
  eng::Ref<eng::GameObject> musicOnBtn;
  eng::Ref<eng::GameObject> MusicOffBtn;
};

}  // namespace game
