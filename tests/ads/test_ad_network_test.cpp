// The local test ad network and the two SDK interfaces over it, without the ad manager:
// fill rules, main-thread delivery, ad lifetimes, the overlay's viewers and the driver.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "platform/core/engine.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

namespace testads = eng::testads;
namespace mobileads = eng::mobileads;
namespace mediation = eng::mediation;
using testads::AdFormat;

class TestAdNetworkTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": []})");
  }
  // A rewarded ad of the first SDK, loaded.
  std::shared_ptr<mobileads::RewardedAd> loadedRewarded() {
    // The caller must keep the returned pointer, because an ad whose last owner lets go gets no
    // more callbacks. The load is checked with EXPECT since a fatal check cannot be used in a
    // function that returns a value.
    auto ad = mobileads::RewardedAd::create("ca-app-pub-3940256099942544/5224354917");
    ad->loadAd({});
    seconds(1);
    EXPECT_TRUE(ad->isLoaded());
    return ad;
  }
};

// The form of the id is judged before the fill setting: a placeholder answers InvalidAdUnitId even
// with filling turned off, where a usable id would answer NoFill. An id that is not a placeholder
// fills like a sample one, so live settings can be tested locally.
TEST_F(TestAdNetworkTest, WhichLoadsFill) {
  struct Case {
    const char* unit;
    bool fill;
    bool filled;
    const char* code;
  } cases[] = {
      {"ca-app-pub-3940256099942544/1033173712", true, true, ""},
      {"ca-app-pub-0000000000000000/0000000002", true, true, ""},
      {"some-live-unit", true, true, ""},
      {"ca-app-pub-3940256099942544/1033173712", false, false, "NoFill"},
      {"ENTER_INTERSTITIAL_AD_UNIT_ID_HERE", true, false, "InvalidAdUnitId"},
      {"ENTER_MREC_AD_UNIT_ID_HERE", false, false, "InvalidAdUnitId"},
      {"", true, false, "InvalidAdUnitId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + (c.fill ? " fill all" : " fill none"));
    testads::config().fill = c.fill;
    testads::LoadOutcome o = testads::decideLoad(AdFormat::Interstitial, c.unit);
    EXPECT_EQ(o.filled, c.filled);
    EXPECT_EQ(o.errorCode, c.code);
  }
  // A placeholder needs both the ENTER_ start and the _HERE end with something between them. The
  // first example has nothing in the middle, the second lacks the ending.
  EXPECT_FALSE(testads::isPlaceholderId("ENTER__HERE"));
  EXPECT_FALSE(testads::isPlaceholderId("ENTER_BANNER_AD_UNIT_ID"));
}

TEST_F(TestAdNetworkTest, CallbacksArriveLaterOnTheMainThreadOnly) {
  int loaded = 0;
  auto ad = mobileads::InterstitialAd::create("ca-app-pub-3940256099942544/1033173712");
  ad->onAdLoaded = [&] { ++loaded; };
  ad->loadAd({});
  EXPECT_EQ(loaded, 0) << "never from inside the call";
  // The two waits stop 0.1 s before and 0.1 s after the configured load time, so the answer is
  // pinned to that moment without depending on the exact frame.
  seconds(testads::config().loadSeconds - 0.1f);
  EXPECT_EQ(loaded, 0);
  seconds(0.2f);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(TestAdNetworkTest, DroppedOrReloadedAdsGetNoStaleAnswers) {
  int dropped = 0, reloaded = 0;
  {
    // The only owner goes out of scope while the load is still pending. The pending answer must
    // therefore not keep the ad alive or call into it.
    auto gone = mobileads::InterstitialAd::create("ca-app-pub-3940256099942544/1033173712");
    gone->onAdLoaded = [&] { ++dropped; };
    gone->loadAd({});
  }
  auto destroyed = mobileads::InterstitialAd::create("ca-app-pub-3940256099942544/1033173712");
  destroyed->onAdLoaded = [&] { ++dropped; };
  destroyed->loadAd({});
  // Here the pointer is still held, so it is destroy itself that has to cancel the pending answer
  // and leave the ad unloaded.
  destroyed->destroy();
  auto ad = mobileads::RewardedAd::create("ca-app-pub-3940256099942544/5224354917");
  ad->onAdLoaded = [&] { ++reloaded; };
  ad->loadAd({});
  seconds(0.2f);
  // The second request is made while the first is still under way. If both were answered the
  // counter would end at 2; only the latest request may report.
  ad->loadAd({});  // the first answer no longer counts
  seconds(2);
  EXPECT_EQ(dropped, 0);
  EXPECT_FALSE(destroyed->isLoaded());
  EXPECT_EQ(reloaded, 1);
}

TEST_F(TestAdNetworkTest, ShowingConsumesTheAdAndASecondShowIsRefused) {
  auto ad = loadedRewarded();
  int opened = 0, closed = 0;
  std::vector<int> refusals;
  ad->onAdOpening = [&] { ++opened; };
  ad->onAdClosed = [&] { ++closed; };
  ad->onAdFailedToShow = [&](const mobileads::AdError& e) { refusals.push_back(e.code); };
  ad->show();
  // Refused because an ad is on the screen, although this ad has also been used up by now. The
  // same call after the close is refused as not ready, so the two codes arrive in that order and
  // the opening is reported once.
  ad->show();  // the overlay is up
  frames(2);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ad->isLoaded());
  ASSERT_TRUE(testads::closeFullscreen());
  frames(2);
  EXPECT_EQ(closed, 1);
  ad->show();  // consumed: load again first
  frames(2);
  EXPECT_EQ(refusals, (std::vector<int>{mobileads::kErrorAlreadyShowing, mobileads::kErrorNotReady}));
}

TEST_F(TestAdNetworkTest, OverlayIsMarkedAsATestAdAndNamesItsKind) {
  auto ad = loadedRewarded();
  ad->show();
  frames(1);
  eng::GameObject* overlay = find("/TestAdOverlay");
  ASSERT_NE(overlay, nullptr);
  // Being in the persistent scene is what lets the overlay outlive the scene load at the end of
  // this test.
  EXPECT_EQ(overlay->scene(), &engine->scenes.persistentScene());
  auto* badge = find("/TestAdOverlay/Card/Badge/Label");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getComponent<eng::Text>()->text, "TEST AD");
  EXPECT_EQ(find("/TestAdOverlay/Card/Kind")->getComponent<eng::Text>()->text, "Rewarded video");
  // Only the beginning is compared, since the rest of the text changes as the countdown runs.
  EXPECT_EQ(find("/TestAdOverlay/Countdown")->getComponent<eng::Text>()->text.rfind("Reward in ", 0), 0u);
  // The overlay lives across scene loads until it is closed.
  addScene("Next", R"({"objects": []})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("Next"));
  frames(1);
  EXPECT_TRUE(testads::fullscreenShowing());
}

// Who ends the ad when nobody presses its buttons.
TEST_F(TestAdNetworkTest, ViewersEndAdsAsConfigured) {
  // The player's ad gives its reward but waits to be closed, WatchToEnd gives the reward and
  // closes, and CloseEarly closes with no reward.
  struct Case {
    testads::Viewer viewer;
    int rewards;
    bool closedByItself;
  } cases[] = {
      {testads::Viewer::Player, 1, false},
      {testads::Viewer::WatchToEnd, 1, true},
      {testads::Viewer::CloseEarly, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::enumName(c.viewer));
    testads::config().viewer = c.viewer;
    // Each round needs a newly loaded ad because showing one uses it up.
    auto ad = loadedRewarded();
    int rewards = 0, closed = 0;
    ad->onUserEarnedReward = [&](const mobileads::Reward&) { ++rewards; };
    ad->onAdClosed = [&] { ++closed; };
    ad->show();
    seconds(testads::config().rewardSeconds + 2);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(closed == 1, c.closedByItself);
    // This ends the player's ad and finds nothing left to close in the other two rounds. In all
    // three the close must have been reported exactly once.
    testads::closeFullscreen();
    frames(2);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(TestAdNetworkTest, RemovingTheOverlayStillReportsTheClose) {
  auto ad = loadedRewarded();
  int closed = 0;
  ad->onAdClosed = [&] { ++closed; };
  ad->show();
  frames(1);
  // The object is destroyed directly, without going through closeFullscreen. The close must still
  // be reported, or whoever showed the ad would wait for it forever, for example with the sound
  // paused.
  eng::destroy(find("/TestAdOverlay"));
  frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(testads::fullscreenShowing());
}

TEST_F(TestAdNetworkTest, MediationReportsLoadAndDisplayFailuresByCodeName) {
  // Eighty-six letters is the form the SDK accepts as a key; the value itself plays no part.
  mediation::setSdkKey(std::string(86, 'a'));
  mediation::initializeSdk();
  seconds(1);
  ASSERT_TRUE(mediation::isInitialized());
  std::vector<std::string> codes;
  auto& ev = mediation::interstitialEvents();
  ev.onAdLoadFailedEvent.add(this, [&](const std::string&, const mediation::ErrorInfo& e) { codes.push_back(e.codeName()); });
  ev.onAdDisplayFailedEvent.add(
      this, [&](const std::string&, const mediation::ErrorInfo& e, const mediation::AdInfo&) { codes.push_back(e.codeName()); });
  mediation::loadInterstitial("ENTER_INTERSTITIAL_AD_UNIT_ID_HERE");
  seconds(1);
  EXPECT_FALSE(mediation::isInterstitialReady("ENTER_INTERSTITIAL_AD_UNIT_ID_HERE"));
  // The failed load left nothing ready, so the show fails with a code of its own and the list
  // holds the load error first and the display error second.
  mediation::showInterstitial("ENTER_INTERSTITIAL_AD_UNIT_ID_HERE");
  frames(2);
  EXPECT_EQ(codes, (std::vector<std::string>{"InvalidAdUnitId", "FullscreenAdNotReady"}));
  // The handlers refer to the local list of codes, while the events belong to the SDK and live on
  // after this function. They have to be removed before the list goes away.
  ev.removeAll(this);
}

TEST_F(TestAdNetworkTest, SdkKeyFormIsCheckedWithoutShowingTheKey) {
  // The prefix has 12 characters, so with 74 more the key is exactly 86 long. Dropping the first
  // gives 85 and fails on length; adding a hyphen restores 86 and fails on the character alone.
  const std::string good = "PLACEHOLDER_" + std::string(74, 'x');
  EXPECT_TRUE(mediation::isWellFormedSdkKey(good));
  EXPECT_FALSE(mediation::isWellFormedSdkKey(good.substr(1)));
  EXPECT_FALSE(mediation::isWellFormedSdkKey(good.substr(1) + "-"));
  const std::string secretLooking = "sk-live-0123456789";
  mediation::setSdkKey(secretLooking);
  EXPECT_TRUE(log->contains("the SDK key is not 86 letters"));
  EXPECT_FALSE(log->contains(secretLooking));
}

TEST_F(TestAdNetworkTest, DriverCommandsSetTheNetworkAndActOnTheAdOnScreen) {
  app::Driver driver(*engine, step);
  auto run = [&](const std::string& line) { return driver.run(line); };
  EXPECT_EQ(run("ads fill none")["ok"], true);
  EXPECT_FALSE(testads::config().fill);
  EXPECT_EQ(run("ads status")["value"]["fill"], "none");
  EXPECT_EQ(run("ads fill some")["ok"], false);
  EXPECT_EQ(run("ads fill all")["ok"], true);
  EXPECT_EQ(run("ads seconds reward 2")["ok"], true);
  EXPECT_EQ(testads::config().rewardSeconds, 2);
  EXPECT_EQ(run("ads seconds reward -1")["ok"], false);
  EXPECT_EQ(run("ads viewer Nobody")["ok"], false);
  // Commands that act on an ad must fail when none is up, so a script notices that the ad it
  // expected never appeared.
  EXPECT_EQ(run("ads finish")["ok"], false) << "no ad is up";
  EXPECT_EQ(run("ads close")["ok"], false);

  auto ad = loadedRewarded();
  int rewards = 0, closed = 0;
  ad->onUserEarnedReward = [&](const mobileads::Reward&) { ++rewards; };
  ad->onAdClosed = [&] { ++closed; };
  ad->show();
  frames(1);
  EXPECT_EQ(run("ads status")["value"]["showing"], "Rewarded");
  EXPECT_EQ(run("ads finish")["ok"], true);
  // The test runs no frames after the command, so finish has to see the reward and the close
  // delivered before it answers.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(testads::fullscreenShowing());
}

}  // namespace
