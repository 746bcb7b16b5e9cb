// SVG documents rasterised by SDL_image's reader at exactly the asked pixel size.
//
// The document's root is rewritten to fill that size (preserveAspectRatio="none"), so a size
// that does not keep the picture's shape stretches it directly instead of being rasterised in
// its own shape and resampled. A large picture may be rasterised in horizontal bands, on the
// job pool's workers and the calling thread at once: each band is the same document with its root's viewBox narrowed to the
// band's rows. A document whose root cannot be rewritten safely (no usable size, a viewBox of another shape, lengths in per cent
// of the viewport) is rasterised whole in its own shape and resampled. Safe to call from any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/raster.h"

namespace eng {

class JobPool;

// Rasterises `document` into `out` (premultiplied) at width x height in at most `bands` bands,
// shared out on `jobs` when given (else made in turn). False, with SDL's error set, when the
// document cannot be read.
bool rasteriseSvg(std::string_view document, int width, int height, RasterImage& out, int bands = 1, JobPool* jobs = nullptr);

// The document with its root made to fill width x height pixels and to show only rows
// [top, bottom) of them; empty when its root cannot be rewritten safely.
std::string svgBand(std::string_view document, int width, int height, int top, int bottom);

}  // namespace eng
