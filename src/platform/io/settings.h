// Settings of the game that are not scene data: ad-unit ids, SDK keys, addresses and the
// like, read from assets/settings.json. Keys are dotted paths ("ads.admob.appId"). Tests
// and the automation driver may change values in memory.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/type_info.h"

namespace eng::Settings {

// The value at a dotted path, or null.
Json get(std::string_view path);
std::string string(std::string_view path, std::string_view fallback = {});
float number(std::string_view path, float fallback = 0);
bool flag(std::string_view path, bool fallback = false);
void set(std::string_view path, Json value);
// Reads the file again (a new assets folder, tests).
void reload();

}  // namespace eng::Settings
