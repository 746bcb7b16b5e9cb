#include "platform/render/capture.h"

#include "platform/core/engine.h"
#include "platform/render/letterbox.h"

namespace eng {

bool captureScreen(RgbImage& out) {
  out = RgbImage{};
  if (!Engine::exists()) return false;
  Engine& e = Engine::current();
  Backend& b = e.backend();
  if (!b.draws()) return false;
  // The game's own frame, without what the system draws over it (ads, banners, toasts).
  // An output of the game's shape is taken at its own size, pixel for pixel as drawn; any
  // other (a phone's page, a wide window) would bring its bars in, so the frame is drawn at
  // the game's 1080 x 1920 instead.
  DrawFilter game;
  game.all = true;
  game.systemOverlays = false;
  int w = b.screenWidth(), h = b.screenHeight();
  if (static_cast<long long>(w) * static_cast<int>(Letterbox::kCanvasHeight) !=
      static_cast<long long>(h) * static_cast<int>(Letterbox::kCanvasWidth)) {
    w = static_cast<int>(Letterbox::kCanvasWidth);
    h = static_cast<int>(Letterbox::kCanvasHeight);
  }
  if (b.renderPicture(e.scenes, game, w, h, out)) return true;
  out = RgbImage{};
  // A backend that cannot draw a separate picture gives its last frame.
  if (b.readPixels(out)) return true;
  b.render(e.scenes);
  if (b.readPixels(out)) return true;
  out = RgbImage{};
  return false;
}

bool captureObjects(const DrawFilter& filter, int width, int height, RgbImage& out) {
  out = RgbImage{};
  if (!Engine::exists()) return false;
  Engine& e = Engine::current();
  if (!e.backend().draws()) return false;
  if (e.backend().renderPicture(e.scenes, filter, width, height, out)) return true;
  out = RgbImage{};
  return false;
}

}  // namespace eng
