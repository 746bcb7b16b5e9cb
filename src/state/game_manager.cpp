/*
 * Keeps one GameManager in the engine context, made on first use, and uses its `Initialized` flag
 * to load the progress record once per run.
 */
#include "state/game_manager.h"

#include <memory>
#include "platform/io/reflection.h"

#include "platform/core/context.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_RECORD(GameManager)
void GameManager::reflect(eng::Reflect<GameManager>& r) {
  using T = GameManager;
  r.field("Initialized", &T::Initialized).field("bannerCalled", &T::bannerCalled).field("GameStatus", &T::GameStatus);
  r.field("objectivesAchieved", &T::objectivesAchieved).field("SessionStatus", &T::SessionStatus);
  r.field("SessionAd", &T::SessionAd).field("selectedPlayer", &T::selectedPlayer).field("selectedLevel", &T::selectedLevel);
  r.field("totalKills", &T::totalKills).field("ItemIndex", &T::ItemIndex).field("selectedmode", &T::selectedmode);
  r.field("selectedTexture", &T::selectedTexture).field("stopPlaying", &T::stopPlaying).field("showStats", &T::showStats);
  r.field("challengeShow", &T::challengeShow).field("challengeId", &T::challengeId);
}

namespace {
std::unique_ptr<GameManager>& slot() {
  return eng::context().get<std::unique_ptr<GameManager>>();  // the run's state
}
}  // namespace

GameManager& GameManager::Instance() {
  if (!slot()) slot() = std::make_unique<GameManager>();
  return *slot();
}

// Destroys the old object, so references taken from Instance() before this call must not be used
// after it. `Initialized` is false again, and the next EnsureProgressLoaded() reads the save file
// anew.
void GameManager::ResetInstance() { slot() = std::make_unique<GameManager>(); }

void EnsureProgressLoaded() {
  GameManager& gm = GameManager::Instance();
  if (gm.Initialized) return;
  // Set before loading and kept whatever the outcome, so later screens neither retry a failed load
  // nor overwrite progress made since.
  gm.Initialized = true;
  Zarn_SaveLoad::LoadProgress();
}

}  // namespace game
