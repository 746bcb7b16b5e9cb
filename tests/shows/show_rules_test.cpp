// Each show's rules checked against tables of cases written out here, one row per category
// as the player sees it: the judging order and the pauses between the opponent's categories,
// the stage at which the opponent is dressed in each category, what Submit shows on the
// judging panel, the presentation's moves in depth, the wardrobe's 45-second interstitial
// gate and the draw of the opponent's number.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ads/my_ads_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

struct JudgingRule {
  std::vector<std::string> order;           // both passes
  std::map<std::string, float> pauseAfter;  // opponent pass; every other category waits 0.3 s
};

const std::map<std::string, JudgingRule> kJudging = {
    {"FancyDressShow",
     {{"BallDress", "Hair", "Maxi", "Bangels", "Frock", "EarRings", "Top", "EyeShades", "Lipstick", "NeckLace", "Lower", "Shoes",
       "BlushOn", "Juice"},
      {{"NeckLace", 0.5f}, {"Juice", 0.5f}}}},
    {"CasualLook",
     {{"Dress", "Hair", "Flower", "Bangels", "ShalwarQameez", "EarRings", "EyeShades", "Lipstick", "NeckLace", "Shoes", "BlushOn",
       "Clutch"},
      {{"Hair", 2.0f}, {"Clutch", 0.5f}}}},
    {"BoneFireLook",
     {{"Dress", "Hair", "Maxi", "Bangels", "ShortDress", "EarRings", "EyeShades", "Lipstick", "NeckLace", "Shoes", "BlushOn",
       "Clutch"},
      {{"Hair", 2.0f}, {"Clutch", 0.5f}}}},
};

// Lowest stage at which the opponent is dressed in a category the player wore (0: never).
const std::map<std::string, std::map<std::string, int>> kDressingStage = {
    {"FancyDressShow",
     {{"BallDress", 1},
      {"Frock", 1},
      {"Maxi", 1},
      {"Top", 1},
      {"Lower", 1},
      {"Hair", 1},
      {"EyeShades", 1},
      {"BlushOn", 3},
      {"Lipstick", 1},
      {"Bangels", 2},
      {"NeckLace", 3},
      {"EarRings", 2},
      {"Juice", 4},
      {"Shoes", 4},
      {"BackGround", 0}}},
    {"CasualLook",
     {{"Dress", 1},
      {"ShalwarQameez", 1},
      {"Hair", 1},
      {"EyeShades", 1},
      {"BlushOn", 4},
      {"Lipstick", 1},
      {"Bangels", 4},
      {"NeckLace", 2},
      {"Flower", 3},
      {"EarRings", 2},
      {"Clutch", 2},
      {"Shoes", 3},
      {"BackGround", 0}}},
    {"BoneFireLook",
     {{"Dress", 1},
      {"ShortDress", 1},
      {"Maxi", 1},
      {"Hair", 1},
      {"EyeShades", 1},
      {"BlushOn", 3},
      {"Lipstick", 1},
      {"Bangels", 2},
      {"NeckLace", 3},
      {"EarRings", 2},
      {"Clutch", 4},
      {"Shoes", 4},
      {"BackGround", 0}}},
};

template <class S>
class ShowRulesTest : public ShowFixture<S> {
 protected:
  size_t at(const std::string& name) { return static_cast<size_t>(this->category(name)); }
  // Runs frames until `t` seconds after `from` (a frame count), to the nearest frame.
  void runTo(int from, double t) {
    int target = from + static_cast<int>(std::lround(t / this->step));
    if (target > framesRun) this->frames(target - framesRun);
    framesRun = std::max(framesRun, target);
  }
  int framesRun = 0;
};
TYPED_TEST_SUITE(ShowRulesTest, ShowTypes);

// One judging with the given category scores (by position in the expected order), the
// score labels read between every two steps against the expected running sums and times.
TYPED_TEST(ShowRulesTest, JudgingGoesThroughTheCategoriesInOrderWithEachPauseAfterItsCategory) {
  const JudgingRule& rule = kJudging.at(TypeParam::staticType().name);
  const size_t n = rule.order.size();
  // Two ways of scoring the positions 1 to 10 points: together any other order of the
  // categories changes some running sum (the first from position k to k + 10 repeats, the
  // second does not).
  auto byRemainder = [](size_t k) { return static_cast<int>(1 + k % 10); };
  auto byHalves = [](size_t k) { return static_cast<int>(1 + k / 2); };
  struct Pass {
    std::function<int(size_t)> player, opponent;
  };
  for (const Pass& pass : {Pass{byRemainder, byHalves}, Pass{byHalves, byRemainder}}) {
    this->loadAndStart();
    this->framesRun = 0;
    auto& s = this->show();
    for (size_t i = 0; i < s.rank.size(); ++i) s.rank[i] = -1, s.oppoRank[i] = 0, s.totalRank[i] = 0;
    // On a first submission (nobody dressed twice) a rank r scores r + 1.
    for (size_t k = 0; k < n; ++k) {
      s.rank[this->at(rule.order[k])] = pass.player(k) - 1;
      s.oppoRank[this->at(rule.order[k])] = pass.opponent(k) - 1;
      s.totalRank[this->at(rule.order[k])] = 10;
    }
    // The expected timeline: (time, player label, opponent label) after each step.
    struct Step {
      double t;
      int player, opponent;  // opponent -1: its label not written yet
    };
    std::vector<Step> steps;
    int player = 0, opponent = -1;
    double t = 2;
    for (size_t k = 0; k < n; ++k) {
      player += pass.player(k);
      if (k + 1 < n) {
        steps.push_back({t, player, opponent});
        t += 0.3;
      }
    }
    opponent = pass.opponent(0);  // with the last player step
    steps.push_back({t, player, opponent});
    t += 2;
    for (size_t k = 1; k < n; ++k) {
      opponent += pass.opponent(k);
      steps.push_back({t, player, opponent});
      auto pause = rule.pauseAfter.find(rule.order[k]);
      t += pause != rule.pauseAfter.end() ? pause->second : 0.3f;
    }
    const double verdict = t;
    const std::string unwritten = s.oppElements.oppoVoteText->text;
    s.SubmitAnyWay();
    // Just before and just after each step, the labels show the sums before and after it.
    auto expectLabels = [&](const Step& at) {
      ASSERT_EQ(s.oppElements.playerVoteText->text, at.player == 0 ? std::string() : std::to_string(at.player));
      ASSERT_EQ(s.oppElements.oppoVoteText->text, at.opponent < 0 ? unwritten : std::to_string(at.opponent));
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(steps[i].t) + " s");
      this->runTo(0, steps[i].t - 0.05);
      if (i > 0) expectLabels(steps[i - 1]);
      this->runTo(0, steps[i].t + 0.05);
      expectLabels(steps[i]);
    }
    this->runTo(0, verdict - 0.1);
    EXPECT_TRUE(s.ScorePanel->activeSelf()) << "no verdict before " << verdict << " s";
    this->runTo(0, verdict + 0.1);
    EXPECT_FALSE(s.ScorePanel->activeSelf()) << "the verdict at " << verdict << " s";
  }
}

TYPED_TEST(ShowRulesTest, EachCategoryIsDressedFromItsOwnStageOn) {
  const auto& stages = kDressingStage.at(TypeParam::staticType().name);
  game::GameManager::Instance().selectedmode = 1;
  this->loadAndStart();
  auto& s = this->show();
  ASSERT_EQ(stages.size(), this->table().categories.size()) << "a row per category";
  for (const auto& [name, from] : stages) {
    for (int stage = 1; stage <= 4; ++stage) {
      SCOPED_TRACE(name + " at stage " + std::to_string(stage));
      // Only this category worn.
      for (auto& r : s.rank) r = -1;
      s.rank[this->at(name)] = 0;
      auto before = s.totalRank;
      game::SaveData::Instance().LevelsUnlocked = stage - 1;
      s.DressUpOpponent();
      for (auto& row : this->table().categories) {
        const std::string other = eng::enumName(row.category);
        int grew = s.totalRank[static_cast<size_t>(row.category)] - before[static_cast<size_t>(row.category)];
        int expected = other == name && from > 0 && stage >= from ? 10 : 0;
        EXPECT_EQ(grew, expected) << other;
      }
    }
  }
}

TYPED_TEST(ShowRulesTest, SubmitPutsTheOpponentsPictureOnTheJudgingPanel) {
  game::GameManager::Instance().selectedmode = 1;
  this->loadAndStart();
  auto& s = this->show();
  auto* judge = &s.oppElements.BotInJudge->gameObject();
  for (size_t pick : {7u, 2u}) {
    std::shared_ptr<eng::Sprite> picture = s.botSprites.at(pick);
    s.oppElements.botImagevspanel->sprite = picture;
    ASSERT_NE(s.oppElements.BotInJudge->sprite, picture);
    s.Submit();
    EXPECT_EQ(s.oppElements.BotInJudge->sprite, picture) << "picture " << pick;
    s.Back();
  }
  EXPECT_FALSE(judge->activeSelf()) << "shown only when judging starts";
}

TYPED_TEST(ShowRulesTest, ThePresentationBringsTheModelCloserAndBack) {
  game::GameManager::Instance().selectedmode = 0;
  this->loadAndStart();
  auto& s = this->show();
  eng::Transform& model = s.CharactorMover->transform();
  s.Ready();
  // Its moves: (0, 0, 0) in 0.5 s, wait 1 s; (0, -300, -800) in 0.7 s, 0.71 s; (0, 200, -800)
  // in 0.7 s, 0.71 s; (0, 0, 0) in 0.5 s.
  struct Sample {
    double t;
    eng::Vec3 at;
  };
  const Sample samples[] = {{0.9, {0, 0, 0}}, {1.7, {0, -300, -800}}, {2.41, {0, 200, -800}}, {2.95, {0, 0, 0}}};
  float deepest = 0;
  for (const Sample& sample : samples) {
    while (this->framesRun * this->step < sample.t - 1e-4) {
      this->frames(1);
      ++this->framesRun;
      deepest = std::min(deepest, model.localPosition.z);
    }
    SCOPED_TRACE(sample.t);
    EXPECT_NEAR(model.localPosition.x, sample.at.x, 1.0f);
    EXPECT_NEAR(model.localPosition.y, sample.at.y, 1.0f);
    EXPECT_NEAR(model.localPosition.z, sample.at.z, 1.0f);
  }
  EXPECT_NEAR(deepest, -800, 1.0f) << "never deeper than -800";
}

TYPED_TEST(ShowRulesTest, TheWardrobeGateOpensAt45SecondsAndAgain45SecondsAfterAnAd) {
  FixtureOptions o;
  o.adsManager = true;
  this->loadAndStart(o);
  auto& s = this->show();
  auto closed = [&](double t) {
    this->runTo(0, t);
    return !s.canShowInterstitial;
  };
  for (double t : {1.0, 22.0, 30.0, 44.9}) EXPECT_TRUE(closed(t)) << t << " s after the screen start";
  EXPECT_FALSE(closed(45.1));
  this->runTo(0, 46);
  ASSERT_TRUE(game::MyAdsManager::Registered()->IsInterstitialAvailable());
  this->press(this->category("Hair"), 1);
  EXPECT_FALSE(s.canShowInterstitial) << "the equip showed an interstitial";
  this->runTo(0, 48.05);  // the ad comes up after its 2 s notice; the player closes it at once
  EXPECT_TRUE(eng::testads::closeFullscreen());
  for (double t : {46 + 22.0, 46 + 40.0, 46 + 44.9}) EXPECT_TRUE(closed(t)) << t << " s after the screen start";
  EXPECT_FALSE(closed(46 + 45.1));
}

// The search's draws replayed as the rules state them: each pass of a run draws its bound
// (10 to 24), then its pick; the number run picks numbers from 10000 to 999998. Enough
// seeds that a bound one wider changes some run.
TYPED_TEST(ShowRulesTest, TheOpponentsNumberIsDrawnFrom10000To999998) {
  for (uint64_t seed : {3u, 11u, 12345u, 1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u}) {
    SCOPED_TRACE(seed);
    eng::Random::seed(seed);
    game::GameManager::Instance().selectedmode = 1;
    this->load();
    auto& s = this->show();
    std::vector<std::string> shown;
    for (int f = 0; f < 60 * 20 && !s.oppElements.LetsStartBtn->activeSelf(); ++f) {
      this->frames(1);
      const std::string& text = s.oppElements.IdTextvspanel->text;
      if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
    }
    ASSERT_TRUE(s.oppElements.LetsStartBtn->activeSelf());

    eng::Random::seed(seed);
    const int lists[] = {static_cast<int>(s.selectionSprites.size()), static_cast<int>(s.countrySprites.size()),
                         static_cast<int>(s.botSprites.size())};
    for (int length : lists)
      for (int k = 0; k < eng::Random::range(10, 24); ++k) eng::Random::range(0, length - 1);
    std::vector<std::string> expected;
    for (int k = 0; k < eng::Random::range(10, 24); ++k) {
      std::string number = std::to_string(eng::Random::range(10000, 999998));
      if (expected.empty() || expected.back() != number) expected.push_back(number);
    }
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
}  // namespace show_testing
