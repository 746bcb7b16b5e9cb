// Where the game keeps its files: the persistent data folder (save file, preferences,
// analytics log) and the temporary cache folder, following the XDG base directories on
// Linux; `--data-dir DIR` puts both under DIR (the cache in DIR/cache).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng::Paths {

void setDataDir(const std::filesystem::path& dir);
// Created on first use.
std::filesystem::path persistentDataPath();
std::filesystem::path temporaryCachePath();
// The user's pictures folder: XDG_PICTURES_DIR from user-dirs.dirs, else ~/Pictures;
// with --data-dir, DIR/Pictures.
std::filesystem::path picturesPath();
// The platform's path-join rule.
std::string join(std::string_view a, std::string_view b);

}  // namespace eng::Paths
