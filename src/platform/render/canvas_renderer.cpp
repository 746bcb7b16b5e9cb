#include "platform/render/canvas_renderer.h"

#include <thread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/render/damage_rects.h"
#include "platform/render/letterbox.h"

namespace eng {
namespace {

constexpr int kStableFrames = 3;
constexpr size_t kTurnedBudget = 64u << 20;
constexpr size_t kMaxDamageRects = 8;
// How long a window keeps its last frame while the next one's new pictures are made.
constexpr std::chrono::milliseconds kLongestHold{300};
// Pixels a band of a damaged area has at least: fewer are not worth a thread's wake-up.
constexpr long kPixelsPerBand = 128 * 1024;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A pixel coordinate, rounded and kept within a range the integer math cannot overflow.
int px(float v) { return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f))); }

// The output pixels an upright local rectangle covers under `X` (y runs down in pixels).
PixelRect pixelRectOf(const Affine2& X, const Rect& r) {
  Vec2 a = X.apply({r.xMin, r.yMax}), b = X.apply({r.xMax, r.yMin});
  int x0 = px(a.x), y0 = px(a.y);
  return {x0, y0, px(b.x) - x0, px(b.y) - y0};
}

// Pixel bounds of a local rectangle's four corners under `X`, one pixel wider each way.
PixelRect boundsOf(const Affine2& X, const Rect& r) {
  const Rect b = X.boundsOf(r);
  auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
  int ix = pixel(std::floor(b.xMin)) - 1, iy = pixel(std::floor(b.yMin)) - 1;
  return {ix, iy, pixel(std::ceil(b.xMax)) + 1 - ix, pixel(std::ceil(b.yMax)) + 1 - iy};
}

bool operator==(const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool rectEq(const Rect& a, const Rect& b) { return a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax; }

// Top edge of a block of text `height` tall inside `r`, by the alignment's row.
float alignRowTop(int alignment, const Rect& r, float height) {
  switch (alignment / 3) {
    case 0:
      return r.yMax;
    case 1:
      return (r.yMin + r.yMax) / 2 + height / 2;
    default:
      return r.yMin + height;
  }
}

bool finite(const Affine2& P, const Rect& r) {
  for (float v : {P.a, P.b, P.c, P.d, P.tx, P.ty, r.xMin, r.yMin, r.xMax, r.yMax})
    if (!std::isfinite(v) || std::fabs(v) > 1e7f) return false;
  return true;
}

}  // namespace

bool CanvasRenderer::Op::same(const Op& o) const {
  return kind == o.kind && whole == o.whole && sector == o.sector && clip == o.clip && bounds == o.bounds &&
         imageId == o.imageId && color == o.color && rect == o.rect && x == o.x && y == o.y && P == o.P &&
         rectEq(local, o.local) && rectEq(uv, o.uv) && sectorShape.startRadians == o.sectorShape.startRadians &&
         sectorShape.sweep == o.sectorShape.sweep;
}

size_t CanvasRenderer::TurnedHash::operator()(const TurnedKey& k) const {
  size_t h = std::hash<uint64_t>()(k.image);
  for (long v : k.q) h = h * 1000003u ^ std::hash<long>()(v);
  return h;
}

CanvasRenderer::CanvasRenderer()
    : text_(textures_), paintThreads_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4)) {}

void CanvasRenderer::useJobs(JobPool& jobs) {
  if (pool_) return;
  pool_ = &jobs;
  textures_.useJobs(jobs);
  text_.useJobs(jobs);
}

void CanvasRenderer::draw(const DrawCommandList& list, FrameBuffer& frame) {
  frame_ = &frame;
  bool full = fullAlways_ || !valid_ || lastFrame_ != &frame || lastW_ != frame.width() || lastH_ != frame.height();
  // Only a frame that still holds the last picture drawn can be left as it is for a while.
  lastKept_ = valid_ && lastFrame_ == &frame && lastW_ == frame.width() && lastH_ == frame.height();
  resolve(list);
  if (held_) {
    damage_.clear();  // nothing changes on screen yet
    frame_ = nullptr;
    return;
  }
  full = full || !(background_ == lastBackground_);
  findDamage(full);
  for (const PixelRect& area : damage_) paint(area);
  frame.resetClip();
  lastOps_.swap(ops_);
  lastBackground_ = background_;
  lastFrame_ = &frame;
  lastW_ = frame.width();
  lastH_ = frame.height();
  valid_ = true;
  frame_ = nullptr;
}

void CanvasRenderer::resolve(const DrawCommandList& list) {
  textures_.beginFrame();
  if (!list.scene.empty()) textures_.useScene(list.scene);
  ++frameNo_;
  outW_ = frame_->width();
  outH_ = frame_->height();
  textures_.setOutputSize(outW_, outH_);
  Letterbox box = Letterbox::fit(outW_, outH_);
  toPixels_ = box.toPixels();
  canvasPixels_ = PixelRect{px(box.offsetX), px(box.offsetY), px(box.width()), px(box.height())}.intersect({0, 0, outW_, outH_});
  background_ = list.background;
  background_.a = 1;
  // Pictures seen for the first time are made side by side (the workers and this thread)
  // rather than one after another; the commands are then resolved again with them.
  textures_.gatherNew(true);
  for (int pass = 0; pass < 2; ++pass) {
    ops_.clear();
    drawn_ = 0;
    for (const DrawCommand& c : list.commands) resolveCommand(c);
    textures_.gatherNew(false);
    // A window keeps showing its last frame while the workers make the new pictures (for a
    // while): the loop goes on instead of waiting, and the frame is drawn once they are ready.
    if (pass == 0 && textures_.standInsAllowed() && lastKept_ && mayHold_ && textures_.gatheredPending()) {
      auto now = std::chrono::steady_clock::now();
      if (!heldSince_) heldSince_ = now;
      if (now - *heldSince_ < kLongestHold) {
        textures_.dropGathered();  // gathered again next frame
        held_ = true;
        return;
      }
    }
    if (!textures_.makeGathered()) break;
  }
  held_ = false;
  mayHold_ = true;
  heldSince_.reset();

  // Turned pictures not drawn for a while are let go.
  if (frameNo_ % 64 == 0 || turnedBytes_ > kTurnedBudget) {
    for (auto it = turned_.begin(); it != turned_.end();) {
      bool stale = it->second.lastFrame + 120 < frameNo_ || (turnedBytes_ > kTurnedBudget && it->second.lastFrame < frameNo_);
      if (stale) {
        if (it->second.image) turnedBytes_ -= it->second.image->bytes();
        it = turned_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// A picture over the command's rectangle: a sector of it (radial fills) or its `uv` part.
void CanvasRenderer::drawPicture(const RasterImage* image, const Affine2& P, const DrawCommand& c, const Rect& whole) {
  if (c.radial) {
    Sector s{c.sectorStart, c.sectorSweep};
    sampled(image, P, c.rect, whole, c.tint, &s);
  } else {
    quad(image, P, c.rect, c.uv, c.tint, c.keepTurned);
  }
}

void CanvasRenderer::resolveCommand(const DrawCommand& c) {
  Affine2 P = toPixels_ * c.transform;
  // A broken transform (not-a-number, absurd scale) draws nothing rather than garbage.
  if (!finite(P, c.cullRect)) return;
  // Cull what lies wholly outside the output.
  Rect k{};
  if (c.cull) {
    k = P.boundsOf(c.cullRect);
    if (k.xMax < 0 || k.yMax < 0 || k.xMin > static_cast<float>(outW_) || k.yMin > static_cast<float>(outH_)) return;
    if (c.clipped && (c.clip.width() <= 0 || c.clip.height() <= 0)) return;
  }
  clip_ = canvasPixels_;
  if (c.clipped) clip_ = clip_.intersect(pixelRectOf(toPixels_, c.clip));
  if (clip_.empty()) return;
  // And what its mask hides whole (the rows of a long scrolled list): no picture or label is
  // made for it.
  if (c.cull && c.clipped &&
      (k.xMax < static_cast<float>(clip_.x) - 1 || k.yMax < static_cast<float>(clip_.y) - 1 ||
       k.xMin > static_cast<float>(clip_.x + clip_.w) + 1 || k.yMin > static_cast<float>(clip_.y + clip_.h) + 1))
    return;
  ++drawn_;
  const Rect whole{0, 0, 1, 1};
  switch (c.op) {
    case DrawOp::Fill: {
      if (c.rect.width() <= 0 || c.rect.height() <= 0) return;
      if (P.b == 0 && P.c == 0 && P.a > 0 && P.d < 0 && c.rectFill) {
        // A plain upright rectangle.
        Op op;
        op.kind = Op::Kind::Fill;
        op.clip = clip_;
        op.rect = pixelRectOf(P, c.rect);
        op.bounds = op.rect.intersect(clip_);
        op.color = c.tint;
        if (!op.bounds.empty() && c.tint.a > 0) ops_.push_back(op);
        return;
      }
      drawPicture(textures_.white(), P, c, whole);
      return;
    }
    case DrawOp::Picture: {
      if (c.hasLocal) P = P * Affine2::translate(c.offset.x, c.offset.y) * Affine2::rotate(c.turnDegrees);
      const RasterImage* img = nullptr;
      if (c.picture.builtIn == PictureRef::BuiltIn::Dot) {
        img = textures_.dot();
      } else if (c.picture.builtIn == PictureRef::BuiltIn::White) {
        img = textures_.white();
      } else {
        static const std::string kNone;
        float pw = length(P.applyLinear({c.span.x, 0}));
        float ph = c.squareSpan ? pw : length(P.applyLinear({0, c.span.y}));
        img = textures_.picture(c.picture.path ? *c.picture.path : kNone, c.picture.missing, c.picture.naturalW,
                                c.picture.naturalH, pw, ph);
      }
      drawPicture(img, P, c, whole);
      return;
    }
    case DrawOp::Text: {
      Color shade = c.tint;
      float sx = length(P.applyLinear({1, 0})), sy = length(P.applyLinear({0, 1}));
      if (sx <= 0 || sy <= 0) return;
      const Rect& r = c.rect;
      TextRenderer::Block b = text_.label(c.text, r.width() * sx / sy, r.height(), sy);
      if (!b.image) return;
      if (b.placeholder) {
        quad(b.image, P, r, whole, {1, 1, 1, c.text.color.a * shade.a}, true);
        return;
      }
      // The block is drawn at its own pixel size: copied, not resampled, when upright.
      float top = alignRowTop(c.text.alignment, r, b.height / sy) + b.pad / sy;
      Rect local{r.xMin - b.pad / sx, top - (b.height + 2 * b.pad) / sy, r.xMin + (b.width + b.pad) / sx, top};
      // The label's colour is in the picture; its alpha and the button's shade apply here.
      quad(b.image, P, local, whole, {shade.r, shade.g, shade.b, c.text.color.a * shade.a}, true);
      return;
    }
  }
}

// The part `uv` (0..1, v down) of a picture over the local rectangle `r`: copied at its own
// size when it is drawn upright at that size, sampled otherwise. A picture drawn turned or
// mirrored the same way three frames running is kept in that form and copied from then on
// (unless `keepTurned` is false: particles turn every frame).
void CanvasRenderer::quad(const RasterImage* img, const Affine2& P, const Rect& r, const Rect& uv, Color color, bool keepTurned) {
  if (!img || color.a <= 0 || r.width() <= 0 || r.height() <= 0) return;
  Vec2 U = P.applyLinear({r.width(), 0});
  Vec2 V = P.applyLinear({0, -r.height()});
  float sw = uv.width() * static_cast<float>(img->width), sh = uv.height() * static_cast<float>(img->height);
  bool upright = std::fabs(U.y) < 1e-3f && std::fabs(V.x) < 1e-3f && U.x > 0 && V.y > 0;
  const RasterImage* copy = nullptr;
  int x = 0, y = 0;
  PixelRect source;
  if (upright && std::fabs(U.x - sw) <= 1.0f && std::fabs(V.y - sh) <= 1.0f) {
    Vec2 topLeft = P.apply({r.xMin, r.yMax});
    x = px(topLeft.x + (U.x - sw) / 2);
    y = px(topLeft.y + (V.y - sh) / 2);
    source = {px(uv.xMin * static_cast<float>(img->width)), px(uv.yMin * static_cast<float>(img->height)), px(sw), px(sh)};
    copy = img;
  } else if (keepTurned && img->id != 0 && !upright) {
    // Upright and only scaled, it is sampled from the picture each time (quick, and a new
    // size of the picture, made meanwhile, soon takes its place).
    const RasterImage* t = turned(*img, P, r, uv);
    if (t && t->width > 0) {
      copy = t;
      x = px(P.tx) + t->originX;
      y = px(P.ty) + t->originY;
      source = {0, 0, t->width, t->height};
    }
  }
  if (!copy) {
    sampled(img, P, r, uv, color, nullptr);
    return;
  }
  Op op;
  op.kind = Op::Kind::Blit;
  op.clip = clip_;
  op.image = copy;
  op.imageId = copy->id;
  op.color = color;
  op.x = x;
  op.y = y;
  op.rect = source;
  PixelRect src = source.intersect({0, 0, copy->width, copy->height});
  op.bounds = PixelRect{x, y, src.w, src.h}.intersect(clip_);  // where blit puts it
  if (src.empty() || op.bounds.empty()) return;
  // Copies of wholly opaque pixels untinted are exact pixel by pixel; others are drawn whole.
  op.whole = !(color == Color{1, 1, 1, 1} && copy->opaque);
  ops_.push_back(op);
}

void CanvasRenderer::sampled(const RasterImage* img, const Affine2& P, const Rect& r, const Rect& uv, Color color,
                             const Sector* sector) {
  if (!img || color.a <= 0 || r.width() <= 0 || r.height() <= 0) return;
  Op op;
  op.kind = Op::Kind::Sample;
  op.whole = true;
  op.clip = clip_;
  op.image = img;
  op.imageId = img->id != 0 ? img->id : reinterpret_cast<uintptr_t>(img);
  op.color = color;
  op.P = P;
  op.local = r;
  op.uv = uv;
  if (sector) {
    op.sector = true;
    op.sectorShape = *sector;
  }
  op.bounds = boundsOf(P, r).intersect(clip_);
  if (!op.bounds.empty()) ops_.push_back(op);
}

const RasterImage* CanvasRenderer::turned(const RasterImage& img, const Affine2& P, const Rect& r, const Rect& uv) {
  // The same turn to four decimals (and the rectangle to two) is the same kept picture.
  auto q = [](float v, float scale) { return std::lround(static_cast<double>(v) * scale); };
  TurnedKey key{img.id,
                {q(P.a, 1e4f), q(P.b, 1e4f), q(P.c, 1e4f), q(P.d, 1e4f), q(r.xMin, 1e2f), q(r.yMin, 1e2f), q(r.xMax, 1e2f),
                 q(r.yMax, 1e2f), q(uv.xMin, 1e4f), q(uv.yMin, 1e4f), q(uv.xMax, 1e4f), q(uv.yMax, 1e4f)}};
  Turned& t = turned_[key];
  if (t.image) {
    t.lastFrame = frameNo_;
    return t.image.get();
  }
  if (t.lastFrame + 1 == frameNo_)
    ++t.frames;
  else if (t.lastFrame != frameNo_)
    t.frames = 1;
  t.lastFrame = frameNo_;
  if (t.frames < kStableFrames) return nullptr;
  Affine2 whole = P;
  whole.tx = std::round(P.tx);
  whole.ty = std::round(P.ty);
  t.image = std::make_unique<RasterImage>(transformedImage(img, whole, r, uv));
  t.image->opaque = allOpaque(*t.image);
  t.image->id = (uint64_t{1} << 63) | ++nextTurnedId_;
  turnedBytes_ += t.image->bytes();
  return t.image.get();
}

void CanvasRenderer::findDamage(bool full) {
  damage_.clear();
  PixelRect all{0, 0, outW_, outH_};
  if (full) {
    if (!all.empty()) damage_.push_back(all);
    return;
  }
  // What differs between the two frames: the common start and end of the lists are the same.
  size_t n = std::min(ops_.size(), lastOps_.size()), head = 0, tail = 0;
  while (head < n && ops_[head].same(lastOps_[head])) ++head;
  while (tail < n - head && ops_[ops_.size() - 1 - tail].same(lastOps_[lastOps_.size() - 1 - tail])) ++tail;
  auto add = [&](PixelRect r) {
    r = r.intersect(all);
    if (!r.empty()) damage_.push_back(r);
  };
  for (size_t i = head; i < lastOps_.size() - tail; ++i) add(lastOps_[i].bounds);
  for (size_t i = head; i < ops_.size() - tail; ++i) add(ops_[i].bounds);
  if (damage_.empty()) return;

  // Merge overlapping rectangles and grow each over the whole of every operation that must
  // be drawn whole, until nothing changes.
  for (int pass = 0; pass < 64; ++pass) {
    mergeDamage(damage_, kMaxDamageRects);
    bool changed = false;
    for (PixelRect& d : damage_)
      for (const Op& op : ops_)
        if (op.whole && overlaps(op.bounds, d) && !contains(d, op.bounds)) {
          d = unite(d, op.bounds).intersect(all);
          changed = true;
        }
    if (!changed) return;
  }
  damage_.assign(1, all);
}

void CanvasRenderer::paint(const PixelRect& area) {
  // A large area is drawn as bands of rows on several threads. Every row of every operation
  // is worked out on its own, so a band gives the same pixels as the whole area drawn at once.
  int bands = static_cast<int>(std::clamp<long>(static_cast<long>(area.w) * area.h / kPixelsPerBand, 1, paintThreads_));
  if (bands > 1 && area.h >= 2 * bands && !frame_->recording()) {
    if (!pool_) {
      ownPool_ = std::make_unique<JobPool>(paintThreads_ - 1, "dressup-band");
      useJobs(*ownPool_);
    }
    int rows = (area.h + bands - 1) / bands;
    pool_->parallelFor(bands, [&](int i) {
      FrameBuffer band = FrameBuffer::viewOf(*frame_);
      int y = area.y + i * rows;
      paintInto(band, {area.x, y, area.w, std::min(rows, area.y + area.h - y)});
    });
    return;
  }
  paintInto(*frame_, area);
}

void CanvasRenderer::paintInto(FrameBuffer& frame, const PixelRect& area) const {
  // Bars in black (only where the canvas does not cover), the canvas in the background colour,
  // unless the first operation covers the whole canvas with opaque pixels anyway.
  frame.setClip(area);
  if (!contains(canvasPixels_, area)) frame.fillRect(area, {0, 0, 0, 1});
  bool covered = false;
  if (!ops_.empty()) {
    const Op& first = ops_.front();
    if (contains(first.bounds, canvasPixels_)) {
      if (first.kind == Op::Kind::Fill) covered = first.color.a >= 1;
      if (first.kind == Op::Kind::Blit) covered = !first.whole && first.image->width > 0;
    }
  }
  if (!covered) frame.fillRect(canvasPixels_, background_);
  for (const Op& op : ops_)
    if (overlaps(op.bounds, area)) execute(frame, op, area);
}

void CanvasRenderer::execute(FrameBuffer& frame, const Op& op, const PixelRect& area) {
  frame.setClip(op.clip.intersect(area));
  if (frame.clip().empty()) return;
  switch (op.kind) {
    case Op::Kind::Fill:
      frame.fillRect(op.rect, op.color);
      break;
    case Op::Kind::Blit:
      frame.blit(*op.image, op.x, op.y, op.rect, op.color);
      break;
    case Op::Kind::Sample:
      frame.drawImage(*op.image, op.P, op.local, op.uv, op.color, op.sector ? &op.sectorShape : nullptr);
      break;
  }
}

}  // namespace eng
