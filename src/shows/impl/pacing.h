// The show's interstitials: the wardrobe gate (one per 45 s, announced for 2 s), the button
// gate (one press per 45 s, announced for 1 s of real time) and the plain call used by
// submit, back and play.
#pragma once

#include "ads/my_ads_manager.h"
#include "platform/core/log.h"
#include "platform/ui/optional_refs.h"
#include "shows/dress_up_show.h"

namespace game {

template <class Table>
void DressUpShow<Table>::ShowInterStitial() {
  if (auto* ads = MyAdsManager::Registered()) ads->ShowInterstitialAds();
}

template <class Table>
void DressUpShow<Table>::CheckInterstitialAD() {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) return;
  eng::Log::info("ffff");
  if (ads->IsInterstitialAvailable() && canShowInterstitial) {
    canShowInterstitial = false;
    startRoutine(AdDelay(45));
    startRoutine(ShowInterstitialAD());
  }
}

template <class Table>
eng::Routine DressUpShow<Table>::AdDelay(float _Delay) {
  co_await eng::waitSeconds(_Delay);
  canShowInterstitial = !canShowInterstitial;
}

template <class Table>
eng::Routine DressUpShow<Table>::ShowInterstitialAD() {
  if (uIElements.AdPenl) {
    eng::refs::setActive(uIElements.AdPenl, true);
    co_await eng::waitSeconds(2);
    eng::refs::setActive(uIElements.AdPenl, false);
  }
  ShowInterStitial();
}

template <class Table>
void DressUpShow<Table>::ShowAd() {
  if (!ADTime) return;
  startRoutine(AdDelay());
  ADTime = false;
  startRoutine(ADTimeCounter());
}

template <class Table>
eng::Routine DressUpShow<Table>::AdDelay() {
  MyAdsManager* ads = MyAdsManager::Registered();
  if (!ads || !ads->IsInterstitialAvailable()) co_return;
  eng::refs::setActive(uIElements.AdPenl, true);
  co_await eng::waitRealtime(1);
  eng::refs::setActive(uIElements.AdPenl, false);
  ShowInterStitial();
}

template <class Table>
eng::Routine DressUpShow<Table>::ADTimeCounter() {
  co_await eng::waitSeconds(45);
  ADTime = true;
}

}  // namespace game
