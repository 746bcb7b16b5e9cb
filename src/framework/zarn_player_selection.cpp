/*
 * Runs the character screen around playerCounter, the index in playerProps of the character on
 * show. start() first brings the scene's characters and the stored Players list into agreement,
 * then draws the screen. Paging and buying change the counter or the lock state and then call
 * GetPlayerInfo(), which redraws from playerProps and not from the record. Both lists are matched
 * by position, so a change to one character has to reach the same index in each. PlayLevel()
 * passes the counter to GameManager and starts LoadScene(), which runs across frames until the
 * next scene is loaded.
 */
#include "framework/zarn_player_selection.h"

#include "ads/zarn_ads_manager.h"
#include "framework/screen_steps.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "state/game_manager.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_RECORD(PlayerSelection_Sounds)
void PlayerSelection_Sounds::reflect(eng::Reflect<PlayerSelection_Sounds>& r) {
  using T = PlayerSelection_Sounds;
  r.field("bgMusic", &T::bgMusic).field("defaultBtnSFX", &T::defaultBtnSFX).field("nextBtnSFX", &T::nextBtnSFX);
  r.field("backBtnSFX", &T::backBtnSFX).field("selectionBtnSFX", &T::selectionBtnSFX);
  r.field("purchasingSFX", &T::purchasingSFX).field("sameBGMInNextScene", &T::sameBGMInNextScene);
}

ENG_REGISTER_RECORD(PlayerSelectionUI)
void PlayerSelectionUI::reflect(eng::Reflect<PlayerSelectionUI>& r) {
  using T = PlayerSelectionUI;
  r.field("buyBtn", &T::buyBtn).field("nextBtn", &T::nextBtn).field("profileImg", &T::profileImg);
  r.field("buyingCoinSlot", &T::buyingCoinSlot).field("loadingFillBar", &T::loadingFillBar);
  r.field("profileName", &T::profileName).field("requiredCoins", &T::requiredCoins);
  r.field("loadProgressText", &T::loadProgressText).field("totalCoins", &T::totalCoins);
  r.field("notEnoughCoins", &T::notEnoughCoins).field("buyingPopup", &T::buyingPopup);
  r.field("rightBtn", &T::rightBtn).field("leftBtn", &T::leftBtn).field("loadingPanel", &T::loadingPanel);
}

ENG_REGISTER_RECORD(PlayerStats)
void PlayerStats::reflect(eng::Reflect<PlayerStats>& r) {
  using T = PlayerStats;
  r.field("playerName", &T::playerName).field("healthFill", &T::healthFill);
  r.field("damageFill", &T::damageFill).field("rangeFill", &T::rangeFill);
}

ENG_REGISTER_RECORD(PlayerProperties)
void PlayerProperties::reflect(eng::Reflect<PlayerProperties>& r) {
  using T = PlayerProperties;
  r.field("playerName", &T::playerName).field("playerHealth", &T::playerHealth);
  r.field("playerDamage", &T::playerDamage).field("playerRange", &T::playerRange);
  r.field("playerObject", &T::playerObject).field("isLocked", &T::isLocked).field("unlockType", &T::unlockType);
  r.field("unlockCoins", &T::unlockCoins).field("isCoinBased", &T::isCoinBased).field("updateNow", &T::updateNow);
}

ENG_REGISTER_COMPONENT(Zarn_PlayerSelection)
void Zarn_PlayerSelection::reflect(eng::Reflect<Zarn_PlayerSelection>& r) {
  using T = Zarn_PlayerSelection;
  r.field("soundProps", &T::soundProps).field("uIElements", &T::uIElements).field("playerStats", &T::playerStats);
  r.field("playerAvatars", &T::playerAvatars).field("playerProps", &T::playerProps);
  r.field("PreviousScene", &T::PreviousScene).field("NextScene", &T::NextScene).field("SequenceID", &T::SequenceID);
  r.field("LoadingSequence", &T::LoadingSequence).field("LoadingSequenceID", &T::LoadingSequenceID);
  r.field("playerCounter", &T::playerCounter).field("tempProps", &T::tempProps);
  r.field("bgMusicReferences", &T::bgMusicReferences);
  // Methods are exposed under these exact strings. Renaming one, the odd spelling of
  // RightSeletionBtn included, breaks any binding made by that string.
  r.method("RightSeletionBtn", &T::RightSeletionBtn).method("LeftSelectionBtn", &T::LeftSelectionBtn);
  r.method("ScrollSelect", &T::ScrollSelect).method("BuyBtn", &T::BuyBtn).method("BuyWithCoins", &T::BuyWithCoins);
  r.method("CancelPopup", &T::CancelPopup).method("PlayLevel", &T::PlayLevel).method("BackBtn", &T::BackBtn);
  r.method("UpdateStatus", &T::UpdateStatus);
}

void Zarn_PlayerSelection::start() {
  screen::ResumeTimeAndAudio();
  // Has to come before SetInitialValues(), which reads the stored Players list and then writes the
  // save.
  EnsureProgressLoaded();
  // Matches the default playerCounter of 0, where there is nothing further left.
  eng::refs::setActive(uIElements.leftBtn, false);
  SetInitialValues();
  PlayerSelectionSettings();
  // Runs after SetInitialValues(), so the first draw already shows the stored stats and lock
  // state.
  GetPlayerInfo();
  SaveData& data = SaveData::Instance();
  eng::refs::setPlainText(uIElements.profileName, data.ProfileName);
  if (eng::Image* img = uIElements.profileImg.get()) {
    if (data.SelectedAvatar >= 0 && data.SelectedAvatar < static_cast<int>(playerAvatars.size()))
      img->sprite = playerAvatars[data.SelectedAvatar];
    else
      ENG_WARN(this, "Player selection: no avatar picture for avatar " + std::to_string(data.SelectedAvatar) +
                         "; the profile picture stays as it is");
  }
  ShowAds(SequenceID, screen::OwnSceneName(*this));
  screen::Report("player_selection_started", "started");
}

// Works in two passes: scene to record, then record back to scene. With 2 stored characters and 4
// in the scene, 0 and 1 keep their record unless updateNow is set, 2 and 3 are appended, and then
// all four are copied back into playerProps.
void Zarn_PlayerSelection::SetInitialValues() {
  std::vector<PlayerProps>& stored = SaveData::Instance().Players;
  tempProps.insert(tempProps.end(), stored.begin(), stored.end());
  const int characters = static_cast<int>(playerProps.size());
  // A stored character takes the scene's new stats when asked to; every character past the
  // stored ones gets a new entry (each AddNewData grows the list by one).
  for (int a = 0; a < characters; ++a) {
    // The reference sees the list grow, so size() is read afresh on each pass. With 2 stored
    // entries, a = 2 is appended at index 2 and a = 3 at index 3, which keeps the positions
    // matched.
    if (a >= static_cast<int>(stored.size()))
      AddNewData(a);
    else if (playerProps[a].updateNow)
      UpdateData(a);
  }
  // The stored lock state wins over the scene's.
  for (int i = 0; i < characters && i < static_cast<int>(stored.size()); ++i) {
    // For a character with updateNow set, the stats copied here are the scene's own, just written
    // by UpdateData(). For one that was already stored without it, the record's older stats
    // replace whatever the scene says.
    PlayerProperties& p = playerProps[i];
    const PlayerProps& s = stored[i];
    p.playerName = s.playerName;
    p.playerRange = s.playerRange;
    p.playerHealth = s.playerHealth;
    p.playerDamage = s.playerDamage;
    p.isLocked = s.isLocked;
  }
  // Written on every start, whether or not the merge changed anything.
  Zarn_SaveLoad::SaveProgress();
}

// Leaves isLocked out, so a character bought earlier stays unlocked when the scene pushes new
// stats.
void Zarn_PlayerSelection::UpdateData(int arrayIndex) {
  std::vector<PlayerProps>& stored = SaveData::Instance().Players;
  if (arrayIndex < 0 || arrayIndex >= static_cast<int>(stored.size()) || arrayIndex >= static_cast<int>(playerProps.size()))
    return;
  const PlayerProperties& p = playerProps[arrayIndex];
  PlayerProps& s = stored[arrayIndex];
  s.playerName = p.playerName;
  s.playerRange = p.playerRange;
  s.playerHealth = p.playerHealth;
  s.playerDamage = p.playerDamage;
}

// The index only picks the source character; the entry always goes to the end of the list. The
// caller therefore has to pass the list's current size for the two positions to match.
void Zarn_PlayerSelection::AddNewData(int arrayIndex) {
  if (arrayIndex < 0 || arrayIndex >= static_cast<int>(playerProps.size())) return;
  const PlayerProperties& p = playerProps[arrayIndex];
  PlayerProps entry;
  entry.playerName = p.playerName;
  entry.playerRange = p.playerRange;
  entry.playerHealth = p.playerHealth;
  entry.playerDamage = p.playerDamage;
  // Stores the result of Locked(), not the raw flag, so a flagged character with an unlock type
  // other than none or withCoins enters the record as unlocked.
  entry.isLocked = p.Locked();
  SaveData::Instance().Players.push_back(entry);
}

void Zarn_PlayerSelection::PlayerSelectionSettings() {
  // The music source is passed apart from the effects. A new effect field has to be added to this
  // list for the switches to reach it.
  screen::ApplySoundSwitches(soundProps.bgMusic, {&soundProps.defaultBtnSFX, &soundProps.nextBtnSFX, &soundProps.backBtnSFX,
                                                  &soundProps.selectionBtnSFX, &soundProps.purchasingSFX});
}

// Has to be called after each change of playerCounter or of a lock state, since nothing else
// refreshes the bars, buttons and models together. The coin total is updated even when no
// character is on show.
void Zarn_PlayerSelection::GetPlayerInfo() {
  eng::refs::setText(uIElements.totalCoins, screen::CoinsText(SaveData::Instance().Coins));
  if (OnShow()) {
    const PlayerProperties& p = playerProps[playerCounter];
    // Stats count in hundredths of a full bar: a health of 75 gives a fill of 0.75. The float
    // divisor matters, because integer division would turn 75 into 0.
    eng::refs::setFill(playerStats.healthFill, p.playerHealth / 100.0f);
    eng::refs::setFill(playerStats.damageFill, p.playerDamage / 100.0f);
    eng::refs::setFill(playerStats.rangeFill, p.playerRange / 100.0f);
    eng::refs::setActive(p.playerObject, true);
    // The buy and next buttons are switched as opposites, so a locked character shows buy and an
    // unlocked one shows next.
    if (!p.Locked()) {
      eng::refs::setActive(uIElements.buyingCoinSlot, false);
      eng::refs::setActive(uIElements.buyBtn, false);
      eng::refs::setActive(uIElements.nextBtn, true);
    } else {
      if (p.unlockType == PlayerProperties::UnlockType::withCoins) eng::refs::setActive(uIElements.buyingCoinSlot, true);
      if (eng::Image* slot = uIElements.buyingCoinSlot.get())
        eng::refs::setText(screen::ChildText(&slot->gameObject(), 0), std::to_string(p.unlockCoins));
      eng::refs::setActive(uIElements.buyBtn, true);
      eng::refs::setActive(uIElements.nextBtn, false);
    }
  }
  // Stands outside the OnShow() test, so an out-of-range counter hides every model.
  for (int i = 0; i < static_cast<int>(playerProps.size()); ++i)
    if (i != playerCounter) eng::refs::setActive(playerProps[i].playerObject, false);
}

void Zarn_PlayerSelection::RightSeletionBtn() {
  eng::refs::play(soundProps.selectionBtnSFX);
  // With 4 characters last is 3; with none it is -1, so the test below fails and the counter stays
  // put.
  const int last = static_cast<int>(playerProps.size()) - 1;
  if (playerCounter < last) {
    eng::refs::setActive(uIElements.leftBtn, true);
    ++playerCounter;
    GetPlayerInfo();
  }
  // Tested after the move, so the arrow disappears on reaching the last character. From 2 of 0 to
  // 3, one press moves to 3, brings back the left arrow and hides this one.
  if (playerCounter == last) eng::refs::setActive(uIElements.rightBtn, false);
  GameManager::Instance().selectedPlayer = playerCounter;
}

void Zarn_PlayerSelection::LeftSelectionBtn() {
  eng::refs::play(soundProps.selectionBtnSFX);
  if (playerCounter > 0) {
    // A step left from any position above 0 leaves a character on the right, so that arrow is
    // shown again.
    eng::refs::setActive(uIElements.rightBtn, true);
    --playerCounter;
    GetPlayerInfo();
  }
  if (playerCounter == 0) eng::refs::setActive(uIElements.leftBtn, false);
  GameManager::Instance().selectedPlayer = playerCounter;
}

void Zarn_PlayerSelection::ScrollSelect(int selectIndex) {
  // Checked before anything is changed, so a bad index leaves both the screen and GameManager's
  // selection alone.
  if (selectIndex < 0 || selectIndex >= static_cast<int>(playerProps.size())) {
    ENG_WARN(this, "Player selection: there is no character " + std::to_string(selectIndex) + " to select");
    return;
  }
  GameManager::Instance().selectedPlayer = selectIndex;
  eng::refs::play(soundProps.selectionBtnSFX);
  playerCounter = selectIndex;
  GetPlayerInfo();
}

// Only opens the popup with the price filled in; coins are spent in BuyWithCoins().
void Zarn_PlayerSelection::BuyBtn() {
  eng::refs::play(soundProps.defaultBtnSFX);
  if (OnShow()) eng::refs::setText(uIElements.requiredCoins, std::to_string(playerProps[playerCounter].unlockCoins));
  eng::refs::setActive(uIElements.buyingPopup, true);
}

void Zarn_PlayerSelection::BuyWithCoins() {
  eng::refs::play(soundProps.defaultBtnSFX);
  std::vector<PlayerProps>& stored = SaveData::Instance().Players;
  // The purchase writes to both lists, so the character needs an entry in each.
  if (!OnShow() || playerCounter >= static_cast<int>(stored.size())) {
    ENG_WARN(this, "Player selection: no character " + std::to_string(playerCounter) + " to unlock");
    return;
  }
  SaveData& data = SaveData::Instance();
  PlayerProperties& p = playerProps[playerCounter];
  // An exact balance is enough: 500 coins buy a character costing 500 and leave 0. On a shortage
  // the popup stays open with the notice showing, until CancelPopup() clears both.
  if (data.Coins < p.unlockCoins) {
    eng::refs::setEnabled(uIElements.notEnoughCoins, true);
    return;
  }
  eng::refs::play(soundProps.purchasingSFX);
  eng::refs::setActive(uIElements.buyingPopup, false);
  // The price is widened before it is negated, because negating the lowest int would overflow. A
  // balance of 500 and a price of 300 adds -300 and leaves 200.
  data.Coins = addCoinsClamped(data.Coins, -static_cast<long long>(p.unlockCoins));
  // The record's flag is what the save keeps, while the scene's flag is what GetPlayerInfo()
  // reads. Both have to be cleared before the save and the redraw below.
  stored[playerCounter].isLocked = false;
  p.isLocked = false;
  Zarn_SaveLoad::SaveProgress();
  GetPlayerInfo();
  eng::refs::setText(uIElements.totalCoins, std::to_string(data.Coins));
}

void Zarn_PlayerSelection::CancelPopup() {
  eng::refs::play(soundProps.defaultBtnSFX);
  // Cleared along with the popup, so the next opening does not start with an old shortage notice.
  eng::refs::setEnabled(uIElements.notEnoughCoins, false);
  eng::refs::setActive(uIElements.buyingPopup, false);
}

void Zarn_PlayerSelection::PlayLevel() {
  GameManager& gm = GameManager::Instance();
  gm.SessionStatus = 1;
  // Set before loading starts, so the next scene finds the choice in place. Paging also writes
  // selectedPlayer, but a player who accepts the first character never pages.
  gm.selectedPlayer = playerCounter;
  gm.selectedTexture = playerCounter;
  eng::refs::setActive(uIElements.loadingPanel, true);
  startRoutine(LoadScene());
  screen::Report("player_selection_to_level_selection", "completed");
}

void Zarn_PlayerSelection::BackBtn() {
  eng::refs::play(soundProps.backBtnSFX);
  // Uses the direct load, without the loading panel or a progress bar. The selection in
  // GameManager stays as paging left it.
  engine().scenes.loadScene(SceneName(PreviousScene));
  screen::Report("player_selection_to_main_menu", "completed");
}

// Inside this body the parameter hides the SceneName() function that the scene loads use.
void Zarn_PlayerSelection::ShowAds(int id, const std::string& SceneName) { Zarn_AdsManager::ShowInterstitial(id, SceneName); }

// A routine that redraws the progress once per frame. The co_await hands control back to the
// engine between updates; without it the loop would hold up the frame and the bar could not be
// seen moving.
eng::Routine Zarn_PlayerSelection::LoadScene() {
  eng::refs::play(soundProps.nextBtnSFX);
  auto op = engine().scenes.loadSceneAsync(SceneName(NextScene));
  while (!op->isDone) {
    screen::ShowLoadProgress(uIElements.loadProgressText.get(), uIElements.loadingFillBar.get(), op->progress, true);
    co_await eng::nextFrame();
  }
}

}  // namespace game
