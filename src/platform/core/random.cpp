#include "platform/core/random.h"

#include <random>
#include <utility>

#include "platform/core/context.h"

namespace eng::Random {
namespace {
struct Source {
  std::mt19937_64 g{0x5eed};
};
std::mt19937_64& generator() { return context().get<Source>().g; }
}  // namespace

void seed(uint64_t s) { generator().seed(s); }

int range(int a, int b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(generator());
}

float range(float a, float b) {
  if (a > b) std::swap(a, b);
  if (a == b) return a;
  // Draw on the closed interval: the upper end is a possible result.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  return a + (b - a) * (static_cast<float>(d(generator())) / static_cast<float>(1u << 24));
}

float value() { return range(0.0f, 1.0f); }

}  // namespace eng::Random
