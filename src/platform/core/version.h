// The game's version ("1.0.0"), set once in the top CMakeLists.txt's project() line.
#pragma once

namespace eng {

// The version every build of the game reports: --version, the settings panel, the package.
inline constexpr const char* gameVersion() {
#ifdef DRESSUP_VERSION
    return DRESSUP_VERSION;
#else
    return "0.0.0";
#endif
}

}  // namespace eng
