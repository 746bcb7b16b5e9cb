// Installs the loader that reflected asset fields use (called once per process, from
// app::registerTypes).
#pragma once

namespace eng::io {
void registerTypes();
}  // namespace eng::io
