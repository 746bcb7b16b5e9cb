/*
 * Exposes the record's four button references to reflection under their member names, so that a
 * component such as SoundManager can expose the whole record as one field.
 */
#include "screens/main_menu_elements.h"

#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_RECORD(MainMenuElements)
void MainMenuElements::reflect(eng::Reflect<MainMenuElements>& r) {
  r.field("VolumeONButton", &MainMenuElements::VolumeONButton);
  r.field("VolumeOFFButton", &MainMenuElements::VolumeOFFButton);
  r.field("musicOnBtn", &MainMenuElements::musicOnBtn);
  r.field("MusicOffBtn", &MainMenuElements::MusicOffBtn);
}

}  // namespace game
