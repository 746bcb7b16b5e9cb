// Judging: category scores, the two running scores, the verdict and its timing, the winner's
// walk and leaving the show behind the loading bar.
#include <gtest/gtest.h>

#include <map>

#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

// Runs each test once per show. The looks are written straight into the rank arrays, so a test can
// fix the scores without dressing anyone.
template <class S>
class JudgingTest : public ShowFixture<S> {
 protected:
  // Every category scores 1 to 1: nothing worn, nobody dressed.
  void evenLooks() {
    auto& s = this->show();
    // A rank of -1 means untouched and a total of 0 means that the opponent has no picks. That
    // pair scores 1 on each side, so both totals equal the number of categories.
    for (size_t i = 0; i < s.rank.size(); ++i) s.rank[i] = -1, s.oppoRank[i] = 0, s.totalRank[i] = 0;
  }
  // When the verdict comes, in seconds after judging starts, and where the winner stands.
  struct Timing {
    // Counted from the call to SubmitAnyWay. The tests look 0.05 s before and after it, so a small
    // change of pace in a show fails here.
    float verdict;
    eng::Vec3 centre;
  };
  Timing timing() {
    static const std::map<std::string, Timing> t = {{"FancyDressShow", {12.2f, {50, -50, 0}}},
                                                    {"CasualLook", {12.5f, {-50, -50, 0}}},
                                                    {"BoneFireLook", {12.5f, {0, -50, 0}}}};
    // Throws for a show that is not in the table, so a new show type needs its own entry.
    return t.at(this->show().typeName());
  }
};
TYPED_TEST_SUITE(JudgingTest, ShowTypes);

TYPED_TEST(JudgingTest, RanksAndCategoryScores) {
  this->loadAndStart();
  auto& s = this->show();
  struct RankCase {
    int card, total, rank;
  };
  // The values fit card / (total / 10) + 1 in whole numbers, with a divisor of at least 1 and a
  // limit of 10: 3 of 20 is 3 / 2 + 1 = 2. A card of -1 gives 0.
  for (auto k :
       {RankCase{0, 0, 1}, RankCase{9, 19, 10}, RankCase{19, 25, 10}, RankCase{-1, 0, 0}, RankCase{5, 10, 6}, RankCase{3, 20, 2}})
    EXPECT_EQ(s.GetRank(k.card, k.total), k.rank) << k.card << " of " << k.total;
  // The -1 of an untouched category counts as 0, and other ranks pass through unchanged.
  EXPECT_EQ(s.GetRankValue(-1), 0);
  EXPECT_EQ(s.GetRankValue(0), 0);
  EXPECT_EQ(s.GetRankValue(7), 7);
  struct ScoreCase {
    int player, opponent, total;  // player rank, opponent rank sum, total
    int playerScore, opponentScore;
  };
  // The scores fit rank * 10 / total + 1, held at 10: 9 of 20 gives 4 + 1 = 5, and 10 of 10 would
  // give 11. With a total of 0 the player's rank counts as it stands, so 9 gives 10.
  const ScoreCase cases[] = {
      {7, 4, 10, 8, 5},  // first submission: rank 7 against one pick of rank 4
      {-1, 0, 0, 1, 1},  // nobody touched it
      {9, 9, 20, 5, 5},  // two dressings (ranks 3 and 6) against a player rank of 9
      {10, 10, 10, 10, 10}, {9, 0, 0, 10, 1},
  };
  auto hair = this->category("Hair");
  for (const ScoreCase& k : cases) {
    s.rank[static_cast<size_t>(hair)] = k.player;
    s.oppoRank[static_cast<size_t>(hair)] = k.opponent;
    s.totalRank[static_cast<size_t>(hair)] = k.total;
    EXPECT_EQ(s.playerCategoryScore(hair), k.playerScore) << k.player << "/" << k.total;
    EXPECT_EQ(s.opponentCategoryScore(hair), k.opponentScore) << k.opponent << "/" << k.total;
  }
}

TYPED_TEST(JudgingTest, ATieGoesToThePlayerAtTheShowsTime) {
  this->loadAndStart();
  auto& s = this->show();
  this->evenLooks();
  const auto t = this->timing();
  // Each category is worth one point here, so this is the final total of both sides.
  const int categories = static_cast<int>(this->table().judgingOrder.size());
  s.SubmitAnyWay();
  // Just before the verdict the score panel is still up and the player's total is complete. The
  // next step of 0.1 s crosses the verdict.
  this->seconds(t.verdict - 0.05f);
  EXPECT_TRUE(s.ScorePanel->activeSelf());
  EXPECT_EQ(s.oppElements.playerVoteText->text, std::to_string(categories));
  this->seconds(0.1f);
  EXPECT_FALSE(s.ScorePanel->activeSelf());
  EXPECT_FALSE(s.palayerBot->activeSelf());
  EXPECT_FALSE(s.oppElements.BotInJudge->gameObject().activeSelf());
  EXPECT_EQ(s.oppElements.oppoVoteText->text, std::to_string(categories));
  EXPECT_TRUE(s.winSFX->isPlaying());
  EXPECT_FALSE(s.LoseSFX->isPlaying());
  // The panels 6.3 s after the verdict.
  this->seconds(6.3f - 0.15f);
  EXPECT_FALSE(s.uIElements.LevelComplete->activeSelf());
  this->seconds(0.1f);
  EXPECT_TRUE(s.uIElements.LevelComplete->activeSelf());
  EXPECT_TRUE(s.WinnerPanel->activeSelf());
  EXPECT_TRUE(s.Stage->activeSelf());
  EXPECT_TRUE(s.Confetti->activeSelf());
  eng::GameObject& model = s.CharactorMover->gameObject();
  EXPECT_EQ(model.transform().localPosition, t.centre);
  EXPECT_EQ(model.transform().localScale, (eng::Vec3{0.9f, 0.9f, 0.9f}));
  // The loser is sent far to its own side: x is 1500 for the opponent here and -1500 for the
  // player when the opponent wins.
  EXPECT_EQ(s.OpponentMover->transform().localPosition, (eng::Vec3{1500, -150, 0}));
  EXPECT_EQ(model.siblingIndex(), static_cast<int>(model.parent()->childCount()) - 1);
}

TYPED_TEST(JudgingTest, OnePointLessAndTheOpponentTakesTheCentre) {
  this->loadAndStart();
  auto& s = this->show();
  this->evenLooks();
  // Using the last category judged puts the deciding point at the very end of the count.
  auto last = this->table().judgingOrder.back();
  // A rank of 1 out of 10 scores 1 + 1 = 2 while the player's untouched category still scores 1,
  // so the result is n to n + 1.
  s.oppoRank[static_cast<size_t>(last)] = 1;    // one pick of rank 2 ...
  s.totalRank[static_cast<size_t>(last)] = 10;  // ... against a player who scores 1
  s.SubmitAnyWay();
  this->seconds(this->timing().verdict + 0.05f);
  EXPECT_TRUE(s.LoseSFX->isPlaying());
  EXPECT_FALSE(s.winSFX->isPlaying());
  this->seconds(6.3f);
  eng::GameObject& opponent = s.OpponentMover->gameObject();
  EXPECT_EQ(opponent.transform().localPosition, this->timing().centre);
  EXPECT_EQ(opponent.transform().localScale, (eng::Vec3{0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(s.CharactorMover->transform().localPosition, (eng::Vec3{-1500, -150, 0}));
  EXPECT_EQ(opponent.siblingIndex(), static_cast<int>(opponent.parent()->childCount()) - 1);
  const int n = static_cast<int>(this->table().judgingOrder.size());
  EXPECT_EQ(s.oppElements.playerVoteText->text, std::to_string(n));
  EXPECT_EQ(s.oppElements.oppoVoteText->text, std::to_string(n + 1));
  // The panels are the same whoever won.
  EXPECT_TRUE(s.uIElements.LevelComplete->activeSelf());
  EXPECT_TRUE(s.WinnerPanel->activeSelf());
}

TYPED_TEST(JudgingTest, ThePlayerScoreRunsUpCategoryByCategory) {
  this->loadAndStart();
  auto& s = this->show();
  for (auto& r : s.rank) r = 9;  // every category scores 10 on the first submission
  s.SubmitAnyWay();
  // By now the first category has been counted, and each further one follows 0.3 s later.
  this->seconds(2.05f);
  EXPECT_EQ(s.oppElements.playerVoteText->text, "10");
  EXPECT_TRUE(s.playerScorePartical->activeSelf());
  this->seconds(0.3f);
  EXPECT_EQ(s.oppElements.playerVoteText->text, "20");
  const int n = static_cast<int>(this->table().judgingOrder.size());
  // Two categories are already in the total, which leaves n - 2 steps to reach 10 * n.
  this->seconds(0.3f * static_cast<float>(n - 2));
  EXPECT_EQ(s.oppElements.playerVoteText->text, std::to_string(10 * n));
  EXPECT_EQ(s.oppElements.oppoVoteText->text, "1");  // with the last player step
  EXPECT_FALSE(s.oppoScorePartical->activeSelf());
  // The opponent's score runs at a slower pace: its second point and its particles only show after
  // this wait.
  this->seconds(2.0f);
  EXPECT_TRUE(s.oppoScorePartical->activeSelf());
  EXPECT_EQ(s.oppElements.oppoVoteText->text, "2");
}

TYPED_TEST(JudgingTest, PlayFillsTheBarForSixSecondsThenLoadsTheScene) {
  // Registered before the show runs, so that Play has a real scene to load at the end.
  this->addScene("Next", R"({"objects": [{"name": "Marker"}]})");
  this->loadAndStart();
  auto& s = this->show();
  s.Play("Next");
  EXPECT_TRUE(s.LoadingPanel->activeSelf());
  auto* bar = s.fillBar.get();
  this->frames(1);
  EXPECT_GT(bar->fillAmount, 0.f);
  EXPECT_LT(bar->fillAmount, 0.01f);
  // With the one frame above, about 3 of the 6 seconds have passed, so the bar is half full. The
  // next waits end shortly before and after 6 seconds.
  this->seconds(2.95f);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.01f);
  this->seconds(2.9f);
  EXPECT_EQ(this->engine->scenes.activeScene().name(), "ShowFixture");
  this->seconds(0.2f);
  EXPECT_EQ(this->engine->scenes.activeScene().name(), "Next");
}

TYPED_TEST(JudgingTest, PlayWithAnUnknownSceneStaysOnTheShow) {
  this->loadAndStart();
  this->show().Play("NoSuchScene");
  // Longer than the six seconds of the bar, so the load has been tried and refused by the time of
  // the checks.
  this->seconds(6.5f);
  EXPECT_EQ(this->engine->scenes.activeScene().name(), "ShowFixture");
  EXPECT_TRUE(this->log->contains("NoSuchScene"));
}

}  // namespace
}  // namespace show_testing
