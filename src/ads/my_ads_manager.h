// The ad manager: the single component through which the game shows advertisements. It
// drives the first ad SDK and the mediation SDK side by side (the first is preferred where
// it has an ad loaded), survives scene loads (a later copy destroys itself) and reports a
// rewarded video watched to its reward through onRewardedVideoAdCompletedEvent, 0.5 s after
// the SDK's reward callback. While a full-screen ad is up the game's audio is paused and muted.
//
// Every scene places it through the template "AdsManager" (assets/templates/AdsManager.json),
// which also binds the seven relays of the first SDK's callbacks to their handlers. Ad-unit
// ids, the SDK key, adsType, isDebugLog and the banner positions start from the settings
// "ads.*"; a scene may override them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/event_list.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/mobile_ads.h"

namespace game {

enum class AdsType { TestAds = 0, LiveAds = 1 };
ENG_ENUM_NAMES(AdsType, {0, "TestAds"}, {1, "LiveAds"})

// The reward event's callback type: no arguments, no result.
using actionRewardedCompleted = std::function<void()>;

class MyAdsManager : public eng::Component {
  ENG_COMPONENT(MyAdsManager)
 public:
  MyAdsManager();
  ~MyAdsManager() override;

  // The registered manager; when none is registered, the first one found in the loaded
  // scenes (then registered and marked to survive scene loads); nullptr when there is none.
  static MyAdsManager* Instance();
  // The registered manager itself, without any lookup (nullptr when none is registered).
  static MyAdsManager* Registered();

  // --- used by the screens ---
  bool IsInterstitialAvailable();
  void ShowInterstitialAds();
  bool IsRewardedAvailable();
  void ShowRewardedVideos();
  // As above; when the first SDK shows the video, `actionToCall` runs instead of the event.
  void ShowRewardedVideos(std::function<void()> actionToCall);

  // The reward event: screens subscribe while they are active (key: the screen's address).
  eng::Event<> onRewardedVideoAdCompletedEvent;
  // A rewarded video was closed, watched or not (its reward, if earned, follows 0.5 s later).
  eng::Event<> onRewardedVideoClosedEvent;

  // --- settings (declaration order of the record) ---
  AdsType adsType = AdsType::TestAds;
  eng::mobileads::AdPosition AdmobBannerPosition = eng::mobileads::AdPosition::Bottom;
  std::string AdmobAppId;
  std::string AdmobBannerId;
  std::string AdmobInterstitialID;
  std::string AdmobRVId;
  std::string AdmobNativeId;
  std::string AdmobAppOpenId;
  eng::mediation::BannerPosition applovinBannerPosition = eng::mediation::BannerPosition::TopCenter;
  std::string MaxSdkKey;
  std::string BannerAdUnitId;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string MRecAdUnitId;
  bool isDebugLog = false;

  // --- state ---
  bool isAdmobBannerLoaded = false;
  bool isNativeLoaded = false;
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  bool isAdmobInitialized = false;
  std::shared_ptr<eng::mobileads::AppOpenAd> appOpenAd;
  std::shared_ptr<eng::mobileads::BannerView> bannerView;
  std::shared_ptr<eng::mobileads::InterstitialAd> interstitialAd;
  std::shared_ptr<eng::mobileads::RewardedAd> rewardedAd;
  std::shared_ptr<eng::mobileads::RewardedInterstitialAd> rewardedInterstitialAd;

  // Relays of the first SDK's callbacks (bound to the handlers below by the scene).
  eng::EventList OnBannerAdLoadEvent;
  eng::EventList OnBannerAdFailToLoadEvent;
  eng::EventList OnAdmobInterstitialLoadedEvent;
  eng::EventList OnAdmobInterstitialClosedEvent;
  eng::EventList OnRewardedLoadedEvent;
  eng::EventList OnUserEarnedRewardEvent;
  eng::EventList OnRewardedClosedEvent;

  bool isAdmobRewardedAvailable = false;
  bool isAdmobInterstitialAvailable = false;
  bool isShowingAppOpenAd = false;
  bool isAppOpenAdAvailable = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;
  int bannerRetryCount = 0;
  std::function<void()> rewardedAction;

  // --- operations available to scene bindings ---
  void ShowBanner();
  void HideBanner();
  void ShowRewardedInterstitialAd();
  void InitializeApplovinRewardedInterstitial();
  void InitializeMRecAds();
  void ToggleMRecVisibility();
  void LoadAppOpenAd();
  void ShowAppOpenAdIfAvailable();
  void DestroyBannerAd();

  // --- first SDK ---
  eng::mobileads::AdRequest CreateAdRequest();
  void RequestBannerView();
  void RequestInterstitialAds();
  void InitializeRewardedAd();
  void RequestRewardedAd();
  // Handlers reached through the relays.
  void OnAdmobBannerAdLoaded();
  void OnAdmobBannerAdFailToLoad();
  void OnInterstitialLoaded();
  void OnInterstitialClosed();
  void OnRewardedLoaded();
  void OnRewardEarned();
  void OnRewardClosed();

  // --- mediation SDK ---
  void InitializeApplovinInterstitial();
  void LoadApplovinInterstitial();
  void ShowApplovinInterstitial();
  void InitializeApplovinRewarded();
  void LoadApplovinRewarded();
  void ShowApplovinRewarded();
  void LoadApplovinRewardedInterstitial();
  void InitializeApplovinBanner();
  void ShowApplovinBanner();
  void HideApplovinBanner();

  // Runs the one-shot action or fires the reward event (reached by a delayed call).
  void GiveReward();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  static eng::Ref<MyAdsManager> instance;
  void ApplyTestIds();
  void OnMaxSdkInitialized();
  void PauseAndMuteAudio();
  void ResumeAudio();
  // A log line of the mediation callbacks (only with isDebugLog).
  void DebugLog(const std::string& line, bool warning = false) const;
  // Delay of the n-th consecutive mediation load failure: 2, 4, 8, 16, 32, 64, 64, ... s.
  static float RetryDelay(int attempt);
  void Unsubscribe();
  // A first-SDK full-screen ad could not show: audio paused for it comes back.
  void OnAdmobShowFailed(const eng::mobileads::AdError& e, bool rewarded);
  void WireShowFailure(eng::mobileads::FullScreenAd& ad, bool rewarded);
};

}  // namespace game
