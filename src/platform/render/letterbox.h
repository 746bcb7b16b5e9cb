// Fitting the 1080 x 1920 canvas into an output of any size: the canvas is scaled
// uniformly to the largest size that fits and centred; the rest of the output shows bars.
// Canvas points have their origin in the middle and y up; output pixels start top-left
// with y down. Shared by drawing and by the pointer mapping of the window.
#pragma once

#include <algorithm>

#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace eng {

struct Letterbox {
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  float scale = 1;                 // output pixels per canvas point
  float offsetX = 0, offsetY = 0;  // top-left of the canvas area in output pixels

  static Letterbox fit(int outputWidth, int outputHeight) {
    Letterbox l;
    float w = static_cast<float>(std::max(outputWidth, 1)), h = static_cast<float>(std::max(outputHeight, 1));
    l.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    l.offsetX = (w - kCanvasWidth * l.scale) / 2;
    l.offsetY = (h - kCanvasHeight * l.scale) / 2;
    return l;
  }
  // Canvas point -> output pixel, as an affine map.
  Affine2 toPixels() const {
    return {scale, 0, 0, -scale, offsetX + kCanvasWidth / 2 * scale, offsetY + kCanvasHeight / 2 * scale};
  }
  Vec2 toPixel(Vec2 canvas) const { return toPixels().apply(canvas); }
  Vec2 toCanvas(Vec2 pixel) const {
    return {(pixel.x - offsetX) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (pixel.y - offsetY) / scale};
  }
  // The canvas area in output pixels.
  float width() const { return kCanvasWidth * scale; }
  float height() const { return kCanvasHeight * scale; }
};

}  // namespace eng
