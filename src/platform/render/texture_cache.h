// Pictures of the renderer, by key, with a bounded size: sprites and textures (SVG is
// rasterised at the size it is drawn; PNG and JPEG are decoded at their own size), labels
// (made by the text renderer) and a few built-in ones (a placeholder checker for missing
// pictures, a white square, a soft dot).
//
// SVG sizes: a picture seen for the first time, or asked for at the same size three frames
// running, is rasterised at exactly that size, so a still screen is copied pixel for pixel.
// While its size keeps changing (an animated scale) it is drawn from rasters in steps of
// about 9%, so an animation reuses a few of them instead of rasterising every frame.
// Least recently used pictures go first once the budget is exceeded; those used in the
// current frame always stay.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/render/raster.h"

namespace eng {

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at asset `path` for drawing at about pixelW x pixelH. `naturalW/H` is its
  // own size (0 when unknown). A missing or unreadable picture gives the placeholder; an
  // unreadable one is reported once per path (missing ones were reported when looked up).
  const RasterImage* picture(const std::string& path, bool missing, float naturalW, float naturalH, float pixelW, float pixelH);

  const RasterImage* placeholder();
  const RasterImage* white();
  const RasterImage* dot();

  // Keyed pictures made elsewhere (labels, turned pictures). `put` gives the picture an id.
  const RasterImage* find(const std::string& key);
  const RasterImage* put(const std::string& key, RasterImage image);
  // True once `key` has been asked about in three frames running, this one included; the
  // count then starts again.
  bool steady(const std::string& key);

  // Marks the start of a frame (for the least-recently-used order and size stability).
  void beginFrame();
  void setBudget(size_t bytes, size_t count) {
    budgetBytes_ = bytes;
    budgetCount_ = count;
  }
  size_t bytes() const { return bytes_; }
  size_t count() const { return entries_.size(); }
  // Number of pictures rasterised or decoded so far.
  size_t loads() const { return loads_; }

  // The raster scale step used while a size changes: the smallest step >= scale.
  static float scaleStep(float scale);

 private:
  struct Entry {
    std::unique_ptr<RasterImage> image;
    unsigned long lastUsed = 0;
  };
  struct Stability {
    int frames = 0;
    unsigned long lastFrame = 0;
  };
  const RasterImage* load(const std::string& path, const std::string& key, int width, int height, bool svg);
  const RasterImage* builtIn(std::unique_ptr<RasterImage>& slot, int size, int kind);
  void evict();

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Stability> stability_;
  std::set<std::string> failed_;
  std::set<std::string> seen_;
  std::unique_ptr<RasterImage> placeholder_, white_, dot_;
  unsigned long frame_ = 1;
  uint64_t nextId_ = 0;
  size_t bytes_ = 0;
  size_t loads_ = 0;
  size_t budgetBytes_ = 256u << 20;
  size_t budgetCount_ = 4096;
};

}  // namespace eng
