// Where the game keeps its files: the persistent data folder (save file, preferences,
// analytics log) and the temporary cache folder, following the XDG base directories on
// Linux; `--data-dir DIR` puts both under DIR (the cache in DIR/cache).
#pragma once

#include <filesystem>
#include <initializer_list>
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
// The folder of the running executable; empty where it cannot be told (the browser).
std::filesystem::path executableDir();
// The files the game ships with are found from where its executable is, never through a path
// of the build: the first of `candidates` (folders relative to the executable's) that holds
// the file `probe` (or, with an empty probe, that is a folder); empty when none does.
std::filesystem::path shippedPath(std::initializer_list<std::string_view> candidates, std::string_view probe);
// The platform's path-join rule.
std::string join(std::string_view a, std::string_view b);

}  // namespace eng::Paths
