// The one random generator of the game. `--seed` seeds it once, so a whole run is
// repeatable; without it the run seeds from the system's entropy. Bits come from the
// 64-bit Mersenne Twister (its output is fixed by the C++ standard) and every range is
// drawn by the game's own functions, so a seed gives the same draws with any C++ library
// and on every target.
#pragma once

#include <cstdint>
#include <random>

namespace eng::Random {

// A seedable source of draws; the game uses the shared one below, tools keep their own.
class Generator {
 public:
  Generator() : Generator(0x5eed) {}
  explicit Generator(uint64_t s) : bits_(s) {}
  void seed(uint64_t s) { bits_.seed(s); }
  // An integer from a to b, both included (a > b swaps them); every value equally likely.
  int range(int a, int b);
  // A float from a up to but not including b (a > b swaps them; a == b gives a).
  float range(float a, float b);
  // 32 uniform bits.
  uint32_t next32() { return static_cast<uint32_t>(bits_() >> 32); }

 private:
  std::mt19937_64 bits_;
};

// An unbiased integer below `bound` (bound > 0) from 32-bit draws (Lemire's multiply-shift
// with rejection of the short slice).
template <class Next32>
uint32_t below(uint32_t bound, Next32&& next) {
  uint64_t m = uint64_t{next()} * bound;
  auto low = static_cast<uint32_t>(m);
  if (low < bound) {
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    while (low < threshold) {
      m = uint64_t{next()} * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

void seed(uint64_t s);
// Seeds from the system's entropy source; answers the seed used (for the log).
uint64_t seedFromEntropy();
// An integer from a to b, both included (a > b swaps them).
int range(int a, int b);
// A float from a up to but not including b.
float range(float a, float b);
// A float from 0 up to but not including 1.
float value();

}  // namespace eng::Random
