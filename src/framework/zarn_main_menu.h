// The framework's main menu: coin balance, profile (name and avatar), the sound, music,
// vibration and control-side switches, reset of progress, exit, and play behind a loading
// bar. Every settings change is written to the save file at once. The stored name and avatar
// show on the menu and in the profile panel from the start; saving the profile keeps the
// stored name unless the player edited the name field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"
#include "state/scene_names.h"

namespace eng {
struct Sprite;
class Image;
class Text;
class AudioSource;
}  // namespace eng

namespace game {

// Labels, images and panels of the menu.
struct MainMenu_UI {
  ENG_RECORD(MainMenu_UI)
 public:
  eng::Ref<eng::Image> profileImg;         // avatar in the profile panel
  eng::Ref<eng::Image> ReplaceableAvatar;  // avatar on the menu
  eng::Ref<eng::Image> fillBar;            // loading bar (filled image)
  eng::Ref<eng::Text> profileName;
  eng::Ref<eng::Text> inputName;  // the text of the name input field
  eng::Ref<eng::Text> totalCoins;
  eng::Ref<eng::Text> loadProgressText;  // not written by the menu
  eng::Ref<eng::GameObject> storeBtn;    // carries a button and an image
  eng::Ref<eng::GameObject> HelpScreen;
  eng::Ref<eng::GameObject> profilePanel;
  eng::Ref<eng::GameObject> menuPanel;
  eng::Ref<eng::GameObject> ExitDialogue;
  eng::Ref<eng::GameObject> loadingPanel;
};

// The on/off indicator objects of the settings; of each pair exactly one is shown.
struct Settings_Props {
  ENG_RECORD(Settings_Props)
 public:
  eng::Ref<eng::GameObject> soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff, leftControlOn, leftControlOff,
      rightControlOn, rightControlOff;
};

class Zarn_MainMenu : public eng::Component {
  ENG_COMPONENT(Zarn_MainMenu)
 public:
  std::vector<std::shared_ptr<eng::Sprite>> playerAvatars;
  Settings_Props settingsProps;
  MainMenu_UI menu_UI;
  eng::Ref<eng::AudioSource> bgMusic;
  eng::Ref<eng::AudioSource> defaultBtn_SFX;
  eng::Ref<eng::AudioSource> playBtn_SFX;
  Scenes NextScene = Scenes::MyMainMenu;
  int SequenceID = 0;
  float loadTime = 4.0f;
  bool loadNow = false;
  std::string loadScene;
  // One selection ring per avatar button, in avatar order: only the chosen one shows.
  std::vector<eng::Ref<eng::GameObject>> avatarRings;
  // The menu's sound icon, one of the pair shown: `muteButton` while sound or music is on,
  // `unmuteButton` while both are off. It switches both settings, so it always agrees with
  // the settings panel.
  eng::Ref<eng::GameObject> muteButton, unmuteButton;

  // Button handlers.
  void PlayBtn();
  void ShowProfile();
  void SelectAvatar(int avatarIndex);
  void CreateProfile();
  void AdjustSound();
  void AdjustMusic();
  void AdjustVibration();
  void RightControls();
  void LeftControls();
  void ResetSaveData();
  void Exit();
  void RateUs() {}
  void MoreFunBtn() {}
  void UpdateStatus() {}
  void MuteAll();
  void UnmuteAll();

  void start() override;
  void update() override;

 private:
  void InitializeUI();
  void SettingsAdjustment();
  void ShowAds(int id);
  void UseCarriedMusic();
  void ShowStoredProfile();
  void ShowAvatar(int avatarIndex);
  void FillNameField(const std::string& name);
  float loadProgress_ = 0;
  std::string nameShown_;  // what the name field was filled with; unchanged means not edited
};

// Upper case of a UTF-8 text (ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters).
std::string ToUpperUtf8(const std::string& text);

}  // namespace game
