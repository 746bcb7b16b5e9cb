/*
 * Hands the type descriptions of the framework's components to the engine's registry in one pass.
 * Each add() call passes on the result of a component's staticType(), so a component listed here
 * needs its header included above. Plain records such as Games have no line in the list.
 */
#include "framework/register_types.h"

#include "framework/panel_switch.h"
#include "framework/sample/sample_level.h"
#include "framework/sample/sample_video_offers.h"
#include "framework/zarn_consent_script.h"
#include "framework/zarn_cross_promotion.h"
#include "framework/zarn_game_controller.h"
#include "framework/zarn_level_selection.h"
#include "framework/zarn_logo.h"
#include "framework/zarn_main_menu.h"
#include "framework/zarn_offer_wall.h"
#include "framework/zarn_player_selection.h"
#include "framework/zarn_splash_screen.h"
#include "framework/zarn_store_manager.h"
#include "platform/io/reflection.h"

namespace game::framework {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(Zarn_GameController::staticType());
  add(Zarn_CrossPromotion::staticType());
  add(SampleVideoOffers::staticType());
  add(SampleLevel::staticType());
  // Has no header of its own: it is declared in sample_level.h beside SampleLevel.
  add(SampleTarget::staticType());
  add(PanelSwitch::staticType());
  add(Zarn_PlayerSelection::staticType());
  add(Zarn_SplashScreen::staticType());
  add(Zarn_Logo::staticType());
  add(Zarn_StoreManager::staticType());
  add(Zarn_OfferWall::staticType());
  add(Zarn_LevelSelection::staticType());
  add(Zarn_ConsentScript::staticType());
  add(Zarn_MainMenu::staticType());
}

}  // namespace game::framework
