// The rewarded-video offer wall: a list of offers (coin boost, revive, level skip), each with
// its panel and button. It records which offer was pressed and, when told that the video
// was watched, grants that offer's reward and hides the offers. A coin boost doubles what
// the player earned in the current gameplay level through the gameplay controller.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {
class Button;
}

namespace game {

// One offer.
struct Rewarded_Videos_Properties {
  ENG_RECORD(Rewarded_Videos_Properties)
 public:
  enum class RewardType { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

  RewardType rewardType = RewardType::coinsBoost;
  eng::Ref<eng::GameObject> rewardPanel;  // may be absent
  eng::Ref<eng::Button> AdVideoBtn;       // may be absent
};
ENG_ENUM_NAMES(Rewarded_Videos_Properties::RewardType, {0, "coinsBoost"}, {1, "revivePlayer"}, {2, "skipLevel"})

class Zarn_OfferWall : public eng::Component {
  ENG_COMPONENT(Zarn_OfferWall)
 public:
  enum class RewardType { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

  RewardType rewardType = RewardType::coinsBoost;  // the reward comes from the pressed offer instead
  std::vector<Rewarded_Videos_Properties> videosProperties;
  int SequenceID = 5;
  int rewardIndex = 0;  // the offer last pressed

  // Grants the reward of offer rewardIndex, then hides every offer. To be connected to the
  // completion of a rewarded video.
  void RewardedVideoCompleted();
  // Hides every offer: its panel, or else its button's object.
  void HideOffers();

  void start() override;
};
ENG_ENUM_NAMES(Zarn_OfferWall::RewardType, {0, "coinsBoost"}, {1, "revivePlayer"}, {2, "skipLevel"})

}  // namespace game
