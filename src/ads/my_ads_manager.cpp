/*
 * Runs the game's ads through two SDKs, trying the mobileads one first and the mediation one as
 * fallback, behind shared show, hide and availability calls. One manager is kept across scenes;
 * its start settles the ids, subscribes and starts both SDKs, and their ready callbacks create and
 * load the ads. Callbacks of mobileads banners, interstitials and rewarded videos go out through
 * relay event lists, whose bound handlers set the flags the show methods test, while mediation
 * callbacks are lambdas that act on the manager directly. Interstitials and rewarded videos mute
 * the audio before showing, and their close or failure callbacks restore it.
 */
#include "ads/my_ads_manager.h"

#include <algorithm>
#include <cstdint>
#include "platform/io/reflection.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/settings.h"
#include "platform/ui/audio_source.h"

namespace game {

namespace mobileads = eng::mobileads;
namespace mediation = eng::mediation;

// Claimed by awake or by Instance(), whichever runs first, and given up in onDestroy only by the
// manager that holds it.
eng::Ref<MyAdsManager> MyAdsManager::instance;

namespace {

// An enum setting by value name; the fallback (with a warning) when it is not one.
template <class E>
E enumSetting(const char* path, E fallback) {
  // A missing setting gives the fallback silently. A string must match an enum entry's name
  // exactly, case included; an unknown name or a value that is not a string, such as a number,
  // falls through to the warning.
  eng::Json v = eng::Settings::get(path);
  if (v.is_null()) return fallback;
  if (v.is_string())
    for (auto& e : enumEntries(E{}))
      if (v.get<std::string>() == e.name) return static_cast<E>(e.value);
  ENG_WARN("MyAdsManager",
           std::string("setting ") + path + " is not a value of " + enumTypeName(E{}) + "; using " + eng::enumName(fallback));
  return fallback;
}

// A setting's text into a field, only when the setting is there.
void stringSetting(const std::string& path, std::string& field) {
  // A value of another type is ignored like a missing one, so the field keeps what it held. An
  // empty string counts as present and does overwrite it.
  eng::Json v = eng::Settings::get(path);
  if (v.is_string()) field = v.get<std::string>();
}

}  // namespace

ENG_REGISTER_COMPONENT(MyAdsManager)
void MyAdsManager::reflect(eng::Reflect<MyAdsManager>& r) {
  r.field("adsType", &MyAdsManager::adsType);
  r.field("AdmobBannerPosition", &MyAdsManager::AdmobBannerPosition);
  r.field("AdmobAppId", &MyAdsManager::AdmobAppId);
  r.field("AdmobBannerId", &MyAdsManager::AdmobBannerId);
  r.field("AdmobInterstitialID", &MyAdsManager::AdmobInterstitialID);
  r.field("AdmobRVId", &MyAdsManager::AdmobRVId);
  r.field("AdmobNativeId", &MyAdsManager::AdmobNativeId);
  r.field("AdmobAppOpenId", &MyAdsManager::AdmobAppOpenId);
  r.field("applovinBannerPosition", &MyAdsManager::applovinBannerPosition);
  r.field("MaxSdkKey", &MyAdsManager::MaxSdkKey);
  r.field("BannerAdUnitId", &MyAdsManager::BannerAdUnitId);
  r.field("InterstitialAdUnitId", &MyAdsManager::InterstitialAdUnitId);
  r.field("RewardedAdUnitId", &MyAdsManager::RewardedAdUnitId);
  r.field("RewardedInterstitialAdUnitId", &MyAdsManager::RewardedInterstitialAdUnitId);
  r.field("MRecAdUnitId", &MyAdsManager::MRecAdUnitId);
  r.field("isDebugLog", &MyAdsManager::isDebugLog);
  r.field("isAdmobBannerLoaded", &MyAdsManager::isAdmobBannerLoaded);
  r.field("isNativeLoaded", &MyAdsManager::isNativeLoaded);
  r.field("isBannerShowing", &MyAdsManager::isBannerShowing);
  r.field("isMRecShowing", &MyAdsManager::isMRecShowing);
  r.field("isAdmobInitialized", &MyAdsManager::isAdmobInitialized);
  r.field("OnBannerAdLoadEvent", &MyAdsManager::OnBannerAdLoadEvent);
  r.field("OnBannerAdFailToLoadEvent", &MyAdsManager::OnBannerAdFailToLoadEvent);
  r.field("OnAdmobInterstitialLoadedEvent", &MyAdsManager::OnAdmobInterstitialLoadedEvent);
  r.field("OnAdmobInterstitialClosedEvent", &MyAdsManager::OnAdmobInterstitialClosedEvent);
  r.field("OnRewardedLoadedEvent", &MyAdsManager::OnRewardedLoadedEvent);
  r.field("OnUserEarnedRewardEvent", &MyAdsManager::OnUserEarnedRewardEvent);
  r.field("OnRewardedClosedEvent", &MyAdsManager::OnRewardedClosedEvent);
  r.field("isAdmobRewardedAvailable", &MyAdsManager::isAdmobRewardedAvailable);
  r.field("isAdmobInterstitialAvailable", &MyAdsManager::isAdmobInterstitialAvailable);
  r.field("isShowingAppOpenAd", &MyAdsManager::isShowingAppOpenAd);
  r.field("isAppOpenAdAvailable", &MyAdsManager::isAppOpenAdAvailable);
  r.field("interstitialRetryAttempt", &MyAdsManager::interstitialRetryAttempt);
  r.field("rewardedRetryAttempt", &MyAdsManager::rewardedRetryAttempt);
  r.field("rewardedInterstitialRetryAttempt", &MyAdsManager::rewardedInterstitialRetryAttempt);
  r.field("bannerRetryCount", &MyAdsManager::bannerRetryCount);

  // Several of these names are also passed as strings to invoke() below, such as "GiveReward" and
  // "LoadApplovinRewarded". The compiler does not check that they agree, so rename a method's
  // string in both places.
  r.method("IsInterstitialAvailable", &MyAdsManager::IsInterstitialAvailable);
  r.method("ShowInterstitialAds", &MyAdsManager::ShowInterstitialAds);
  r.method("IsRewardedAvailable", &MyAdsManager::IsRewardedAvailable);
  // The cast picks the overload without parameters; the bare name would be ambiguous, since
  // another overload takes an action.
  r.method("ShowRewardedVideos", static_cast<void (MyAdsManager::*)()>(&MyAdsManager::ShowRewardedVideos));
  r.method("ShowBanner", &MyAdsManager::ShowBanner);
  r.method("HideBanner", &MyAdsManager::HideBanner);
  r.method("ShowRewardedInterstitialAd", &MyAdsManager::ShowRewardedInterstitialAd);
  r.method("InitializeApplovinRewardedInterstitial", &MyAdsManager::InitializeApplovinRewardedInterstitial);
  r.method("InitializeMRecAds", &MyAdsManager::InitializeMRecAds);
  r.method("ToggleMRecVisibility", &MyAdsManager::ToggleMRecVisibility);
  r.method("LoadAppOpenAd", &MyAdsManager::LoadAppOpenAd);
  r.method("ShowAppOpenAdIfAvailable", &MyAdsManager::ShowAppOpenAdIfAvailable);
  r.method("DestroyBannerAd", &MyAdsManager::DestroyBannerAd);
  r.method("RequestBannerView", &MyAdsManager::RequestBannerView);
  r.method("RequestInterstitialAds", &MyAdsManager::RequestInterstitialAds);
  r.method("InitializeRewardedAd", &MyAdsManager::InitializeRewardedAd);
  r.method("RequestRewardedAd", &MyAdsManager::RequestRewardedAd);
  r.method("OnAdmobBannerAdLoaded", &MyAdsManager::OnAdmobBannerAdLoaded);
  r.method("OnAdmobBannerAdFailToLoad", &MyAdsManager::OnAdmobBannerAdFailToLoad);
  r.method("OnInterstitialLoaded", &MyAdsManager::OnInterstitialLoaded);
  r.method("OnInterstitialClosed", &MyAdsManager::OnInterstitialClosed);
  r.method("OnRewardedLoaded", &MyAdsManager::OnRewardedLoaded);
  r.method("OnRewardEarned", &MyAdsManager::OnRewardEarned);
  r.method("OnRewardClosed", &MyAdsManager::OnRewardClosed);
  r.method("LoadApplovinInterstitial", &MyAdsManager::LoadApplovinInterstitial);
  r.method("LoadApplovinRewarded", &MyAdsManager::LoadApplovinRewarded);
  r.method("LoadApplovinRewardedInterstitial", &MyAdsManager::LoadApplovinRewardedInterstitial);
  r.method("ShowApplovinBanner", &MyAdsManager::ShowApplovinBanner);
  r.method("HideApplovinBanner", &MyAdsManager::HideApplovinBanner);
  r.method("GiveReward", &MyAdsManager::GiveReward);
}

MyAdsManager::MyAdsManager() {
  // Start values from the settings; a scene's own values are read over them.
  adsType = enumSetting("ads.adsType", AdsType::TestAds);
  isDebugLog = eng::Settings::flag("ads.isDebugLog", false);
  AdmobBannerPosition = enumSetting("ads.admob.bannerPosition", mobileads::AdPosition::Bottom);
  stringSetting("ads.admob.appId", AdmobAppId);
  stringSetting("ads.admob.bannerId", AdmobBannerId);
  stringSetting("ads.admob.interstitialId", AdmobInterstitialID);
  stringSetting("ads.admob.rewardedId", AdmobRVId);
  stringSetting("ads.admob.nativeId", AdmobNativeId);
  stringSetting("ads.admob.appOpenId", AdmobAppOpenId);
  // The two banner positions have separate settings and defaults: this one falls back to the top
  // centre, the first SDK's to the bottom.
  applovinBannerPosition = enumSetting("ads.max.bannerPosition", mediation::BannerPosition::TopCenter);
  stringSetting("ads.max.sdkKey", MaxSdkKey);
  stringSetting("ads.max.bannerId", BannerAdUnitId);
  stringSetting("ads.max.interstitialId", InterstitialAdUnitId);
  stringSetting("ads.max.rewardedId", RewardedAdUnitId);
  stringSetting("ads.max.rewardedInterstitialId", RewardedInterstitialAdUnitId);
  stringSetting("ads.max.mrecId", MRecAdUnitId);
}

// Repeats the removal done in onDestroy, so that no event list keeps a lambda holding a dead
// `this` even when onDestroy did not run.
MyAdsManager::~MyAdsManager() { Unsubscribe(); }

// ------------------------------------------------------------------ single instance

MyAdsManager* MyAdsManager::Registered() { return instance.get(); }

// Unlike Registered, this searches for a manager when none has claimed the slot, so a caller that
// runs before awake still gets one. The result is null when the search finds nothing, so callers
// must check it.
MyAdsManager* MyAdsManager::Instance() {
  if (!instance) {
    if (auto* found = eng::findObjectOfType<MyAdsManager>()) {
      instance = found;
      eng::dontDestroyOnLoad(found->gameObject());
    }
  }
  return instance.get();
}

// The first manager to wake claims the slot. If Instance() has already claimed it for this same
// object, neither branch applies and nothing more is needed.
void MyAdsManager::awake() {
  if (!instance) {
    instance = this;
    eng::dontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    // Destroys the whole game object, not just this component, so anything else attached to a
    // second copy goes with it.
    eng::destroy(&gameObject());
  }
}

void MyAdsManager::onDestroy() {
  Unsubscribe();
  // A second copy also passes through here when it is destroyed; without this test it would clear
  // the slot of the manager that stays.
  if (instance.get() == this) instance.reset();
}

// Listeners are registered with `this` as their owner, so one call per event group drops them all
// without keeping handles. An event group used for a new ad kind must be added here, or its
// lambdas would outlive the manager.
void MyAdsManager::Unsubscribe() {
  mediation::onSdkInitializedEvent().remove(this);
  mediation::interstitialEvents().removeAll(this);
  mediation::rewardedEvents().removeAll(this);
  mediation::rewardedInterstitialEvents().removeAll(this);
  mediation::bannerEvents().removeAll(this);
  mediation::mrecEvents().removeAll(this);
}

// ------------------------------------------------------------------ start-up

void MyAdsManager::ApplyTestIds() {
  // Builds the full path from its parts: section "admob.sampleIds" and key "appId" read
  // "ads.admob.sampleIds.appId". Section and key are passed separately only to keep the calls
  // below short.
  auto replace = [](const char* section, const char* key, std::string& field) {
    std::string path = std::string("ads.") + section + "." + key;
    std::string v = eng::Settings::string(path);
    // An empty value is treated like a missing one, so a blank test id never wipes the configured
    // id.
    if (v.empty())
      ENG_WARN("MyAdsManager", "MyAdsManager: setting " + path + " is missing; the configured id is kept");
    else
      field = v;
  };
  replace("admob.sampleIds", "appId", AdmobAppId);
  replace("admob.sampleIds", "bannerId", AdmobBannerId);
  replace("admob.sampleIds", "interstitialId", AdmobInterstitialID);
  replace("admob.sampleIds", "rewardedId", AdmobRVId);
  replace("admob.sampleIds", "nativeId", AdmobNativeId);
  replace("max.placeholderIds", "bannerId", BannerAdUnitId);
  replace("max.placeholderIds", "interstitialId", InterstitialAdUnitId);
  replace("max.placeholderIds", "rewardedId", RewardedAdUnitId);
  replace("max.placeholderIds", "rewardedInterstitialId", RewardedInterstitialAdUnitId);
  replace("max.placeholderIds", "mrecId", MRecAdUnitId);
}

void MyAdsManager::start() {
  if (instance.get() != this) return;  // a later copy, removed at the end of this frame
  // Must come before either SDK is started, because the ids are read when each ad is created or
  // loaded; replacing them later would not change ads already requested.
  if (adsType == AdsType::TestAds) ApplyTestIds();

  // Relays that reach no handler leave their ads unusable: say so once.
  const std::pair<const char*, const eng::EventList*> relays[] = {
      {"OnBannerAdLoadEvent", &OnBannerAdLoadEvent},
      {"OnBannerAdFailToLoadEvent", &OnBannerAdFailToLoadEvent},
      {"OnAdmobInterstitialLoadedEvent", &OnAdmobInterstitialLoadedEvent},
      {"OnAdmobInterstitialClosedEvent", &OnAdmobInterstitialClosedEvent},
      {"OnRewardedLoadedEvent", &OnRewardedLoadedEvent},
      {"OnUserEarnedRewardEvent", &OnUserEarnedRewardEvent},
      {"OnRewardedClosedEvent", &OnRewardedClosedEvent}};
  // A relay counts as connected if it has either a scene binding or a listener added in code. The
  // warning changes nothing else: start-up goes on and the ads are still requested.
  for (auto& [name, list] : relays)
    if (list->bindings.empty() && list->listenerCount() == 0)
      ENG_WARN(this, std::string("MyAdsManager: the relay ") + name + " reaches no handler (bind it in the scene)");

  // Subscribed before initializeSdk, so the event cannot be missed however soon initialization
  // finishes. The key and user id are likewise set before that call.
  mediation::onSdkInitializedEvent().add(this, [this](const mediation::SdkConfiguration&) { OnMaxSdkInitialized(); });
  mediation::setSdkKey(MaxSdkKey);
  mediation::setUserId("USER_ID");
  mediation::initializeSdk();

  mobileads::MobileAds::setiOSAppPauseOnBackground(true);
  // The callbacks below may run after the manager is gone, so they hold this reference and test it
  // instead of capturing `this`.
  eng::Ref<MyAdsManager> self(this);
  mobileads::MobileAds::initialize([self](const mobileads::InitializationStatus&) {
    // The rest touches the manager and creates ads, so it is handed to the main thread rather than
    // run wherever the SDK calls back. The reference is tested inside the inner lambda, since the
    // manager may go away between the two steps.
    mobileads::MainThreadDispatcher::runOnMainThread([self] {
      MyAdsManager* m = self.get();
      if (!m) return;
      // Must be set before the three requests, since each of them returns at once while it is
      // false.
      m->isAdmobInitialized = true;
      m->RequestInterstitialAds();
      m->InitializeRewardedAd();
      m->RequestBannerView();
    });
  });
}

// Starts the three ad kinds used as fallbacks. Rewarded interstitials and MRec ads are not started
// here: their own Initialize methods have to be called before they can be shown.
void MyAdsManager::OnMaxSdkInitialized() {
  eng::Log::info("MAX SDK Initialized");
  InitializeApplovinInterstitial();
  InitializeApplovinRewarded();
  InitializeApplovinBanner();
}

// Each load gets a fresh request. The test keyword is added only in test mode and only when it is
// set; otherwise the request carries no targeting.
mobileads::AdRequest MyAdsManager::CreateAdRequest() {
  mobileads::AdRequest request;
  if (adsType == AdsType::TestAds) {
    std::string keyword = eng::Settings::string("ads.admob.testKeyword");
    if (!keyword.empty()) request.addKeyword(keyword);
  }
  return request;
}

// ------------------------------------------------------------------ first SDK

namespace {

// A callback of a first-SDK ad that invokes one of the manager's relays while it lives.
std::function<void()> relay(MyAdsManager* m, eng::EventList MyAdsManager::*list) {
  // The list is passed as a pointer to member and looked up when the callback fires, so handlers
  // added after the ad was created are still reached.
  eng::Ref<MyAdsManager> self(m);
  return [self, list] {
    if (MyAdsManager* mm = self.get()) (mm->*list).invoke();
  };
}

}  // namespace

// Replaces any earlier view, so it serves both the first request and the retries from
// OnAdmobBannerAdFailToLoad. Before the SDK is ready it does nothing.
void MyAdsManager::RequestBannerView() {
  if (!isAdmobInitialized) return;
  // The old view is destroyed explicitly before the pointer is dropped, so two banners are not
  // kept side by side.
  if (bannerView) {
    bannerView->destroy();
    bannerView.reset();
  }
  auto size = mobileads::AdSize::anchoredAdaptiveBanner(mobileads::AdSize::FullWidth, mobileads::ScreenOrientation::Portrait);
  bannerView = mobileads::BannerView::create(AdmobBannerId, size, AdmobBannerPosition);
  // The callbacks are attached before loadAd at the end, so that no result can arrive unheard. The
  // interstitial and rewarded ads follow the same order.
  bannerView->onBannerAdLoaded = relay(this, &MyAdsManager::OnBannerAdLoadEvent);
  // The failure callback passes an error that the relay does not take, so a small lambda drops it.
  auto failed = relay(this, &MyAdsManager::OnBannerAdFailToLoadEvent);
  bannerView->onBannerAdLoadFailed = [failed](const mobileads::AdError&) { failed(); };
  bannerView->loadAd(CreateAdRequest());
}

// Shared by interstitial and rewarded ads. The flag is copied into the callback, so a failure can
// later be told apart without asking which ad sent it.
void MyAdsManager::WireShowFailure(mobileads::FullScreenAd& ad, bool rewarded) {
  eng::Ref<MyAdsManager> self(this);
  ad.onAdFailedToShow = [self, rewarded](const mobileads::AdError& e) {
    if (MyAdsManager* m = self.get()) m->OnAdmobShowFailed(e, rewarded);
  };
}

void MyAdsManager::OnAdmobShowFailed(const mobileads::AdError& e, bool rewarded) {
  ENG_WARN(this, "Ad failed to show: " + e.GetMessage());
  // No reward will come from a video that did not show, so its action must not wait for a later
  // one. A failed interstitial leaves the action alone, as it may belong to a rewarded video.
  if (rewarded) rewardedAction = nullptr;
  // Another full-screen ad on screen resumes the audio itself when it closes.
  if (e.code != mobileads::kErrorAlreadyShowing) ResumeAudio();
}

// Builds a new ad object for each load, unlike RequestRewardedAd, which loads again into the
// existing one.
void MyAdsManager::RequestInterstitialAds() {
  if (!isAdmobInitialized) return;
  // Cleared first, so ShowInterstitialAds uses the fallback while the new ad is still loading.
  isAdmobInterstitialAvailable = false;
  if (interstitialAd) {
    interstitialAd->destroy();
    interstitialAd.reset();
  }
  interstitialAd = mobileads::InterstitialAd::create(AdmobInterstitialID);
  interstitialAd->onAdLoaded = relay(this, &MyAdsManager::OnAdmobInterstitialLoadedEvent);
  interstitialAd->onAdClosed = relay(this, &MyAdsManager::OnAdmobInterstitialClosedEvent);
  WireShowFailure(*interstitialAd, false);
  interstitialAd->loadAd(CreateAdRequest());
}

// Creates the rewarded ad and wires its callbacks once; later loads go through RequestRewardedAd
// and keep that wiring. Calling this again discards the old object and starts over.
void MyAdsManager::InitializeRewardedAd() {
  if (!isAdmobInitialized) return;
  isAdmobRewardedAvailable = false;
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd = mobileads::RewardedAd::create(AdmobRVId);
  rewardedAd->onAdLoaded = relay(this, &MyAdsManager::OnRewardedLoadedEvent);
  rewardedAd->onAdClosed = relay(this, &MyAdsManager::OnRewardedClosedEvent);
  auto earned = relay(this, &MyAdsManager::OnUserEarnedRewardEvent);
  rewardedAd->onUserEarnedReward = [earned](const mobileads::Reward&) { earned(); };
  WireShowFailure(*rewardedAd, true);
  RequestRewardedAd();
}

// Loads into the object made by InitializeRewardedAd and does nothing before that has run. It is
// reached after a close, by name, and from ShowRewardedVideos when no video was ready.
void MyAdsManager::RequestRewardedAd() {
  if (!isAdmobInitialized) return;
  isAdmobRewardedAvailable = false;
  if (rewardedAd) rewardedAd->loadAd(CreateAdRequest());
}

void MyAdsManager::OnAdmobBannerAdLoaded() { isAdmobBannerLoaded = true; }

void MyAdsManager::OnAdmobBannerAdFailToLoad() {
  // Must be cleared before the branch below, because ShowApplovinBanner returns at once while this
  // flag is set.
  isAdmobBannerLoaded = false;
  bannerRetryCount += 1;
  // The first two failures request the banner again at once; the third makes the count 3, which is
  // over 2, and turns to the mediation banner.
  if (bannerRetryCount > 2)
    ShowApplovinBanner();
  else
    RequestBannerView();
}

void MyAdsManager::OnInterstitialLoaded() { isAdmobInterstitialAvailable = true; }

void MyAdsManager::OnInterstitialClosed() {
  isAdmobInterstitialAvailable = false;
  // A shown interstitial is used up, so the next one is requested right away, ready for the next
  // call to ShowInterstitialAds.
  RequestInterstitialAds();
  ResumeAudio();
}

void MyAdsManager::OnRewardedLoaded() { isAdmobRewardedAvailable = true; }

// The reward is delayed by 0.5, so the video may close before it is given. For that reason
// OnRewardClosed leaves rewardedAction in place for GiveReward to find.
void MyAdsManager::OnRewardEarned() { invoke("GiveReward", 0.5f); }

// Audio is restored before the closed event is raised, so its listeners run with sound on. The
// reload is only scheduled here, not started inside the SDK's callback.
void MyAdsManager::OnRewardClosed() {
  invoke("RequestRewardedAd", 1);
  ResumeAudio();
  onRewardedVideoClosedEvent.raise();
}

// ------------------------------------------------------------------ mediation SDK

float MyAdsManager::RetryDelay(int attempt) {
  // The delay doubles with each failure and stops growing at 64: attempt 1 gives 2, attempt 3
  // gives 8, and attempts 6 and 9 both give 64. The clamp also keeps the shift within the width of
  // an int however long the failures go on.
  int exponent = std::clamp(attempt, 0, 6);
  return static_cast<float>(1 << exponent);
}

// With isDebugLog off even the warnings are dropped, so a failure logged through here leaves no
// trace unless the flag is set.
void MyAdsManager::DebugLog(const std::string& line, bool warning) const {
  if (!isDebugLog) return;
  if (warning)
    ENG_WARN(this, line);
  else
    eng::Log::info(line);
}

// The mediation events are raised only while this manager is subscribed; onDestroy (or at
// the latest the destructor) unsubscribes, so the callbacks may hold `this`.
void MyAdsManager::InitializeApplovinInterstitial() {
  auto& ev = mediation::interstitialEvents();
  // Clearing this manager's listeners first lets the method run again without each event being
  // handled twice. The other mediation Initialize methods do the same.
  ev.removeAll(this);
  // A successful load ends the run of failures, so the next failure starts again from the shortest
  // retry delay.
  ev.onAdLoadedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { interstitialRetryAttempt = 0; });
  ev.onAdLoadFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo&) {
    // Counted before the delay is worked out, so the first failure waits 2 rather than 1, the
    // second 4 and the third 8.
    interstitialRetryAttempt += 1;
    invoke("LoadApplovinInterstitial", RetryDelay(interstitialRetryAttempt));
  });
  ev.onAdDisplayFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e, const mediation::AdInfo&) {
    DebugLog("Interstitial failed to display with error code: " + e.codeName(), true);
    // An ad that could not be displayed is replaced by a new load at once, without the growing
    // delay, which applies only to failed loads.
    LoadApplovinInterstitial();
    if (e.code != mediation::ErrorCode::FullscreenAdAlreadyShowing) ResumeAudio();
  });
  ev.onAdHiddenEvent.add(this, [this](const std::string&, const mediation::AdInfo&) {
    DebugLog("Interstitial dismissed");
    LoadApplovinInterstitial();
    ResumeAudio();
  });
  ev.onAdRevenuePaidEvent.add(this,
                              [this](const std::string&, const mediation::AdInfo&) { DebugLog("Interstitial revenue paid"); });
  // Starts the cycle only after the listeners are in place; from here the hidden and failure
  // events keep it going, each asking for the next ad.
  LoadApplovinInterstitial();
}

void MyAdsManager::LoadApplovinInterstitial() { mediation::loadInterstitial(InterstitialAdUnitId); }

// The audio is muted only once an ad is known to be ready. Muting without a show would leave the
// game silent, since no hidden or failed event would come to restore the sound.
void MyAdsManager::ShowApplovinInterstitial() {
  if (mediation::isInterstitialReady(InterstitialAdUnitId)) {
    PauseAndMuteAudio();
    mediation::showInterstitial(InterstitialAdUnitId);
  }
}

void MyAdsManager::InitializeApplovinRewarded() {
  auto& ev = mediation::rewardedEvents();
  ev.removeAll(this);
  ev.onAdLoadedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) {
    DebugLog("Rewarded ad loaded");
    // Each full-screen kind has its own counter, so failures of one do not lengthen the retry
    // delay of another.
    rewardedRetryAttempt = 0;
  });
  ev.onAdLoadFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e) {
    rewardedRetryAttempt += 1;
    DebugLog("Rewarded ad failed to load with error code: " + e.codeName(), true);
    invoke("LoadApplovinRewarded", RetryDelay(rewardedRetryAttempt));
  });
  ev.onAdDisplayedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Rewarded ad displayed"); });
  ev.onAdDisplayFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e, const mediation::AdInfo&) {
    DebugLog("Rewarded ad failed to display with error code: " + e.codeName(), true);
    LoadApplovinRewarded();
    if (e.code != mediation::ErrorCode::FullscreenAdAlreadyShowing) ResumeAudio();
  });
  ev.onAdClickedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Rewarded ad clicked"); });
  ev.onAdHiddenEvent.add(this, [this](const std::string&, const mediation::AdInfo&) {
    DebugLog("Rewarded ad dismissed");
    // The reload is scheduled with a delay of 1, where the interstitial reloads at once; the
    // closed event does not wait for it.
    invoke("LoadApplovinRewarded", 1);
    ResumeAudio();
    onRewardedVideoClosedEvent.raise();
  });
  ev.onAdReceivedRewardEvent.add(this, [this](const std::string&, const mediation::Reward&, const mediation::AdInfo&) {
    DebugLog("Rewarded ad received reward");
    // Uses the same delayed GiveReward as the first SDK, so rewards from both end in one place.
    invoke("GiveReward", 0.5f);
    ResumeAudio();
  });
  ev.onAdRevenuePaidEvent.add(this,
                              [this](const std::string&, const mediation::AdInfo&) { DebugLog("Rewarded ad revenue paid"); });
  LoadApplovinRewarded();
}

void MyAdsManager::LoadApplovinRewarded() { mediation::loadRewardedAd(RewardedAdUnitId); }

void MyAdsManager::ShowApplovinRewarded() {
  if (mediation::isRewardedAdReady(RewardedAdUnitId)) {
    PauseAndMuteAudio();
    mediation::showRewardedAd(RewardedAdUnitId);
  }
}

// Follows the rewarded ad's cycle of load, retry and reload, but has to be called on its own, as
// OnMaxSdkInitialized does not start it. Loading starts at the end, once the listeners are in
// place.
void MyAdsManager::InitializeApplovinRewardedInterstitial() {
  auto& ev = mediation::rewardedInterstitialEvents();
  ev.removeAll(this);
  ev.onAdLoadedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) {
    DebugLog("Rewarded interstitial ad loaded");
    rewardedInterstitialRetryAttempt = 0;
  });
  ev.onAdLoadFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e) {
    rewardedInterstitialRetryAttempt += 1;
    DebugLog("Rewarded interstitial ad failed to load with error code: " + e.codeName(), true);
    invoke("LoadApplovinRewardedInterstitial", RetryDelay(rewardedInterstitialRetryAttempt));
  });
  ev.onAdDisplayedEvent.add(
      this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Rewarded interstitial ad displayed"); });
  ev.onAdDisplayFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e, const mediation::AdInfo&) {
    DebugLog("Rewarded interstitial ad failed to display with error code: " + e.codeName(), true);
    LoadApplovinRewardedInterstitial();
  });
  ev.onAdClickedEvent.add(this,
                          [this](const std::string&, const mediation::AdInfo&) { DebugLog("Rewarded interstitial ad clicked"); });
  ev.onAdHiddenEvent.add(this, [this](const std::string&, const mediation::AdInfo&) {
    DebugLog("Rewarded interstitial ad dismissed");
    LoadApplovinRewardedInterstitial();
  });
  ev.onAdReceivedRewardEvent.add(this, [this](const std::string&, const mediation::Reward&, const mediation::AdInfo&) {
    DebugLog("Rewarded interstitial ad received reward");
  });
  ev.onAdRevenuePaidEvent.add(
      this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Rewarded interstitial ad revenue paid"); });
  LoadApplovinRewardedInterstitial();
}

void MyAdsManager::LoadApplovinRewardedInterstitial() { mediation::loadRewardedInterstitialAd(RewardedInterstitialAdUnitId); }

// Does nothing when no ad is ready; callers get no sign of it, and no other ad is tried in its
// place.
void MyAdsManager::ShowRewardedInterstitialAd() {
  if (mediation::isRewardedInterstitialAdReady(RewardedInterstitialAdUnitId))
    mediation::showRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

void MyAdsManager::InitializeApplovinBanner() {
  auto& ev = mediation::bannerEvents();
  ev.removeAll(this);
  ev.onAdLoadedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Banner ad loaded"); });
  // Only logs: unlike the full-screen ads, the banner schedules no reload of its own here.
  ev.onAdLoadFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e) {
    DebugLog("Banner ad failed to load with error code: " + e.codeName(), true);
  });
  ev.onAdClickedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Banner ad clicked"); });
  ev.onAdRevenuePaidEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("Banner ad revenue paid"); });
  // Creates the banner without asking for it to be shown; that is left to ShowApplovinBanner, so
  // it can stand by as a fallback.
  mediation::createBanner(BannerAdUnitId, applovinBannerPosition);
  mediation::setBannerBackgroundColor(BannerAdUnitId, eng::Color{0, 0, 0, 0.5f});
}

void MyAdsManager::InitializeMRecAds() {
  auto& ev = mediation::mrecEvents();
  ev.removeAll(this);
  ev.onAdLoadedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("MRec ad loaded"); });
  ev.onAdLoadFailedEvent.add(this, [this](const std::string&, const mediation::ErrorInfo& e) {
    DebugLog("MRec ad failed to load with error code: " + e.codeName(), true);
  });
  ev.onAdClickedEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("MRec ad clicked"); });
  ev.onAdRevenuePaidEvent.add(this, [this](const std::string&, const mediation::AdInfo&) { DebugLog("MRec ad revenue paid"); });
  mediation::createMRec(MRecAdUnitId, mediation::AdViewPosition::BottomCenter);
}

void MyAdsManager::ToggleMRecVisibility() {
  if (isMRecShowing)
    mediation::hideMRec(MRecAdUnitId);
  else
    mediation::showMRec(MRecAdUnitId);
  // Records what was last asked of the SDK, not whether an ad has loaded, so the first call shows,
  // the second hides and the third shows again, provided the flag starts false.
  isMRecShowing = !isMRecShowing;
}

void MyAdsManager::ShowApplovinBanner() {
  if (isAdmobBannerLoaded || isBannerShowing) return;
  isBannerShowing = true;
  mediation::showBanner(BannerAdUnitId);
}

void MyAdsManager::HideApplovinBanner() {
  // Acts only on a banner that ShowApplovinBanner put up, so a call with nothing showing does not
  // reach the SDK.
  if (!isAdmobBannerLoaded && isBannerShowing) {
    isBannerShowing = false;
    mediation::hideBanner(BannerAdUnitId);
  }
}

// ------------------------------------------------------------------ showing

bool MyAdsManager::IsInterstitialAvailable() {
  // The flag settles the answer without asking the mediation SDK; that SDK is consulted only when
  // the first has nothing loaded, the same order in which ShowInterstitialAds picks an ad.
  if (isAdmobInterstitialAvailable) return true;
  return mediation::isInterstitialReady(InterstitialAdUnitId);
}

void MyAdsManager::ShowInterstitialAds() {
  if (interstitialAd && isAdmobInterstitialAvailable) {
    PauseAndMuteAudio();
    interstitialAd->show();
  } else {
    ShowApplovinInterstitial();
    // The fallback also asks the first SDK for a new interstitial, so that a later call can return
    // to it. The request replaces any ad that is still loading.
    RequestInterstitialAds();
  }
}

bool MyAdsManager::IsRewardedAvailable() {
  if (isAdmobRewardedAvailable) return true;
  return mediation::isRewardedAdReady(RewardedAdUnitId);
}

// An empty action makes GiveReward raise the general completed event instead.
void MyAdsManager::ShowRewardedVideos() { ShowRewardedVideos({}); }

void MyAdsManager::ShowRewardedVideos(std::function<void()> actionToCall) {
  // An action left by a video closed before its reward belongs to that video, not this one.
  rewardedAction = nullptr;
  if (rewardedAd && isAdmobRewardedAvailable) {
    // Stored before show(), so the action is already in place whenever the reward callback
    // arrives.
    rewardedAction = std::move(actionToCall);
    PauseAndMuteAudio();
    rewardedAd->show();
  } else {
    ShowApplovinRewarded();
    // Besides trying the mediation video, this loads the first SDK's video again for a later call.
    RequestRewardedAd();
  }
}

void MyAdsManager::ShowBanner() {
  // Both the view and its loaded flag are needed: a view exists from the moment it is requested,
  // well before it has an ad to show.
  if (bannerView && isAdmobBannerLoaded)
    bannerView->show();
  else
    ShowApplovinBanner();
}

void MyAdsManager::HideBanner() {
  if (bannerView && isAdmobBannerLoaded)
    bannerView->hide();
  else
    HideApplovinBanner();
}

// Without a view this does nothing. RequestBannerView can build a new one afterwards.
void MyAdsManager::DestroyBannerAd() {
  if (bannerView) {
    bannerView->destroy();
    bannerView.reset();
  }
}

void MyAdsManager::PauseAndMuteAudio() {
  eng::AudioListener::setPause(true);
  eng::AudioListener::setVolume(0);
}

// Sets fixed values instead of undoing a counted pause, so calling it twice, as when a reward and
// a close both arrive, has the same effect as calling it once.
void MyAdsManager::ResumeAudio() {
  eng::AudioListener::setPause(false);
  eng::AudioListener::setVolume(1);
}

void MyAdsManager::GiveReward() {
  // Taken out first: the action may ask for another video with an action of its own.
  std::function<void()> action = std::move(rewardedAction);
  // A moved-from std::function may still hold something, so it is cleared explicitly; otherwise a
  // later reward could run the same action again.
  rewardedAction = nullptr;
  // The action passed for this video takes the place of the general event: one or the other runs,
  // not both.
  if (action)
    action();
  else if (!onRewardedVideoAdCompletedEvent.empty())
    onRewardedVideoAdCompletedEvent.raise();
}

// ------------------------------------------------------------------ app-open ad

void MyAdsManager::LoadAppOpenAd() {
  eng::Ref<MyAdsManager> self(this);
  mobileads::AppOpenAd::load(AdmobAppOpenId, mobileads::ScreenOrientation::Portrait, CreateAdRequest(),
                             [self](std::shared_ptr<mobileads::AppOpenAd> ad, const mobileads::AdError* error) {
                               MyAdsManager* m = self.get();
                               if (!m) return;
                               // On failure the ad held before stays as it was, and no retry is
                               // scheduled from here.
                               if (error) {
                                 ENG_WARN(m, "Failed to load the ad. (reason: " + error->GetMessage() + ")");
                                 return;
                               }
                               m->appOpenAd = std::move(ad);
                             });
}

void MyAdsManager::ShowAppOpenAdIfAvailable() {
  eng::Log::info("<color=#ffc62b><b>Show app open enter. </b></color>");
  if (!isAppOpenAdAvailable || isShowingAppOpenAd) return;
  if (!appOpenAd) return;  // nothing loaded to show
  // As in start, the callbacks hold a reference they can test, because the ad may report back
  // after the manager is gone.
  eng::Ref<MyAdsManager> self(this);
  // All callbacks are set before show() at the end, so the first of them cannot be missed.
  appOpenAd->onAdDidDismissFullScreenContent = [self] {
    eng::Log::info("Closed app open ad");
    if (MyAdsManager* m = self.get()) {
      // Opens the way for the next show, which is refused while this flag is set. The used ad is
      // then dropped and a new one loaded in its place.
      m->isShowingAppOpenAd = false;
      m->appOpenAd.reset();
      m->LoadAppOpenAd();
    }
  };
  appOpenAd->onAdFailedToPresentFullScreenContent = [self](const mobileads::AdError& e) {
    ENG_WARN("MyAdsManager", "Failed to present the ad (reason: " + e.GetMessage() + ")");
    if (MyAdsManager* m = self.get()) {
      // An ad that failed to present is dropped and replaced like a dismissed one. The showing
      // flag needs no reset, since it is set only once the ad has been presented.
      m->appOpenAd.reset();
      m->LoadAppOpenAd();
    }
  };
  appOpenAd->onAdDidPresentFullScreenContent = [self] {
    eng::Log::info("Displayed app open ad");
    // Set when the ad is actually on screen rather than when show() is called, so a failed
    // presentation does not block later ones.
    if (MyAdsManager* m = self.get()) m->isShowingAppOpenAd = true;
  };
  appOpenAd->onAdDidRecordImpression = [] { eng::Log::info("Recorded ad impression"); };
  appOpenAd->onPaidEvent = [](const mobileads::AdValue& v) {
    eng::Log::info("Received paid event. (currency: " + v.currencyCode + ", value: " + std::to_string(v.value));
  };
  eng::Log::info("<color=#ffc62b><b>App Open Showed. </b></color>");
  appOpenAd->show();
}

}  // namespace game
