// Interstitial pacing in the wardrobe: the 45-second gate of the equips, the button gate and
// the unconditional calls of submit, back and play.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/my_ads_manager.h"
#include "platform/sdk/test_ad_network.h"
#include "show_fixture.h"
#include "state/game_manager.h"

namespace show_testing {
namespace {

namespace testads = eng::testads;
using C = game::FancyDressSelectedItem;

// Screen time is measured from startedAt, so the times given to until don't add up: until(20)
// followed by until(46) runs 26 seconds. Each target must therefore lie later than the present
// moment.
class PacingTest : public ShowFixture<game::FancyDressShow> {
 protected:
  void start(bool ads = true) {
    FixtureOptions o;
    o.adsManager = ads;
    loadAndStart(o);
    startedAt = eng::Time::timeExact();
  }
  // Runs until `t` seconds after the screen start.
  void until(double t) { seconds(static_cast<float>(t - (eng::Time::timeExact() - startedAt))); }
  // The diagnostic line of the wardrobe check, written once per equip.
  long checks() { return std::count(log->infos.begin(), log->infos.end(), "ffff"); }
  // A running total of shows since the test began, so later expectations include the earlier ads.
  int interstitials() { return testads::count("show", testads::AdFormat::Interstitial); }
  eng::GameObject* notice() { return find("/Canvas/AdPanel"); }
  void closeAd() {
    testads::closeFullscreen();
    frames(2);
  }
  double startedAt = 0;
};

TEST_F(PacingTest, TheFirst45SecondsShowNoInterstitialButEveryEquipChecks) {
  start();
  for (double t : {5.0, 20.0, 44.0}) {
    until(t);
    press(C::Hair, 1);
  }
  EXPECT_EQ(checks(), 3);
  // 44.95 and 45.05 close in on the 45-second mark from both sides, with a little room for the
  // length of a frame.
  until(44.95);
  EXPECT_FALSE(show().canShowInterstitial);
  until(45.05);
  EXPECT_TRUE(show().canShowInterstitial);
  // Longer than the two-second notice, so an ad set going by one of the early equips would have
  // shown by now.
  seconds(3);
  EXPECT_EQ(interstitials(), 0);
  EXPECT_FALSE(notice()->activeSelf());
}

TEST_F(PacingTest, WithoutAnAdManagerThereIsNoCheckAtAll) {
  start(false);
  until(50);
  press(C::Hair, 1);
  EXPECT_EQ(checks(), 0);
  EXPECT_TRUE(show().canShowInterstitial);  // the gate still follows its timer
  EXPECT_FALSE(notice()->activeSelf());
}

TEST_F(PacingTest, TwoEquipsTenSecondsApartShowOneNoticeAndOneAd) {
  start();
  until(46);
  ASSERT_TRUE(game::MyAdsManager::Registered()->IsInterstitialAvailable());
  press(C::Hair, 1);
  EXPECT_TRUE(notice()->activeSelf());
  EXPECT_FALSE(show().canShowInterstitial);
  // 1.95 and then 0.1 make 2.05 seconds, which places the end of the notice, and the ad that
  // follows it, at two seconds.
  seconds(1.95f);
  EXPECT_TRUE(notice()->activeSelf());
  EXPECT_EQ(interstitials(), 0);
  seconds(0.1f);
  EXPECT_FALSE(notice()->activeSelf());
  EXPECT_EQ(interstitials(), 1);
  closeAd();
  until(56);
  press(C::Hair, 2);
  EXPECT_FALSE(notice()->activeSelf());
  seconds(3);
  EXPECT_EQ(interstitials(), 1);
  // The gate opens again 45 s after the first equip.
  until(46 + 44.9);
  EXPECT_FALSE(show().canShowInterstitial);
  // The wait counts from the equip at 46, which gives 91. Counted from the ad, shown at about 48,
  // the gate would still be shut here.
  until(46 + 45.1);
  EXPECT_TRUE(show().canShowInterstitial);
}

TEST_F(PacingTest, AnEquipWithNothingLoadedLeavesTheGateOpen) {
  testads::config().fill = false;
  start();
  until(46);
  press(C::Hair, 1);
  EXPECT_EQ(checks(), 1);
  // An equip uses up the gate when an ad is ready to show; with none loaded the next equip may try
  // again at once.
  EXPECT_TRUE(show().canShowInterstitial);
  EXPECT_FALSE(notice()->activeSelf());
}

TEST_F(PacingTest, TheAdButtonActsOncePer45Seconds) {
  start();
  seconds(1.5f);
  show().ShowAd();
  EXPECT_TRUE(notice()->activeSelf());
  EXPECT_FALSE(show().ADTime);
  eng::Time::setTimeScale(0);  // the notice counts real time
  seconds(1.05f);
  eng::Time::setTimeScale(1);
  EXPECT_FALSE(notice()->activeSelf());
  EXPECT_EQ(interstitials(), 1);
  closeAd();
  seconds(10);
  show().ShowAd();
  EXPECT_FALSE(notice()->activeSelf());
  seconds(2);
  EXPECT_EQ(interstitials(), 1);
  // 10 + 2 + 34 make 46 seconds since the ad closed, enough for the lock of the first press. The
  // refused press in between did not restart the wait, or only 36 seconds of it would have passed.
  seconds(34);
  EXPECT_TRUE(show().ADTime);
  show().ShowAd();
  EXPECT_TRUE(notice()->activeSelf());
}

TEST_F(PacingTest, TheAdButtonLocksEvenWhenNoAdWasThere) {
  testads::config().fill = false;
  start();
  seconds(1.5f);
  show().ShowAd();
  EXPECT_FALSE(notice()->activeSelf());
  // Unlike the gate of the equips, this lock starts with the press itself, whether or not an ad
  // was there.
  EXPECT_FALSE(show().ADTime);
  testads::config().fill = true;
  seconds(20);
  show().ShowAd();
  EXPECT_FALSE(notice()->activeSelf());
  EXPECT_EQ(interstitials(), 0);
}

TEST_F(PacingTest, SubmitBackAndPlayAskForAnInterstitialWhateverTheGates) {
  game::GameManager::Instance().selectedmode = 1;
  start();
  seconds(1.5f);
  // With the equip gate known to be shut, the ads below can't have come through it.
  ASSERT_FALSE(show().canShowInterstitial);
  show().Submit();
  // No frame runs between the call and this count, so the ad is asked for directly, without a
  // notice first.
  EXPECT_EQ(interstitials(), 1);
  closeAd();
  seconds(1);  // a fresh interstitial loads
  show().Back();
  EXPECT_EQ(interstitials(), 2);
  closeAd();
  seconds(1);
  show().Play("ShowFixture");
  EXPECT_EQ(interstitials(), 3);
}

}  // namespace
}  // namespace show_testing
