#include "platform/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/assets.h"

namespace eng {
namespace {

constexpr int kMaxSide = 4096;
constexpr float kStepsPerOctave = 8;

bool endsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

size_t textureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (SDL_Texture* t : {placeholder_, white_, dot_})
    if (t) SDL_DestroyTexture(t);
}

float TextureCache::scaleStep(float scale) {
  if (!(scale > 0)) return 1;
  return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f) / kStepsPerOctave);
}

SDL_Texture* TextureCache::picture(const std::string& path, bool missing, float naturalW, float naturalH, float pixelW,
                                   float pixelH) {
  if (missing || path.empty() || failed_.count(path)) return placeholder();
  bool svg = endsWithSvg(path);
  int w = 0, h = 0;
  std::string key = path;
  if (svg) {
    if (naturalW > 0 && naturalH > 0) {
      float s = scaleStep(std::max(pixelW / naturalW, pixelH / naturalH));
      w = static_cast<int>(std::ceil(naturalW * s));
      h = static_cast<int>(std::ceil(naturalH * s));
    } else {
      w = static_cast<int>(std::ceil(scaleStep(std::max(pixelW, 1.0f))));
      h = static_cast<int>(std::ceil(scaleStep(std::max(pixelH, 1.0f))));
    }
    if (w > kMaxSide || h > kMaxSide) {
      float shrink = static_cast<float>(kMaxSide) / static_cast<float>(std::max(w, h));
      w = static_cast<int>(w * shrink);
      h = static_cast<int>(h * shrink);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    key += "|" + std::to_string(w) + "x" + std::to_string(h);
  }
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  SDL_Texture* t = load(path, w, h, svg);
  if (!t) {
    failed_.insert(path);
    Log::warning("picture '" + path + "' could not be read (" + SDL_GetError() + "); a placeholder is drawn");
    return placeholder();
  }
  put(key, t);
  return t;
}

SDL_Texture* TextureCache::load(const std::string& path, int width, int height, bool svg) {
  auto file = Assets::resolve(path);
  if (file.empty()) {
    SDL_SetError("the path leaves the assets folder");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!surface) return nullptr;
  ++loads_;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextureCache::put(const std::string& key, SDL_Texture* texture) {
  if (!texture) return;
  if (auto it = entries_.find(key); it != entries_.end()) {
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
  Entry e{texture, textureBytes(texture), frame_};
  bytes_ += e.bytes;
  entries_.emplace(key, e);
  if (bytes_ > budgetBytes_ || entries_.size() > budgetCount_) evict();
}

void TextureCache::evict() {
  std::vector<std::pair<unsigned long, std::string>> old;
  for (auto& [key, e] : entries_)
    if (e.lastUsed < frame_) old.emplace_back(e.lastUsed, key);
  std::sort(old.begin(), old.end());
  for (auto& [used, key] : old) {
    if (bytes_ <= budgetBytes_ * 3 / 4 && entries_.size() <= budgetCount_ * 3 / 4) break;
    auto it = entries_.find(key);
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
}

SDL_Texture* TextureCache::builtIn(SDL_Texture*& slot, int size, int kind) {
  if (slot) return slot;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      Uint32 px = 0xffffffffu;
      if (kind == 0) {
        // Magenta and black checker with a white cross: plainly not a real picture.
        bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (size - 1)) <= 1;
        bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
        px = cross ? 0xffffffffu : magenta ? 0xffff00ffu : 0xff000000u;
      } else if (kind == 2) {
        float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
        float r = std::sqrt(dx * dx + dy * dy);
        float a = std::clamp((1 - r) * 4, 0.0f, 1.0f);
        px = (static_cast<Uint32>(a * 255) << 24) | 0x00ffffffu;
      }
      row[x] = px;
    }
  }
  SDL_UnlockSurface(s);
  slot = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (slot) {
    SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot, kind == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  return slot;
}

SDL_Texture* TextureCache::placeholder() { return builtIn(placeholder_, 64, 0); }
SDL_Texture* TextureCache::white() { return builtIn(white_, 4, 1); }
SDL_Texture* TextureCache::dot() { return builtIn(dot_, 64, 2); }

}  // namespace eng
