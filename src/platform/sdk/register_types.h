// Registers the test ad network's components by name (called once per process, from
// app::registerTypes).
#pragma once

namespace eng::sdk {
void registerTypes();
}  // namespace eng::sdk
