// The key-value preference store, kept as a JSON file ("prefs.json") in the persistent
// data folder. Values are read from the file on first use; `save` replaces the file
// atomically. A damaged file is set aside with a warning and the store starts empty.
#pragma once

#include <string>
#include <string_view>

namespace eng::Prefs {

bool hasKey(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
void setInt(std::string_view key, int value);
std::string getString(std::string_view key, std::string_view fallback = {});
void setString(std::string_view key, std::string_view value);
void deleteKey(std::string_view key);
// Writes the store to its file; false (with a warning) when that fails.
bool save();
// Forgets what was read, so the next use reads the file again (a new data folder, tests).
void reload();

}  // namespace eng::Prefs
