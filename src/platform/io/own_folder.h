// Folders of the game's own files inside the data folder (the kept looks' pictures): the
// folder is used only when it is a real folder, never a symbolic link to somewhere else, and
// its files are listed without following anything.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// "" when `dir` is a real folder or nothing is there yet; otherwise why it cannot be used
// ("it is a symbolic link", "it is a regular file", ...).
std::string notOwnFolder(const std::filesystem::path& dir);

// True when `file` is a regular file (not a link, not a folder); never throws.
bool isPlainFile(const std::filesystem::path& file);

// The names of the plain files in `dir`, at most `limit` of them; empty when `dir` is not a
// real folder.
std::vector<std::string> plainFileNames(const std::filesystem::path& dir, size_t limit);

}  // namespace eng
