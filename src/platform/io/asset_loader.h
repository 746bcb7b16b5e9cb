// How reflected asset fields load their files (pictures, sounds, textures, text): the loader
// app::createEngine gives each engine (detail::setAssetLoader in core/type_codec.h).
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

namespace eng {
struct Asset;
}  // namespace eng

namespace eng::io {
std::shared_ptr<Asset> loadAsset(std::string_view path, const std::type_info& kind);
}  // namespace eng::io
