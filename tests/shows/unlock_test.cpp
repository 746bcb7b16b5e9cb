// Unlocking wardrobe items with coins or a rewarded video, and the coins video.
#include <gtest/gtest.h>

#include <climits>

#include "ads/my_ads_manager.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace show_testing {
namespace {

namespace testads = eng::testads;
using C = game::FancyDressSelectedItem;

// Hair items: 0 free, 1 a video item, 2 a coin item at 300, 3 locked with no route.
void routes(const std::string& category, int i, Json& info) {
  // The callback runs for items of other strips too. Returning here leaves those as the fixture
  // made them, so only hair has locked items.
  if (category != "Hair") return;
  // Two routes on one item, at a price the 2000 starting coins would cover. The tests expect the
  // video to win: pressing this item must not spend 50 coins.
  if (i == 1) info.update({{"isLocked", true}, {"videoUnlock", true}, {"coinsUnlock", true}, {"requiredCoins", 50}});
  if (i == 2) info.update({{"isLocked", true}, {"coinsUnlock", true}, {"requiredCoins", 300}});
  if (i == 3) info.update({{"isLocked", true}});
}

// Shared start and readers for the unlock tests. An item's lock lives in two places, the entry the
// screen uses and the list in the progress record, and an unlock has to change both.
class UnlockTest : public ShowFixture<game::FancyDressShow> {
 protected:
  // Loads the scene with the routes above. With ads on, the viewer watches to the end and earns
  // the reward after 1 second. It leaves the fill setting alone, so a test that wants no ads must
  // switch fill off before calling this.
  void start(bool ads) {
    FixtureOptions o;
    o.item = routes;
    o.adsManager = ads;
    loadAndStart(o);
    if (ads) {
      testads::config().viewer = testads::Viewer::WatchToEnd;
      testads::config().rewardSeconds = 1;
      seconds(1.5f);  // the test network fills its first ads
    }
  }
  game::ItemInfo& hairItem(int i) { return *show().items[static_cast<size_t>(C::Hair)][static_cast<size_t>(i)]; }
  std::vector<bool>& savedHair() { return game::SaveData::Instance().fancyElements.hairLocked; }
  std::string file() { return testing_support::readFile(game::Zarn_SaveLoad::filePath()); }
  // Compares the file with a fresh serialisation of the whole record, so one unsaved change
  // anywhere in it makes this false.
  bool onDisk() { return file() == game::Zarn_SaveLoad::SerializeRecord(); }
  eng::Image& hairLayer() { return *layer(C::Hair)->getComponent<eng::Image>(); }
  // Runs frames until the condition holds, at most `limit` seconds.
  bool runUntil(const std::function<bool()>& cond, float limit) {
    // The condition is tested before each frame, and once more after the loop so that the last
    // frame counts too.
    for (float t = 0; t < limit; t += step) {
      if (cond()) return true;
      frames(1);
    }
    return cond();
  }
};

// The boundary case of the price check: 300 coins against a price of 300 must pass and leave 0.
TEST_F(UnlockTest, ExactlyThePriceUnlocksSavesAndPutsTheItemOn) {
  start(false);
  game::SaveData::Instance().Coins = 300;
  press(C::Hair, 2);
  EXPECT_FALSE(hairItem(2).isLocked);
  EXPECT_EQ(game::SaveData::Instance().Coins, 0);
  EXPECT_FALSE(savedHair()[2]);
  EXPECT_TRUE(onDisk());
  EXPECT_EQ(hairLayer().sprite, show().sprites[static_cast<size_t>(C::Hair)][2]);
  // The rank here is the item index plus one, so item 2 gives 3.
  EXPECT_EQ(rankOf(C::Hair), 3);
  EXPECT_TRUE(show().IsHairTrue);
  EXPECT_EQ(show().TotalCoins->text, "0");
  EXPECT_TRUE(show().purchaseSFX->isPlaying());
  EXPECT_FALSE(find("/Canvas/NotEnough")->activeSelf());
  // The coin badge goes once the item is free.
  EXPECT_FALSE(find(kStrips + "/hairScrolleer/Item2/Coin")->activeSelf());
}

TEST_F(UnlockTest, OneCoinLessShowsThePanelAndChangesNothing) {
  start(false);
  game::SaveData::Instance().Coins = 299;
  // Writes the 299 coins first, so that the file comparison below has a baseline matching the
  // record.
  game::Zarn_SaveLoad::SaveProgress();
  const std::string before = file();
  auto* sprite = hairLayer().sprite.get();
  press(C::Hair, 2);
  EXPECT_TRUE(find("/Canvas/NotEnough")->activeSelf());
  EXPECT_TRUE(hairItem(2).isLocked);
  EXPECT_TRUE(savedHair()[2]);
  EXPECT_EQ(game::SaveData::Instance().Coins, 299);
  EXPECT_EQ(file(), before);
  EXPECT_EQ(hairLayer().sprite.get(), sprite);
  // Rank 1 is what hair has from the start, so the refused press did not count as wearing item 2.
  EXPECT_EQ(rankOf(C::Hair), 1);
}

TEST_F(UnlockTest, ALockedItemWithoutARouteDoesNothing) {
  start(false);
  press(C::Hair, 3);
  EXPECT_TRUE(hairItem(3).isLocked);
  EXPECT_FALSE(find("/Canvas/NotEnough")->activeSelf());
  EXPECT_FALSE(find("/Canvas/NoVideo")->activeSelf());
  EXPECT_EQ(game::SaveData::Instance().Coins, 2000);
}

TEST_F(UnlockTest, WithoutAVideoBothVideoButtonsShowThePanel) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "ad manager without fill" : "no ad manager");
    // Must come before start, which already runs the frames in which the network fills its first
    // ads.
    if (ads) testads::config().fill = false;
    start(ads);
    // Looked up again in each pass, because start loads the scene anew.
    eng::GameObject* panel = find("/Canvas/NoVideo");
    press(C::Hair, 1);  // a video item, whatever its coin route says
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(game::SaveData::Instance().Coins, 2000);
    EXPECT_TRUE(hairItem(1).isLocked);
    // Hidden again so that the next check proves the coins button opens the panel by itself.
    panel->setActive(false);
    show().GetRewardedCoins();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(game::SaveData::Instance().Coins, 2000);
  }
}

TEST_F(UnlockTest, AWatchedVideoUnlocksExactlyThatItemAndHoldsTheInterstitialBack) {
  start(true);
  game::MyAdsManager* ads = game::MyAdsManager::Registered();
  ASSERT_TRUE(ads && ads->IsRewardedAvailable());
  // Opened by hand so that finding it closed later can only be the work of the video reward.
  show().canShowInterstitial = true;  // the wardrobe gate is open
  press(C::Hair, 1);
  ASSERT_TRUE(testads::fullscreenShowing());
  // The press only starts the video. The unlock waits for its completion.
  EXPECT_TRUE(hairItem(1).isLocked);
  // Five seconds is ample for a reward due after one. Items 2 and 3 were locked by the routes as
  // well, so in the list below only entry 1 has changed.
  ASSERT_TRUE(runUntil([&] { return !hairItem(1).isLocked; }, 5));
  // Exactly that item: the entry, the flag, on the model; nothing else changed.
  EXPECT_EQ(savedHair(), (std::vector<bool>{false, false, true, true, false, false, false}));
  EXPECT_TRUE(onDisk());
  EXPECT_EQ(hairLayer().sprite, show().sprites[static_cast<size_t>(C::Hair)][1]);
  EXPECT_EQ(game::SaveData::Instance().Coins, 2000);
  EXPECT_EQ(show().rewardType, game::FancyDressShow::RewardType::none);
  // No interstitial at the equip the video made, and none for 2 s.
  EXPECT_FALSE(show().canShowInterstitial);
  const int shown = testads::count("show", testads::AdFormat::Interstitial);
  press(C::Hair, 0);
  // 1.9 s and then 0.2 s bracket the 2 s hold: still closed at 1.9, open again at 2.1.
  seconds(1.9f);
  EXPECT_EQ(testads::count("show", testads::AdFormat::Interstitial), shown);
  EXPECT_FALSE(show().canShowInterstitial);
  seconds(0.2f);
  EXPECT_TRUE(show().canShowInterstitial);
}

TEST_F(UnlockTest, TheCoinsVideoAddsExactly2000AndSaves) {
  start(true);
  show().GetRewardedCoins();
  // Waits for any change rather than for 4000, so a wrong amount shows up in the next line instead
  // of as a timeout.
  ASSERT_TRUE(runUntil([&] { return game::SaveData::Instance().Coins != 2000; }, 5));
  EXPECT_EQ(game::SaveData::Instance().Coins, 4000);
  EXPECT_EQ(show().TotalCoins->text, "4000");
  EXPECT_TRUE(onDisk());
  seconds(3);
  EXPECT_EQ(game::SaveData::Instance().Coins, 4000) << "one video, one payment";
}

TEST_F(UnlockTest, RewardCoinsStopAtTheLargestBalance) {
  start(true);
  // Adding 2000 to this balance would pass the int limit by 1900, so the sum has to be capped, not
  // wrapped to a negative number.
  game::SaveData::Instance().Coins = INT_MAX - 100;
  show().GetRewardedCoins();
  ASSERT_TRUE(runUntil([&] { return game::SaveData::Instance().Coins != INT_MAX - 100; }, 5));
  EXPECT_EQ(game::SaveData::Instance().Coins, INT_MAX);
  EXPECT_EQ(show().TotalCoins->text, std::to_string(INT_MAX));
}

TEST_F(UnlockTest, ACompletionWithNothingPendingPaysNothing) {
  start(false);
  // With no reward pending the completion still plays the sound, but it must neither pay coins nor
  // unlock an item.
  show().rewardType = game::FancyDressShow::RewardType::none;
  show().OnRewardedVideoComplete();
  EXPECT_EQ(game::SaveData::Instance().Coins, 2000);
  EXPECT_TRUE(show().purchaseSFX->isPlaying());
  EXPECT_TRUE(hairItem(1).isLocked);
}

TEST_F(UnlockTest, TheScreenListensToTheAdManagerOnlyWhileActive) {
  start(true);
  game::MyAdsManager* ads = game::MyAdsManager::Registered();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->onRewardedVideoAdCompletedEvent.count(), 1u);
  eng::GameObject& screen = show().gameObject();
  screen.setActive(false);
  // The handler has to leave on deactivation and return exactly once. A second subscription would
  // pay one video twice.
  EXPECT_EQ(ads->onRewardedVideoAdCompletedEvent.count(), 0u);
  screen.setActive(true);
  EXPECT_EQ(ads->onRewardedVideoAdCompletedEvent.count(), 1u);
}

}  // namespace
}  // namespace show_testing
