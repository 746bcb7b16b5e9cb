#include "platform/render/damage_rects.h"

#include <algorithm>

namespace eng {

bool overlaps(const PixelRect& a, const PixelRect& b) { return !a.intersect(b).empty(); }

bool contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.empty() || (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
                           inner.y + inner.h <= outer.y + outer.h);
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void mergeDamage(std::vector<PixelRect>& rects, size_t most) {
  // The kept rectangles never overlap one another. A new one takes in every kept rectangle it
  // overlaps; having grown, it may reach one it was already checked against, so it looks again.
  std::vector<PixelRect> kept;
  kept.reserve(most + 1);
  PixelRect all;
  bool tooMany = false;
  for (const PixelRect& in : rects) {
    if (in.empty()) continue;
    all = unite(all, in);
    if (tooMany) continue;  // only the bounds of everything are wanted now
    PixelRect r = in;
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t i = 0; i < kept.size();) {
        if (overlaps(kept[i], r)) {
          r = unite(r, kept[i]);
          kept[i] = kept.back();
          kept.pop_back();
          grew = true;
        } else {
          ++i;
        }
      }
    }
    kept.push_back(r);
    tooMany = kept.size() > most;
  }
  if (tooMany)
    rects.assign(1, all);
  else
    rects.swap(kept);
}

}  // namespace eng
