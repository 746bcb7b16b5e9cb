// The game's random draws: fixed seeds give fixed values on every C++ library and target,
// integer ranges are unbiased and float ranges stay below their upper end.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "platform/core/random.h"

namespace {

using eng::Random::Generator;

TEST(RandomTest, FixedSeedsGiveTheseDraws) {
  Generator dice(1);
  std::vector<int> rolls;
  for (int i = 0; i < 6; ++i) rolls.push_back(dice.range(1, 6));
  EXPECT_EQ(rolls, (std::vector<int>{1, 1, 3, 1, 3, 6}));

  Generator numbers(42);  // the rival's number range
  std::vector<int> drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(numbers.range(10000, 999998));
  EXPECT_EQ(drawn, (std::vector<int>{757603, 642640, 754622, 144909}));

  Generator floats(7);
  const std::array<float, 4> expected{0.754385293f, 0.949301183f, 0.117414236f, 0.891913176f};
  for (float e : expected) EXPECT_FLOAT_EQ(floats.range(0.0f, 1.0f), e);

  Generator wide(3);
  EXPECT_EQ(wide.range(INT_MIN, INT_MAX), 252398003);
  EXPECT_EQ(wide.range(-5, -5), -5);
}

TEST(RandomTest, TheSharedGeneratorRepeatsAfterTheSameSeed) {
  eng::Random::seed(1);
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) first.push_back(eng::Random::range(1, 6));
  EXPECT_EQ(first, (std::vector<int>{1, 1, 3, 1, 3, 6})) << "the shared generator draws as a Generator does";
  eng::Random::seed(1);
  for (int v : first) EXPECT_EQ(eng::Random::range(1, 6), v);
}

TEST(RandomTest, EntropySeedsDifferBetweenLaunches) {
  // Two seeds from the system's entropy source agree only by a 1 in 2^64 chance.
  const uint64_t a = eng::Random::seedFromEntropy();
  const uint64_t b = eng::Random::seedFromEntropy();
  EXPECT_NE(a, b);
}

TEST(RandomTest, TheShortSliceOfTheMultiplyIsRejected) {
  // Bound 3: the draw 0 lands in the rejected slice (its low word is below 2^32 mod 3 = 1),
  // so a second draw is taken; 0xC0000000 * 3 >> 32 gives 2.
  std::vector<uint32_t> feed{0u, 0xC0000000u};
  size_t used = 0;
  EXPECT_EQ(eng::Random::below(3, [&] { return feed[used++]; }), 2u);
  EXPECT_EQ(used, 2u);
  // The top of the range maps to the last value in one draw.
  used = 0;
  feed = {0xFFFFFFFFu};
  EXPECT_EQ(eng::Random::below(6, [&] { return feed[used++]; }), 5u);
  EXPECT_EQ(used, 1u);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndCoverThem) {
  struct Case {
    int a, b;
  };
  for (Case c : {Case{0, 0}, Case{0, 2}, Case{5, -3}, Case{-10, -7}, Case{10, 24}}) {
    SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
    Generator g(99);
    const int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    std::vector<int> seen(static_cast<size_t>(hi - lo + 1));
    for (int i = 0; i < 20000; ++i) {
      int v = g.range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      ++seen[static_cast<size_t>(v - lo)];
    }
    // Each value is near its share (20000 / n); a biased draw would show here.
    const double share = 20000.0 / static_cast<double>(seen.size());
    for (int n : seen) EXPECT_NEAR(n, share, share * 0.1);
  }
}

TEST(RandomTest, FloatRangesNeverReachTheirUpperEnd) {
  Generator g(5);
  for (int i = 0; i < 100000; ++i) {
    float v = g.range(0.4f, 1.0f);
    ASSERT_GE(v, 0.4f);
    ASSERT_LT(v, 1.0f);
  }
  EXPECT_EQ(g.range(2.5f, 2.5f), 2.5f);
  float swapped = g.range(3.0f, 1.0f);
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LT(swapped, 3.0f);
  // Near 2^24 the floats are whole numbers: rounding up onto the end is turned back.
  const float big = 16777216.0f;
  for (int i = 0; i < 1000; ++i) {
    float v = g.range(big - 2.0f, big);
    ASSERT_TRUE(v == big - 2.0f || v == big - 1.0f) << v;
  }
}

}  // namespace
