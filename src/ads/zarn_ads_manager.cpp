/*
 * Gives the framework screens ad calls that show no ad: the interstitial call only looks the ad
 * manager up, the other three have empty bodies.
 */
#include "ads/zarn_ads_manager.h"

#include "ads/my_ads_manager.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace game {

void Zarn_AdsManager::ShowInterstitial(int, const std::string&) {
  if (!MyAdsManager::Instance()) ENG_WARN("ZarnAdsManager", "MyAdsManager Instance Not Found !");
}

void Zarn_AdsManager::ShowRewardedVideo(int, const std::string&) {}
void Zarn_AdsManager::ShowBanner(int, const std::string&) {}
void Zarn_AdsManager::HideBanner() {}

}  // namespace game
