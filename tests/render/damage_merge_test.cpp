// Merging damage rectangles: overlapping ones become their bounds, apart ones stay apart, and
// too many become one rectangle around them all; whatever the input, every input is covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/render/damage_rects.h"

namespace {

using eng::PixelRect;

std::string str(const PixelRect& r) {
  return "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h) + "}";
}
std::string str(std::vector<PixelRect> rs) {
  std::sort(rs.begin(), rs.end(),
            [](const PixelRect& a, const PixelRect& b) { return std::tie(a.x, a.y, a.w, a.h) < std::tie(b.x, b.y, b.w, b.h); });
  std::string s;
  for (const PixelRect& r : rs) s += str(r);
  return s;
}

// What a merge must give whatever it is fed: every input inside some result, no two results
// overlapping, at most `most` of them, and nothing outside the inputs' bounds. "" when it holds.
std::string faults(const std::vector<PixelRect>& in, const std::vector<PixelRect>& out, size_t most) {
  if (out.size() > most) return std::to_string(out.size()) + " rectangles left";
  PixelRect all;
  for (const PixelRect& r : in) all = eng::unite(all, r);
  for (const PixelRect& r : in)
    if (!r.empty() && std::none_of(out.begin(), out.end(), [&](const PixelRect& o) { return eng::contains(o, r); }))
      return "input " + str(r) + " not covered";
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i].empty()) return "an empty rectangle left";
    if (!eng::contains(all, out[i])) return str(out[i]) + " reaches outside the inputs";
    for (size_t j = i + 1; j < out.size(); ++j)
      if (eng::overlaps(out[i], out[j])) return str(out[i]) + " overlaps " + str(out[j]);
  }
  return "";
}

struct Case {
  const char* what;
  std::vector<PixelRect> in;
  std::vector<PixelRect> want;
};

TEST(DamageMerge, SmallInputsGiveTheirExactMerge) {
  const size_t most = 3;
  const Case cases[] = {
      {"nothing", {}, {}},
      {"empty rectangles are dropped", {{5, 5, 0, 10}, {1, 1, 4, -2}}, {}},
      {"apart rectangles stay apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
      {"edges that only touch do not overlap", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
      {"overlapping become their bounds", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"one inside another", {{0, 0, 50, 50}, {10, 10, 5, 5}}, {{0, 0, 50, 50}}},
      // The third joins the first two, which did not overlap each other.
      {"a later one bridges two kept ones", {{0, 0, 10, 10}, {30, 0, 10, 10}, {5, 2, 30, 2}}, {{0, 0, 40, 10}}},
      // The third overlaps only the second; their bounds then reach the first, checked before.
      {"merged bounds reach one already passed", {{0, 0, 5, 5}, {3, 10, 20, 10}, {15, 3, 10, 10}}, {{0, 0, 25, 20}}},
      {"more apart than kept: one around them all", {{0, 0, 2, 2}, {10, 0, 2, 2}, {20, 0, 2, 2}, {30, 5, 2, 2}}, {{0, 0, 32, 7}}},
  };
  for (const Case& c : cases) {
    std::vector<PixelRect> rects = c.in;
    eng::mergeDamage(rects, most);
    EXPECT_EQ(str(rects), str(c.want)) << c.what;
    EXPECT_EQ(faults(c.in, rects, most), "") << c.what;
  }
}

// Tens of thousands of rectangles, as a frame where every sprite moved: scattered small ones,
// a grid of apart ones, and chains where each overlaps only the next.
TEST(DamageMerge, ManyRectanglesAreCoveredByAFewThatDoNotOverlap) {
  std::mt19937 random(7);
  auto scattered = [&](int n, int size) {
    std::vector<PixelRect> rs;
    std::uniform_int_distribution<int> pos(-50, 1100), len(0, size);
    for (int i = 0; i < n; ++i) rs.push_back({pos(random), pos(random), len(random), len(random)});
    return rs;
  };
  std::vector<PixelRect> grid, chain, clusters;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) grid.push_back({x * 20, y * 20, 10, 10});
  for (int i = 0; i < 30000; ++i) chain.push_back({i * 3, (i % 7) * 2, 4, 3});
  // Two far-apart heaps of many overlapping rectangles: two rectangles remain.
  for (int i = 0; i < 15000; ++i) {
    clusters.push_back({i % 40, (i * 7) % 40, 8, 8});
    clusters.push_back({5000 + (i * 3) % 40, 5000 + i % 40, 8, 8});
  }
  struct Many {
    const char* what;
    std::vector<PixelRect> in;
    size_t most;
  } cases[] = {{"scattered small", scattered(30000, 12), 8},
               {"scattered, few kept", scattered(3000, 40), 2},
               {"a grid of apart ones", grid, 8},
               {"a chain", chain, 8},
               {"two heaps", clusters, 8}};
  for (Many& c : cases) {
    std::vector<PixelRect> rects = c.in;
    eng::mergeDamage(rects, c.most);
    EXPECT_EQ(faults(c.in, rects, c.most), "") << c.what;
    EXPECT_FALSE(rects.empty()) << c.what;
  }
  std::vector<PixelRect> heaps = clusters;
  eng::mergeDamage(heaps, 8);
  EXPECT_EQ(str(heaps), str({{0, 0, 47, 47}, {5000, 5000, 47, 47}}));
}

}  // namespace
