#include "services/coins_adder.h"

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_COMPONENT(CoinsAdder)
void CoinsAdder::reflect(eng::Reflect<CoinsAdder>& r) {
  using T = CoinsAdder;
  r.field("coins", &T::coins).field("totalCoins", &T::totalCoins).field("addCoins", &T::addCoins);
  r.field("doItrations", &T::doItrations).field("addNow", &T::addNow).field("resetNow", &T::resetNow);
  r.field("coinSound", &T::coinSound).field("coinsAnim", &T::coinsAnim);
  r.method("ResetVlaues", &T::ResetVlaues);
  r.method("CoinsAddition", &T::CoinsAddition);
}

void CoinsAdder::start() {
  EnsureProgressLoaded();
  eng::refs::setText(coins, std::to_string(SaveData::Instance().Coins));
}

void CoinsAdder::update() {
  if (addNow) {
    totalCoins = SaveData::Instance().Coins;
    addNow = false;
    // Shown before the count-up starts: a count-up with nothing to add ends at once and
    // hides it again, which it could not do if it were shown afterwards.
    eng::refs::setActive(coinsAnim, true);
    startRoutine(CoinsAddition());
  }
  if (resetNow) {
    resetNow = false;
    ResetVlaues();
  }
}

void CoinsAdder::ResetVlaues() {
  totalCoins = 0;
  addCoins = 0;
}

eng::Routine CoinsAdder::CoinsAddition() {
  // The amount is fixed when the count-up starts; a later change of addCoins does not alter it.
  // A step count below one (a scene mistake) counts the amount in one step, so it is never
  // divided by zero or credited only in part.
  int iterations = doItrations < 1 ? 1 : doItrations;
  int stepAmount = addCoins / iterations;
  int remainder = addCoins % iterations;
  int stepCount = iterations;
  if (stepAmount == 0) {
    remainder = 0;
    stepAmount = 1;
    stepCount = addCoins;
  }
  eng::refs::play(coinSound);
  SaveData& data = SaveData::Instance();
  for (int i = 0; i < stepCount; ++i) {
    totalCoins = addCoinsClamped(totalCoins, stepAmount);
    data.Coins = addCoinsClamped(data.Coins, stepAmount);
    eng::refs::setText(coins, std::to_string(totalCoins));
    co_await eng::waitRealtime(0.1f);
  }
  totalCoins = addCoinsClamped(totalCoins, remainder);
  data.Coins = addCoinsClamped(data.Coins, remainder);
  eng::refs::setText(coins, std::to_string(totalCoins));
  eng::refs::stop(coinSound);
  Zarn_SaveLoad::SaveProgress();
  eng::refs::setActive(coinsAnim, false);
}

}  // namespace game
