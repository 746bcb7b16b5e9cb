#include "platform/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/scene.h"
#include "platform/render/letterbox.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/renderers.h"

namespace eng {
namespace {

constexpr float kPressedShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A pixel coordinate, rounded and kept within a range the integer math cannot overflow.
int px(float v) { return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f))); }

// The output pixels an upright local rectangle covers under `X` (y runs down in pixels).
PixelRect pixelRectOf(const Affine2& X, const Rect& r) {
  Vec2 a = X.apply({r.xMin, r.yMax}), b = X.apply({r.xMax, r.yMin});
  int x0 = px(a.x), y0 = px(a.y);
  return {x0, y0, px(b.x) - x0, px(b.y) - y0};
}

// The part of `r` a horizontal or vertical fill of `amount` shows, and the part of the
// picture (uv, rows running down) it shows there.
Rect fillPart(const Image& image, const Rect& r, float amount, Rect& uv) {
  Rect part = r;
  uv = {0, 0, 1, 1};
  if (image.fillMethod == FillMethod::Horizontal) {
    if (image.fillOrigin == 1) {
      part.xMin = r.xMax - r.width() * amount;
      uv = {1 - amount, 0, 1, 1};
    } else {
      part.xMax = r.xMin + r.width() * amount;
      uv = {0, 0, amount, 1};
    }
  } else if (image.fillMethod == FillMethod::Vertical) {
    if (image.fillOrigin == 1) {
      part.yMin = r.yMax - r.height() * amount;  // from the top
      uv = {0, 0, 1, amount};
    } else {
      part.yMax = r.yMin + r.height() * amount;  // from the bottom
      uv = {0, 1 - amount, 1, 1};
    }
  }
  return part;
}

// The shade a button's state puts on its graphic: darker while held, faded while not
// interactable.
Color shadeOf(const Graphic& g) {
  if (auto* b = g.gameObject().getComponent<Button>(); b && b->enabled()) {
    if (!b->interactable) return {kPressedShade, kPressedShade, kPressedShade, kDisabledAlpha};
    if (b->pressed) return {kPressedShade, kPressedShade, kPressedShade, 1};
  }
  return {1, 1, 1, 1};
}

// Top edge of a block of text `height` tall inside `r`, by the alignment's row.
float alignRowTop(TextAnchor a, const Rect& r, float height) {
  switch (static_cast<int>(a) / 3) {
    case 0: return r.yMax;
    case 1: return (r.yMin + r.yMax) / 2 + height / 2;
    default: return r.yMin + height;
  }
}

// The part of `r` that keeps the sprite's proportions, centred.
Rect fitAspect(const Rect& r, float spriteW, float spriteH) {
  if (spriteW <= 0 || spriteH <= 0 || r.width() <= 0 || r.height() <= 0) return r;
  float aspect = spriteW / spriteH;
  float w = r.width(), h = r.height();
  float cx = (r.xMin + r.xMax) / 2, cy = (r.yMin + r.yMax) / 2;
  if (w / h > aspect)
    w = h * aspect;
  else
    h = w / aspect;
  return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

}  // namespace

CanvasRenderer::CanvasRenderer() : text_(textures_) {}

void CanvasRenderer::draw(SceneManager& scenes, FrameBuffer& frame) {
  frame_ = &frame;
  textures_.beginFrame();
  textures_.useScene(scenes.activeScene().name());
  outW_ = frame.width();
  outH_ = frame.height();
  Letterbox box = Letterbox::fit(outW_, outH_);
  toPixels_ = box.toPixels();
  canvasPixels_ = {px(box.offsetX), px(box.offsetY),
                   px(box.width()), px(box.height())};

  // Bars in black (only where the canvas does not cover), the canvas in the background colour.
  frame.resetClip();
  if (canvasPixels_.x > 0 || canvasPixels_.y > 0 || canvasPixels_.w < outW_ || canvasPixels_.h < outH_) frame.clear({0, 0, 0, 1});
  Camera* camera = Camera::main();
  Color bg = camera ? camera->backgroundColor : Camera{}.backgroundColor;
  bg.a = 1;
  frame.fillRect(canvasPixels_, bg);

  list_.build(scenes, camera, false);
  drawn_ = 0;
  for (const DrawItem& item : list_.items()) drawItem(item, toPixels_);
  frame.resetClip();
  frame_ = nullptr;
}

void CanvasRenderer::setClip(const DrawItem& item) {
  PixelRect clip = canvasPixels_;
  if (item.clipped) clip = clip.intersect(pixelRectOf(toPixels_, item.clip));
  frame_->setClip(clip);
}

void CanvasRenderer::drawItem(const DrawItem& item, const Affine2& toPixels) {
  Affine2 P = toPixels * item.mapping.toCanvas;
  // A broken transform (not-a-number, absurd scale) draws nothing rather than garbage.
  for (float v : {P.a, P.b, P.c, P.d, P.tx, P.ty, item.rect.xMin, item.rect.yMin, item.rect.xMax, item.rect.yMax})
    if (!std::isfinite(v) || std::fabs(v) > 1e7f) return;
  // Cull what lies wholly outside the output.
  if (item.kind != DrawKind::Particles) {
    Rect px = quadOf({P, 1, true}, item.rect).bounds();
    if (px.xMax < 0 || px.yMax < 0 || px.xMin > static_cast<float>(outW_) || px.yMin > static_cast<float>(outH_)) return;
    if (item.clipped && (item.clip.width() <= 0 || item.clip.height() <= 0)) return;
  }
  setClip(item);
  if (frame_->clip().empty()) return;
  ++drawn_;
  const Rect whole{0, 0, 1, 1};
  switch (item.kind) {
    case DrawKind::Image: {
      auto& image = static_cast<const Image&>(*item.component);
      drawImage(image, P, item.rect, multiply(image.color, shadeOf(image)));
      break;
    }
    case DrawKind::Text: {
      auto& text = static_cast<const Text&>(*item.component);
      Color shade = shadeOf(text);
      float sx = length(P.applyLinear({1, 0})), sy = length(P.applyLinear({0, 1}));
      if (sx <= 0 || sy <= 0) break;
      TextRenderer::Block b = text_.label(text, item.rect.width() * sx / sy, item.rect.height(), sy);
      if (!b.image) break;
      if (b.placeholder) {
        drawQuad(b.image, P, item.rect, whole, {1, 1, 1, text.color.a * shade.a});
        break;
      }
      // The block is drawn at its own pixel size: copied, not resampled, when upright.
      const Rect& r = item.rect;
      float top = alignRowTop(text.alignment, r, b.height / sy) + b.pad / sy;
      Rect local{r.xMin - b.pad / sx, top - (b.height + 2 * b.pad) / sy, r.xMin + (b.width + b.pad) / sx, top};
      // The label's colour is in the picture; its alpha and the button's shade apply here.
      drawQuad(b.image, P, local, whole, {shade.r, shade.g, shade.b, text.color.a * shade.a});
      break;
    }
    case DrawKind::Particles: {
      auto& ps = static_cast<const ParticleSystem&>(*item.component);
      float half = ps.size / 2;
      for (const auto& p : ps.particles()) {
        float life = ps.lifetime > 0 ? std::clamp(1 - p.age / ps.lifetime, 0.0f, 1.0f) : 1;
        Color c = p.color;
        c.a *= life;
        Affine2 at = P * Affine2::translate(p.position.x, p.position.y) * Affine2::rotate(p.rotation);
        Rect r{-half, -half, half, half};
        const RasterImage* img = textures_.dot();
        if (ps.sprite) {
          float px = length(at.applyLinear({ps.size, 0}));
          img = textures_.picture(ps.sprite->path, ps.sprite->missing, ps.sprite->width, ps.sprite->height, px, px);
        }
        drawQuad(img, at, r, whole, c, false);
      }
      break;
    }
    case DrawKind::SpriteRenderer: {
      auto& sr = static_cast<const SpriteRenderer&>(*item.component);
      if (!sr.sprite) break;
      float pw = length(P.applyLinear({item.rect.width(), 0})), ph = length(P.applyLinear({0, item.rect.height()}));
      drawQuad(textures_.picture(sr.sprite->path, sr.sprite->missing, sr.sprite->width, sr.sprite->height, pw, ph), P, item.rect, whole,
               sr.color);
      break;
    }
    case DrawKind::MeshRenderer: {
      auto& mr = static_cast<const MeshRenderer&>(*item.component);
      float pw = length(P.applyLinear({item.rect.width(), 0})), ph = length(P.applyLinear({0, item.rect.height()}));
      for (const Material& m : mr.materials) {
        if (!m.mainTexture) continue;
        drawQuad(textures_.picture(m.mainTexture->path, m.mainTexture->missing, 0, 0, pw, ph), P, item.rect, whole, m.color);
      }
      break;
    }
    case DrawKind::Collider:
      break;
  }
}

void CanvasRenderer::drawImage(const Image& image, const Affine2& P, const Rect& rect, Color tint) {
  if (tint.a <= 0) return;
  const Sprite* sprite = image.sprite.get();
  Rect r = rect;
  if (image.preserveAspect && sprite && !sprite->missing) r = fitAspect(r, sprite->width, sprite->height);
  const RasterImage* img = nullptr;
  if (sprite) {
    float pw = length(P.applyLinear({r.width(), 0})), ph = length(P.applyLinear({0, r.height()}));
    img = textures_.picture(sprite->path, sprite->missing, sprite->width, sprite->height, pw, ph);
  }
  bool filled = image.type == ImageType::Filled;
  float amount = filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) return;
  if (!img) {
    if (P.b == 0 && P.c == 0 && P.a > 0 && P.d < 0 && (!filled || image.fillMethod != FillMethod::Radial360)) {
      // A plain upright rectangle (a fill just shortens it).
      Rect uv;
      frame_->fillRect(pixelRectOf(P, filled ? fillPart(image, r, amount, uv) : r), tint);
      return;
    }
    img = textures_.white();
  }
  if (!filled || amount >= 1) {
    drawQuad(img, P, r, {0, 0, 1, 1}, tint);
    return;
  }
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      Rect uv;
      Rect part = fillPart(image, r, amount, uv);
      drawQuad(img, P, part, uv, tint);
      break;
    }
    case FillMethod::Radial360: {
      // Clockwise from the origin side: 0 bottom, 1 right, 2 top, 3 left.
      static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
      Sector sector{kStart[std::clamp(image.fillOrigin, 0, 3)], amount * 2 * kPi};
      frame_->drawImage(*img, P, r, {0, 0, 1, 1}, tint, &sector);
      break;
    }
  }
}

void CanvasRenderer::drawQuad(const RasterImage* img, const Affine2& P, const Rect& r, const Rect& uv, Color color, bool keepTurned) {
  if (!img || color.a <= 0 || r.width() <= 0 || r.height() <= 0) return;
  Vec2 U = P.applyLinear({r.width(), 0});
  Vec2 V = P.applyLinear({0, -r.height()});
  float sw = uv.width() * static_cast<float>(img->width), sh = uv.height() * static_cast<float>(img->height);
  bool upright = std::fabs(U.y) < 1e-3f && std::fabs(V.x) < 1e-3f && U.x > 0 && V.y > 0;
  if (upright && std::fabs(U.x - sw) <= 1.0f && std::fabs(V.y - sh) <= 1.0f) {
    Vec2 topLeft = P.apply({r.xMin, r.yMax});
    int x = px(topLeft.x + (U.x - sw) / 2), y = px(topLeft.y + (V.y - sh) / 2);
    int sx = px(uv.xMin * static_cast<float>(img->width));
    int sy = px(uv.yMin * static_cast<float>(img->height));
    frame_->blit(*img, x, y, {sx, sy, px(sw), px(sh)}, color);
    return;
  }
  if (keepTurned && img->id != 0) {
    char key[200];
    std::snprintf(key, sizeof key, "turned|%llu|%.4f %.4f %.4f %.4f|%.2f %.2f %.2f %.2f|%.4f %.4f %.4f %.4f",
                  static_cast<unsigned long long>(img->id), P.a, P.b, P.c, P.d, r.xMin, r.yMin, r.xMax, r.yMax, uv.xMin, uv.yMin,
                  uv.xMax, uv.yMax);
    const RasterImage* turned = textures_.find(key);
    if (!turned && textures_.steady(key)) {
      Affine2 whole = P;
      whole.tx = std::round(P.tx);
      whole.ty = std::round(P.ty);
      turned = textures_.put(key, transformedImage(*img, whole, r, uv));
    }
    if (turned && turned->width > 0) {
      frame_->blit(*turned, px(P.tx) + turned->originX, px(P.ty) + turned->originY,
                   {0, 0, turned->width, turned->height}, color);
      return;
    }
  }
  frame_->drawImage(*img, P, r, uv, color);
}

}  // namespace eng
