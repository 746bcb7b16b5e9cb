/*
 * Offers rewarded videos on panels and applies the reward when one is earned. update notices a
 * panel opening and shows the offer of the same index; WatchVideo subscribes to the ad events,
 * lets the clock run and shows the video. The completed event then leads to the reward, while the
 * closed event starts a wait that drops the request if no reward follows. requested_ marks a video
 * asked for here, and whichever of those two paths clears it also puts the time scale back.
 */
#include "framework/sample/sample_video_offers.h"

#include "ads/my_ads_manager.h"
#include "framework/zarn_game_controller.h"
#include "framework/zarn_offer_wall.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/optional_refs.h"
#include "state/game_manager.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_COMPONENT(SampleVideoOffers)
void SampleVideoOffers::reflect(eng::Reflect<SampleVideoOffers>& r) {
  using T = SampleVideoOffers;
  r.field("offerWall", &T::offerWall).field("controller", &T::controller).field("showWith", &T::showWith);
  r.field("noVideoNotice", &T::noVideoNotice).field("reviveSeconds", &T::reviveSeconds);
  r.method("WatchVideo", &T::WatchVideo).method("OnVideoCompleted", &T::OnVideoCompleted);
  r.method("Revive", &T::Revive).method("SkipLevel", &T::SkipLevel);
}

void SampleVideoOffers::update() {
  // New entries count as closed, so a panel already open at the first update still gets its offer.
  wasOpen_.resize(showWith.size(), false);
  for (size_t i = 0; i < showWith.size(); ++i) {
    eng::GameObject* panel = showWith[i].get();
    bool open = panel && panel->activeInHierarchy();
    // Acts only on the change from closed to open; an offer hidden while its panel stays open is
    // not brought back each frame.
    if (open && !wasOpen_[i]) ShowOffer(static_cast<int>(i));
    wasOpen_[i] = open;
  }
}

void SampleVideoOffers::ShowOffer(int index) {
  Zarn_OfferWall* wall = offerWall.get();
  if (!wall || index < 0 || index >= static_cast<int>(wall->videosProperties.size())) return;
  const Rewarded_Videos_Properties& offer = wall->videosProperties[index];
  eng::refs::setActive(offer.rewardPanel, true);
  eng::refs::setActive(offer.AdVideoBtn, true);
}

void SampleVideoOffers::WatchVideo(int index) {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads || !ads->IsRewardedAvailable()) {
    eng::Log::info("Offer " + std::to_string(index) + ": no rewarded video is available right now");
    startRoutine(FlashNotice());
    return;
  }
  // Connected at the first video and kept for later ones until the component is disabled or
  // destroyed. The handlers hold a Ref and test it, so they do nothing once the component is gone.
  if (!completed_.connected()) {
    eng::Ref<SampleVideoOffers> self(this);
    completed_ = ads->onRewardedVideoAdCompletedEvent.connect([self] {
      if (SampleVideoOffers* s = self.get()) s->OnVideoCompleted();
    });
    closed_ = ads->onRewardedVideoClosedEvent.connect([self] {
      if (SampleVideoOffers* s = self.get(); s && s->requested_) s->startRoutine(s->ForgetUnrewardedVideo());
    });
  }
  requested_ = true;
  // The end panels stop the game clock, and the reward arrives on it: let it run meanwhile.
  timeScaleBefore_ = eng::Time::timeScale();
  eng::Time::setTimeScale(1);
  ads->ShowRewardedVideos();
}

void SampleVideoOffers::OnVideoCompleted() {
  if (!requested_) return;  // a video some other screen asked for
  requested_ = false;
  // Put back before the reward is applied: Revive sets the scale to 1, and restoring afterwards
  // would undo that.
  eng::Time::setTimeScale(timeScaleBefore_);
  Zarn_OfferWall* wall = offerWall.get();
  if (!wall) return;
  int index = wall->rewardIndex;
  bool known = index >= 0 && index < static_cast<int>(wall->videosProperties.size());
  // Index and kind are read before the wall handles the completion, so nothing it changes can
  // alter the choice below. For an unknown index coinsBoost is only a filler, as the method
  // returns before using it.
  auto kind = known ? wall->videosProperties[index].rewardType : Rewarded_Videos_Properties::RewardType::coinsBoost;
  wall->RewardedVideoCompleted();
  if (!known) return;
  if (kind == Rewarded_Videos_Properties::RewardType::revivePlayer) Revive();
  if (kind == Rewarded_Videos_Properties::RewardType::skipLevel) SkipLevel();
}

void SampleVideoOffers::Revive() {
  Zarn_GameController* c = controller.get();
  Gameplay_Level_Props* level = c ? c->Level() : nullptr;
  if (!level || !level->isTimeBased) return;
  // The level goes on where it stopped, with some more time on the clock.
  c->totalSeconds += reviveSeconds;
  // Carries whole minutes: 50 s left plus 30 s gives 80, which becomes 1 more minute and 20 s.
  // Exactly 60 stays in the seconds.
  while (c->totalSeconds > 60) {
    c->totalSeconds -= 60;
    c->totalMinutes += 1;
  }
  c->SetTime();
  // With showStats false again, a SampleLevel with targets left accepts taps once the clock runs.
  GameManager::Instance().showStats = false;
  eng::refs::setActive(c->gameplay_UI.levelFailPanel, false);
  c->SetControlsActive(true);
  eng::Time::setTimeScale(1);
  // Started last, so the countdown begins with the new time, the cleared flag and a running clock.
  c->startRoutine(c->TimeManager());
}

void SampleVideoOffers::SkipLevel() {
  Zarn_GameController* c = controller.get();
  if (!c) return;
  // Skipping the newest level opens the next one, as completing it would.
  if (c->UnlockNextLevel()) Zarn_SaveLoad::SaveProgress();
  c->NextLevel();
}

eng::Routine SampleVideoOffers::ForgetUnrewardedVideo() {
  // An earned reward arrives 0.5 s after the close; without one the video was closed early.
  co_await eng::waitRealtime(1);
  // OnVideoCompleted clears the flag when the reward came within the second, and has then restored
  // the time scale itself.
  if (!requested_) co_return;
  requested_ = false;
  eng::Time::setTimeScale(timeScaleBefore_);
}

eng::Routine SampleVideoOffers::FlashNotice() {
  eng::refs::setActive(noVideoNotice, true);
  co_await eng::waitRealtime(2);
  eng::refs::setActive(noVideoNotice, false);
}

// After this a late event or a waiting ForgetUnrewardedVideo finds no request to act on, and the
// next WatchVideo subscribes afresh.
void SampleVideoOffers::Unsubscribe() {
  completed_.disconnect();
  closed_.disconnect();
  requested_ = false;
}

void SampleVideoOffers::onDisable() { Unsubscribe(); }
void SampleVideoOffers::onDestroy() { Unsubscribe(); }

}  // namespace game
