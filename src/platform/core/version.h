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

// The reverse-DNS id desktops know the game by (its desktop entry, metainfo and icon are named
// after it), set beside the version; empty in builds that do not install it (the browser's).
inline constexpr const char* appId() {
#ifdef DRESSUP_APP_ID
  return DRESSUP_APP_ID;
#else
  return "";
#endif
}

}  // namespace eng
