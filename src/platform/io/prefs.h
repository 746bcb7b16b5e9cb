// The key-value preference store, kept as a JSON file ("prefs.json") in the persistent
// data folder. Values are read from the file on first use; `save` replaces the file
// atomically (making the data folder again if it was removed). A damaged file (not JSON, not
// a regular file, over eng::kMaxDataFileBytes or past the JSON reader's limits) is set aside
// with a warning and the store starts empty; one read with repeated names or bytes after a
// NUL is kept aside as a copy before it is rewritten. A file that is there but cannot be read, or a damaged one that cannot be
// moved aside, is never replaced: the store starts empty and is not saved in this run (one
// warning and a notice to the player).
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
// Writes the store to its file; false (with a warning and a notice) when that fails or the
// store holds more names than the reader takes (eng::kMaxJsonKeys), and at once (no write,
// no log line, the notice shown again) when saving is refused in this run.
bool save();
// True when the file could not be read, so that this run does not save the store.
bool savingRefused();
// Forgets what was read, so the next use reads the file again (a new data folder, tests).
void reload();

}  // namespace eng::Prefs
