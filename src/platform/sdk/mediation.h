// The mediation ad SDK: one SDK key and user id, an initialisation that announces itself
// through onSdkInitializedEvent, and per ad unit: interstitials, rewarded videos and
// rewarded interstitials (load, ready, show), banners and medium rectangles (create, show,
// hide). Each ad kind reports through one set of events shared by all its units; every
// event is raised on the main thread. Ads are served by the local test network
// (test_ad_network.h): the placeholder unit ids "ENTER_..._HERE" never fill.
#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/type_info.h"

namespace eng::mediation {

enum class ErrorCode {
  Unspecified = -1,
  NoFill = 204,
  AdLoadFailed = -5001,
  InvalidAdUnitId = -5603,
  NetworkError = -1000,
  NetworkTimeout = -1001,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
  SdkNotInitialized = -5610,
};
ENG_ENUM_NAMES(ErrorCode, {-1, "Unspecified"}, {204, "NoFill"}, {-5001, "AdLoadFailed"}, {-5603, "InvalidAdUnitId"},
               {-1000, "NetworkError"}, {-1001, "NetworkTimeout"}, {-1009, "NoNetwork"}, {-23, "FullscreenAdAlreadyShowing"},
               {-24, "FullscreenAdNotReady"}, {-5610, "SdkNotInitialized"})

struct ErrorInfo {
  ErrorCode code = ErrorCode::Unspecified;
  std::string message;
  // The error code's name ("NoFill", "InvalidAdUnitId", ...).
  std::string codeName() const { return enumName(code); }
};

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName = "TestAdNetwork";
  double revenue = 0;
};

struct Reward {
  std::string label = "reward";
  int amount = 1;
};

struct SdkConfiguration {
  bool isSuccessfullyInitialized = true;
};

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
ENG_ENUM_NAMES(BannerPosition, {0, "TopLeft"}, {1, "TopCenter"}, {2, "TopRight"}, {3, "Centered"}, {4, "CenterLeft"},
               {5, "CenterRight"}, {6, "BottomLeft"}, {7, "BottomCenter"}, {8, "BottomRight"})
using AdViewPosition = BannerPosition;

// Events of one full-screen ad kind: (ad unit id, ...).
struct FullscreenEvents {
  Event<const std::string&, const AdInfo&> onAdLoadedEvent;
  Event<const std::string&, const ErrorInfo&> onAdLoadFailedEvent;
  Event<const std::string&, const AdInfo&> onAdDisplayedEvent;
  Event<const std::string&, const ErrorInfo&, const AdInfo&> onAdDisplayFailedEvent;
  Event<const std::string&, const AdInfo&> onAdClickedEvent;
  Event<const std::string&, const AdInfo&> onAdHiddenEvent;
  Event<const std::string&, const AdInfo&> onAdRevenuePaidEvent;
  Event<const std::string&, const Reward&, const AdInfo&> onAdReceivedRewardEvent;  // rewarded kinds only
  // Removes every callback subscribed under `key`.
  void removeAll(const void* key);
};

// Events of one ad-view kind (banners, medium rectangles).
struct AdViewEvents {
  Event<const std::string&, const AdInfo&> onAdLoadedEvent;
  Event<const std::string&, const ErrorInfo&> onAdLoadFailedEvent;
  Event<const std::string&, const AdInfo&> onAdClickedEvent;
  Event<const std::string&, const AdInfo&> onAdRevenuePaidEvent;
  void removeAll(const void* key);
};

// --- start-up ---
// The SDK key is checked for its form (86 letters, digits and '_'); it is never logged.
void setSdkKey(const std::string& key);
void setUserId(const std::string& userId);
// Initialises once; onSdkInitializedEvent is raised when done (and again, at the next frame,
// for every later call, so a late subscriber learns it too).
void initializeSdk();
bool isInitialized();
Event<const SdkConfiguration&>& onSdkInitializedEvent();
bool isWellFormedSdkKey(const std::string& key);

// --- full-screen ads ---
FullscreenEvents& interstitialEvents();
FullscreenEvents& rewardedEvents();
FullscreenEvents& rewardedInterstitialEvents();
void loadInterstitial(const std::string& adUnitId);
bool isInterstitialReady(const std::string& adUnitId);
void showInterstitial(const std::string& adUnitId);
void loadRewardedAd(const std::string& adUnitId);
bool isRewardedAdReady(const std::string& adUnitId);
void showRewardedAd(const std::string& adUnitId);
void loadRewardedInterstitialAd(const std::string& adUnitId);
bool isRewardedInterstitialAdReady(const std::string& adUnitId);
void showRewardedInterstitialAd(const std::string& adUnitId);

// --- banners and medium rectangles (created hidden; they load at once) ---
AdViewEvents& bannerEvents();
AdViewEvents& mrecEvents();
void createBanner(const std::string& adUnitId, BannerPosition position);
void setBannerBackgroundColor(const std::string& adUnitId, Color color);
void showBanner(const std::string& adUnitId);
void hideBanner(const std::string& adUnitId);
void destroyBanner(const std::string& adUnitId);
void createMRec(const std::string& adUnitId, AdViewPosition position);
void showMRec(const std::string& adUnitId);
void hideMRec(const std::string& adUnitId);

}  // namespace eng::mediation
