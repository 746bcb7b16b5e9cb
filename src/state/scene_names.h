// Names of the scenes that screens load: an enumerator's name is the scene's name.
#pragma once

#include <string>

#include "platform/io/reflection.h"

namespace game {

// Framework screens' next and previous scenes.
enum class Scenes { MySplashScreen = 0, MyMainMenu = 1, MyLevelSelection = 2, MyPlayerSelection = 3, MyGamePlay = 4 };
ENG_ENUM_NAMES(Scenes, {0, "MySplashScreen"}, {1, "MyMainMenu"}, {2, "MyLevelSelection"}, {3, "MyPlayerSelection"},
               {4, "MyGamePlay"})

// The three show scenes, in the order of the show-selection list.
enum class LoadLevel { FancyDressShow = 0, CasualCulture = 1, BoneFireDressUp = 2 };
ENG_ENUM_NAMES(LoadLevel, {0, "FancyDressShow"}, {1, "CasualCulture"}, {2, "BoneFireDressUp"})

inline std::string SceneName(Scenes s) { return eng::enumName(s); }
inline std::string SceneName(LoadLevel l) { return eng::enumName(l); }

}  // namespace game
