// The framework screens' fixed set of ad calls. Only the interstitial call does anything:
// it warns when no ad manager exists.
#pragma once

#include <string>

namespace game {

class Zarn_AdsManager {
 public:
  static void ShowInterstitial(int sequenceID, const std::string& SceneName);
  static void ShowRewardedVideo(int sequenceID, const std::string& SceneName);
  static void ShowBanner(int sequenceID, const std::string& SceneName);
  static void HideBanner();
};

}  // namespace game
