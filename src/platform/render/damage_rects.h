#pragma once
// The parts of a frame to draw again, as a few rectangles.
#include <cstddef>
#include <vector>

#include "platform/render/raster.h"

namespace eng {

bool overlaps(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);
PixelRect unite(const PixelRect& a, const PixelRect& b);

// Merges overlapping rectangles into their bounds until no two overlap, dropping empty ones.
// When more than `most` would be left, the result is the one rectangle around them all. Every
// input is covered by the result. Each input is merged into at most `most` kept rectangles, so
// the cost grows linearly with the number of inputs.
void mergeDamage(std::vector<PixelRect>& rects, size_t most);

}  // namespace eng
