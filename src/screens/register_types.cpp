/*
 * Passes the type description of each screen component listed here to the engine's registry, one
 * call per type, through a small local helper. A further screen component needs its header
 * included above and its own line in the list.
 */
#include "screens/register_types.h"

#include "platform/io/reflection.h"
#include "screens/challenge_list.h"
#include "screens/comfort_settings.h"
#include "screens/cp.h"
#include "screens/credits_panel.h"
#include "screens/game_tutorial.h"
#include "screens/language_panel.h"
#include "screens/links.h"
#include "screens/main_menu.h"
#include "screens/main_menu_daily.h"
#include "screens/privacy_choices.h"
#include "screens/scroller_manager.h"
#include "screens/selection_level.h"
#include "screens/sound_manager.h"
#include "screens/version_label.h"

namespace game::screens {

// MainMenuElements is not listed because it is a record held by value inside SoundManager, not a
// component of its own.
void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(SoundManager::staticType());
  add(Links::staticType());
  add(ScrollerManager::staticType());
  add(SelectionLevel::staticType());
  add(MainMenu::staticType());
  add(DailyChallengeCard::staticType());
  add(Cp::staticType());
  add(GameTutorial::staticType());
  add(TutorialTrigger::staticType());
  add(CreditsPanel::staticType());
  add(PrivacyChoices::staticType());
  add(VersionLabel::staticType());
  add(LanguagePanel::staticType());
  add(ChallengeList::staticType());
  add(ComfortSettings::staticType());
}

}  // namespace game::screens
