// Registers the user-interface components by name (called once per process, from
// app::registerTypes).
#pragma once

namespace eng::ui {
void registerTypes();
}  // namespace eng::ui
