/*
 * Implements the first ad SDK as objects whose callbacks are plain std::function members, served
 * by the local test network. A load asks the network for its outcome at once and delivers it after
 * the configured delay, through a weak pointer and a generation number, so a dead, destroyed or
 * reloaded object ignores the old answer. BannerView owns a network view, while the full-screen
 * classes share startLoad and show in FullScreenAd and differ in the callbacks they fire. Start-up
 * state is kept per engine, and loads do not consult it.
 */
#include "platform/sdk/mobile_ads.h"

#include <algorithm>
#include "platform/io/reflection.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/sdk/per_engine.h"

namespace eng::mobileads {

using testads::AdFormat;

namespace {

constexpr const char* kSdk = "first";

// Runs a copy of a callback (the callback may replace or drop the one it was called from).
template <class F, class... A>
void fire(const F& f, A&&... a) {
  // An unset callback is skipped here; calling an empty std::function would throw
  // std::bad_function_call.
  if (F copy = f) copy(std::forward<A>(a)...);
}

// Maps the network's text codes to the numbers listed at AdError: 3 for no fill, 1 for an invalid
// request, and 0 for anything else.
AdError loadError(const testads::LoadOutcome& o) {
  if (o.errorCode == "NoFill") return {3, o.message};
  if (o.errorCode == "InvalidAdUnitId") return {1, o.message};
  return {0, o.message};
}

// Joins the keywords for the record, so "a" and "b" become "a,b". An empty list gives an empty
// string.
std::string keywordsOf(const AdRequest& r) {
  std::string out;
  for (auto& k : r.keywords) out += (out.empty() ? "" : ",") + k;
  return out;
}

// waiting holds the callbacks of initialize calls made before the SDK is ready, in call order.
struct SdkState {
  bool initialized = false;
  bool initializing = false;
  bool pauseOnBackground = false;
  std::vector<std::function<void(const InitializationStatus&)>> waiting;
};

SdkState& sdkState() { return sdk::perEngine<SdkState>(); }

}  // namespace

AdSize AdSize::anchoredAdaptiveBanner(int widthDp, ScreenOrientation orientation) {
  // The canvas is 1080 x 1920 pixels, 360 x 640 dp. Phones get about width / 6.4, between
  // 50 dp and 15 % of the screen's height (at most 90 dp).
  int width = widthDp == FullWidth ? (orientation == ScreenOrientation::Portrait ? 360 : 640) : widthDp;
  int screenHeight = orientation == ScreenOrientation::Portrait ? 640 : 360;
  // Portrait gives 640 * 0.15 = 96, cut to 90; landscape gives 360 * 0.15 = 54. The lower limit of
  // 50 also keeps cap valid as the upper bound of the next clamp, which needs low <= high.
  int cap = std::clamp(static_cast<int>(screenHeight * 0.15f), 50, 90);
  // Adding 0.5 rounds to the nearest dp. Full width in portrait is 360 / 6.4 = 56.25, so 56 dp; in
  // landscape 640 / 6.4 = 100 is cut to the cap of 54.
  int height = std::clamp(static_cast<int>(width / 6.4f + 0.5f), 50, cap);
  return {width, height};
}

// ------------------------------------------------------------------ start-up

void MobileAds::setiOSAppPauseOnBackground(bool pause) { sdkState().pauseOnBackground = pause; }

bool MobileAds::isInitialized() { return sdkState().initialized; }

void MobileAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  SdkState& s = sdkState();
  if (s.initialized) {
    testads::nextUpdate([cb = std::move(onComplete)] { fire(cb, InitializationStatus{}); });
    return;
  }
  // Queued before the initializing test, so a call made during start-up still gets its callback
  // while only the first call starts the timer.
  s.waiting.push_back(std::move(onComplete));
  if (s.initializing) return;
  s.initializing = true;
  testads::record(kSdk, "init", AdFormat::Banner, "");
  testads::after(testads::config().initSeconds, [] {
    SdkState& st = sdkState();
    // Set before the callbacks run, so one that calls initialize again takes the next-update path
    // and does not add to the waiting list.
    st.initialized = true;
    st.initializing = false;
    auto waiting = std::move(st.waiting);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    st.waiting.clear();
    for (auto& cb : waiting) fire(cb, InitializationStatus{});
  });
}

void MainThreadDispatcher::runOnMainThread(std::function<void()> work) { testads::nextUpdate(std::move(work)); }

// ------------------------------------------------------------------ banner

std::shared_ptr<BannerView> BannerView::create(std::string adUnitId, AdSize size, AdPosition position) {
  // Uses new because the constructor is private and make_shared could not reach it. Shared
  // ownership is required: loadAd relies on weak_from_this.
  return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::BannerView(std::string id, AdSize size, AdPosition position)
    : unitId_(std::move(id)), size_(size), position_(position) {}

BannerView::~BannerView() { testads::destroyView(view_); }

void BannerView::loadAd(const AdRequest& request) {
  if (destroyed_) {
    ENG_WARN("mobile ads", "mobile ads: loadAd on a destroyed banner is ignored");
    return;
  }
  testads::LoadOutcome outcome = testads::decideLoad(AdFormat::Banner, unitId_);
  testads::record(kSdk, "load", AdFormat::Banner, unitId_, keywordsOf(request));
  int gen = ++generation_;
  // The pending answer must not keep the banner alive, so it holds a weak pointer. The lock taken
  // when it runs keeps the banner valid even if a callback drops the last outside owner.
  std::weak_ptr<BannerView> weak = weak_from_this();
  testads::after(testads::config().loadSeconds, [weak, gen, outcome] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || gen != self->generation_) return;
    if (!outcome.filled) {
      self->loaded_ = false;
      testads::record(kSdk, "loadFailed", AdFormat::Banner, self->unitId_, outcome.errorCode);
      fire(self->onBannerAdLoadFailed, loadError(outcome));
      return;
    }
    self->loaded_ = true;
    testads::record(kSdk, "loaded", AdFormat::Banner, self->unitId_);
    // The view is made at the first fill and reused by later loads, so size and position are
    // applied once.
    if (!self->view_) {
      testads::ViewSpec spec;
      spec.name = "TestAdBanner";
      spec.format = AdFormat::Banner;
      // Indexed by the value of AdPosition, so the order must match that enum: Top is 0 and Center
      // is 6. A new position needs an entry here too.
      static const testads::ViewAnchor anchors[] = {testads::ViewAnchor::Top,        testads::ViewAnchor::Bottom,
                                                    testads::ViewAnchor::TopLeft,    testads::ViewAnchor::TopRight,
                                                    testads::ViewAnchor::BottomLeft, testads::ViewAnchor::BottomRight,
                                                    testads::ViewAnchor::Center};
      spec.anchor = anchors[static_cast<int>(self->position_)];
      // A width of 360 dp or more fills the canvas and is passed as 0, like FullWidth. A 320 x 50
      // banner becomes 960 x 150 pixels.
      bool full = self->size_.width == AdSize::FullWidth || self->size_.width >= 360;
      spec.size = {full ? 0.0f : self->size_.width * 3.0f, self->size_.height * 3.0f};
      self->view_ = testads::createView(spec);
    }
    // A loaded banner shows itself unless it was hidden.
    testads::setViewVisible(self->view_, !self->hidden_);
    fire(self->onBannerAdLoaded);
  });
}

// Before the first fill this only clears hidden_; the load's answer reads that flag and makes the
// view visible then.
void BannerView::show() {
  if (destroyed_) return;
  hidden_ = false;
  testads::record(kSdk, "show", AdFormat::Banner, unitId_);
  if (loaded_) testads::setViewVisible(view_, true);
}

void BannerView::hide() {
  if (destroyed_) return;
  hidden_ = true;
  testads::record(kSdk, "hide", AdFormat::Banner, unitId_);
  testads::setViewVisible(view_, false);
}

void BannerView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  testads::destroyView(view_);
  // Zeroed so that the destructor, which also calls destroyView, does not pass the id of a view
  // already destroyed.
  view_ = 0;
}

bool BannerView::isShowing() const { return !destroyed_ && testads::viewVisible(view_); }

// ------------------------------------------------------------------ full-screen ads

void FullScreenAd::startLoad(const AdRequest& request, std::function<void(FullScreenAd&, const AdError*)> done) {
  if (destroyed_) {
    ENG_WARN("mobile ads", "mobile ads: loadAd on a destroyed ad is ignored");
    return;
  }
  // Starting a load gives up an ad that was already loaded, and a failed answer leaves this false.
  loaded_ = false;
  testads::LoadOutcome outcome = testads::decideLoad(format_, unitId_);
  testads::record(kSdk, "load", format_, unitId_, keywordsOf(request));
  int gen = ++generation_;
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  testads::after(testads::config().loadSeconds, [weak, gen, outcome, done = std::move(done)] {
    auto self = weak.lock();
    // When the ad is gone, destroyed or loading again, done is not called at all, so its owner
    // gets neither success nor failure for this load.
    if (!self || self->destroyed_ || gen != self->generation_) return;
    if (!outcome.filled) {
      testads::record(kSdk, "loadFailed", self->format_, self->unitId_, outcome.errorCode);
      AdError e = loadError(outcome);
      done(*self, &e);
      return;
    }
    self->loaded_ = true;
    testads::record(kSdk, "loaded", self->format_, self->unitId_);
    done(*self, nullptr);
  });
}

void FullScreenAd::show() {
  testads::record(kSdk, "show", format_, unitId_);
  AdError refusal;
  // Tested first, so an ad refused because another is on screen stays loaded and can be shown
  // later.
  if (testads::fullscreenShowing()) {
    refusal = {kErrorAlreadyShowing, "A full-screen ad is already showing."};
  } else if (!isLoaded()) {
    refusal = {kErrorNotReady, "The ad is not ready to be shown."};
  } else {
    // Shown once: a new loadAd is needed for the next show. The presentation holds the ad.
    loaded_ = false;
    // Requires the ad to be owned by a shared_ptr, which the create functions and AppOpenAd::load
    // provide; otherwise shared_from_this throws.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    testads::Presentation p;
    p.format = format_;
    p.sdk = kSdk;
    p.unitId = unitId_;
    p.onOpened = [self] { self->opened(); };
    p.onReward = [self] { self->earned(); };
    p.onClosed = [self] { self->closed(); };
    if (testads::present(std::move(p))) return;
    refusal = {0, "The ad could not be presented."};
  }
  testads::record(kSdk, "showFailed", format_, unitId_, refusal.message);
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  // The refusal arrives after show has returned. The weak pointer means that an ad released or
  // destroyed in the meantime is not told.
  testads::nextUpdate([weak, refusal] {
    if (auto s = weak.lock(); s && !s->destroyed_) s->failedToShow(refusal);
  });
}

void FullScreenAd::opened() {
  fire(onAdOpening);
  fire(onPaidEvent, AdValue{});
}
void FullScreenAd::closed() { fire(onAdClosed); }
void FullScreenAd::failedToShow(const AdError& e) { fire(onAdFailedToShow, e); }

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string adUnitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId), AdFormat::Interstitial));
}

void InterstitialAd::loadAd(const AdRequest& request) {
  startLoad(request, [](FullScreenAd& ad, const AdError* e) {
    // The cast is valid because startLoad passes back the same object that loadAd was called on.
    auto& self = static_cast<InterstitialAd&>(ad);
    if (e)
      fire(self.onAdFailedToLoad, *e);
    else
      fire(self.onAdLoaded);
  });
}

std::shared_ptr<RewardedAd> RewardedAd::create(std::string adUnitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId), AdFormat::Rewarded));
}

// Also serves RewardedInterstitialAd, which inherits it; the format given to the constructor is
// what tells the network which kind is wanted.
void RewardedAd::loadAd(const AdRequest& request) {
  startLoad(request, [](FullScreenAd& ad, const AdError* e) {
    auto& self = static_cast<RewardedAd&>(ad);
    if (e)
      fire(self.onAdFailedToLoad, *e);
    else
      fire(self.onAdLoaded);
  });
}

void RewardedAd::earned() { fire(onUserEarnedReward, Reward{}); }

std::shared_ptr<RewardedInterstitialAd> RewardedInterstitialAd::create(std::string adUnitId) {
  return std::shared_ptr<RewardedInterstitialAd>(new RewardedInterstitialAd(std::move(adUnitId), AdFormat::RewardedInterstitial));
}

void AppOpenAd::load(std::string adUnitId, ScreenOrientation, const AdRequest& request, LoadCallback done) {
  std::shared_ptr<AppOpenAd> ad(new AppOpenAd(std::move(adUnitId), AdFormat::AppOpen));
  // The network answers while the ad is held here; the caller owns it from then on.
  ad->startLoad(request, [ad, done = std::move(done)](FullScreenAd&, const AdError* e) {
    if (!done) return;
    if (e)
      done(nullptr, e);
    else
      done(ad, nullptr);
  });
}

// Replaces the base version, so onAdOpening does not fire for app-open ads, but onPaidEvent still
// does, after the two events that report the presentation.
void AppOpenAd::opened() {
  fire(onAdDidPresentFullScreenContent);
  fire(onAdDidRecordImpression);
  fire(onPaidEvent, AdValue{});
}
void AppOpenAd::closed() { fire(onAdDidDismissFullScreenContent); }
void AppOpenAd::failedToShow(const AdError& e) { fire(onAdFailedToPresentFullScreenContent, e); }

}  // namespace eng::mobileads
