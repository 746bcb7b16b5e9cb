// Draws a list of plain commands (platform/core/draw_commands.h) into a frame buffer: the
// frame outside the canvas area (letterboxed) is black, the canvas area the list's
// background colour, then every command in order, each clipped to the canvas area and to
// its own clip rectangle. Negative scales mirror; any turn or shear is sampled.
//
// Frames are drawn from damage: each command is first resolved into the pixel operation it
// makes (a rectangle fill, a copy at its own size, or a sampled quad, with its picture
// chosen); operations that differ from the last frame's mark their pixels, old and new, as
// damaged, and only the damaged rectangles are cleared and drawn again. A frame with no
// damage touches no pixel. An operation whose pixels could depend on where a clipped row
// starts (sampled quads, copies with see-through pixels) is always drawn whole, so the
// result is pixel for pixel that of a full redraw. A large damaged area is drawn in bands of
// rows on a few threads at once (rows are worked out independently: the same pixels).
//
// Depends on: the kernel's types, the rasteriser, the texture cache and the text renderer.
// Limits: one output at a time; the damage is kept as at most a few rectangles (more
// become one covering them).
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/draw_commands.h"
#include "platform/core/job_pool.h"
#include "platform/render/raster.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"

namespace eng {

class CanvasRenderer {
 public:
  CanvasRenderer();

  // Draws `list` into `frame`: only what changed since the last draw into the same frame.
  void draw(const DrawCommandList& list, FrameBuffer& frame);
  // The pixel rectangles the last draw changed; empty when it changed nothing.
  const std::vector<PixelRect>& damage() const { return damage_; }
  // Draws every frame whole (for comparison with damage drawing).
  void setFullRedraw(bool always) { fullAlways_ = always; }
  // The next frame is drawn whole (the frame's pixels were changed elsewhere).
  void invalidate() { valid_ = false; }
  TextureCache& textures() { return textures_; }
  TextRenderer& text() { return text_; }
  // Prepares pictures and labels and draws bands on `jobs` (the engine's); without it, the
  // renderer makes a pool of its own when it first needs one.
  void useJobs(JobPool& jobs);
  // Labels made on this thread so far.
  size_t labelsMade() const { return text_.made(); }
  // Threads a large damaged area is drawn with, in bands of rows (1: this thread alone); at
  // most the job pool's workers and this thread.
  void setPaintThreads(int threads) { paintThreads_ = std::max(1, threads); }
  // True when the last draw left the frame as it was because its new pictures were still
  // being made (a window, with stand-ins: it shows its last frame meanwhile).
  bool held() const { return held_; }
  // The next draw waits for its pictures instead (a frame someone reads).
  void waitForPictures() { mayHold_ = false; }
  // Number of commands resolved to something visible in the last frame.
  size_t drawnLastFrame() const { return drawn_; }

  // One pixel operation of a frame.
  struct Op {
    enum class Kind : uint8_t { Fill, Blit, Sample };
    Kind kind = Kind::Fill;
    bool whole = false;  // drawn whole whenever any of it is damaged
    bool sector = false;
    PixelRect clip;    // canvas area and the command's clip
    PixelRect bounds;  // every pixel it may write (inside clip)
    const RasterImage* image = nullptr;
    uint64_t imageId = 0;
    Color color;
    PixelRect rect;    // Fill: the pixels; Blit: the source part
    int x = 0, y = 0;  // Blit: where the source's top-left lands
    Affine2 P;         // Sample: local -> pixels
    Rect local, uv;
    Sector sectorShape;
    bool same(const Op& o) const;
  };

 private:
  struct TurnedKey {
    uint64_t image;
    long q[12];
    bool operator==(const TurnedKey&) const = default;
  };
  struct TurnedHash {
    size_t operator()(const TurnedKey& k) const;
  };
  struct Turned {
    std::unique_ptr<RasterImage> image;
    int frames = 0;
    unsigned long lastFrame = 0;
  };

  void resolve(const DrawCommandList& list);
  void resolveCommand(const DrawCommand& c);
  void drawPicture(const RasterImage* image, const Affine2& P, const DrawCommand& c, const Rect& whole);
  void quad(const RasterImage* image, const Affine2& P, const Rect& r, const Rect& uv, Color color, bool keepTurned);
  void sampled(const RasterImage* image, const Affine2& P, const Rect& r, const Rect& uv, Color color, const Sector* sector);
  const RasterImage* turned(const RasterImage& image, const Affine2& P, const Rect& r, const Rect& uv);
  void findDamage(bool full);
  void paint(const PixelRect& area);
  void paintInto(FrameBuffer& frame, const PixelRect& area) const;
  static void execute(FrameBuffer& frame, const Op& op, const PixelRect& area);

  // Before the cache and the text renderer, which queue work on it: it outlives them.
  std::unique_ptr<JobPool> ownPool_;
  JobPool* pool_ = nullptr;
  TextureCache textures_;
  TextRenderer text_;
  FrameBuffer* frame_ = nullptr;
  PixelRect canvasPixels_{};
  PixelRect clip_{};
  Affine2 toPixels_{};  // canvas units to output pixels, for the frame being drawn
  int outW_ = 0, outH_ = 0;
  size_t drawn_ = 0;
  std::vector<Op> ops_, lastOps_;
  std::vector<PixelRect> damage_;
  Color background_{}, lastBackground_{};
  const FrameBuffer* lastFrame_ = nullptr;
  int lastW_ = 0, lastH_ = 0;
  bool valid_ = false;
  bool fullAlways_ = false;
  std::unordered_map<TurnedKey, Turned, TurnedHash> turned_;
  size_t turnedBytes_ = 0;
  unsigned long frameNo_ = 0;
  uint64_t nextTurnedId_ = 0;
  int paintThreads_;
  bool held_ = false, mayHold_ = true, lastKept_ = false;
  std::optional<std::chrono::steady_clock::time_point> heldSince_;  // the first frame held back
};

}  // namespace eng
