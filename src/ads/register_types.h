// Registers the ad manager by name (called once per process, from app::registerTypes).
#pragma once

namespace game::ads {
void registerTypes();
}  // namespace game::ads
