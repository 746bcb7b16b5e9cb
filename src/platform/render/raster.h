// The software rasteriser that draws every frame, in a window or off-screen (SDL only shows
// the finished frame). No SDL here.
//
//   RasterImage   a picture: premultiplied 0xAARRGGBB pixels, rows top to bottom
//   FrameBuffer   the frame: opaque pixels, 0xRRGGBB in the low bytes (the top byte is not
//                 read), with a clip rectangle
//     clear         fills everything (clip ignored)
//     fillRect      blends a colour over a pixel rectangle
//     blit          blends part of a picture at its own size at a pixel position
//     drawImage     blends part of a picture over a quad given by an affine map from a local
//                   rectangle to pixels (any rotation, scale, mirror or shear), tinted;
//                   optionally only a clockwise sector of it (radial fills)
//     toRgb         the frame as 24-bit RGB
//
// Pictures drawn at their own size without turning are copied row by row (the common case
// for a still screen; opaque ones untinted with memcpy); everything else is sampled
// bilinearly, four pixels at a time. The inner loops are SSE2 written through SIMD
// Everywhere, so arm64 (NEON) and WebAssembly (simd128) builds get vector code too; the
// plain loops give the same bytes and are kept for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/backend.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace eng {

struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB
  int originX = 0, originY = 0;  // where the top-left lies from the point it is drawn at
  uint64_t id = 0;               // unique per picture in a cache (0: none)
  bool opaque = false;           // every pixel has alpha 255 (see allOpaque)
  size_t bytes() const { return pixels.size() * 4; }
};

// True when every pixel of the picture has alpha 255.
bool allOpaque(const RasterImage& image);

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

// One call on a frame as it was resolved, recorded for replaying it elsewhere (benchmarks
// against other rasterisers). The picture pointer is only valid while its cache keeps it.
struct RasterCall {
  enum Kind { Clear, Fill, Image, Blit } kind = Clear;
  PixelRect clip;  // the frame's clip at the call
  Color color;     // fill colour or tint
  PixelRect rect;  // Clear/Fill: pixels; Image: the quad's pixel bounds; Blit: source part
  const RasterImage* image = nullptr;
  Affine2 toPixels;     // Image: local -> pixels; Blit: translation to the top-left
  Rect local, uv;       // Image only
  bool sector = false;  // Image drawn as a radial sector
  Affine2 toTexel;      // Image: pixel -> texel of the picture
  bool unit = false;    // Image at its own size, upright (copied)
};

class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(const FrameBuffer& other);
  FrameBuffer(FrameBuffer&& other) noexcept;
  FrameBuffer& operator=(const FrameBuffer& other);
  FrameBuffer& operator=(FrameBuffer&& other) noexcept;
  // A frame that draws into `whole`'s pixels with a clip of its own, so that threads can draw
  // separate rows of one frame at once. It must not outlive `whole` or a resize of it, and
  // is not resized itself; it records nothing.
  static FrameBuffer viewOf(FrameBuffer& whole);
  // A frame drawn straight into pixels kept elsewhere (rows `width` apart, with no padding),
  // which must outlive it.
  static FrameBuffer viewOf(uint32_t* pixels, int width, int height);

  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* row(int y) { return data_ + static_cast<size_t>(y) * width_; }
  const uint32_t* data() const { return data_; }
  bool recording() const { return calls_ != nullptr; }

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
  // Appends every later call to `calls` (nullptr stops).
  void record(std::vector<RasterCall>* calls) { calls_ = calls; }

 private:
  std::vector<RasterCall>* calls_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;  // empty in a view
  uint32_t* data_ = nullptr;      // pixels_, or the viewed frame's
  PixelRect clip_;
};

// Chooses the vector loops (the default) or the plain ones, which give the same bytes: for
// tests comparing the two.
void setRasterVectorised(bool on);
bool rasterVectorised();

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
