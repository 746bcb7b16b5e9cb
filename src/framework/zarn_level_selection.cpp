/*
 * Shows which levels are open according to the saved record, lets the player pick a normal level
 * or buy a special one, and starts the gameplay scene. A tap on a normal level only sets
 * selectedLevel; PlayLevel then copies it to GameManager and starts the LoadScene routine. Buying
 * takes two steps joined by lockedLevelIndex: UnlockBtn stores the index and opens the price
 * panel, and PurchaseWithCoins spends the coins. CheckLevelStatus is the one place that turns the
 * saved counts into button states, so it runs at the start and again after a purchase.
 */
#include "framework/zarn_level_selection.h"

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
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_RECORD(LevelSelection_Sounds)
void LevelSelection_Sounds::reflect(eng::Reflect<LevelSelection_Sounds>& r) {
  using T = LevelSelection_Sounds;
  r.field("bgMusic", &T::bgMusic).field("defaultBtnSFX", &T::defaultBtnSFX).field("nextBtnSFX", &T::nextBtnSFX);
  r.field("backBtnSFX", &T::backBtnSFX).field("selectionBtnSFX", &T::selectionBtnSFX);
  r.field("buyingBtnSFX", &T::buyingBtnSFX).field("sameBGMInNextScene", &T::sameBGMInNextScene);
}

ENG_REGISTER_RECORD(LevelSelectionUI)
void LevelSelectionUI::reflect(eng::Reflect<LevelSelectionUI>& r) {
  using T = LevelSelectionUI;
  r.field("loadingPanel", &T::loadingPanel).field("normalLevelPanel", &T::normalLevelPanel);
  r.field("specialLevelPanel", &T::specialLevelPanel).field("unlockPanel", &T::unlockPanel);
  r.field("eventsBtn", &T::eventsBtn).field("levelsBtn", &T::levelsBtn);
  r.field("defaultImage", &T::defaultImage).field("lockedImage", &T::lockedImage);
  r.field("loadProgressText", &T::loadProgressText).field("totalCoins", &T::totalCoins);
  r.field("notEnoughCoins", &T::notEnoughCoins).field("barFill", &T::barFill);
}

ENG_REGISTER_RECORD(NormalLevelProperties)
void NormalLevelProperties::reflect(eng::Reflect<NormalLevelProperties>& r) {
  r.field("gamelLevel", &NormalLevelProperties::gamelLevel);
}

ENG_REGISTER_RECORD(SpecialLevelProperties)
void SpecialLevelProperties::reflect(eng::Reflect<SpecialLevelProperties>& r) {
  using T = SpecialLevelProperties;
  r.field("gamelLevel", &T::gamelLevel).field("isLocked", &T::isLocked).field("unlockType", &T::unlockType);
  r.field("unlockCoins", &T::unlockCoins).field("isCoinBased", &T::isCoinBased);
}

// Each quoted name is a string separate from the member pointer beside it, so renaming a member in
// C++ alone leaves the registered name as it was.
ENG_REGISTER_COMPONENT(Zarn_LevelSelection)
void Zarn_LevelSelection::reflect(eng::Reflect<Zarn_LevelSelection>& r) {
  using T = Zarn_LevelSelection;
  r.field("soundProps", &T::soundProps).field("levelSelectionUI", &T::levelSelectionUI);
  r.field("normalLevelProps", &T::normalLevelProps).field("specialLevelProps", &T::specialLevelProps);
  r.field("PreviousScene", &T::PreviousScene).field("NextScene", &T::NextScene).field("SequenceID", &T::SequenceID);
  r.field("LoadingSequence", &T::LoadingSequence).field("LoadingSequenceID", &T::LoadingSequenceID);
  r.field("lockedLevelIndex", &T::lockedLevelIndex).field("selectedLevel", &T::selectedLevel);
  r.field("bgMusicReferences", &T::bgMusicReferences);
  r.method("SpecialEvents", &T::SpecialEvents).method("NormalLevels", &T::NormalLevels);
  r.method("PlayLevel", &T::PlayLevel).method("BackBtn", &T::BackBtn).method("UnlockBtn", &T::UnlockBtn);
  r.method("PurchaseWithCoins", &T::PurchaseWithCoins).method("CancleBtn", &T::CancleBtn);
  r.method("UpdateStatus", &T::UpdateStatus).method("SetColors", &T::SetColors);
}

namespace {

// The unlock overlay of a special level: the first child of its button.
eng::GameObject* Overlay(const SpecialLevelProperties& level) {
  // An empty button reference gives null instead of an overlay.
  eng::Button* b = level.gamelLevel.get();
  return b ? screen::Child(&b->gameObject(), 0) : nullptr;
}

// Does nothing for a null button or one without an Image. CheckLevelStatus relies on this for
// special levels, whose button it passes on untested.
void SetBackground(eng::Button* button, const std::shared_ptr<eng::Sprite>& sprite) {
  if (!button) return;
  if (auto* img = button->gameObject().getComponent<eng::Image>()) img->sprite = sprite;
}

}  // namespace

// The progress must be loaded before the coin label and CheckLevelStatus read the record.
// SetupLevels belongs here and not in CheckLevelStatus: it adds listeners, so a second run would
// make each tap act twice.
void Zarn_LevelSelection::start() {
  screen::ResumeTimeAndAudio();
  EnsureProgressLoaded();
  eng::refs::setText(levelSelectionUI.totalCoins, screen::CoinsText(SaveData::Instance().Coins));
  LevelSelectionSettings();
  SetupLevels();
  CheckLevelStatus();
  ShowAds(SequenceID, screen::OwnSceneName(*this));
  screen::Report("level_selection_started", "started");
}

// The music is passed apart from the effects. A new effect source has to be added to this list, or
// the switches will not reach it.
void Zarn_LevelSelection::LevelSelectionSettings() {
  screen::ApplySoundSwitches(soundProps.bgMusic, {&soundProps.defaultBtnSFX, &soundProps.nextBtnSFX, &soundProps.backBtnSFX,
                                                  &soundProps.selectionBtnSFX, &soundProps.buyingBtnSFX});
}

void Zarn_LevelSelection::SetupLevels() {
  eng::Ref<Zarn_LevelSelection> self(this);
  for (int i = 0; i < static_cast<int>(normalLevelProps.size()); ++i) {
    eng::Button* b = normalLevelProps[i].gamelLevel.get();
    if (!b) continue;
    // The listener holds a Ref and not a bare this pointer, so a click after the component is gone
    // finds null and does nothing. The index is captured by value, which gives each button its own
    // level.
    b->onClick.addListener([self, i] {
      if (Zarn_LevelSelection* s = self.get()) {
        s->selectedLevel = i;
        s->SetColors(i);
        eng::refs::play(s->soundProps.defaultBtnSFX);
      }
    });
  }
  // Special levels are not played from this screen: their buttons get no action.
}

// Brings the buttons into line with the record. It adds no listeners and can be run again whenever
// the counts change.
void Zarn_LevelSelection::CheckLevelStatus() {
  SaveData& data = SaveData::Instance();
  for (int i = 0; i < static_cast<int>(normalLevelProps.size()); ++i) {
    eng::Button* b = normalLevelProps[i].gamelLevel.get();
    if (!b) continue;
    eng::Text* number = screen::ChildText(&b->gameObject(), 0);
    eng::refs::setText(number, std::to_string(i + 1));
    // LevelsUnlocked is a count while i starts at 0: with a count of 3, indices 0 to 2 are open
    // and show the numbers 1 to 3, and index 3 is locked with its number hidden.
    bool unlocked = i < data.LevelsUnlocked;
    SetBackground(b, unlocked ? levelSelectionUI.defaultImage : levelSelectionUI.lockedImage);
    b->interactable = unlocked;
    if (number) number->setEnabled(unlocked);
  }

  // The first unlock of the events: a scene whose first special level is not locked.
  if (!specialLevelProps.empty() && data.EventsUnlocked == 0 && !specialLevelProps[0].isLocked) {
    // This has to happen before the loop below, which reads the count and so opens the first
    // special level in the same pass. A count of 1 also keeps this branch from running again, and
    // the save makes that last.
    data.EventsUnlocked = 1;
    for (auto& level : specialLevelProps)
      if (eng::GameObject* overlay = Overlay(level)) overlay->setActive(false);
    Zarn_SaveLoad::SaveProgress();
  }

  for (int j = 0; j < static_cast<int>(specialLevelProps.size()); ++j) {
    SpecialLevelProperties& level = specialLevelProps[j];
    eng::Button* b = level.gamelLevel.get();
    eng::GameObject* overlay = Overlay(level);
    // With EventsUnlocked at 2, indices 0 and 1 take this branch. An unknown unlock type takes it
    // at any index, so below the continue the type is either none or withCoins.
    if (j < data.EventsUnlocked || !level.KnownUnlockType()) {
      SetBackground(b, levelSelectionUI.defaultImage);
      if (b) b->interactable = true;
      level.isLocked = false;
      if (overlay) overlay->setActive(false);
      continue;
    }
    SetBackground(b, levelSelectionUI.lockedImage);
    // A locked level of type none has no price to offer, so its overlay is hidden while the button
    // keeps the locked picture.
    if (level.isLocked && level.unlockType == SpecialLevelProperties::UnlockType::none && overlay) overlay->setActive(false);
    // The price label sits two steps below the overlay: its first child is the cost group, and
    // that group's first child carries the text.
    if (level.isLocked && level.unlockType == SpecialLevelProperties::UnlockType::withCoins)
      eng::refs::setText(screen::ChildText(screen::Child(overlay, 0), 0), std::to_string(level.unlockCoins));
    // A level at or past the count is locked whatever its own flag says.
    if (b) b->interactable = false;
  }
}

// Tints the chosen button green and the others white. White is written to every other button so
// that the previous choice loses its highlight; an index that matches no button clears them all.
void Zarn_LevelSelection::SetColors(int selectedIndex) {
  for (int i = 0; i < static_cast<int>(normalLevelProps.size()); ++i) {
    eng::Button* b = normalLevelProps[i].gamelLevel.get();
    if (!b) continue;
    if (auto* img = b->gameObject().getComponent<eng::Image>())
      img->color = i == selectedIndex ? eng::Color{0, 1, 0, 1} : eng::Color{1, 1, 1, 1};
  }
}

// Swaps the lists and also the two switch buttons, so that only the button leading to the other
// list is visible. The coin label is filled from the record again because its holder is being
// shown here.
void Zarn_LevelSelection::SpecialEvents() {
  eng::refs::play(soundProps.defaultBtnSFX);
  if (eng::Text* coins = levelSelectionUI.totalCoins.get()) {
    if (eng::GameObject* holder = coins->gameObject().parent()) holder->setActive(true);
    coins->text = std::to_string(SaveData::Instance().Coins);
  }
  eng::refs::setActive(levelSelectionUI.normalLevelPanel, false);
  eng::refs::setActive(levelSelectionUI.specialLevelPanel, true);
  eng::refs::setActive(levelSelectionUI.eventsBtn, false);
  eng::refs::setActive(levelSelectionUI.levelsBtn, true);
}

void Zarn_LevelSelection::NormalLevels() {
  eng::refs::play(soundProps.defaultBtnSFX);
  eng::refs::setActive(levelSelectionUI.normalLevelPanel, true);
  eng::refs::setActive(levelSelectionUI.specialLevelPanel, false);
  eng::refs::setActive(levelSelectionUI.eventsBtn, true);
  eng::refs::setActive(levelSelectionUI.levelsBtn, false);
}

// Without a tap beforehand, selectedLevel still has its initial value, and that level is played.
// The index counts from 0, so the button labelled 4 passes on 3. It has to be in the run state
// before the load starts, because the gameplay scene takes its level from there.
void Zarn_LevelSelection::PlayLevel() {
  eng::refs::play(soundProps.nextBtnSFX);
  GameManager::Instance().selectedLevel = selectedLevel;
  eng::refs::setActive(levelSelectionUI.loadingPanel, true);
  // The load runs as a routine over several frames, and the report below does not wait for it to
  // finish.
  startRoutine(LoadScene());
  screen::Report("level_selection_completed", "completed");
}

// The highlighted level is not handed over on the way back: only PlayLevel writes it to the run
// state.
void Zarn_LevelSelection::BackBtn() {
  eng::refs::play(soundProps.backBtnSFX);
  engine().scenes.loadScene(SceneName(PreviousScene));
  screen::Report("level_selection_to_player_selection", "completed");
}

// Only opens the offer; no coins move here. The index counts from 0 and is checked first, so a bad
// one leaves both the panel and the remembered level as they were.
void Zarn_LevelSelection::UnlockBtn(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(specialLevelProps.size())) {
    ENG_WARN(this, "Level selection: there is no special level " + std::to_string(levelIndex) + " to unlock");
    return;
  }
  eng::refs::play(soundProps.defaultBtnSFX);
  // Clears the message that an earlier failed purchase may have left showing.
  eng::refs::setEnabled(levelSelectionUI.notEnoughCoins, false);
  lockedLevelIndex = levelIndex;
  eng::refs::setActive(levelSelectionUI.unlockPanel, true);
  eng::GameObject* body = screen::Child(levelSelectionUI.unlockPanel.get(), 0);
  eng::refs::setText(screen::ChildText(screen::Child(body, 1), 0), std::to_string(specialLevelProps[levelIndex].unlockCoins));
}

// Buys using the index that UnlockBtn stored. The checks come before any change, so a refused
// purchase leaves the coins and the count untouched and the panel open.
void Zarn_LevelSelection::PurchaseWithCoins() {
  eng::refs::setEnabled(levelSelectionUI.notEnoughCoins, false);
  eng::refs::play(soundProps.buyingBtnSFX);
  if (lockedLevelIndex < 0 || lockedLevelIndex >= static_cast<int>(specialLevelProps.size())) {
    ENG_WARN(this, "Level selection: there is no special level " + std::to_string(lockedLevelIndex) + " to buy");
    return;
  }
  SaveData& data = SaveData::Instance();
  const int cost = specialLevelProps[lockedLevelIndex].unlockCoins;
  // Having exactly the price is enough: 300 coins buy a level that costs 300 and leave 0.
  if (data.Coins < cost) {
    eng::refs::setEnabled(levelSelectionUI.notEnoughCoins, true);
    eng::Log::info("Not Enough Coins");
    return;
  }
  eng::refs::setActive(levelSelectionUI.unlockPanel, false);
  // The next locked level in list order unlocks; the price is that of the panel's level.
  data.EventsUnlocked += 1;
  // The cost is widened to long long before it is negated, so the negation cannot overflow an int.
  // With 500 coins and a cost of 300, the sum leaves 200.
  data.Coins = addCoinsClamped(data.Coins, -static_cast<long long>(cost));
  eng::refs::setText(levelSelectionUI.totalCoins, std::to_string(data.Coins));
  // The buttons are redrawn from the new count, and the save follows once the coins and the count
  // have both changed, so the two are stored together.
  CheckLevelStatus();
  Zarn_SaveLoad::SaveProgress();
}

// Spends nothing and leaves lockedLevelIndex alone; the next valid UnlockBtn call overwrites it.
void Zarn_LevelSelection::CancleBtn() {
  eng::refs::play(soundProps.defaultBtnSFX);
  eng::refs::setActive(levelSelectionUI.unlockPanel, false);
}

void Zarn_LevelSelection::ShowAds(int id, const std::string& SceneName) { Zarn_AdsManager::ShowInterstitial(id, SceneName); }

// Loads the next scene in the background while the label and bar follow its progress.
eng::Routine Zarn_LevelSelection::LoadScene() {
  if (LoadingSequence) {
    ShowAds(LoadingSequenceID, screen::OwnSceneName(*this));
    // The wait is a fixed three seconds, not tied to the ad closing, and the load begins only
    // after it.
    co_await eng::waitSeconds(3);
  }
  asyncOperation = engine().scenes.loadSceneAsync(SceneName(NextScene));
  // The local copy shares ownership, so the operation stays alive through the loop even if the
  // member is given another one.
  auto op = asyncOperation;
  while (!op->isDone) {
    screen::ShowLoadProgress(levelSelectionUI.loadProgressText.get(), levelSelectionUI.barFill.get(), op->progress, false);
    // Hands control back to the engine until the next frame; without it this loop would block the
    // frame it runs in.
    co_await eng::nextFrame();
  }
}

}  // namespace game
