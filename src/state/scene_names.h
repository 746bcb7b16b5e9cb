// Names of the scenes that screens load: an enumerator's name is the scene's name.
#pragma once

#include <string>

#include "platform/core/type_info.h"

namespace game {

// Framework screens' next and previous scenes.
ENG_ENUM(Scenes, MySplashScreen, MyMainMenu, MyLevelSelection, MyPlayerSelection, MyGamePlay)

// The show scenes, in the order of the show-selection list; enumCount(LoadLevel{}) is the
// number of shows.
ENG_ENUM(LoadLevel, FancyDressShow, CasualCulture, BoneFireDressUp)

inline std::string SceneName(Scenes s) { return eng::enumName(s); }
inline std::string SceneName(LoadLevel l) { return eng::enumName(l); }

}  // namespace game
