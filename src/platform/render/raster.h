// The software rasteriser that draws every frame, in a window or off-screen (SDL only shows
// the finished frame). No SDL here.
//
//   RasterImage   a picture: premultiplied 0xAARRGGBB pixels, rows top to bottom
//   FrameBuffer   the frame: opaque 0x00RRGGBB pixels, with a clip rectangle
//     clear         fills everything (clip ignored)
//     fillRect      blends a colour over a pixel rectangle
//     blit          blends part of a picture at its own size at a pixel position
//     drawImage     blends part of a picture over a quad given by an affine map from a local
//                   rectangle to pixels (any rotation, scale, mirror or shear), tinted;
//                   optionally only a clockwise sector of it (radial fills)
//     toRgb         the frame as 24-bit RGB
//
// Pictures drawn at their own size without turning are copied row by row (the common case
// for a still screen); everything else is sampled bilinearly.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/math.h"
#include "platform/core/affine.h"
#include "platform/core/transform.h"

namespace eng {

struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB
  int originX = 0, originY = 0;  // where the top-left lies from the point it is drawn at
  uint64_t id = 0;               // unique per picture in a cache (0: none)
  size_t bytes() const { return pixels.size() * 4; }
};

// Integer pixel rectangle (x, y top-left; w, h may be 0).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  PixelRect intersect(const PixelRect& o) const;
  bool empty() const { return w <= 0 || h <= 0; }
};

// A clockwise sector of the local rectangle, measured on the unit square around its centre.
struct Sector {
  float startRadians = 0;  // direction where it starts (0 = right, pi/2 = up)
  float sweep = 0;         // clockwise extent, 0 to 2 pi
};

class FrameBuffer {
 public:
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* data() const { return pixels_.data(); }

  void setClip(const PixelRect& clip) { clip_ = clip.intersect({0, 0, width_, height_}); }
  void resetClip() { clip_ = {0, 0, width_, height_}; }
  const PixelRect& clip() const { return clip_; }

  void clear(Color c);
  void fillRect(const PixelRect& r, Color c);
  // `uv` is the part of the picture (0..1, v down) spread over `local`; `toPixels` maps local
  // points (y up) to pixels (y down).
  void drawImage(const RasterImage& image, const Affine2& toPixels, const Rect& local, const Rect& uv, Color tint,
                 const Sector* sector = nullptr);
  // Copies the part `source` of a picture with its top-left at pixel (x, y), tinted.
  void blit(const RasterImage& image, int x, int y, const PixelRect& source, Color tint);
  void toRgb(RgbImage& out) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
  PixelRect clip_;
};

// Premultiplies straight-alpha ARGB pixels in place.
void premultiply(std::vector<uint32_t>& argb);

// The picture as `drawImage` would draw it through `toPixels` (translation taken as whole
// pixels), upright in its own bounding box, with origin set to that box's offset from the
// translation: for drawing a turned or mirrored picture again with `blit`.
RasterImage transformedImage(const RasterImage& image, const Affine2& toPixels, const Rect& local, const Rect& uv);

// The picture resampled to width x height (each output pixel averages the source pixels it
// covers, so shrinking does not alias).
RasterImage resized(const RasterImage& source, int width, int height);

}  // namespace eng
