#include "platform/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/letterbox.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/renderers.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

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

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), text_(renderer, textures_) {}

void CanvasRenderer::draw(SceneManager& scenes) {
  textures_.beginFrame();
  SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
  Letterbox box = Letterbox::fit(outW_, outH_);
  Affine2 toPixels = box.toPixels();
  canvasPixels_ = {static_cast<int>(std::lround(box.offsetX)), static_cast<int>(std::lround(box.offsetY)),
                   static_cast<int>(std::lround(box.width())), static_cast<int>(std::lround(box.height()))};

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Camera* camera = Camera::main();
  Color bg = camera ? camera->backgroundColor : Camera{}.backgroundColor;
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderFillRect(renderer_, &canvasPixels_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  list_.build(scenes, camera, false);
  drawn_ = 0;
  for (const DrawItem& item : list_.items()) drawItem(item, toPixels);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void CanvasRenderer::setClip(const DrawItem& item) {
  SDL_Rect clip = canvasPixels_;
  if (item.clipped) {
    Letterbox box = Letterbox::fit(outW_, outH_);
    Vec2 a = box.toPixel({item.clip.xMin, item.clip.yMax}), b = box.toPixel({item.clip.xMax, item.clip.yMin});
    SDL_Rect mask{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                  static_cast<int>(std::ceil(b.x) - std::floor(a.x)), static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    SDL_Rect both;
    if (!SDL_IntersectRect(&clip, &mask, &both)) both = {clip.x, clip.y, 0, 0};
    clip = both;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
}

void CanvasRenderer::drawItem(const DrawItem& item, const Affine2& toPixels) {
  Affine2 P = toPixels * item.mapping.toCanvas;
  // Cull what lies wholly outside the output.
  if (item.kind != DrawKind::Particles) {
    Rect px = quadOf({P, 1, true}, item.rect).bounds();
    if (px.xMax < 0 || px.yMax < 0 || px.xMin > static_cast<float>(outW_) || px.yMin > static_cast<float>(outH_)) return;
    if (item.clipped && (item.clip.width() <= 0 || item.clip.height() <= 0)) return;
  }
  setClip(item);
  ++drawn_;
  switch (item.kind) {
    case DrawKind::Image: {
      auto& image = static_cast<const Image&>(*item.component);
      drawImage(image, P, item.rect, multiply(image.color, shadeOf(image)));
      break;
    }
    case DrawKind::Text: {
      auto& text = static_cast<const Text&>(*item.component);
      Color shade = shadeOf(text);
      float scale = length(P.applyLinear({0, 1}));
      TextRenderer::Block b = text_.label(text, item.rect.width(), item.rect.height(), scale);
      if (!b.texture) break;
      if (b.placeholder) {
        drawQuad(b.texture, P, item.rect, {0, 0, 1, 1}, {1, 1, 1, text.color.a * shade.a});
        break;
      }
      const Rect& r = item.rect;
      float k = b.scale;
      float top = alignRowTop(text.alignment, r, b.height / k);
      Rect local{r.xMin - b.pad / k, top - (b.height + b.pad) / k, r.xMin + (b.width + b.pad) / k, top + b.pad / k};
      // The label's colour is in the texture; its alpha and the button shade apply here.
      drawQuad(b.texture, P, local, {0, 0, 1, 1}, {shade.r, shade.g, shade.b, text.color.a * shade.a});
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
        SDL_Texture* t = textures_.dot();
        if (ps.sprite) {
          float px = length(at.applyLinear({ps.size, 0}));
          t = textures_.picture(ps.sprite->path, ps.sprite->missing, ps.sprite->width, ps.sprite->height, px, px);
        }
        drawQuad(t, at, r, {0, 0, 1, 1}, c);
      }
      break;
    }
    case DrawKind::SpriteRenderer: {
      auto& sr = static_cast<const SpriteRenderer&>(*item.component);
      if (!sr.sprite) break;
      float pw = length(P.applyLinear({item.rect.width(), 0})), ph = length(P.applyLinear({0, item.rect.height()}));
      SDL_Texture* t = textures_.picture(sr.sprite->path, sr.sprite->missing, sr.sprite->width, sr.sprite->height, pw, ph);
      drawQuad(t, P, item.rect, {0, 0, 1, 1}, sr.color);
      break;
    }
    case DrawKind::MeshRenderer: {
      auto& mr = static_cast<const MeshRenderer&>(*item.component);
      float pw = length(P.applyLinear({item.rect.width(), 0})), ph = length(P.applyLinear({0, item.rect.height()}));
      for (const Material& m : mr.materials) {
        if (!m.mainTexture) continue;
        SDL_Texture* t = textures_.picture(m.mainTexture->path, m.mainTexture->missing, 0, 0, pw, ph);
        drawQuad(t, P, item.rect, {0, 0, 1, 1}, m.color);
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
  SDL_Texture* t = nullptr;
  if (sprite) {
    float pw = length(P.applyLinear({r.width(), 0})), ph = length(P.applyLinear({0, r.height()}));
    t = textures_.picture(sprite->path, sprite->missing, sprite->width, sprite->height, pw, ph);
  }
  float amount = image.type == ImageType::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) return;
  if (amount >= 1 || image.type != ImageType::Filled) {
    if (!t && P.b == 0 && P.c == 0 && P.a > 0 && P.d < 0) {
      // A plain rectangle, axis-aligned: the cheapest path.
      Vec2 a = P.apply({r.xMin, r.yMax}), b = P.apply({r.xMax, r.yMin});
      SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
      SDL_SetRenderDrawColor(renderer_, byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a));
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    drawQuad(t ? t : textures_.white(), P, r, {0, 0, 1, 1}, tint);
    return;
  }
  if (!t) t = textures_.white();
  switch (image.fillMethod) {
    case FillMethod::Horizontal: {
      Rect part = r;
      SDL_FRect uv{0, 0, amount, 1};
      if (image.fillOrigin == 1) {
        part.xMin = r.xMax - r.width() * amount;
        uv.x = 1 - amount;
      } else {
        part.xMax = r.xMin + r.width() * amount;
      }
      drawQuad(t, P, part, uv, tint);
      break;
    }
    case FillMethod::Vertical: {
      Rect part = r;
      SDL_FRect uv{0, 0, 1, amount};
      if (image.fillOrigin == 1) {
        part.yMin = r.yMax - r.height() * amount;  // from the top
      } else {
        part.yMax = r.yMin + r.height() * amount;  // from the bottom (texture rows run down)
        uv.y = 1 - amount;
      }
      drawQuad(t, P, part, uv, tint);
      break;
    }
    case FillMethod::Radial360:
      drawRadial(t, P, r, amount, image.fillOrigin, tint);
      break;
  }
}

void CanvasRenderer::drawQuad(SDL_Texture* texture, const Affine2& P, const Rect& r, SDL_FRect uv, Color color) {
  if (!texture || color.a <= 0 || r.width() <= 0 || r.height() <= 0) return;
  SDL_SetTextureColorMod(texture, byte(color.r), byte(color.g), byte(color.b));
  SDL_SetTextureAlphaMod(texture, byte(color.a));
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Texture axes in pixels: u runs along local x, v (down the texture) along local -y.
  Vec2 U = P.applyLinear({r.width(), 0});
  Vec2 V = P.applyLinear({0, -r.height()});
  float lu = length(U), lv = length(V);
  if (lu < 0.25f || lv < 0.25f) return;
  Vec2 topLeft = P.apply({r.xMin, r.yMax});
  float dot = U.x * V.x + U.y * V.y;
  if (std::fabs(dot) <= 1e-3f * lu * lv) {
    SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                 std::max(1, static_cast<int>(std::lround(uv.w * tw))), std::max(1, static_cast<int>(std::lround(uv.h * th)))};
    Vec2 centre = topLeft + U * 0.5f + V * 0.5f;
    SDL_FRect dst{centre.x - lu / 2, centre.y - lv / 2, lu, lv};
    float angle = std::atan2(U.y, U.x) * 180.0f / kPi;
    bool mirrored = U.x * V.y - U.y * V.x < 0;
    if (!mirrored && std::fabs(angle) < 0.01f) {
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    } else {
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    return;
  }
  // Sheared (a non-uniform scale under a rotated parent): two textured triangles.
  SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  Vec2 p0 = topLeft, p1 = topLeft + U, p2 = topLeft + U + V, p3 = topLeft + V;
  SDL_Vertex v[4] = {{{p0.x, p0.y}, c, {uv.x, uv.y}},
                     {{p1.x, p1.y}, c, {uv.x + uv.w, uv.y}},
                     {{p2.x, p2.y}, c, {uv.x + uv.w, uv.y + uv.h}},
                     {{p3.x, p3.y}, c, {uv.x, uv.y + uv.h}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

void CanvasRenderer::drawRadial(SDL_Texture* texture, const Affine2& P, const Rect& r, float amount, int origin, Color color) {
  // The sector is measured on the unit square around the centre, clockwise from the origin
  // side (0 bottom, 1 right, 2 top, 3 left).
  static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
  float start = kStart[std::clamp(origin, 0, 3)];
  float end = start - amount * 2 * kPi;
  auto onSquare = [](float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    float m = std::max(std::fabs(c), std::fabs(s));
    return Vec2{c / m, s / m};
  };
  std::vector<float> angles{start};
  // Corners crossed on the way (at 45 + k*90 degrees).
  for (int k = 8; k >= -8; --k) {
    float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
    if (corner < start - 1e-5f && corner > end + 1e-5f) angles.push_back(corner);
  }
  std::sort(angles.begin() + 1, angles.end(), std::greater<float>());
  angles.push_back(end);

  SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  auto vertex = [&](Vec2 sq) {
    Vec2 local{r.xMin + (sq.x + 1) / 2 * r.width(), r.yMin + (sq.y + 1) / 2 * r.height()};
    Vec2 px = P.apply(local);
    return SDL_Vertex{{px.x, px.y}, c, {(sq.x + 1) / 2, 1 - (sq.y + 1) / 2}};
  };
  std::vector<SDL_Vertex> verts{vertex({0, 0})};
  for (float a : angles) verts.push_back(vertex(onSquare(a)));
  std::vector<int> idx;
  for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace eng
