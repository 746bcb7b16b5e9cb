// Registers the framework screens by name (called once per process, from app::registerTypes).
#pragma once

namespace game::framework {
void registerTypes();
}  // namespace game::framework
