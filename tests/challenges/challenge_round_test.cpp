// A challenge played in the three real show scenes: Ready is refused while the dress code is
// unmet and the checklist says why; the clock submits the look as it stands at zero; the
// score card's rows add up to the score labels; the results show the stars and pay their
// coins once; without a challenge the competition plays as before.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/challenge_progress.h"
#include "shows/challenge_round.h"
#include "shows/score_card.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"
#include "support/show_types.h"

namespace challenge_round_test {
namespace {

// Per show: a dress code of categories only (met by putting on the first item of each), one
// with a clock, and the show's scene.
template <class S>
struct Pick;
template <>
struct Pick<game::FancyDressShow> {
  static constexpr const char* show = "FancyDressShow";
  static constexpr const char* clockId = "grand-entrance";
  static constexpr const char* scene = "FancyDressShow";
  static constexpr const char* id = "grand-entrance";
};
template <>
struct Pick<game::CasualLook> {
  static constexpr const char* show = "CasualLook";
  static constexpr const char* clockId = "cafe-catch-up";
  static constexpr const char* scene = "CasualCulture";
  static constexpr const char* id = "mehndi-night";
};
template <>
struct Pick<game::BoneFireLook> {
  static constexpr const char* show = "BoneFireLook";
  static constexpr const char* clockId = "boots-by-the-blaze";
  static constexpr const char* scene = "BoneFireDressUp";
  static constexpr const char* id = "boots-by-the-blaze";
};

constexpr const char* W = "/Canvas/GamePanel/Wardrobe";

template <class S>
class ChallengeRoundTest : public testing_support::EngineTest {
 protected:
  // Opens the challenge as the show list does and plays the rival search to the wardrobe.
  void open(const char* id = Pick<S>::id) {
    useGameScenes();
    // A day whose daily challenge is none of these (its bonus is tested with the daily's).
    game::setToday(game::GameDate::fromCivil(2027, 1, 4));
    ASSERT_NE(game::dailyChallenge(game::today()).id, id);
    // No interstitial stands the clock still between Ready and the results.
    eng::testads::config().fill = false;
    eng::Random::seed(3);
    const std::string scene = game::startChallenge(Pick<S>::show, id);
    ASSERT_FALSE(scene.empty());
    ASSERT_TRUE(engine->scenes.loadSceneNow(scene));
    frames(1);
    seconds(16);
    show().LetsGo();
    seconds(2);
    ASSERT_TRUE(round().active());
  }
  S& show() { return *eng::findObjectOfType<S>(); }
  game::ChallengeRound& round() { return *eng::findObjectOfType<game::ChallengeRound>(); }
  const game::Challenge& challenge() { return *round().challenge(); }
  // Puts on the first item of a category as a change the player made.
  void wearFirst(int category) {
    const game::WornLook before = show().worn();
    game::WornLook look = before;
    look[static_cast<size_t>(category)].item = 0;
    show().dress(look);
    show().commit(before);
  }
  void TearDown() override {
    game::setToday(std::nullopt);
    game::reloadChallengeProgress();
    testing_support::EngineTest::TearDown();
  }
  void takeOff(int category) {
    const game::WornLook before = show().worn();
    game::WornLook look = before;
    look[static_cast<size_t>(category)].item = -1;
    show().dress(look);
    show().commit(before);
  }
  bool active(const std::string& path) {
    eng::GameObject* g = find(path);
    EXPECT_TRUE(g) << path;
    return g && g->activeInHierarchy();
  }
  std::string text(const std::string& path) {
    eng::GameObject* g = find(path);
    auto* t = g ? g->getComponent<eng::Text>() : nullptr;
    EXPECT_TRUE(t) << path;
    return t ? t->text : std::string();
  }
  std::string row(int i) { return std::string(W) + "/DressCode/Row" + std::to_string(i + 1); }
  // An object's layout box in world space (shown or not).
  eng::Rect bounds(const std::string& path) {
    eng::GameObject* g = find(path);
    EXPECT_TRUE(g) << path;
    if (!g) return eng::Rect{};
    const eng::Placement p = eng::placementOf(*g);
    return p.toWorld.boundsOf(p.rect);
  }
  bool submitted() { return eng::refs::activeInHierarchy(show().oppElements.submitpanel); }
  // Sums a column of the shown rows of the challenge's card.
  int columnSum(const game::ScoreCard& card, const char* column) {
    int sum = 0;
    for (const auto& list : {card.rows, card.challengeRows})
      for (const auto& r : list)
        if (r && r->activeSelf()) sum += std::stoi(r->find(column)->template getComponent<eng::Text>()->text);
    return sum;
  }
};
TYPED_TEST_SUITE(ChallengeRoundTest, ShowTypes);

TYPED_TEST(ChallengeRoundTest, ReadyIsRefusedWhileTheCodeIsUnmetAndTheChecklistSaysWhich) {
  this->open();
  const auto& reqs = this->challenge().requirements;
  EXPECT_EQ(this->text(std::string(W) + "/DressCode/Title"), this->challenge().title);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(this->active(this->row(static_cast<int>(i))), i < reqs.size()) << i;
  for (const auto& r : reqs) this->takeOff(r.category);
  // Every row but the first is met; Ready is refused and only the first row is marked.
  for (size_t i = 1; i < reqs.size(); ++i) this->wearFirst(reqs[i].category);
  std::vector<bool> met(reqs.size(), true);
  met[0] = false;
  EXPECT_EQ(this->round().met, met);
  this->show().Ready();
  this->frames(2);
  EXPECT_FALSE(this->submitted());
  EXPECT_TRUE(this->round().refused);
  EXPECT_TRUE(this->active(this->row(0) + "/Highlight"));
  EXPECT_FALSE(this->active(this->row(0) + "/Box/Tick"));
  for (size_t i = 1; i < reqs.size(); ++i) {
    EXPECT_FALSE(this->active(this->row(static_cast<int>(i)) + "/Highlight")) << i;
    EXPECT_TRUE(this->active(this->row(static_cast<int>(i)) + "/Box/Tick")) << i;
  }
  ASSERT_TRUE(this->active(std::string(W) + "/DressCodeNotice"));
  EXPECT_EQ(this->text(std::string(W) + "/DressCodeNotice/Label"), "Add " + reqs[0].label + " to your look first");
  // Meeting the row ticks it, clears the mark and the notice, and Ready goes through.
  this->wearFirst(reqs[0].category);
  EXPECT_TRUE(this->active(this->row(0) + "/Box/Tick"));
  EXPECT_FALSE(this->active(this->row(0) + "/Highlight"));
  EXPECT_FALSE(this->active(std::string(W) + "/DressCodeNotice"));
  this->show().Ready();
  this->frames(2);
  EXPECT_FALSE(this->round().refused);
  EXPECT_TRUE(this->submitted());
}

// The checklist's heading, title and rows each keep a box of their own inside the panel, and
// the heading and title shrink to their boxes, so no text of the card runs into another at
// the largest text size.
TYPED_TEST(ChallengeRoundTest, TheChecklistsPartsKeepApartInsideThePanel) {
  this->open();
  const std::string list = std::string(W) + "/DressCode";
  std::vector<std::string> parts = {list + "/Heading", list + "/Title"};
  for (const std::string& part : parts) {
    auto* t = this->find(part) ? this->find(part)->template getComponent<eng::Text>() : nullptr;
    ASSERT_TRUE(t) << part;
    EXPECT_TRUE(t->bestFit) << part;
  }
  for (int i = 0; i < 3; ++i)
    if (this->active(this->row(i))) parts.push_back(this->row(i));
  const eng::Rect panel = this->bounds(list);
  for (size_t i = 0; i < parts.size(); ++i) {
    const eng::Rect a = this->bounds(parts[i]);
    EXPECT_TRUE(a.xMin >= panel.xMin && a.xMax <= panel.xMax && a.yMin >= panel.yMin && a.yMax <= panel.yMax) << parts[i];
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const eng::Rect b = this->bounds(parts[j]);
      const bool apart = a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
      EXPECT_TRUE(apart) << parts[i] << " and " << parts[j];
    }
  }
}

// The card's picture has a header band that grows with the card (its lower edge at 166 of the
// picture's 1100 units): the column heads stand below it on the tallest card, and above the
// first row, on both score cards.
TYPED_TEST(ChallengeRoundTest, TheScoreCardsColumnHeadsStandBetweenItsHeaderAndItsRows) {
  this->open();
  for (const std::string card : {"/Canvas/ScoreCard/Panel/Card", "/Canvas/ChallengeScoreCard/Panel/Card"}) {
    const eng::Rect c = this->bounds(card);
    const float bandFoot = c.yMax - c.height() * 166.0f / 1100.0f;
    const eng::Rect firstRow = this->bounds(card + "/Rows/Row01");
    for (const char* head : {"/CategoryHead", "/PlayerHead", "/OpponentHead"}) {
      const eng::Rect h = this->bounds(card + head);
      EXPECT_LE(h.yMax, bandFoot) << card << head;
      EXPECT_GE(h.yMin, firstRow.yMax) << card << head;
    }
  }
}

TYPED_TEST(ChallengeRoundTest, TheClockWaitsForTheWardrobeAndAtZeroSubmitsTheLookAsItStands) {
  this->open(Pick<TypeParam>::clockId);
  const int clock = this->challenge().clockSeconds;
  ASSERT_GT(clock, 0);
  // The search took 18 s, but the clock started with the wardrobe.
  EXPECT_GT(this->round().secondsLeft, clock - 3.0f);
  EXPECT_TRUE(this->active(std::string(W) + "/Clock"));
  this->seconds(this->round().secondsLeft - 59.5f);
  EXPECT_EQ(this->text(std::string(W) + "/Clock/Time"), "1:00");
  EXPECT_FALSE(this->submitted());
  const std::vector<bool> met = this->round().met;
  this->seconds(60);
  EXPECT_TRUE(this->round().timeUp);
  EXPECT_TRUE(this->submitted()) << "the look goes at zero whether the code is met or not";
  EXPECT_FALSE(this->round().refused);
  // Back to the wardrobe once the time is up: the look goes again at once.
  this->show().Back();
  EXPECT_FALSE(this->submitted());
  this->frames(2);
  EXPECT_TRUE(this->submitted());
  this->seconds(40);
  const game::JudgingRecord& record = this->show().judgingRecord();
  ASSERT_TRUE(record.complete);
  ASSERT_GE(record.challengeRows.size(), met.size());
  for (size_t i = 0; i < met.size(); ++i)
    EXPECT_EQ(record.challengeRows[i].player, met[i] ? game::kRequirementPoints : 0) << "row " << i;
}

// While "Leave the show?" asks, the clock holds, past the time that is left; Stay goes on.
TYPED_TEST(ChallengeRoundTest, TheClockHoldsWhileLeavingIsAsked) {
  this->open(Pick<TypeParam>::clockId);
  const float before = this->round().secondsLeft;
  ASSERT_GT(before, 0.0f);
  this->show().LeaveShow();
  this->seconds(before + 5);
  EXPECT_EQ(this->round().secondsLeft, before);
  EXPECT_FALSE(this->round().timeUp);
  EXPECT_FALSE(this->submitted());
  this->show().StayInShow();
  this->seconds(1);
  EXPECT_LT(this->round().secondsLeft, before);
}

TYPED_TEST(ChallengeRoundTest, TheCardsRowsAddUpToTheLabelsAndTheStarsPayTheirCoinsOnce) {
  this->open();
  for (const auto& r : this->challenge().requirements) this->wearFirst(r.category);
  const int coins = game::SaveData::Instance().Coins;
  this->show().Ready();
  this->seconds(40);
  ASSERT_TRUE(this->active("/Canvas/LevelComplete"));
  const game::JudgingRecord& record = this->show().judgingRecord();
  ASSERT_TRUE(record.complete);
  // The plain card's button gives way to the challenge's.
  EXPECT_FALSE(this->active("/Canvas/LevelComplete/ScoreCard"));
  ASSERT_TRUE(this->active("/Canvas/LevelComplete/ChallengeScoreCard"));
  auto* card = this->find("/Canvas/ChallengeScoreCard")->template getComponent<game::ScoreCard>();
  card->Open();
  ASSERT_TRUE(this->active("/Canvas/ChallengeScoreCard/Panel"));
  EXPECT_EQ(card->shownRows(), static_cast<int>(record.rows.size() + record.challengeRows.size()));
  const std::string player = this->show().oppElements.playerVoteText->text;
  const std::string rival = this->show().oppElements.oppoVoteText->text;
  EXPECT_EQ(std::to_string(this->columnSum(*card, "Player")), player);
  EXPECT_EQ(std::to_string(this->columnSum(*card, "Opponent")), rival);
  EXPECT_EQ(this->text("/Canvas/ChallengeScoreCard/Panel/Card/PlayerTotal"), player);
  EXPECT_EQ(this->text("/Canvas/ChallengeScoreCard/Panel/Card/OpponentTotal"), rival);
  const std::string first = "/Canvas/ChallengeScoreCard/Panel/Card/Rows/Challenge1/PlayerReason";
  EXPECT_EQ(this->text(first), this->challenge().requirements[0].label + ": worn, +10");

  const int stars = game::starsFor(std::stoi(player), std::stoi(rival));
  EXPECT_EQ(this->round().stars, stars);
  ASSERT_TRUE(this->active("/Canvas/LevelComplete/ChallengeResult"));
  EXPECT_EQ(this->text("/Canvas/LevelComplete/ChallengeResult/Title"), this->challenge().title);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(this->active("/Canvas/LevelComplete/ChallengeResult/Stars/Star" + std::to_string(i) + "/On"), i <= stars) << i;
  const int paid = game::coinsFor(this->challenge(), stars, 0);
  EXPECT_EQ(this->round().coinsPaid, paid);
  EXPECT_EQ(this->round().bonusPaid, 0);
  EXPECT_EQ(this->text("/Canvas/LevelComplete/ChallengeResult/Paid"),
            paid > 0 ? "+" + std::to_string(paid) + " coins" : std::string("No stars"));
  this->seconds(3);
  EXPECT_EQ(game::SaveData::Instance().Coins, coins + paid) << "counted up onto the balance";
  // The result is kept in the challenges' file for the list and the next run.
  EXPECT_EQ(game::starsOf(Pick<TypeParam>::show, Pick<TypeParam>::id), stars);
  game::reloadChallengeProgress();
  EXPECT_EQ(game::starsOf(Pick<TypeParam>::show, Pick<TypeParam>::id), stars);
}

TYPED_TEST(ChallengeRoundTest, StarsAlreadyEarnedPayNothingMore) {
  this->open();
  game::recordChallengeResult(Pick<TypeParam>::show, Pick<TypeParam>::id, 3, game::today());
  for (const auto& r : this->challenge().requirements) this->wearFirst(r.category);
  const int coins = game::SaveData::Instance().Coins;
  this->show().Ready();
  this->seconds(43);
  EXPECT_EQ(this->round().coinsPaid, 0);
  EXPECT_EQ(game::SaveData::Instance().Coins, coins);
  EXPECT_EQ(game::starsOf(Pick<TypeParam>::show, Pick<TypeParam>::id), 3) << "a worse result keeps the best";
}

TYPED_TEST(ChallengeRoundTest, TheCompetitionWithoutAChallengeShowsNoneOfIt) {
  this->useGameScenes();
  game::startChallenge(Pick<TypeParam>::show, Pick<TypeParam>::id);
  game::leaveChallenge();  // the show list's modes leave the challenge
  game::GameManager::Instance().selectedmode = 1;
  const int stage = game::SaveData::Instance().LevelsUnlocked;
  ASSERT_TRUE(this->engine->scenes.loadSceneNow(Pick<TypeParam>::scene));
  this->frames(1);
  EXPECT_FALSE(this->round().active());
  EXPECT_FALSE(this->active(std::string(W) + "/DressCode"));
  EXPECT_FALSE(this->active(std::string(W) + "/Clock"));
  this->show().DressUpOpponent();
  EXPECT_EQ(game::SaveData::Instance().LevelsUnlocked, stage + 1) << "the competition's stages go on";
}

}  // namespace
}  // namespace challenge_round_test
