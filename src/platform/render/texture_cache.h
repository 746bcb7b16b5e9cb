// Textures of the renderer, by key, with a bounded size: pictures (SVG rasterised at the
// size they are drawn, in steps of about 9% so that an animated scale reuses a few sizes;
// PNG and JPEG at their own size), labels (made by the text renderer) and a few built-in
// ones (a placeholder checker for missing pictures, a white pixel, a soft dot).
// Least recently used textures go first once the budget is exceeded; textures used in the
// current frame always stay.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>

namespace eng {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at asset `path` for drawing at about pixelW x pixelH. `naturalW/H` is its
  // own size (0 when unknown). A missing or unreadable picture gives the placeholder; an
  // unreadable one is reported once per path (missing ones were reported when looked up).
  SDL_Texture* picture(const std::string& path, bool missing, float naturalW, float naturalH, float pixelW, float pixelH);

  SDL_Texture* placeholder();
  SDL_Texture* white();
  SDL_Texture* dot();

  // Keyed textures made elsewhere (labels). `put` takes ownership.
  SDL_Texture* find(const std::string& key);
  void put(const std::string& key, SDL_Texture* texture);

  // Marks the start of a frame (for the least-recently-used order).
  void beginFrame() { ++frame_; }
  void setBudget(size_t bytes, size_t count) {
    budgetBytes_ = bytes;
    budgetCount_ = count;
  }
  size_t bytes() const { return bytes_; }
  size_t count() const { return entries_.size(); }
  // Number of pictures rasterised or decoded so far (for tests and benchmarks).
  size_t loads() const { return loads_; }

  // The raster scale step used for SVG: the smallest step >= scale.
  static float scaleStep(float scale);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    unsigned long lastUsed = 0;
  };
  SDL_Texture* load(const std::string& path, int width, int height, bool svg);
  SDL_Texture* builtIn(SDL_Texture*& slot, int size, int kind);
  void evict();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::set<std::string> failed_;
  SDL_Texture* placeholder_ = nullptr;
  SDL_Texture* white_ = nullptr;
  SDL_Texture* dot_ = nullptr;
  unsigned long frame_ = 1;
  size_t bytes_ = 0;
  size_t loads_ = 0;
  size_t budgetBytes_ = 256u << 20;
  size_t budgetCount_ = 4096;
};

}  // namespace eng
