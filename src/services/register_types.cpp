/*
 * Hands the type descriptions of the service components to the engine's registry in one call, so
 * that this function is the place to add a new service component.
 */
#include "services/register_types.h"

#include "platform/io/reflection.h"
#include "services/bg_sound_controller.h"
#include "services/coins_adder.h"
#include "services/ga_manager.h"
#include "services/loading_bar.h"
#include "services/log_events.h"

namespace game::services {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(BgSoundController::staticType());
  add(CoinsAdder::staticType());
  add(SceneLoader::staticType());
  add(GAManager::staticType());
  add(LogEvents::staticType());
}

}  // namespace game::services
