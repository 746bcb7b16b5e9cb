#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/render/sdl_surface.h"

namespace eng {
namespace {

constexpr int kMaxSide = 4096;
constexpr float kStepsPerOctave = 8;
constexpr int kStableFrames = 3;

bool endsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

int side(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxSide); }

}  // namespace

float TextureCache::scaleStep(float scale) {
  if (!(scale > 0)) return 1;
  return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f) / kStepsPerOctave);
}

const RasterImage* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return it->second.image.get();
}

const RasterImage* TextureCache::picture(const std::string& path, bool missing, float naturalW, float naturalH, float pixelW,
                                         float pixelH) {
  if (missing || path.empty() || failed_.count(path)) return placeholder();
  if (!endsWithSvg(path)) {
    if (const RasterImage* img = find(path)) return img;
    return load(path, path, 0, 0, false);
  }
  bool natural = naturalW > 0 && naturalH > 0;
  // Exactly the drawn size once it is still (or at first sight).
  int w = side(pixelW), h = side(pixelH);
  std::string exact = path + "|" + std::to_string(w) + "x" + std::to_string(h);
  if (const RasterImage* img = find(exact)) return img;
  bool makeExact = steady(exact) || !seen_.count(path);
  bool keepsShape = !natural || std::abs(static_cast<float>(w) * naturalH / naturalW - static_cast<float>(h)) <= 1.0f;
  if (makeExact && keepsShape) return load(path, exact, w, h, true);
  // A size in steps.
  int bw, bh;
  if (natural) {
    float s = scaleStep(std::max(pixelW / naturalW, pixelH / naturalH));
    bw = std::clamp(static_cast<int>(std::ceil(naturalW * s)), 1, kMaxSide);
    bh = std::clamp(static_cast<int>(std::ceil(naturalH * s)), 1, kMaxSide);
  } else {
    bw = side(scaleStep(std::max(pixelW, 1.0f)));
    bh = side(scaleStep(std::max(pixelH, 1.0f)));
  }
  std::string stepped = path + "|~" + std::to_string(bw) + "x" + std::to_string(bh);
  const RasterImage* img = find(stepped);
  if (!img) img = load(path, stepped, bw, bh, true);
  // A stretched shape: the picture rasterised in its own proportions, resampled once.
  if (makeExact && img != placeholder()) return put(exact, resized(*img, w, h));
  return img;
}

const RasterImage* TextureCache::load(const std::string& path, const std::string& key, int width, int height, bool svg) {
  auto file = Assets::resolve(path);
  SDL_Surface* surface = nullptr;
  if (file.empty()) {
    SDL_SetError("the path leaves the assets folder");
  } else if (SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb")) {
    surface = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  RasterImage img;
  bool ok = surface && surfaceToImage(surface, img);
  if (surface) SDL_FreeSurface(surface);
  if (!ok) {
    failed_.insert(path);
    Log::warning("picture '" + path + "' could not be read (" + SDL_GetError() + "); a placeholder is drawn");
    return placeholder();
  }
  if (svg && width > 0 && height > 0) cropTo(img, width, height);  // rounding can add a row or column
  ++loads_;
  seen_.insert(path);
  return put(key, std::move(img));
}

void TextureCache::beginFrame() {
  ++frame_;
  // Sizes and turns that did not hold still (animations) are forgotten after a while.
  if (frame_ % 64 == 0)
    std::erase_if(stability_, [this](const auto& entry) { return entry.second.lastFrame + kStableFrames < frame_; });
}

bool TextureCache::steady(const std::string& key) {
  Stability& st = stability_[key];
  if (st.lastFrame + 1 == frame_) {
    ++st.frames;
  } else if (st.lastFrame != frame_) {
    st.frames = 1;
  }
  st.lastFrame = frame_;
  if (st.frames < kStableFrames) return false;
  stability_.erase(key);
  return true;
}

const RasterImage* TextureCache::put(const std::string& key, RasterImage image) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    bytes_ -= it->second.image->bytes();
    entries_.erase(it);
  }
  auto owned = std::make_unique<RasterImage>(std::move(image));
  owned->id = ++nextId_;
  owned->opaque = allOpaque(*owned);
  const RasterImage* raw = owned.get();
  bytes_ += owned->bytes();
  entries_.emplace(key, Entry{std::move(owned), frame_});
  if (bytes_ > budgetBytes_ || entries_.size() > budgetCount_) evict();
  return raw;
}

void TextureCache::evict() {
  std::vector<std::pair<unsigned long, std::string>> old;
  for (auto& [key, e] : entries_)
    if (e.lastUsed < frame_) old.emplace_back(e.lastUsed, key);
  std::sort(old.begin(), old.end());
  for (auto& [used, key] : old) {
    if (bytes_ <= budgetBytes_ * 3 / 4 && entries_.size() <= budgetCount_ * 3 / 4) break;
    auto it = entries_.find(key);
    bytes_ -= it->second.image->bytes();
    entries_.erase(it);
  }
}

const RasterImage* TextureCache::builtIn(std::unique_ptr<RasterImage>& slot, int size, int kind) {
  if (slot) return slot.get();
  slot = std::make_unique<RasterImage>();
  slot->width = slot->height = size;
  slot->pixels.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t px = 0xffffffffu;
      if (kind == 0) {
        // Magenta and black checker with a white cross: plainly not a real picture.
        bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (size - 1)) <= 1;
        bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
        px = cross ? 0xffffffffu : magenta ? 0xffff00ffu : 0xff000000u;
      } else if (kind == 2) {
        float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
        float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
        float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
        px = (static_cast<uint32_t>(a * 255) << 24) | 0x00ffffffu;
      }
      slot->pixels[static_cast<size_t>(y) * size + x] = px;
    }
  premultiply(slot->pixels);
  return slot.get();
}

const RasterImage* TextureCache::placeholder() { return builtIn(placeholder_, 64, 0); }
const RasterImage* TextureCache::white() { return builtIn(white_, 4, 1); }
const RasterImage* TextureCache::dot() { return builtIn(dot_, 64, 2); }

}  // namespace eng
