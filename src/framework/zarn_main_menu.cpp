/*
 * Runs the main menu: profile, settings switches, mute buttons, progress reset and the timed bar
 * that leads to the next scene. The saved record is the shared state. Handlers change it and then
 * call a method that redraws from it: SettingsAdjustment for the switches, ShowAvatar and
 * FillNameField for the profile. SettingsAdjustment also saves, so a switch is stored as soon as
 * it is tapped. PlayBtn only sets loadNow; update then fills the bar frame by frame and loads the
 * scene when it is full.
 */
#include "framework/zarn_main_menu.h"

#include "ads/zarn_ads_manager.h"
#include "framework/screen_steps.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/utf8.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/sdk/browser.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/optional_refs.h"
#include "services/bg_sound_controller.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_RECORD(MainMenu_UI)
void MainMenu_UI::reflect(eng::Reflect<MainMenu_UI>& r) {
  using T = MainMenu_UI;
  r.field("profileImg", &T::profileImg).field("ReplaceableAvatar", &T::ReplaceableAvatar).field("fillBar", &T::fillBar);
  r.field("profileName", &T::profileName).field("inputName", &T::inputName).field("totalCoins", &T::totalCoins);
  r.field("loadProgressText", &T::loadProgressText).field("storeBtn", &T::storeBtn).field("HelpScreen", &T::HelpScreen);
  r.field("profilePanel", &T::profilePanel).field("menuPanel", &T::menuPanel).field("ExitDialogue", &T::ExitDialogue);
  r.field("loadingPanel", &T::loadingPanel);
}

ENG_REGISTER_RECORD(Settings_Props)
void Settings_Props::reflect(eng::Reflect<Settings_Props>& r) {
  using T = Settings_Props;
  r.field("soundOn", &T::soundOn).field("soundOff", &T::soundOff).field("musicOn", &T::musicOn);
  r.field("musicOff", &T::musicOff).field("vibrationOn", &T::vibrationOn).field("vibrationOff", &T::vibrationOff);
  r.field("leftControlOn", &T::leftControlOn).field("leftControlOff", &T::leftControlOff);
  r.field("rightControlOn", &T::rightControlOn).field("rightControlOff", &T::rightControlOff);
}

// The private nameShown_ and loadProgress_ are not listed, being run-time state. loadNow is
// listed, and update acts on it alone, so a true value there starts the bar without PlayBtn.
ENG_REGISTER_COMPONENT(Zarn_MainMenu)
void Zarn_MainMenu::reflect(eng::Reflect<Zarn_MainMenu>& r) {
  using T = Zarn_MainMenu;
  r.field("playerAvatars", &T::playerAvatars).field("settingsProps", &T::settingsProps).field("menu_UI", &T::menu_UI);
  r.field("bgMusic", &T::bgMusic).field("defaultBtn_SFX", &T::defaultBtn_SFX).field("playBtn_SFX", &T::playBtn_SFX);
  r.field("NextScene", &T::NextScene).field("SequenceID", &T::SequenceID).field("loadTime", &T::loadTime);
  r.field("loadNow", &T::loadNow).field("loadScene", &T::loadScene).field("avatarRings", &T::avatarRings);
  r.field("muteButton", &T::muteButton).field("unmuteButton", &T::unmuteButton);
  r.method("PlayBtn", &T::PlayBtn).method("ShowProfile", &T::ShowProfile).method("SelectAvatar", &T::SelectAvatar);
  r.method("CreateProfile", &T::CreateProfile).method("AdjustSound", &T::AdjustSound);
  r.method("AdjustMusic", &T::AdjustMusic).method("AdjustVibration", &T::AdjustVibration);
  r.method("RightControls", &T::RightControls).method("LeftControls", &T::LeftControls);
  r.method("ResetSaveData", &T::ResetSaveData).method("Exit", &T::Exit).method("RateUs", &T::RateUs);
  r.method("MoreFunBtn", &T::MoreFunBtn).method("UpdateStatus", &T::UpdateStatus);
  r.method("MuteAll", &T::MuteAll).method("UnmuteAll", &T::UnmuteAll);
}

namespace {

using eng::refs::setActive;
using eng::refs::setPlainText;
using eng::refs::setText;

// Shows `on` and hides `off` (or the reverse when `state` is false).
void showPair(const eng::Ref<eng::GameObject>& on, const eng::Ref<eng::GameObject>& off, bool state) {
  setActive(on, state);
  setActive(off, !state);
}

// A source that will still exist after this frame (a duplicate music object destroys itself).
bool usable(const eng::Ref<eng::AudioSource>& s) { return s && !s->gameObject().destroying(); }

}  // namespace

// The order matters: the record must be loaded before anything reads it, and UseCarriedMusic must
// settle which source bgMusic means before SettingsAdjustment switches it on or off.
void Zarn_MainMenu::start() {
  screen::ResumeTimeAndAudio();
  loadScene = SceneName(NextScene);
  EnsureProgressLoaded();
  UseCarriedMusic();
  // With no players in the record the store entry is made both unclickable and invisible, while
  // its object stays active.
  if (SaveData::Instance().Players.empty()) {
    if (auto* store = menu_UI.storeBtn.get()) {
      if (auto* button = store->getComponent<eng::Button>()) button->interactable = false;
      if (auto* image = store->getComponent<eng::Image>()) image->setEnabled(false);
    }
  }
  InitializeUI();
  ShowStoredProfile();
  SettingsAdjustment();
  ShowAds(SequenceID);
  screen::Report("main_menu_started", "started");
}

// The music that an earlier scene made persistent stands in for the menu's own, whose
// object then removes itself as a duplicate: the switch must act on what is playing.
void Zarn_MainMenu::UseCarriedMusic() {
  // A menu source that will outlive this frame is kept; the carried one is only a replacement for
  // a missing or dying source.
  if (usable(bgMusic)) return;
  if (auto* keeper = BgSoundController::Instance(); keeper && !keeper->gameObject().destroying())
    if (auto* source = keeper->gameObject().getComponent<eng::AudioSource>()) bgMusic = source;
}

void Zarn_MainMenu::InitializeUI() {
  setActive(menu_UI.HelpScreen, false);
  setActive(menu_UI.ExitDialogue, false);
  // A page cannot close its own tab: the browser build has no Exit.
  if (eng::browser::inBrowser())
    if (auto* exit = eng::findByPath("/Canvas/MenuPanel/Exit")) screen::HideAndCloseUpRow(*exit);
  setText(menu_UI.totalCoins, screen::CoinsText(SaveData::Instance().Coins));
}

// The stored profile on the menu and in the profile panel, so a relaunch or a return to the
// menu never shows (and a Save never writes) a blank name over the saved one.
void Zarn_MainMenu::ShowStoredProfile() {
  const SaveData& data = SaveData::Instance();
  setPlainText(menu_UI.profileName, data.ProfileName);
  FillNameField(data.ProfileName);
  const int avatar = data.SelectedAvatar;
  // The range is checked here because ShowAvatar indexes the list without a check of its own.
  if (avatar >= 0 && avatar < static_cast<int>(playerAvatars.size()))
    ShowAvatar(avatar);
  else if (!playerAvatars.empty())
    ENG_WARN(this, "Main menu: the saved avatar " + std::to_string(avatar) + " has no picture; showing the first");
}

// The caller must pass an index inside playerAvatars. The rings are a separate list and may differ
// in length: the ring with the same index is shown, if there is one, and the others are hidden.
void Zarn_MainMenu::ShowAvatar(int avatarIndex) {
  const auto& sprite = playerAvatars[static_cast<size_t>(avatarIndex)];
  eng::refs::setSprite(menu_UI.profileImg, sprite);
  eng::refs::setSprite(menu_UI.ReplaceableAvatar, sprite);
  for (size_t i = 0; i < avatarRings.size(); ++i) setActive(avatarRings[i], static_cast<int>(i) == avatarIndex);
}

// Writes the name into the name field (through its input field, which also keeps the
// placeholder right) and remembers it, to tell an edit from an untouched field.
void Zarn_MainMenu::FillNameField(const std::string& name) {
  eng::Text* label = menu_UI.inputName.get();
  if (!label) return;
  eng::InputField* field = nullptr;
  // Climbs from the label's own object towards the root and accepts only an input field whose text
  // component is this very label, so a field that belongs to another label is passed over. If none
  // is found, the label is written directly.
  for (eng::GameObject* g = &label->gameObject(); g && !field; g = g->parent())
    if (auto* f = g->getComponent<eng::InputField>(); f && f->textComponent.get() == label) field = f;
  if (field)
    field->setText(name);
  else
    label->text = name;
  // The name is the player's own text, not a phrase to translate.
  label->translated = false;
  // Read back from the label and not taken from the argument, so CreateProfile compares against
  // what the field really shows, even if the input field changed the text.
  nameShown_ = label->text;
}

// Applies every switch from the record to the sources and buttons, then saves. The switch handlers
// only flip their flag and call this, so a new setting needs its flag in the record and its redraw
// here.
void Zarn_MainMenu::SettingsAdjustment() {
  SaveData& data = SaveData::Instance();
  const Settings_Props& s = settingsProps;
  showPair(s.rightControlOn, s.rightControlOff, data.isRightControls);
  // The arguments are swapped against the line above because one flag drives both pairs: when
  // right is on, left shows its off object, and the reverse.
  showPair(s.leftControlOff, s.leftControlOn, data.isRightControls);

  for (auto* sfx : {playBtn_SFX.get(), defaultBtn_SFX.get()})
    if (sfx) sfx->setEnabled(data.isSound);
  showPair(s.soundOn, s.soundOff, data.isSound);

  if (auto* music = bgMusic.get()) {
    // Play is called only when the source was disabled. Without that test, changing an unrelated
    // switch such as vibration would call play again on music that is already running.
    if (data.isMusic && !music->enabled()) {
      music->setEnabled(true);
      music->play();
    } else if (!data.isMusic) {
      music->setEnabled(false);
    }
  }
  showPair(s.musicOn, s.musicOff, data.isMusic);

  showPair(s.vibrationOn, s.vibrationOff, data.isVibration);
  // The unmute button shows only when sound and music are both off; with just one of them off, the
  // mute button stays, and pressing it turns off the other.
  showPair(unmuteButton, muteButton, !data.isSound && !data.isMusic);
  Zarn_SaveLoad::SaveProgress();
}

// Both flags are set before the single SettingsAdjustment call, so the change is applied and saved
// once. Vibration is left as it is.
void Zarn_MainMenu::MuteAll() {
  SaveData::Instance().isSound = false;
  SaveData::Instance().isMusic = false;
  SettingsAdjustment();
}

void Zarn_MainMenu::UnmuteAll() {
  SaveData::Instance().isSound = true;
  SaveData::Instance().isMusic = true;
  SettingsAdjustment();
}

void Zarn_MainMenu::ShowAds(int id) { Zarn_AdsManager::ShowInterstitial(id, engine().scenes.activeScene().name()); }

// Starts the bar from zero and takes the scene name from NextScene again, so a change to NextScene
// since start still counts. The load itself is requested later, by update.
void Zarn_MainMenu::PlayBtn() {
  loadProgress_ = 0;
  eng::refs::setFill(menu_UI.fillBar, 0);
  setActive(menu_UI.loadingPanel, true);
  loadScene = SceneName(NextScene);
  loadNow = true;
  screen::Report("main_menu_completed", "completed");
}

// The bar measures time, not real loading: the scene load is requested only once the bar is full.
void Zarn_MainMenu::update() {
  if (!loadNow) return;
  // With loadTime 4 and a frame of 0.02 seconds the step is 0.005, so the bar takes about 200
  // frames. A loadTime of zero or less gives a full step at once and avoids the division.
  float step = loadTime > 0 ? eng::Time::deltaTime() / loadTime : 1.0f;
  if (auto* bar = menu_UI.fillBar.get()) {
    bar->setFillAmount(bar->fillAmount + step);
    loadProgress_ = bar->fillAmount;
  } else {
    loadProgress_ += step;  // a menu without a bar still moves on after loadTime
  }
  if (loadProgress_ >= 1) {
    // Cleared before the load is requested, so a further update cannot request it a second time.
    loadNow = false;
    engine().scenes.loadScene(loadScene);
  }
}

// The name field is filled from the record each time the panel opens, so text typed earlier but
// not saved is dropped and the comparison in CreateProfile starts afresh.
void Zarn_MainMenu::ShowProfile() {
  eng::refs::play(defaultBtn_SFX);
  FillNameField(SaveData::Instance().ProfileName);
  setActive(menu_UI.menuPanel, false);
  setActive(menu_UI.profilePanel, true);
}

// The choice goes into the record in memory but is not saved here; it reaches the file with the
// next save, such as the one in CreateProfile or after any settings switch.
void Zarn_MainMenu::SelectAvatar(int avatarIndex) {
  if (avatarIndex < 0 || avatarIndex >= static_cast<int>(playerAvatars.size())) {
    ENG_WARN(this, "SelectAvatar: there is no avatar " + std::to_string(avatarIndex) + " (" +
                       std::to_string(playerAvatars.size()) + " avatars)");
    return;
  }
  eng::refs::play(defaultBtn_SFX);
  SaveData::Instance().SelectedAvatar = avatarIndex;
  ShowAvatar(avatarIndex);
}

// Stores the profile and returns to the menu. The name is rewritten only if the text differs from
// what FillNameField last showed, or if no profile exists yet; a first profile with an empty field
// gets the default name.
void Zarn_MainMenu::CreateProfile() {
  eng::refs::play(defaultBtn_SFX);
  SaveData& data = SaveData::Instance();
  std::string typed = menu_UI.inputName ? menu_UI.inputName->text : std::string();
  const bool edited = typed != nameShown_;
  if (typed.empty() && !data.ProfileCreated)
    data.ProfileName = "Player Name";
  else if (edited || !data.ProfileCreated)
    data.ProfileName = ToUpperUtf8(typed);
  // An untouched field keeps the stored name as it is (changing only the avatar).
  FillNameField(data.ProfileName);
  // Set only after the name has been decided, because the choice above depends on whether a
  // profile existed before this press.
  data.ProfileCreated = true;
  setPlainText(menu_UI.profileName, data.ProfileName);
  setActive(menu_UI.menuPanel, true);
  setActive(menu_UI.profilePanel, false);
  Zarn_SaveLoad::SaveProgress();
}

void Zarn_MainMenu::AdjustSound() {
  SaveData::Instance().isSound = !SaveData::Instance().isSound;
  SettingsAdjustment();
}

void Zarn_MainMenu::AdjustMusic() {
  SaveData::Instance().isMusic = !SaveData::Instance().isMusic;
  SettingsAdjustment();
}

void Zarn_MainMenu::AdjustVibration() {
  SaveData::Instance().isVibration = !SaveData::Instance().isVibration;
  SettingsAdjustment();
}

void Zarn_MainMenu::RightControls() {
  SaveData::Instance().isRightControls = true;
  SettingsAdjustment();
}

void Zarn_MainMenu::LeftControls() {
  SaveData::Instance().isRightControls = false;
  SettingsAdjustment();
}

// A player's "reset progress": the file goes, a new game takes the record's place in memory
// and is written at once, and the menu shows the new values.
void Zarn_MainMenu::ResetSaveData() {
  Zarn_SaveLoad::DeleteProgress();
  SaveData::ResetInstance();
  Zarn_SaveLoad::LoadProgress();
  InitializeUI();
  ShowStoredProfile();
  SettingsAdjustment();
}

void Zarn_MainMenu::Exit() {
  eng::Log::info("exit requested from the main menu");
  engine().requestQuit();
}

// ------------------------------------------------------------------ upper case

namespace {

// Maps one code point to one capital for Latin, Greek and Cyrillic letters, and returns anything
// else unchanged. The single cases placed before a range are exceptions that the range would get
// wrong.
char32_t upperOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  // Here é, 0xE9, becomes 0xC9. The division sign 0xF7 is excluded because subtracting 0x20 would
  // turn it into the multiplication sign.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Dotless i must be caught before the pair rule below, which would turn 0x131 into 0x130, the
  // capital with a dot.
  if (c == 0x131) return U'I';
  if (c == 0x17F) return U'S';
  // In these blocks the capital is even and its small letter is the next odd number, so clearing
  // the lowest bit turns 0x101 into 0x100 and leaves capitals alone.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
  // Here the pairs are shifted by one: capitals are odd, so the even 0x13A goes down to 0x139 and
  // odd values stay.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  // Final sigma shares its capital with the ordinary sigma. The range below would give 0x3A2,
  // which is not a letter.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
  if (c == 0x3AC) return 0x386;
  // Accented Greek vowels lie at other distances from their capitals than the plain letters do:
  // 0x3AD less 0x25 is 0x388, and further down 0x3CD less 0x3F is 0x38E.
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

}  // namespace

std::string ToUpperUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte give the sequence length; 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text is not whole, so the loop below never reads past
    // the end.
    bool whole = len > 0 && i + len <= text.size();
    for (size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) {  // not UTF-8: the byte is kept as it is
      out += text[i++];
      continue;
    }
    // The mask keeps the payload bits of the first byte, and each later byte adds six more. For é,
    // bytes 0xC3 0xA9: 0xC3 & 0x1F is 3, then 3 shifted by 6 with 0x29 added gives 0xE9.
    char32_t c = len == 1 ? b : (b & (0xFF >> (len + 1)));
    for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    eng::utf8Append(out, upperOf(c));
    i += len;
  }
  return out;
}

}  // namespace game
