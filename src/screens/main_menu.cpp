/*
 * A press of Play passes a guard flag, shows the loading panel and leaves the rest to
 * FillBarThenLoad, run as a routine on this component.
 */
#include "screens/main_menu.h"

#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/ga_manager.h"
#include "services/loading_bar.h"

namespace game {

ENG_REGISTER_COMPONENT(MainMenu)
void MainMenu::reflect(eng::Reflect<MainMenu>& r) {
  r.field("loadingPanel", &MainMenu::loadingPanel).field("fillBar", &MainMenu::fillBar);
  r.method("Play", &MainMenu::Play);
}

void MainMenu::start() { GAManager::LogSceneEvent(); }

void MainMenu::Play(const std::string& str) {
  // A second tap while the bar fills would start a second load.
  if (loading_) return;
  // Nothing resets this flag, so one menu object starts at most one load.
  loading_ = true;
  eng::refs::setActive(loadingPanel, true);
  startRoutine(loadSelection(str));
}

// The name is held by value because the routine can run on after Play's argument is gone.
eng::Routine MainMenu::loadSelection(std::string str) { return FillBarThenLoad(engine(), fillBar, 6.0f, std::move(str)); }

}  // namespace game
