// Registers every reflected type of the engine layer and the game by name, once per process.
// The one place that does: createEngine and the test fixture call it; so may a program that
// builds its own engine (benchmarks, fuzz targets). Calling it again does nothing.
#pragma once

namespace app {
void registerTypes();
}  // namespace app
