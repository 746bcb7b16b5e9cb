/*
 * Hands the static type descriptions of eight components to the engine's registry, one call for
 * each type.
 */
#include "screens/register_types.h"

#include "screens/cp.h"
#include "screens/game_tutorial.h"
#include "screens/links.h"
#include "screens/main_menu.h"
#include "screens/scroller_manager.h"
#include "screens/selection_level.h"
#include "screens/sound_manager.h"
#include "platform/io/reflection.h"

namespace game::screens {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(SoundManager::staticType());
  add(Links::staticType());
  add(ScrollerManager::staticType());
  add(SelectionLevel::staticType());
  add(MainMenu::staticType());
  add(Cp::staticType());
  add(GameTutorial::staticType());
  // Shares a header with GameTutorial but is a component type of its own, so it needs its own
  // entry.
  add(TutorialTrigger::staticType());
}

}  // namespace game::screens
