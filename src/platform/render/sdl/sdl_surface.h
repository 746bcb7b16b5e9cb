// Moving pictures between SDL surfaces and the rasteriser's premultiplied pictures.
#pragma once

#include <SDL.h>

#include "platform/render/raster.h"

namespace eng {

// Copies any surface into a premultiplied picture; false when it cannot be converted.
bool surfaceToImage(SDL_Surface* surface, RasterImage& out);
// Cuts a picture down to at most width x height (top-left kept).
void cropTo(RasterImage& image, int width, int height);

}  // namespace eng
