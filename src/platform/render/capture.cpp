#include "platform/render/capture.h"

#include "platform/core/engine.h"

namespace eng {

bool captureScreen(RgbImage& out) {
  out = RgbImage{};
  if (!Engine::exists()) return false;
  Engine& e = Engine::current();
  Backend& b = e.backend();
  if (!b.draws()) return false;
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
