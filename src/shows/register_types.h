// Registers the three shows and their helpers by name (called once per process, from
// app::registerTypes).
#pragma once

namespace game::shows {
void registerTypes();
}  // namespace game::shows
