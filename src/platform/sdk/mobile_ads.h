// The first ad SDK: banner, interstitial, rewarded video, rewarded interstitial and app-open
// ads, with ad requests carrying keywords. Ads are served by the local test network
// (test_ad_network.h); every callback runs on the main thread, and ad objects that are
// destroyed (or whose last owner lets go of them) receive no more callbacks.
//
//   MobileAds::initialize(cb)                start-up; cb runs once the SDK is ready
//   MainThreadDispatcher::runOnMainThread    the SDK's executor: runs work during the next
//                                            frame's update step
//   BannerView::create(id, size, position)   a banner; shown when it loads unless hidden
//   InterstitialAd / RewardedAd / RewardedInterstitialAd ::create(id), loadAd, show
//   AppOpenAd::load(id, orientation, request, cb)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/sdk/test_ad_network.h"

namespace eng::mobileads {

struct AdRequest {
  std::vector<std::string> keywords;
  AdRequest& addKeyword(std::string k) {
    keywords.push_back(std::move(k));
    return *this;
  }
};

// Why a load or a show failed.
struct AdError {
  int code = 0;  // 0 internal error, 1 invalid request, 2 network error, 3 no fill, 4 not ready, 5 already showing
  std::string message;
  const std::string& GetMessage() const { return message; }
};
constexpr int kErrorNotReady = 4;
constexpr int kErrorAlreadyShowing = 5;

struct Reward {
  std::string type = "reward";
  double amount = 1;
};

// The money an impression earned (micros of the currency).
struct AdValue {
  std::string currencyCode = "USD";
  int64_t value = 0;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
ENG_ENUM_NAMES(AdPosition, {0, "Top"}, {1, "Bottom"}, {2, "TopLeft"}, {3, "TopRight"}, {4, "BottomLeft"}, {5, "BottomRight"},
               {6, "Center"})

enum class ScreenOrientation { Portrait, Landscape };

// Banner size in density-independent pixels (the canvas is 360 dp wide, 3 canvas pixels per dp).
struct AdSize {
  static constexpr int FullWidth = -1;
  int width = 320;
  int height = 50;
  // The anchored adaptive banner for a width (FullWidth: the screen's) in an orientation.
  static AdSize anchoredAdaptiveBanner(int widthDp, ScreenOrientation orientation);
};

struct InitializationStatus {
  bool ready = true;
};

namespace MobileAds {
// Whether the app pauses while an ad has sent it to the background (takes effect on iOS only).
void setiOSAppPauseOnBackground(bool pause);
// Starts the SDK; onComplete runs once it is ready (later calls only run their callback).
void initialize(std::function<void(const InitializationStatus&)> onComplete);
bool isInitialized();
}  // namespace MobileAds

namespace MainThreadDispatcher {
void runOnMainThread(std::function<void()> work);
}

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> create(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();
  bool isLoaded() const { return loaded_; }
  bool isShowing() const;
  const std::string& adUnitId() const { return unitId_; }

  std::function<void()> onBannerAdLoaded;
  std::function<void(const AdError&)> onBannerAdLoadFailed;

 private:
  BannerView(std::string id, AdSize size, AdPosition position);
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  int view_ = 0;
  int generation_ = 0;  // answers to older loads are dropped
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

// What interstitials, rewarded ads and app-open ads share: one load at a time, one show
// per load, then loadAd again. While an ad is on screen the SDK keeps it alive, so its
// closing is always reported.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  bool isLoaded() const { return loaded_ && !destroyed_; }
  void show();
  void destroy() { destroyed_ = true; }
  const std::string& adUnitId() const { return unitId_; }

  std::function<void()> onAdOpening;
  std::function<void()> onAdClosed;
  std::function<void(const AdError&)> onAdFailedToShow;
  std::function<void(const AdValue&)> onPaidEvent;

 protected:
  FullScreenAd(std::string id, testads::AdFormat format) : unitId_(std::move(id)), format_(format) {}
  // Asks the network; done(error or nullptr) runs on the main thread while the ad lives.
  void startLoad(const AdRequest& request, std::function<void(FullScreenAd&, const AdError*)> done);
  // What the ad reports while it shows (app-open ads report under other names).
  virtual void opened();
  virtual void closed();
  virtual void failedToShow(const AdError& e);
  virtual void earned() {}
  std::string unitId_;
  testads::AdFormat format_;
  int generation_ = 0;
  bool loaded_ = false;
  bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  static std::shared_ptr<InterstitialAd> create(std::string adUnitId);
  void loadAd(const AdRequest& request);
  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdFailedToLoad;

 protected:
  using FullScreenAd::FullScreenAd;
};

class RewardedAd : public FullScreenAd {
 public:
  static std::shared_ptr<RewardedAd> create(std::string adUnitId);
  void loadAd(const AdRequest& request);
  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdFailedToLoad;
  std::function<void(const Reward&)> onUserEarnedReward;

 protected:
  using FullScreenAd::FullScreenAd;
  void earned() override;
};

class RewardedInterstitialAd : public RewardedAd {
 public:
  static std::shared_ptr<RewardedInterstitialAd> create(std::string adUnitId);

 protected:
  using RewardedAd::RewardedAd;
};

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
  // Loads an app-open ad; done receives the ad, or nullptr and the error.
  static void load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request, LoadCallback done);

  std::function<void()> onAdDidDismissFullScreenContent;
  std::function<void(const AdError&)> onAdFailedToPresentFullScreenContent;
  std::function<void()> onAdDidPresentFullScreenContent;
  std::function<void()> onAdDidRecordImpression;

 protected:
  using FullScreenAd::FullScreenAd;
  void opened() override;
  void closed() override;
  void failedToShow(const AdError& e) override;
};

}  // namespace eng::mobileads
