/*
 * Picks the Assets call that fits the exact type asked for; a kind that is not a sprite, sound or
 * texture is read as text, marked missing when unreadable.
 */
#include "platform/io/asset_loader.h"

#include "platform/io/assets.h"
#include "platform/io/reflection.h"

namespace eng::io {

std::shared_ptr<Asset> loadAsset(std::string_view path, const std::type_info& kind) {
  if (kind == typeid(Sprite)) return Assets::sprite(path);
  if (kind == typeid(AudioClip)) return Assets::audio(path);
  if (kind == typeid(Texture)) return Assets::texture(path);
  auto a = std::make_shared<TextAsset>();
  a->path = std::string(path);
  if (auto t = Assets::readText(path)) a->text = *t; else a->missing = true;
  return a;
}

}  // namespace eng::io
