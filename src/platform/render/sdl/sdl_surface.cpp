/*
 * Turns SDL surfaces into tightly packed, premultiplied ARGB pictures and trims such pictures to a
 * size limit.
 */
#include "platform/render/sdl/sdl_surface.h"

#include <algorithm>
#include <cstring>

namespace eng {

// On false, `out` is untouched and SDL_GetError holds the reason.
bool surfaceToImage(SDL_Surface* surface, RasterImage& out) {
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    SDL_SetError("the picture is empty");
    return false;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  out.width = argb->w;
  out.height = argb->h;
  out.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  // Row by row, since a surface's pitch may exceed its width * 4 bytes while the picture has no
  // gaps.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * argb->w,
                static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  premultiply(out.pixels);
  return true;
}

void cropTo(RasterImage& image, int width, int height) {
  if (image.width <= width && image.height <= height) return;
  // Each side is limited on its own, never enlarged: 300x50 cut to 200x100 gives 200x50.
  int w = std::min(image.width, width), h = std::min(image.height, height);
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * w, image.pixels.data() + static_cast<size_t>(y) * image.width,
                static_cast<size_t>(w) * 4);
  // Changed only after the copy, which steps through the source by the old width.
  image.width = w;
  image.height = h;
  image.pixels = std::move(px);
}

}  // namespace eng
