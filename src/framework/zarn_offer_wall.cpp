/*
 * Turns a button press into an index and that index into a reward. start() gives each offer's
 * button a listener that stores the offer's position in rewardIndex, and RewardedVideoCompleted()
 * reads it back, so the press has to come before the completion call. Without a press, rewardIndex
 * keeps its initial value, 0 by default.
 */
#include "framework/zarn_offer_wall.h"

#include "framework/zarn_game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"

namespace game {

ENG_REGISTER_RECORD(Rewarded_Videos_Properties)
void Rewarded_Videos_Properties::reflect(eng::Reflect<Rewarded_Videos_Properties>& r) {
  using T = Rewarded_Videos_Properties;
  r.field("rewardType", &T::rewardType).field("rewardPanel", &T::rewardPanel).field("AdVideoBtn", &T::AdVideoBtn);
}

ENG_REGISTER_COMPONENT(Zarn_OfferWall)
void Zarn_OfferWall::reflect(eng::Reflect<Zarn_OfferWall>& r) {
  using T = Zarn_OfferWall;
  r.field("rewardType", &T::rewardType).field("videosProperties", &T::videosProperties);
  r.field("SequenceID", &T::SequenceID).field("rewardIndex", &T::rewardIndex);
  r.method("RewardedVideoCompleted", &T::RewardedVideoCompleted).method("HideOffers", &T::HideOffers);
}

void Zarn_OfferWall::start() {
  // The listeners hold this reference and test it on each click, so a press that arrives after the
  // wall is gone does nothing.
  eng::Ref<Zarn_OfferWall> self(this);
  for (int i = 0; i < static_cast<int>(videosProperties.size()); ++i)
    if (eng::Button* b = videosProperties[i].AdVideoBtn.get())
      b->onClick.addListener([self, i] {
        if (Zarn_OfferWall* wall = self.get()) wall->rewardIndex = i;
      });
  HideOffers();
}

void Zarn_OfferWall::HideOffers() {
  for (auto& offer : videosProperties) {
    if (eng::GameObject* panel = offer.rewardPanel.get())
      panel->setActive(false);
    else if (eng::Button* b = offer.AdVideoBtn.get())
      b->gameObject().setActive(false);
  }
}

void Zarn_OfferWall::RewardedVideoCompleted() {
  // With an empty list even the default index 0 is out of range. The early return leaves the
  // offers as they are.
  if (rewardIndex < 0 || rewardIndex >= static_cast<int>(videosProperties.size())) {
    ENG_WARN(this, "Offer wall: there is no offer " + std::to_string(rewardIndex) + " to grant");
    return;
  }
  switch (videosProperties[rewardIndex].rewardType) {
    case Rewarded_Videos_Properties::RewardType::coinsBoost:
      // Without a controller nothing is doubled, but the offers are still hidden below.
      if (auto* controller = eng::findObjectOfType<Zarn_GameController>(true)) controller->DoubleYourReward();
      break;
    case Rewarded_Videos_Properties::RewardType::revivePlayer:
      eng::Log::info("Revive Player");
      break;
    case Rewarded_Videos_Properties::RewardType::skipLevel:
      eng::Log::info("Skip Level");
      break;
  }
  HideOffers();
}

}  // namespace game
