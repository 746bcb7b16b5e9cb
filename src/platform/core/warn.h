// Warnings that say where they come from. ENG_WARN(who, message) logs the message followed by
// the type and the object that logged it and the source line, e.g.
//   no avatar picture for avatar 7 [ZarnMainMenu at /Canvas/MainMenu; zarn_main_menu.cpp:118]
// `who` is a component or an object (`this` in a component), or, in code that is neither, a
// short name of the part that speaks ("test ad network"). ENG_FAIL_IF(cond, who, message [, value])
// logs the warning and returns (the value, if one is given) when `cond` holds.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Component;
class GameObject;

// (The component's and the object's forms live beside their types, so this header needs
// neither.)
void warnFrom(const Component* who, const std::string& message, const char* file, int line);
void warnFrom(const GameObject* who, const std::string& message, const char* file, int line);
void warnFrom(std::string_view part, const std::string& message, const char* file, int line);

}  // namespace eng

#define ENG_WARN(who, message) ::eng::warnFrom((who), (message), __FILE__, __LINE__)
#define ENG_FAIL_IF(cond, who, message, ...) \
  do {                                       \
    if (cond) {                              \
      ENG_WARN(who, message);                \
      return __VA_ARGS__;                    \
    }                                        \
  } while (false)
