// Whole-file reads and writes of the game's own files (save file, preferences, pictures).
//
// Replacing a file is atomic: a crash or power loss at any moment leaves either the old file
// or the new one, never a truncated or mixed one (write a temporary file in the same folder,
// flush and fsync it, rename it over the target, fsync the folder).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
// True when a file (or folder) exists at the path; never throws.
bool fileExists(const std::filesystem::path& file);
// Removes a file if it exists; never throws.
void removeFile(const std::filesystem::path& file);

// Returns false and fills `error` when any step fails; the old file is then untouched.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Removes temporary files that an interrupted writeFileAtomic of `target` left behind.
void removeStaleTemporaries(const std::filesystem::path& target);

// Moves a damaged file aside as "<name>.corrupt-<timestamp>" (never overwriting an earlier
// one) and returns the new path, or an empty path when it could not be moved.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace eng
