// Registers the driver-visible singletons (SaveData, GameManager) by name (called once per
// process, from app::registerTypes).
#pragma once

namespace game::state {
void registerTypes();
}  // namespace game::state
