/*
 * Adds the six motion component types to the engine's registry, one call for each type.
 */
#include "motion/register_types.h"

#include "motion/drag.h"
#include "motion/easy_framerate_counter.h"
#include "motion/mrs_manager.h"
#include "motion/my_enemy_spawner.h"
#include "motion/scale_ping_pong.h"
#include "motion/ui_animations_manager.h"
#include "platform/io/reflection.h"

namespace game::motion {

void registerTypes() {
  // A component type added to this group needs its own call below to be registered with the
  // others.
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(ScalePingPong::staticType());
  add(MyEnemySpawner::staticType());
  add(MRS_Manager::staticType());
  add(Drag::staticType());
  add(EasyFramerateCounter::staticType());
  add(UIAnimationsManager::staticType());
}

}  // namespace game::motion
