// Connects the gameplay scene's offer wall to the ad manager: shows an offer when the panel
// it belongs to opens, plays the rewarded video when the offer's button is pressed, and
// hands the reward to the offer wall when the video was watched to its end. A revive then
// gives a timed level some more seconds; a level skip opens the next level.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"
#include "platform/routine/routine.h"

namespace game {

class Zarn_OfferWall;
class Zarn_GameController;

class SampleVideoOffers : public eng::Component {
  ENG_COMPONENT(SampleVideoOffers)
 public:
  eng::Ref<Zarn_OfferWall> offerWall;
  eng::Ref<Zarn_GameController> controller;
  // Offer i is shown whenever showWith[i] opens (the panel it sits on).
  std::vector<eng::Ref<eng::GameObject>> showWith;
  eng::Ref<eng::GameObject> noVideoNotice;  // shown for a moment when no video can play
  int reviveSeconds = 15;

  // The button of offer `index` was pressed: play a rewarded video for it.
  void WatchVideo(int index);
  // The ad manager's reward event: pays the offer the video was asked for.
  void OnVideoCompleted();
  // What a revive does: a failed timed level goes on with reviveSeconds more on the clock.
  void Revive();
  // What a level skip does: the next level opens (and unlocks, as completing it would).
  void SkipLevel();

  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void ShowOffer(int index);
  void Unsubscribe();
  eng::Routine FlashNotice();
  // After a close: the game clock as it was, and no reward owed, when no reward followed.
  eng::Routine ForgetUnrewardedVideo();
  bool requested_ = false;
  eng::Connection completed_, closed_;  // the ad manager's rewarded video, once asked for
  float timeScaleBefore_ = 1;
  std::vector<bool> wasOpen_;
};

}  // namespace game
