#include "platform/core/random.h"

#include <cmath>
#include <utility>

#include "platform/core/context.h"

namespace eng::Random {

int Generator::range(int a, int b) {
  if (a > b) std::swap(a, b);
  // The span counts b - a + 1 values; all 2^32 of them when a and b are the int limits.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  const uint32_t offset = span > UINT32_MAX ? next32() : below(static_cast<uint32_t>(span), [this] { return next32(); });
  return static_cast<int>(static_cast<int64_t>(a) + offset);
}

float Generator::range(float a, float b) {
  if (a > b) std::swap(a, b);
  if (a == b) return a;
  // 24 bits fill a float's mantissa: u is a multiple of 2^-24 below 1.
  const float u = static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f);
  const float r = a + (b - a) * u;
  // Rounding can land on b itself; the interval is open there.
  return r < b ? r : std::nextafter(b, a);
}

namespace {
// The run's generator lives in its context: every engine starts from the same default seed.
struct Source {
  Generator g;
};
Generator& shared() { return context().get<Source>().g; }
}  // namespace

void seed(uint64_t s) { shared().seed(s); }

uint64_t seedFromEntropy() {
  std::random_device device;
  const uint64_t s = (uint64_t{device()} << 32) ^ device();
  shared().seed(s);
  return s;
}

int range(int a, int b) { return shared().range(a, b); }
float range(float a, float b) { return shared().range(a, b); }
float value() { return range(0.0f, 1.0f); }

}  // namespace eng::Random
