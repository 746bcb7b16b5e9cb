// The ad manager over the two ad SDKs and the local test network: test-mode ids, retries,
// the banner fallback, showing with audio paused, reward delivery and the single instance.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "ads/zarn_ads_manager.h"
#include "platform/core/engine.h"
#include "platform/io/settings.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "support/engine_fixture.h"

namespace {

using game::MyAdsManager;
namespace testads = eng::testads;
using testads::AdFormat;

// The smallest scene with a working manager. It uses the AdsManager template rather than a bare
// component, because the template also binds the relay handlers that set the availability flags.
const char* kManagerScene = R"({"objects": [{"name": "AdsManager", "template": "AdsManager"}]})";

// Tests start the manager on the local test network, move time forward in fixed steps, then read
// the network's journal, the log and the manager's own fields. Settings and network options that a
// test changes have to be in place before startManager, since the manager requests its first ads
// as it starts.
class AdManagerTest : public testing_support::EngineTest {
 protected:
  // Loads a scene holding the manager and runs its start.
  MyAdsManager* startManager(const char* scene = kManagerScene) {
    loadScene(scene);
    frames(1);
    return MyAdsManager::Registered();
  }
  // Runs frames until the condition holds (at most `limit` seconds); false when it never did.
  bool runUntil(const std::function<bool()>& cond, float limit = 30) {
    // The limit is counted in steps run, so it measures simulated time and does not depend on the
    // time scale or the speed of the machine. The condition is tested before each frame, so one
    // that already holds runs no frame at all.
    for (float t = 0; t < limit; t += step) {
      if (cond()) return true;
      frames(1);
    }
    // One last look, because the final frame of the loop ran after its check.
    return cond();
  }
  // Times of the journal entries of one SDK, format and action.
  static std::vector<double> times(const char* sdk, AdFormat f, const char* action) {
    // Entries keep the journal's order, so the n-th load can be paired with the failure before it.
    std::vector<double> out;
    for (auto& e : testads::journal())
      if (e.sdk == sdk && e.format == f && e.action == action) out.push_back(e.time);
    return out;
  }
  // Suspended means both paused and at volume 0, and normal means both running and at volume 1. A
  // half-restored state satisfies neither, so the two helpers are not each other's negation.
  static bool audioSuspended() { return eng::AudioListener::pause() && eng::AudioListener::volume() == 0; }
  static bool audioNormal() { return !eng::AudioListener::pause() && eng::AudioListener::volume() == 1; }
};

TEST_F(AdManagerTest, TestModeUsesSampleAndPlaceholderIdsAndRetriesMediationLoadsOnScaledTime) {
  // A coarse step keeps the long run affordable: 400 s take 8000 frames. It also sets the
  // tolerance on the retry delays below.
  step = 0.05f;
  eng::Time::setTimeScale(0.5f);  // retries count scaled time, network answers real time
  MyAdsManager* ads = startManager();
  ASSERT_NE(ads, nullptr);
  seconds(3);
  // The first SDK serves the sample ads, with the test keyword.
  EXPECT_TRUE(ads->isAdmobInterstitialAvailable);
  EXPECT_TRUE(ads->isAdmobRewardedAvailable);
  EXPECT_TRUE(ads->IsInterstitialAvailable());
  EXPECT_TRUE(ads->IsRewardedAvailable());
  EXPECT_EQ(ads->AdmobAppId, eng::Settings::string("ads.admob.sampleIds.appId"));
  // Without this flag the loop would pass on a journal that holds no interstitial load.
  bool sawInterstitialLoad = false;
  for (auto& e : testads::journal())
    if (e.sdk == "first" && e.action == "load" && e.format == AdFormat::Interstitial) {
      sawInterstitialLoad = true;
      EXPECT_EQ(e.unitId, eng::Settings::string("ads.admob.sampleIds.interstitialId"));
      EXPECT_EQ(e.detail, eng::Settings::string("ads.admob.testKeyword"));
    }
  EXPECT_TRUE(sawInterstitialLoad);

  seconds(400);  // 200 s of scaled time: the first seven retries take 190 s
  // The delay doubles from 2 s and stops growing at 64 s, and the seven add up to 190 s. At half
  // speed that is 380 s of unscaled time, which fits in the 400 s run above.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    SCOPED_TRACE(eng::enumName(f));
    auto failed = times("mediation", f, "loadFailed");
    auto loads = times("mediation", f, "load");
    // Each failure is followed by one more load, so seven delays need seven failures and eight
    // loads. These are fatal checks because the loop below indexes both lists.
    ASSERT_GE(failed.size(), 7u);
    ASSERT_GE(loads.size(), 8u);
    for (size_t i = 0; i < 7; ++i) {
      // The first load has no failure before it, so failure i is answered by load i + 1. The first
      // retry, for example, is the second load minus the first failure, about 2 s apart.
      double delay = loads[i + 1] - failed[i];
      EXPECT_GE(delay, expected[i] - 1e-4) << "retry " << i + 1;
      // A timer can only fire on a frame, so a retry may come a little late but less than one step
      // late. The lower bound allows only for rounding.
      EXPECT_LT(delay, expected[i] + step) << "retry " << i + 1;
    }
  }
  for (auto& e : testads::journal())
    if (e.sdk == "mediation" && e.action == "load") {
      // The placeholder form is what makes the test network refuse these loads, and those refusals
      // drive the retries measured above.
      EXPECT_TRUE(testads::isPlaceholderId(e.unitId)) << e.unitId;
    }
  EXPECT_TRUE(log->contains("Rewarded ad failed to load with error code: InvalidAdUnitId"));
  EXPECT_TRUE(log->contains("MAX SDK Initialized"));
  // The key has the mediation SDK's form; neither it nor any id is ever logged.
  EXPECT_TRUE(eng::mediation::isWellFormedSdkKey(ads->MaxSdkKey));
  // Looks for each value as a substring of every log line. An empty value would be found at
  // position 0 of any line, so the check also fails if one of these fields was left unset.
  for (const std::string& secret :
       {ads->MaxSdkKey, ads->AdmobAppId, ads->AdmobRVId, ads->AdmobInterstitialID, ads->AdmobBannerId, ads->RewardedAdUnitId})
    for (const std::string& line : log->lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(AdManagerTest, ThreeFailedFirstSdkBannersShowTheMediationBannerOnce) {
  // Filling is turned off before the manager starts so that its very first banner request already
  // fails.
  testads::config().fill = false;
  MyAdsManager* ads = startManager();
  seconds(4);
  // The third failure ends the first SDK's attempts: the counter stops at 3 and the mediation
  // banner takes over without any call to ShowBanner.
  EXPECT_EQ(testads::count("load", AdFormat::Banner, "first"), 3);
  EXPECT_EQ(ads->bannerRetryCount, 3);
  EXPECT_FALSE(ads->isAdmobBannerLoaded);
  EXPECT_TRUE(ads->isBannerShowing);
  EXPECT_EQ(testads::count("show", AdFormat::Banner, "mediation"), 1);

  // With the mediation banner already up, further calls must not reach the SDK again, so the
  // journal still holds a single show.
  ads->ShowBanner();
  ads->ShowBanner();
  EXPECT_EQ(testads::count("show", AdFormat::Banner, "mediation"), 1);
  ads->HideBanner();
  EXPECT_FALSE(ads->isBannerShowing);
  EXPECT_EQ(testads::count("hide", AdFormat::Banner, "mediation"), 1);
}

// The counterpart of the fallback test: once the first SDK's banner has loaded, HideBanner and
// ShowBanner act on that same bannerView and the mediation SDK is never asked to show one.
TEST_F(AdManagerTest, LoadedFirstSdkBannerIsShownAndTheMediationBannerStaysAway) {
  MyAdsManager* ads = startManager();
  seconds(2);
  ASSERT_TRUE(ads->isAdmobBannerLoaded);
  ASSERT_NE(ads->bannerView, nullptr);
  EXPECT_TRUE(ads->bannerView->isShowing());
  ads->HideBanner();
  EXPECT_FALSE(ads->bannerView->isShowing());
  ads->ShowBanner();
  EXPECT_TRUE(ads->bannerView->isShowing());
  EXPECT_EQ(testads::count("show", AdFormat::Banner, "mediation"), 0);
  EXPECT_EQ(ads->bannerRetryCount, 0);
}

// In test mode the first SDK runs on its publisher's public sample ids, as shipped.
TEST_F(AdManagerTest, TestModeUsesThePublishersSampleIds) {
  MyAdsManager* ads = startManager();
  ASSERT_NE(ads, nullptr);
  // Literal values on purpose: the earlier test compares with the settings and would follow a
  // changed setting, while this one fails.
  EXPECT_EQ(ads->AdmobAppId, "ca-app-pub-3940256099942544~3347511713");
  EXPECT_EQ(ads->AdmobBannerId, "ca-app-pub-3940256099942544/6300978111");
  EXPECT_EQ(ads->AdmobInterstitialID, "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(ads->AdmobRVId, "ca-app-pub-3940256099942544/5224354917");
  EXPECT_EQ(ads->AdmobNativeId, "ca-app-pub-3940256099942544/2247696110");
}

TEST_F(AdManagerTest, RewardedVideoWatchedToTheEndRewardsEverySubscriberOnceHalfASecondAfterTheReward) {
  MyAdsManager* ads = startManager();
  seconds(2);
  ASSERT_TRUE(ads->IsRewardedAvailable());
  double earnedAt = -1;
  ads->OnUserEarnedRewardEvent.addListener([&] { earnedAt = eng::Time::timeExact(); });
  // Four subscribers cover the cases: two that stay subscribed, one that joins after the reward
  // but before the event, and one that leaves while the video is up. Late counts 1 and left counts
  // 0, so the list of subscribers is the one in force when the event fires, not when the video was
  // started.
  int screen = 0, other = 0, late = 0, left = 0;
  double firedAt = -1;
  // The first argument is the key under which the handler is stored; remove is later given the
  // same pointer to take it out.
  ads->onRewardedVideoAdCompletedEvent.add(&screen, [&] {
    ++screen;
    firedAt = eng::Time::timeExact();
  });
  ads->onRewardedVideoAdCompletedEvent.add(&other, [&] { ++other; });
  ads->onRewardedVideoAdCompletedEvent.add(&left, [&] { ++left; });

  ads->ShowRewardedVideos();
  // Checked before any frame runs: the sound has to stop within the call, not when the overlay
  // appears.
  EXPECT_TRUE(audioSuspended());
  frames(1);
  ASSERT_TRUE(testads::fullscreenShowing());
  EXPECT_EQ(testads::fullscreenFormat(), AdFormat::Rewarded);
  eng::GameObject* close = find("/TestAdOverlay/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->activeInHierarchy()) << "a video cannot be closed before its reward";
  ads->onRewardedVideoAdCompletedEvent.remove(&left);  // a screen that went inactive meanwhile

  ASSERT_TRUE(runUntil([&] { return earnedAt >= 0; }, 10));
  EXPECT_TRUE(close->activeInHierarchy());
  ads->onRewardedVideoAdCompletedEvent.add(&late, [&] { ++late; });  // active when the event fires
  // Two seconds of frames pass here, four times the delay of the event, yet nothing may fire while
  // the video holds the game clock.
  seconds(2);
  EXPECT_EQ(screen, 0) << "the game's clock stands still while the video is on the screen";

  close->getComponent<eng::Button>()->press();
  frames(2);
  EXPECT_FALSE(testads::fullscreenShowing());
  EXPECT_TRUE(audioNormal());
  // Two frames and 0.4 s after the close are still short of the half second, and the next 0.2 s
  // goes past it. The pair of checks brackets the moment the event fires.
  seconds(0.4f);
  EXPECT_EQ(screen, 0);
  seconds(0.2f);
  EXPECT_EQ(screen, 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(left, 0);
  // Both times come from the game clock, so the two seconds spent watching the finished video do
  // not count towards the difference.
  EXPECT_NEAR(firedAt - earnedAt, 0.5, step + 1e-4) << "half a second of game time";
  seconds(6);
  EXPECT_EQ(screen, 1) << "one reward, one event";
  EXPECT_TRUE(ads->isAdmobRewardedAvailable) << "a fresh video is requested after the close";
}

TEST_F(AdManagerTest, VideoClosedBeforeItsRewardFiresNothing) {
  MyAdsManager* ads = startManager();
  seconds(2);
  int rewards = 0;
  ads->onRewardedVideoAdCompletedEvent.add(&rewards, [&] { ++rewards; });
  ads->ShowRewardedVideos();
  seconds(2);
  // Guards the premise: the two seconds above must be shorter than the video's reward time, or the
  // close would not be an early one.
  ASSERT_TRUE(testads::rewardPending());
  ASSERT_TRUE(testads::closeFullscreen());
  frames(2);
  EXPECT_TRUE(audioNormal());
  seconds(8);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(testads::count("reward", AdFormat::Rewarded), 0);
}

TEST_F(AdManagerTest, ShowInterstitialWithNothingLoadedShowsNothingAndRequestsAFreshOne) {
  testads::config().fill = false;
  MyAdsManager* ads = startManager();
  seconds(2);
  ASSERT_FALSE(ads->IsInterstitialAvailable());
  // Starting the manager has already requested interstitials, so the test compares with this count
  // instead of a fixed number.
  int before = testads::count("load", AdFormat::Interstitial, "first");
  ads->ShowInterstitialAds();
  frames(2);
  EXPECT_FALSE(testads::fullscreenShowing());
  EXPECT_EQ(testads::count("load", AdFormat::Interstitial, "first"), before + 1);
  EXPECT_TRUE(audioNormal()) << "nothing shown, nothing muted";
}

// Every full-screen ad pauses and mutes the audio while it is up and restores it after.
TEST_F(AdManagerTest, FullScreenAdsSuspendAudioWhileUp) {
  MyAdsManager* ads = startManager();
  seconds(2);
  struct Case {
    const char* name;
    std::function<void()> show;
  };
  // Both kinds of ad go through the same steps, so pausing and restoring the sound is held to one
  // rule whichever kind is shown.
  const Case cases[] = {
      {"interstitial", [&] { ads->ShowInterstitialAds(); }},
      {"rewarded video", [&] { ads->ShowRewardedVideos(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Waits for both formats in each round. In the video's round an interstitial is therefore
    // ready as well, and the extra show below is turned away because an ad is up, not because none
    // has loaded.
    ASSERT_TRUE(runUntil([&] { return ads->IsInterstitialAvailable() && ads->IsRewardedAvailable(); }, 5));
    c.show();
    frames(1);
    ASSERT_TRUE(testads::fullscreenShowing());
    seconds(1);
    EXPECT_TRUE(audioSuspended());
    // A second show while one is up changes nothing and does not bring the sound back.
    ads->ShowInterstitialAds();
    frames(2);
    EXPECT_TRUE(audioSuspended());
    // Lets the video reach its reward before it is closed. The result is not checked, as this is
    // only preparation for the close.
    runUntil([] { return !testads::rewardPending(); }, 10);
    testads::closeFullscreen();
    frames(2);
    EXPECT_TRUE(audioNormal());
    // Leaves time for the delayed reward event and the reloads before the next round begins.
    seconds(2);
  }
}

TEST_F(AdManagerTest, OverlayTakesThePointerFromTheGameBelow) {
  engine->setInteraction(std::make_unique<eng::EventSystem>());
  MyAdsManager* ads = startManager(R"({"objects": [
    {"name": "AdsManager", "template": "AdsManager"},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "transform": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]}
  ]})");
  seconds(2);
  eng::GameObject* play = find("/Canvas/Play");
  // Establishes the starting point: Play stretches over the canvas and takes the pointer at its
  // centre until the ad comes up.
  ASSERT_EQ(eng::EventSystem::receiverAt(engine->scenes, {0, 0}), play);
  ads->ShowInterstitialAds();
  frames(1);
  eng::GameObject* receiver = eng::EventSystem::receiverAt(engine->scenes, {0, -800});
  ASSERT_NE(receiver, nullptr);
  EXPECT_NE(receiver, play);
  // Searching backwards from position 0 can only match at the start, so this asks whether the path
  // begins with the overlay's name.
  EXPECT_EQ(receiver->path().rfind("/TestAdOverlay", 0), 0u) << receiver->path();
  // The point is a fixed spot on the overlay's cross, so it has to change together with the
  // overlay's layout.
  EXPECT_EQ(eng::EventSystem::receiverAt(engine->scenes, {-265, 860}), find("/TestAdOverlay/Close"));
}

TEST_F(AdManagerTest, SecondManagerInALaterSceneRemovesItselfAndTheFirstKeepsItsSubscribers) {
  addScene("Later", kManagerScene);
  MyAdsManager* first = startManager();
  int rewards = 0;
  first->onRewardedVideoAdCompletedEvent.add(&rewards, [&] { ++rewards; });
  // The first manager survives the scene change. The copy in the new scene finds it registered and
  // is gone within the two frames that follow, so pointers and subscriptions held by other code
  // stay valid.
  ASSERT_TRUE(engine->scenes.loadSceneNow("Later"));
  frames(2);
  EXPECT_EQ(eng::findObjectsOfType<MyAdsManager>().size(), 1u);
  EXPECT_EQ(MyAdsManager::Registered(), first);
  EXPECT_EQ(MyAdsManager::Instance(), first);
  EXPECT_EQ(testads::count("init", AdFormat::Banner, "mediation"), 1) << "the copy never started the SDKs";

  seconds(2);
  first->ShowRewardedVideos();
  // Both conditions matter: a check for showing alone would stop as soon as the video opens,
  // before its reward has been given.
  ASSERT_TRUE(runUntil([] { return testads::fullscreenShowing() && !testads::rewardPending(); }, 10));
  testads::closeFullscreen();
  seconds(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, OneShotActionReplacesTheRewardEventForOneVideo) {
  MyAdsManager* ads = startManager();
  seconds(2);
  int action = 0, event = 0;
  ads->onRewardedVideoAdCompletedEvent.add(&event, [&] { ++event; });
  // A fatal check inside this lambda leaves only the lambda, not the test. The two seconds after
  // the close cover both the half-second reward delay and the loading of the next video.
  auto watch = [&] {
    ASSERT_TRUE(runUntil([] { return testads::fullscreenShowing() && !testads::rewardPending(); }, 10));
    testads::closeFullscreen();
    seconds(2);
  };
  ads->ShowRewardedVideos([&] { ++action; });
  watch();
  // The first video pays the action and leaves the event at 0. The second, shown without an
  // action, pays the event and leaves the action at 1, so an action lasts for one video only.
  EXPECT_EQ(action, 1);
  EXPECT_EQ(event, 0);
  ads->ShowRewardedVideos();
  watch();
  EXPECT_EQ(action, 1);
  EXPECT_EQ(event, 1);
}

// An action belongs to the video it was passed with. If the early close did not drop it, the next
// finished video would pay it and skip the event.
TEST_F(AdManagerTest, AVideoClosedBeforeItsRewardLeavesNoActionForTheNextOne) {
  MyAdsManager* ads = startManager();
  seconds(2);
  int action = 0, event = 0;
  ads->onRewardedVideoAdCompletedEvent.add(&event, [&] { ++event; });
  ads->ShowRewardedVideos([&] { ++action; });
  ASSERT_TRUE(runUntil([] { return testads::fullscreenShowing(); }, 10));
  ASSERT_TRUE(testads::rewardPending());
  testads::closeFullscreen();  // closed early: no reward
  seconds(3);
  EXPECT_EQ(action, 0);
  ASSERT_TRUE(runUntil([ads] { return ads->IsRewardedAvailable(); }, 10));
  ads->ShowRewardedVideos();
  ASSERT_TRUE(runUntil([] { return testads::fullscreenShowing() && !testads::rewardPending(); }, 10));
  testads::closeFullscreen();
  seconds(2);
  EXPECT_EQ(action, 0) << "the earlier video's action was paid by this one";
  EXPECT_EQ(event, 1);
}

TEST_F(AdManagerTest, MediationServesRewardedVideosWhenTheFirstSdkHasNone) {
  eng::Settings::set("ads.adsType", "LiveAds");
  eng::Settings::set("ads.admob.rewardedId", "");
  // This id must not have the placeholder form, or the test network would answer it with
  // InvalidAdUnitId and mediation would have no video to serve.
  eng::Settings::set("ads.max.rewardedId", "live-rewarded-unit");
  MyAdsManager* ads = startManager();
  seconds(2);
  EXPECT_FALSE(ads->isAdmobRewardedAvailable);
  ASSERT_TRUE(ads->IsRewardedAvailable());
  int rewards = 0;
  ads->onRewardedVideoAdCompletedEvent.add(&rewards, [&] { ++rewards; });
  ads->ShowRewardedVideos();
  frames(1);
  ASSERT_TRUE(testads::fullscreenShowing());
  EXPECT_TRUE(audioSuspended());
  ASSERT_TRUE(runUntil([] { return !testads::rewardPending(); }, 10));
  testads::closeFullscreen();
  frames(2);
  seconds(0.6f);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(log->contains("Rewarded ad received reward"));
  EXPECT_TRUE(log->contains("Rewarded ad dismissed"));
  EXPECT_TRUE(audioNormal());
  // About 0.63 s have passed since the close, so the reward event has fired after its 0.5 s but
  // the reload, due after one second, has not started.
  EXPECT_FALSE(ads->IsRewardedAvailable());
  seconds(2);
  EXPECT_TRUE(ads->IsRewardedAvailable()) << "reloaded a second after the close";
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, MediationLogLinesNeedIsDebugLog) {
  eng::Settings::set("ads.isDebugLog", false);
  startManager();
  seconds(10);
  EXPECT_TRUE(log->contains("MAX SDK Initialized"));
  EXPECT_FALSE(log->contains("failed to load with error code"));
  // At least two failures really took place, so the missing error lines come from the setting and
  // not from a lack of errors.
  EXPECT_GE(testads::count("loadFailed", AdFormat::Rewarded, "mediation"), 2);
}

TEST_F(AdManagerTest, ManagerWithoutRelayBindingsSaysSo) {
  // A bare component instead of the template: the SDKs still run, but nothing is bound to the
  // relays. Each of the seven relays reports this once, and the availability flags stay false
  // whatever loads.
  MyAdsManager* ads = startManager(R"({"objects": [{"name": "Ads", "components": [{"type": "MyAdsManager"}]}]})");
  EXPECT_TRUE(log->contains("the relay OnRewardedLoadedEvent reaches no handler"));
  EXPECT_EQ(log->count("reaches no handler"), 7);
  seconds(2);
  EXPECT_FALSE(ads->IsRewardedAvailable()) << "the flags are set only by the bound handlers";
}

TEST_F(AdManagerTest, AppOpenAdIsNeverShown) {
  MyAdsManager* ads = startManager();
  seconds(2);
  ads->LoadAppOpenAd();
  seconds(1);
  // An ad object exists at this point, so the missing overlay below is not simply a missing ad.
  // The call logs that it was entered and then shows nothing.
  EXPECT_NE(ads->appOpenAd, nullptr);
  ads->ShowAppOpenAdIfAvailable();
  frames(2);
  EXPECT_TRUE(log->contains("<color=#ffc62b><b>Show app open enter. </b></color>"));
  EXPECT_FALSE(log->contains("App Open Showed."));
  EXPECT_FALSE(testads::fullscreenShowing());
}

TEST_F(AdManagerTest, FrameworkFacadeWarnsOnlyWithoutAManager) {
  loadScene(R"({"objects": []})");
  game::Zarn_AdsManager::ShowInterstitial(1, "MyGamePlay");
  EXPECT_EQ(log->count("MyAdsManager Instance Not Found !"), 1);
  addScene("WithAds", kManagerScene);
  ASSERT_TRUE(engine->scenes.loadSceneNow("WithAds"));
  // The log keeps its earlier lines, so a count that stays at 1 means these two calls added no
  // warning. The test runs no frames after the scene load, so nothing is shown either.
  game::Zarn_AdsManager::ShowInterstitial(1, "MyGamePlay");
  game::Zarn_AdsManager::ShowRewardedVideo(1, "MyGamePlay");
  EXPECT_EQ(log->count("MyAdsManager Instance Not Found !"), 1);
  EXPECT_FALSE(testads::fullscreenShowing());
}

}  // namespace
