// Registers the menu screens by name (called once per process, from app::registerTypes).
#pragma once

namespace game::screens {
void registerTypes();
}  // namespace game::screens
