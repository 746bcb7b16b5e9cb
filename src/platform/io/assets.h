// Assets: sprites, sounds, textures and text files below the assets folder, loaded by path
// and cached. A missing file never fails: the asset is marked missing, one warning is
// logged per path, and whoever draws or plays it shows a placeholder or stays silent.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace eng {

struct Sprite : Asset {
  float width = 100;  // natural size in canvas pixels (SVG width/height or viewBox, PNG size)
  float height = 100;
};

struct AudioClip : Asset {
  float length = 0;  // seconds
};

struct Texture : Asset {};

struct TextAsset : Asset {
  std::string text;
};

namespace Assets {
// The assets folder (default: the project's own).
void setRoot(const std::filesystem::path& root);
const std::filesystem::path& root();
// Joins a relative asset path to the root; empty when the path is absolute or climbs out of
// the assets folder ("..").
std::filesystem::path resolve(std::string_view relative);
// The same under a given assets folder, for work on another thread (no engine needed).
std::filesystem::path resolveUnder(const std::filesystem::path& root, std::string_view relative);
std::optional<std::string> readText(std::string_view relative);

std::shared_ptr<Sprite> sprite(std::string_view path);
// The sprite at `path` under `root` as `sprite` would make it, or nullptr when it is missing
// or unreadable (left for `sprite` to report): for reading a scene's sprites on another thread.
std::shared_ptr<Sprite> readSpriteUnder(const std::filesystem::path& root, std::string_view path);
// Caches sprites read that way under the current root; paths already cached keep theirs.
void adoptSprites(const std::vector<std::shared_ptr<Sprite>>& sprites);
std::shared_ptr<AudioClip> audio(std::string_view path);
// The file of a sound: a ".wav" that is not there may come as Ogg Vorbis beside it, under the
// same name with ".ogg" (the browser's data carries the music that way).
std::filesystem::path soundFile(std::string_view path);
std::shared_ptr<Texture> texture(std::string_view path);
// True once the packages of assets `scene` needs are in: packages.json in the assets folder
// names them (the browser's shows arrive after the start), and a package is in when its file
// packages/NAME is there. Without that file every scene is ready.
bool packagesIn(const std::string& scene);
// Forgets every cached asset (tests that swap the assets folder).
void clearCache();
}  // namespace Assets

// Application resources addressed without extension, below assets/Resources
// ("CrossPromotion/Developers/Pellmora" finds Pellmora.xml or Pellmora.txt there).
namespace Resources {
std::shared_ptr<TextAsset> loadText(std::string_view path);
// The sprite at that path (".svg" or ".png"), or nullptr when there is none.
std::shared_ptr<Sprite> loadSprite(std::string_view path);
}  // namespace Resources

}  // namespace eng
