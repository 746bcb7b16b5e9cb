#include "platform/render/capture.h"

#include "platform/core/engine.h"

namespace eng {

bool captureScreen(RgbImage& out) {
  out = RgbImage{};
  if (!Engine::exists()) return false;
  Engine& e = Engine::current();
  Backend& b = e.backend();
  if (!b.draws()) return false;
  if (b.captureGame(e.scenes, out)) return true;
  out = RgbImage{};
  // A backend that cannot draw a separate picture gives its last frame.
  if (b.readPixels(out)) return true;
  b.render(e.scenes);
  if (b.readPixels(out)) return true;
  out = RgbImage{};
  return false;
}

}  // namespace eng
