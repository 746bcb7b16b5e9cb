// Registers the motion components by name (called once per process, from app::registerTypes).
#pragma once

namespace game::motion {
void registerTypes();
}  // namespace game::motion
