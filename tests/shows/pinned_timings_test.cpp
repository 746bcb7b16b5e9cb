// Timings of the show screens as the rules give them, each checked just before and just
// after its moment: the ad button's 45 s lock, the presentation's 0.7 s moves and the
// wardrobe panel 0.95 s after "Let's go".
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/sdk/test_ad_network.h"
#include "show_fixture.h"
#include "state/game_manager.h"

namespace show_testing {
namespace {

namespace testads = eng::testads;

class PinnedTimingsTest : public ShowFixture<game::FancyDressShow> {
 protected:
  // Runs frames until the game's clock reads `t` (to the frame).
  void runToTime(double t) {
    while (eng::Time::timeExact() < t - 1e-6) frames(1);
  }
  int interstitials() { return testads::count("show", testads::AdFormat::Interstitial); }
  bool noticeShown() { return find("/Canvas/AdPanel")->activeSelf(); }
};

// The ad button shows an ad, then does nothing until 45 s after that press.
TEST_F(PinnedTimingsTest, TheAdButtonIsLockedFor45SecondsAfterAPress) {
  step = 0.01f;
  FixtureOptions o;
  o.adsManager = true;
  loadAndStart(o);
  seconds(1.5f);
  const double pressed = eng::Time::timeExact();
  show().ShowAd();
  ASSERT_TRUE(noticeShown());
  while (!testads::fullscreenShowing()) frames(1);
  testads::closeFullscreen();
  frames(2);
  ASSERT_EQ(interstitials(), 1);

  runToTime(pressed + 44.9);
  show().ShowAd();
  EXPECT_FALSE(noticeShown()) << "44.9 s after the press";
  runToTime(pressed + 45.1);
  show().ShowAd();
  EXPECT_TRUE(noticeShown()) << "45.1 s after the press";
  seconds(1.1f);
  EXPECT_EQ(interstitials(), 2);
}

// Each of the presentation's two close-up moves takes 0.7 s: the model reaches its target
// after 0.7 s, not before.
TEST_F(PinnedTimingsTest, ThePresentationsCloseUpMovesTakeSevenTenths) {
  step = 0.01f;
  game::GameManager::Instance().selectedmode = 0;
  loadAndStart();
  eng::Transform& model = show().CharactorMover->transform();
  const double ready = eng::Time::timeExact();
  show().Ready();
  struct Sample {
    double t;  // after Ready
    float y;
    bool there;
  };
  // The first close-up starts 1 s after Ready (to y -300), the second 0.71 s later (to y 200).
  for (Sample s : {Sample{1.65, -300, false}, Sample{1.705, -300, true}, Sample{2.36, 200, false}, Sample{2.415, 200, true}}) {
    runToTime(ready + s.t);
    SCOPED_TRACE(s.t);
    EXPECT_EQ(std::abs(model.localPosition.y - s.y) < 0.5f, s.there) << model.localPosition.y;
  }
}

// After "Let's go" the wardrobe panel comes 0.95 s later (of real time).
TEST_F(PinnedTimingsTest, TheWardrobePanelComesNinetyFiveHundredthsAfterLetsGo) {
  step = 0.01f;
  loadAndStart();
  eng::GameObject* panel = show().oppElements.GamePanel.get();
  ASSERT_NE(panel, nullptr);
  panel->setActive(false);
  show().LetsGo();
  seconds(0.93f);
  EXPECT_FALSE(panel->activeSelf()) << "not at 0.93 s";
  seconds(0.04f);
  EXPECT_TRUE(panel->activeSelf()) << "there by 0.97 s";
}

}  // namespace
}  // namespace show_testing
