// Registers the shared game services by name (called once per process, from app::registerTypes).
#pragma once

namespace game::services {
void registerTypes();
}  // namespace game::services
