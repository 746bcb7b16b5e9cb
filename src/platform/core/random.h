// The one random generator of the game. Seeded once (command line `--seed`), so a whole run
// is repeatable; every draw is uniform and independent.
#pragma once

#include <cstdint>

namespace eng::Random {

void seed(uint64_t s);
// An integer from a to b, both included (a > b swaps them).
int range(int a, int b);
// A float from a to b, both included.
float range(float a, float b);
// A float from 0 to 1.
float value();

}  // namespace eng::Random
