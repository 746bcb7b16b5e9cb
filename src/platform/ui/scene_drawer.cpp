/*
 * Turns scene objects into a flat list of draw commands. drawCommandsOf resets the output, builds
 * a DrawList and goes through its items in order; for each kind that shows something, a step
 * starts from base(item), adjusts the command and appends it, so the order of appending is the
 * order of the list. A guard object then fades whatever the item added, and the focus ring comes
 * last. Commands point at asset paths, strings and fonts instead of copying them, so those objects
 * must outlive the use of the list.
 */
#include "platform/ui/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/accessibility.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/focus.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/renderers.h"

namespace eng {
namespace {

constexpr float kPressedShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The shade a button's state puts on its graphic: darker while held, faded while not
// interactable.
Color shadeOf(const Button* b) {
  if (b) {
    // This test comes first, so a button that is held and not interactable shows as faded, not
    // merely darker.
    if (!b->interactable) return {kPressedShade, kPressedShade, kPressedShade, kDisabledAlpha};
    if (b->pressed) return {kPressedShade, kPressedShade, kPressedShade, 1};
  }
  return {1, 1, 1, 1};
}

// The part of `r` that keeps the sprite's proportions, centred.
Rect fitAspect(const Rect& r, float spriteW, float spriteH) {
  // An empty rectangle or a sprite without a size has no proportions to keep; returning `r` also
  // avoids dividing by zero below.
  if (spriteW <= 0 || spriteH <= 0 || r.width() <= 0 || r.height() <= 0) return r;
  float aspect = spriteW / spriteH;
  float w = r.width(), h = r.height();
  float cx = (r.xMin + r.xMax) / 2, cy = (r.yMin + r.yMax) / 2;
  // A 200 by 100 rectangle with a square sprite has ratio 2 against 1, so the width shrinks to 100
  // and 50 stays free on each side. A rectangle that is too tall loses height instead.
  if (w / h > aspect)
    w = h * aspect;
  else
    h = w / aspect;
  return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

// The part of `r` a horizontal or vertical fill of `amount` shows, and the part of the
// picture (uv, rows running down) it shows there.
Rect fillPart(const Image& image, const Rect& r, float amount, Rect& uv) {
  // The rectangle and uv are cut by the same share, so the picture is uncovered rather than
  // squeezed. Another fill method leaves both whole.
  Rect part = r;
  uv = {0, 0, 1, 1};
  if (image.fillMethod == FillMethod::Horizontal) {
    if (image.fillOrigin == 1) {
      // Filling from the right with amount 0.25 over x 0 to 200 gives x 150 to 200 and u 0.75 to
      // 1.
      part.xMin = r.xMax - r.width() * amount;
      uv = {1 - amount, 0, 1, 1};
    } else {
      part.xMax = r.xMin + r.width() * amount;
      uv = {0, 0, amount, 1};
    }
  } else if (image.fillMethod == FillMethod::Vertical) {
    if (image.fillOrigin == 1) {
      part.yMin = r.yMax - r.height() * amount;  // from the top
      // Canvas y runs up while picture rows run down, so the top quarter of the rectangle pairs
      // with v 0 to 0.25, and the bottom quarter with v 0.75 to 1.
      uv = {0, 0, 1, amount};
    } else {
      part.yMax = r.yMin + r.height() * amount;  // from the bottom
      uv = {0, 1 - amount, 1, 1};
    }
  }
  return part;
}

PictureRef pictureOf(const Asset* a, float naturalW, float naturalH) {
  PictureRef p;
  // Without an asset the default PictureRef goes back, with no path set.
  if (!a) return p;
  p.path = &a->path;
  p.missing = a->missing;
  p.naturalW = naturalW;
  p.naturalH = naturalH;
  return p;
}

DrawCommand base(const DrawItem& item) {
  DrawCommand c;
  c.transform = item.mapping.toCanvas;
  // cullRect keeps the object's whole rectangle, even where the caller later narrows `rect` for a
  // fitted or partly filled image.
  c.rect = c.cullRect = item.rect;
  c.span = {item.rect.width(), item.rect.height()};
  c.clipped = item.clipped;
  c.clip = item.clip;
  return c;
}

void addImage(const DrawItem& item, std::vector<DrawCommand>& out) {
  auto& image = static_cast<const Image&>(*item.component);
  Color tint = multiply(image.color, shadeOf(item.button));
  // A fully transparent image adds no command at all, unlike a fill amount of zero, which still
  // adds one with an empty rectangle.
  if (tint.a <= 0) return;
  DrawCommand c = base(item);
  c.tint = tint;
  const Sprite* sprite = image.sprite.get();
  Rect r = item.rect;
  // A missing sprite is left out of the fitting, so its picture covers the whole rectangle.
  if (image.preserveAspect && sprite && !sprite->missing) r = fitAspect(r, sprite->width, sprite->height);
  c.rect = r;
  c.span = {r.width(), r.height()};
  if (sprite) {
    c.picture = pictureOf(sprite, sprite->width, sprite->height);
  } else {
    c.op = DrawOp::Fill;
  }
  bool filled = image.type == ImageType::Filled;
  // An image that is not Filled counts as amount 1, so its fillAmount has no effect.
  float amount = filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) {
    c.rect = {r.xMin, r.yMin, r.xMin, r.yMin};  // nothing shows; the picture is still prepared
  } else if (filled && amount < 1) {
    if (image.fillMethod == FillMethod::Radial360) {
      // Clockwise from the origin side: 0 bottom, 1 right, 2 top, 3 left.
      static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
      c.radial = true;
      // The clamp keeps an out-of-range fillOrigin from reading past the four entries; 7 is
      // treated as 3, the left side.
      c.sectorStart = kStart[std::clamp(image.fillOrigin, 0, 3)];
      // The sweep is a share of the full circle in radians: amount 0.25 gives a quarter turn, kPi
      // / 2.
      c.sectorSweep = amount * 2 * kPi;
    } else {
      c.rect = fillPart(image, r, amount, c.uv);
    }
  }
  // This stands outside the branch above so that a radial image has it at amount 0 and 1 too, not
  // only while partly filled.
  if (filled && image.fillMethod == FillMethod::Radial360) c.rectFill = false;
  out.push_back(c);
}

void addText(const DrawItem& item, std::vector<DrawCommand>& out) {
  auto& text = static_cast<const Text&>(*item.component);
  DrawCommand c = base(item);
  c.op = DrawOp::Text;
  // The tint carries only the button's shade; the label's own colour travels separately in
  // text.color.
  c.tint = shadeOf(item.button);
  c.text.text = &text.shown();
  c.text.font = &text.font;
  // The player's text size grows every label; best fit then keeps the grown text inside its
  // rectangle, so a label never runs out of its box.
  const float scale = access::textScale();
  // Size 30 at scale 1.25 is 37.5 and rounds to 38. A scale of 1 or less leaves the size as it is.
  c.text.fontSize = scale > 1 ? static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)) : text.fontSize;
  c.text.color = text.color;
  c.text.alignment = static_cast<int>(text.alignment);
  c.text.richText = text.richText;
  c.text.bold = text.bold;
  c.text.bestFit = text.bestFit || scale > 1;
  c.text.outline = text.outline;
  out.push_back(c);
}

void addParticles(const DrawItem& item, std::vector<DrawCommand>& out) {
  auto& ps = static_cast<const ParticleSystem&>(*item.component);
  float half = ps.size / 2;
  // The settings shared by the burst are made once; the loop changes only tint, offset and turn,
  // and push_back copies the command for each particle.
  DrawCommand c = base(item);
  c.cull = false;
  c.keepTurned = false;
  c.hasLocal = true;
  // The rectangle is centred on zero, -12 to 12 for size 24, because each particle's offset and
  // turn place it.
  c.rect = {-half, -half, half, half};
  c.span = {ps.size, ps.size};
  c.squareSpan = true;
  if (ps.sprite)
    c.picture = pictureOf(ps.sprite.get(), ps.sprite->width, ps.sprite->height);
  else
    c.picture.builtIn = PictureRef::BuiltIn::Dot;
  for (const auto& p : ps.particles()) {
    // Life runs from 1 down to 0: age 0.3 of lifetime 1.2 gives 0.75 of the colour's alpha. A
    // lifetime of zero or less skips the division and shows full alpha.
    float life = ps.lifetime > 0 ? std::clamp(1 - p.age / ps.lifetime, 0.0f, 1.0f) : 1;
    c.tint = p.color;
    c.tint.a *= life;
    c.offset = {p.position.x, p.position.y};
    c.turnDegrees = p.rotation;
    out.push_back(c);
  }
}

// The keyboard focus ring: a pink band with a white inner line around the focused thing,
// drawn over everything (the focus rests only on what is on top).
void addFocusRing(std::vector<DrawCommand>& out) {
  Rect r = focus::ringRect();
  // An empty ring rectangle means there is nothing to ring.
  if (r.width() <= 0 || r.height() <= 0) return;
  constexpr float kBand = 8, kLine = 3;
  auto frame = [&](Rect outer, float w, Color color) {
    // The left and right strips stop `w` short of the top and bottom ones, so the four meet at the
    // corners without overlapping.
    const Rect sides[4] = {{outer.xMin, outer.yMax - w, outer.xMax, outer.yMax},
                           {outer.xMin, outer.yMin, outer.xMax, outer.yMin + w},
                           {outer.xMin, outer.yMin + w, outer.xMin + w, outer.yMax - w},
                           {outer.xMax - w, outer.yMin + w, outer.xMax, outer.yMax - w}};
    for (const Rect& side : sides) {
      DrawCommand c;
      c.op = DrawOp::Fill;
      c.rect = c.cullRect = side;
      c.span = {side.width(), side.height()};
      c.tint = color;
      out.push_back(c);
    }
  };
  // The band grows outwards by its own width and so ends where `r` begins, while the white line
  // runs just inside the edge of `r`.
  Rect outer{r.xMin - kBand, r.yMin - kBand, r.xMax + kBand, r.yMax + kBand};
  frame(outer, kBand, Color{0.878f, 0.271f, 0.482f, 1});
  frame(r, kLine, Color{1, 1, 1, 1});
}

}  // namespace

void drawCommandsOf(SceneManager& scenes, const Camera* camera, DrawCommandList& out, const DrawFilter* filter) {
  out.clear();
  out.background = camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1};
  out.scene = scenes.activeScene().name();
  DrawList list;
  list.build(scenes, camera, false, filter);
  for (const DrawItem& item : list.items()) {
    // An index rather than a pointer marks where this item's commands start, since appending may
    // move the vector's storage.
    const size_t first = out.commands.size();
    struct FadeIn {  // what a cut under reduced motion fades in
      std::vector<DrawCommand>& commands;
      size_t first;
      const GameObject& object;
      // The destructor runs at the end of each loop pass, however the switch is left, so no case
      // needs its own fade code. An item that added nothing returns before the fade is looked up.
      ~FadeIn() {
        if (commands.size() == first) return;
        if (float a = tween::fadeOf(object); a < 1)
          for (size_t i = first; i < commands.size(); ++i) commands[i].tint.a *= a;
      }
    } fade{out.commands, first, item.object()};
    switch (item.kind) {
      case DrawKind::Image:
        addImage(item, out.commands);
        break;
      case DrawKind::Text:
        addText(item, out.commands);
        break;
      case DrawKind::Particles:
        addParticles(item, out.commands);
        break;
      case DrawKind::SpriteRenderer: {
        auto& sr = static_cast<const SpriteRenderer&>(*item.component);
        if (!sr.sprite) break;
        DrawCommand c = base(item);
        c.picture = pictureOf(sr.sprite.get(), sr.sprite->width, sr.sprite->height);
        c.tint = sr.color;
        out.commands.push_back(c);
        break;
      }
      case DrawKind::MeshRenderer: {
        auto& mr = static_cast<const MeshRenderer&>(*item.component);
        for (const Material& m : mr.materials) {
          // A material without a texture is skipped by itself; the others still add their
          // commands, in the order of the list.
          if (!m.mainTexture) continue;
          DrawCommand c = base(item);
          c.picture = pictureOf(m.mainTexture.get(), 0, 0);
          c.tint = m.color;
          out.commands.push_back(c);
        }
        break;
      }
      case DrawKind::Collider:
        break;
    }
  }
  // Only the screen as the player sees it shows the ring, never a captured picture.
  if (!filter) addFocusRing(out.commands);
}

void drawScenes(SceneManager& scenes, DrawCommandList& out, const DrawFilter* filter) {
  drawCommandsOf(scenes, Camera::main(), out, filter);
}

}  // namespace eng
