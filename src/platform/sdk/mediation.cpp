/*
 * Runs the mediation SDK's ad calls on the local test network. The public functions are thin
 * wrappers that pass an ad format to a shared path: load, ready and show for full-screen kinds,
 * createView and setShown for banners and medium rectangles. A load has its outcome decided at the
 * call and delivered after the configured delay, while a refused show is reported at the next
 * update. Delayed callbacks capture the format and unit id, then look the state up again when they
 * run. Loads made before initializeSdk has completed fail.
 */
#include "platform/sdk/mediation.h"

#include <cctype>
#include <map>
#include "platform/io/reflection.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/sdk/per_engine.h"
#include "platform/sdk/test_ad_network.h"

namespace eng::mediation {

using testads::AdFormat;

namespace {

constexpr const char* kSdk = "mediation";

// An entry appears with the unit's first load. ready turns true on a filled answer and false again
// at the next load or show, so one fill allows one show.
struct Unit {
  bool ready = false;
  int generation = 0;  // answers to older loads are dropped
};

// One full-screen ad kind: its events and the state of each of its units.
struct Kind {
  AdFormat format;
  const char* formatName;
  FullscreenEvents events;
  std::map<std::string, Unit> units;
};

// shown is the caller's wish and createView leaves it alone, while loaded is reset there. An entry
// made by show or hide alone has created false and id 0.
struct View {
  int id = 0;  // the network's view, 0 before the ad view is created
  bool created = false;
  bool loaded = false;
  bool shown = false;
  int generation = 0;
};

// initializing covers the wait between initializeSdk and its answer. Once initialized is set,
// nothing here clears it.
struct State {
  std::string sdkKey;
  std::string userId;
  bool initialized = false;
  bool initializing = false;
  Event<const SdkConfiguration&> onInit;
  Kind interstitial{AdFormat::Interstitial, "INTER", {}, {}};
  Kind rewarded{AdFormat::Rewarded, "REWARDED", {}, {}};
  Kind rewardedInterstitial{AdFormat::RewardedInterstitial, "REWARDED_INTER", {}, {}};
  AdViewEvents bannerEvents;
  AdViewEvents mrecEvents;
  std::map<std::string, View> banners;
  std::map<std::string, View> mrecs;
};

State& state() { return sdk::perEngine<State>(); }

// Any format other than the two rewarded ones falls through to interstitial, so callers must pass
// a full-screen kind.
Kind& kind(AdFormat f) {
  State& s = state();
  if (f == AdFormat::Rewarded) return s.rewarded;
  if (f == AdFormat::RewardedInterstitial) return s.rewardedInterstitial;
  return s.interstitial;
}

AdInfo infoFor(const std::string& unit, const char* format) { return AdInfo{unit, format, "TestAdNetwork", 0}; }

// What the network decides for a load of `unit`; every load fails before initialisation.
testads::LoadOutcome outcomeFor(AdFormat f, const std::string& unit) {
  // This is read when the load is requested, not when it is answered. A load made during start-up
  // still fails with SdkNotInitialized even if start-up ends before the answer is delivered.
  if (!state().initialized) return {false, "SdkNotInitialized", "The SDK is not initialised."};
  return testads::decideLoad(f, unit);
}

// Turns the network's text code into the enum and keeps its message. A code not listed here
// becomes AdLoadFailed.
ErrorInfo errorOf(const testads::LoadOutcome& o) {
  if (o.errorCode == "SdkNotInitialized") return {ErrorCode::SdkNotInitialized, o.message};
  if (o.errorCode == "NoFill") return {ErrorCode::NoFill, o.message};
  if (o.errorCode == "InvalidAdUnitId") return {ErrorCode::InvalidAdUnitId, o.message};
  return {ErrorCode::AdLoadFailed, o.message};
}

// --- full-screen kinds ---

void load(AdFormat f, const std::string& unit) {
  testads::record(kSdk, "load", f, unit);
  Unit& u = kind(f).units[unit];
  // A new load gives up an ad that was already ready; the unit cannot be shown again until this
  // load fills.
  u.ready = false;
  // Two quick loads get generations 1 and 2. When the first answer arrives it compares 1 with the
  // stored 2 and returns without raising an event, so only the second load is reported.
  int gen = ++u.generation;
  testads::LoadOutcome outcome = outcomeFor(f, unit);
  testads::after(testads::config().loadSeconds, [f, unit, gen, outcome] {
    Kind& k = kind(f);
    Unit& u = k.units[unit];
    if (u.generation != gen) return;
    if (outcome.filled) {
      // Set before the event is raised, so a handler that shows the ad straight from
      // onAdLoadedEvent finds it ready.
      u.ready = true;
      testads::record(kSdk, "loaded", f, unit);
      k.events.onAdLoadedEvent.raise(unit, infoFor(unit, k.formatName));
    } else {
      testads::record(kSdk, "loadFailed", f, unit, outcome.errorCode);
      k.events.onAdLoadFailedEvent.raise(unit, errorOf(outcome));
    }
  });
}

bool ready(AdFormat f, const std::string& unit) {
  // Uses find because operator[] would add an entry for each unknown unit that is merely asked
  // about.
  auto& units = kind(f).units;
  auto it = units.find(unit);
  return it != units.end() && it->second.ready;
}

void show(AdFormat f, const std::string& unit) {
  testads::record(kSdk, "show", f, unit);
  Kind& k = kind(f);
  ErrorInfo refusal;
  // Tested before readiness, so a unit that is ready keeps its ad when another ad is on screen and
  // can be shown later without a new load.
  if (testads::fullscreenShowing()) {
    refusal = {ErrorCode::FullscreenAdAlreadyShowing, "A full-screen ad is already showing."};
  } else if (!ready(f, unit)) {
    refusal = {ErrorCode::FullscreenAdNotReady, "The ad is not ready to be shown."};
  } else {
    // Cleared before present is called, so a second show cannot reuse the same fill. If present
    // returns false the unit also needs a new load.
    k.units[unit].ready = false;
    testads::Presentation p;
    p.format = f;
    p.sdk = kSdk;
    p.unitId = unit;
    // Opening counts as the paid impression: the displayed event comes first and the revenue event
    // follows in the same call.
    p.onOpened = [f, unit] {
      Kind& k = kind(f);
      k.events.onAdDisplayedEvent.raise(unit, infoFor(unit, k.formatName));
      k.events.onAdRevenuePaidEvent.raise(unit, infoFor(unit, k.formatName));
    };
    p.onClicked = [f, unit] { kind(f).events.onAdClickedEvent.raise(unit, infoFor(unit, kind(f).formatName)); };
    p.onReward = [f, unit] { kind(f).events.onAdReceivedRewardEvent.raise(unit, Reward{}, infoFor(unit, kind(f).formatName)); };
    p.onClosed = [f, unit] { kind(f).events.onAdHiddenEvent.raise(unit, infoFor(unit, kind(f).formatName)); };
    if (testads::present(std::move(p))) return;
    refusal = {ErrorCode::Unspecified, "The ad could not be presented."};
  }
  testads::record(kSdk, "showFailed", f, unit, refusal.codeName());
  // Reported at the next update, so the failure handler runs after show has returned and not
  // inside the caller's own call.
  testads::nextUpdate(
      [f, unit, refusal] { kind(f).events.onAdDisplayFailedEvent.raise(unit, refusal, infoFor(unit, kind(f).formatName)); });
}

// --- ad views ---

testads::ViewAnchor anchorOf(BannerPosition p) {
  switch (p) {
    case BannerPosition::TopLeft:
      return testads::ViewAnchor::TopLeft;
    case BannerPosition::TopCenter:
      return testads::ViewAnchor::Top;
    case BannerPosition::TopRight:
      return testads::ViewAnchor::TopRight;
    case BannerPosition::Centered:
      return testads::ViewAnchor::Center;
    case BannerPosition::CenterLeft:
      return testads::ViewAnchor::CenterLeft;
    case BannerPosition::CenterRight:
      return testads::ViewAnchor::CenterRight;
    case BannerPosition::BottomLeft:
      return testads::ViewAnchor::BottomLeft;
    case BannerPosition::BottomCenter:
      return testads::ViewAnchor::Bottom;
    case BannerPosition::BottomRight:
      return testads::ViewAnchor::BottomRight;
  }
  // Reached only by a value outside the nine enumerators; without it the function could end with
  // no return value, which is undefined behaviour.
  return testads::ViewAnchor::Bottom;
}

std::map<std::string, View>& views(AdFormat f) { return f == AdFormat::MRec ? state().mrecs : state().banners; }
AdViewEvents& viewEvents(AdFormat f) { return f == AdFormat::MRec ? state().mrecEvents : state().bannerEvents; }
const char* viewFormatName(AdFormat f) { return f == AdFormat::MRec ? "MREC" : "BANNER"; }

// The three flags may become true in various orders, so each change comes through here. For show,
// create, fill, the view stays hidden through the first two steps and appears at the fill.
void refreshView(const View& v) { testads::setViewVisible(v.id, v.created && v.loaded && v.shown); }

void createView(AdFormat f, const std::string& unit, BannerPosition position) {
  testads::record(kSdk, "create", f, unit);
  View& v = views(f)[unit];
  // The old view must go before v.id is overwritten below, because this entry holds the only id
  // kept for it here. On a first create the id is still 0.
  testads::destroyView(v.id);
  testads::ViewSpec spec;
  spec.name = f == AdFormat::MRec ? "TestAdMediationMRec" : "TestAdMediationBanner";
  spec.format = f;
  spec.anchor = anchorOf(position);
  // Banners span the screen 50 dp high; medium rectangles are 300 x 250 dp (3 pixels per dp).
  spec.size = f == AdFormat::MRec ? Vec2{900, 750} : Vec2{0, 150};
  v.id = testads::createView(spec);
  v.created = true;
  v.loaded = false;
  // Creating an existing unit again moves the count from 1 to 2, so the answer meant for the
  // replaced view no longer matches and cannot mark the new one as loaded.
  int gen = ++v.generation;
  testads::LoadOutcome outcome = outcomeFor(f, unit);
  testads::after(testads::config().loadSeconds, [f, unit, gen, outcome] {
    auto& all = views(f);
    auto it = all.find(unit);
    // The lookup uses find so that an answer for a destroyed banner does not bring its entry back.
    if (it == all.end() || it->second.generation != gen) return;
    View& v = it->second;
    AdViewEvents& ev = viewEvents(f);
    if (outcome.filled) {
      v.loaded = true;
      testads::record(kSdk, "loaded", f, unit);
      // Done before the events, since a handler may call destroyBanner and erase the entry v
      // refers to. After the first raise v must not be used.
      refreshView(v);
      ev.onAdLoadedEvent.raise(unit, infoFor(unit, viewFormatName(f)));
      ev.onAdRevenuePaidEvent.raise(unit, infoFor(unit, viewFormatName(f)));
    } else {
      testads::record(kSdk, "loadFailed", f, unit, outcome.errorCode);
      ev.onAdLoadFailedEvent.raise(unit, errorOf(outcome));
    }
  });
}

void setShown(AdFormat f, const std::string& unit, bool shown) {
  testads::record(kSdk, shown ? "show" : "hide", f, unit);
  // Showing a view before it is created is remembered for when it is.
  View& v = views(f)[unit];
  v.shown = shown;
  refreshView(v);
}

}  // namespace

// Has to name each event of the struct: one added there but not here would keep its subscribers
// after removeAll.
void FullscreenEvents::removeAll(const void* key) {
  onAdLoadedEvent.remove(key);
  onAdLoadFailedEvent.remove(key);
  onAdDisplayedEvent.remove(key);
  onAdDisplayFailedEvent.remove(key);
  onAdClickedEvent.remove(key);
  onAdHiddenEvent.remove(key);
  onAdRevenuePaidEvent.remove(key);
  onAdReceivedRewardEvent.remove(key);
}

void AdViewEvents::removeAll(const void* key) {
  onAdLoadedEvent.remove(key);
  onAdLoadFailedEvent.remove(key);
  onAdClickedEvent.remove(key);
  onAdRevenuePaidEvent.remove(key);
}

bool isWellFormedSdkKey(const std::string& key) {
  if (key.size() != 86) return false;
  // The cast matters because isalnum has undefined behaviour for a negative char, which a
  // non-ASCII byte can be.
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// A malformed key only causes a warning; it is stored all the same. The warning text leaves the
// key out.
void setSdkKey(const std::string& key) {
  if (!isWellFormedSdkKey(key)) ENG_WARN("mediation", "mediation: the SDK key is not 86 letters, digits and '_'");
  state().sdkKey = key;
}

void setUserId(const std::string& userId) { state().userId = userId; }

bool isInitialized() { return state().initialized; }

Event<const SdkConfiguration&>& onSdkInitializedEvent() { return state().onInit; }

void initializeSdk() {
  State& s = state();
  if (s.initialized) {
    testads::nextUpdate([] { state().onInit.raise(SdkConfiguration{}); });
    return;
  }
  // A call during start-up schedules nothing more; its caller is served by the single event that
  // ends the wait.
  if (s.initializing) return;
  s.initializing = true;
  testads::record(kSdk, "init", AdFormat::Banner, "");
  testads::after(testads::config().initSeconds, [] {
    State& st = state();
    // Set before the event is raised, so handlers can load ads at once without getting
    // SdkNotInitialized.
    st.initialized = true;
    st.initializing = false;
    st.onInit.raise(SdkConfiguration{});
  });
}

FullscreenEvents& interstitialEvents() { return state().interstitial.events; }
FullscreenEvents& rewardedEvents() { return state().rewarded.events; }
FullscreenEvents& rewardedInterstitialEvents() { return state().rewardedInterstitial.events; }

void loadInterstitial(const std::string& id) { load(AdFormat::Interstitial, id); }
bool isInterstitialReady(const std::string& id) { return ready(AdFormat::Interstitial, id); }
void showInterstitial(const std::string& id) { show(AdFormat::Interstitial, id); }
void loadRewardedAd(const std::string& id) { load(AdFormat::Rewarded, id); }
bool isRewardedAdReady(const std::string& id) { return ready(AdFormat::Rewarded, id); }
void showRewardedAd(const std::string& id) { show(AdFormat::Rewarded, id); }
void loadRewardedInterstitialAd(const std::string& id) { load(AdFormat::RewardedInterstitial, id); }
bool isRewardedInterstitialAdReady(const std::string& id) { return ready(AdFormat::RewardedInterstitial, id); }
void showRewardedInterstitialAd(const std::string& id) { show(AdFormat::RewardedInterstitial, id); }

AdViewEvents& bannerEvents() { return state().bannerEvents; }
AdViewEvents& mrecEvents() { return state().mrecEvents; }

void createBanner(const std::string& id, BannerPosition position) { createView(AdFormat::Banner, id, position); }

// Acts only on an entry that exists, so call it after createBanner. The colour is not kept in
// View, and createView does not apply it again to a replacement view.
void setBannerBackgroundColor(const std::string& id, Color color) {
  auto& all = views(AdFormat::Banner);
  if (auto it = all.find(id); it != all.end()) testads::setViewBackground(it->second.id, color);
}

void showBanner(const std::string& id) { setShown(AdFormat::Banner, id, true); }
void hideBanner(const std::string& id) { setShown(AdFormat::Banner, id, false); }

// Erasing the entry also forgets the shown flag, so a banner created later under this id starts
// hidden. An unknown id is ignored.
void destroyBanner(const std::string& id) {
  auto& all = views(AdFormat::Banner);
  if (auto it = all.find(id); it != all.end()) {
    testads::destroyView(it->second.id);
    all.erase(it);
  }
}

void createMRec(const std::string& id, AdViewPosition position) { createView(AdFormat::MRec, id, position); }
void showMRec(const std::string& id) { setShown(AdFormat::MRec, id, true); }
void hideMRec(const std::string& id) { setShown(AdFormat::MRec, id, false); }

}  // namespace eng::mediation
