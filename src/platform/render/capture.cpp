#include "platform/render/capture.h"

#include "platform/core/engine.h"

namespace eng {

bool captureScreen(RgbImage& out) {
  out = RgbImage{};
  if (!Engine::exists()) return false;
  Engine& e = Engine::current();
  Backend& b = e.backend();
  if (!b.draws()) return false;
  // The game's own frame: what the system draws over it (ads, banners, toasts) is left out.
  DrawFilter game;
  game.all = true;
  game.systemOverlays = false;
  if (b.renderPicture(e.scenes, game, b.screenWidth(), b.screenHeight(), out)) return true;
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
