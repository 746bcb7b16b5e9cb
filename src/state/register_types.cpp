/*
 * Registers a getter for each singleton and not its address, because ResetInstance replaces the
 * object and an address taken here would go stale.
 */
#include "state/register_types.h"

#include "platform/io/reflection.h"
#include "state/game_manager.h"
#include "state/save_data.h"

namespace game::state {

void registerTypes() {
  eng::Registry::addSingleton("GameManager", GameManager::staticType(),
                              [] { return static_cast<void*>(&GameManager::Instance()); });
  eng::Registry::addSingleton("SaveData", SaveData::staticType(), [] { return static_cast<void*>(&SaveData::Instance()); });
}

}  // namespace game::state
