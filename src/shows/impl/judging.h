// The second half of the competition: the two running scores, the verdict (a tie goes to the
// player), the winner's walk to the centre, the results panels and leaving the show behind
// the loading bar.
#pragma once

#include "motion/mrs_manager.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/translate.h"
#include "platform/ui/optional_refs.h"
#include "services/loading_bar.h"
#include "shows/challenge_round.h"
#include "shows/dress_up_show.h"

namespace game {

namespace show_judging {
// Scores and ends a competition. StartComparing walks the table's judging order twice, once for
// the player and once for the opponent, and copies every step into judged_ and the vote texts; a
// challenge round may then change both totals before the verdict, the winner's walk and the
// results panels. The points come from rank, oppoRank and totalRank, so these must be filled
// before the routine starts. Play covers the way out: it puts up the loading panel and passes the
// scene name to the loading bar.
inline constexpr float kStepDelay = 0.3f;
inline constexpr float kOpening = 2.0f;      // before the player pass, and after the first opponent category
inline constexpr float kLoadingTime = 6.0f;  // the loading bar fills in this many seconds
inline constexpr eng::Vec3 kPlayerOff{-1500, -150, 0};
inline constexpr eng::Vec3 kOpponentOff{1500, -150, 0};
inline constexpr float kWinnerScale = 0.9f;
inline constexpr float kChallengeRowsWait = 1.0f;  // the dress code's points shown before the verdict
}  // namespace show_judging

template <class Table>
int DressUpShow<Table>::GetRank(int selectedCard, int totalItems) {
  return PositionRank(selectedCard, totalItems);
}

// A negative stored rank is scored as 0, so the position handed to GetRank does not go below zero.
template <class Table>
int DressUpShow<Table>::GetRankValue(int _Rank) {
  return _Rank >= 0 ? _Rank : 0;
}

// The stored rank is itself taken as the position and totalRank as the number of places, so both
// arrays must describe the same category slot.
template <class Table>
int DressUpShow<Table>::playerCategoryScore(Category c) {
  return GetRank(GetRankValue(rank[at(c)]), totalRank[at(c)]);
}

// Unlike the player's rank, this one goes in without a floor at zero; whoever fills oppoRank keeps
// it from going negative.
template <class Table>
int DressUpShow<Table>::opponentCategoryScore(Category c) {
  return GetRank(oppoRank[at(c)], totalRank[at(c)]);
}

// The last category is tested first, so lastJudgingWait wins even if judgingWaits also lists that
// category. With five categories, step 4 gives 4 + 1 == 5 and takes it; the other steps use their
// listed wait or 0.3 s.
template <class Table>
float DressUpShow<Table>::opponentStepWait(size_t step) const {
  const auto& order = table().judgingOrder;
  if (step + 1 == order.size()) return table().lastJudgingWait;
  for (const auto& [category, wait] : table().judgingWaits)
    if (category == order[step]) return wait;
  return show_judging::kStepDelay;
}

template <class Table>
eng::Routine DressUpShow<Table>::StartComparing() {
  namespace j = show_judging;
  const auto& order = table().judgingOrder;
  int playerScore = 0;
  int opponentScore = 0;
  {
    // Rows are built in judging order, so index i means the same category in rows, in order and in
    // both passes below.
    std::vector<JudgedCategory> rows;
    for (Category c : order) rows.push_back({static_cast<int>(c), eng::enumName(c)});
    judged_.begin(std::move(rows));
  }
  co_await eng::waitSeconds(j::kOpening);

  eng::refs::setActive(playerScorePartical, true);
  for (size_t i = 0; i < order.size(); ++i) {
    const int points = playerCategoryScore(order[i]);
    playerScore += points;
    judged_.rows[i].player = points;
    judged_.playerTotal = playerScore;
    eng::refs::setText(oppElements.playerVoteText, std::to_string(playerScore));
    // The last category adds no step wait, because the longer pause follows at once: five
    // categories take 4 x 0.3 = 1.2 s, then 2 s.
    if (i + 1 < order.size()) co_await eng::waitSeconds(j::kStepDelay);
  }
  // The first opponent category is scored outside the loop so that it stands alone for the pause;
  // the loop therefore starts at 1. The check keeps rows[0] from being read when the order is
  // empty.
  if (!order.empty()) {
    opponentScore += opponentCategoryScore(order[0]);
    judged_.rows[0].opponent = opponentScore;
    judged_.opponentTotal = opponentScore;
    eng::refs::setText(oppElements.oppoVoteText, std::to_string(opponentScore));
  }
  co_await eng::waitSeconds(j::kOpening);
  if (order.size() > 1) eng::refs::setActive(oppoScorePartical, true);
  for (size_t i = 1; i < order.size(); ++i) {
    const int points = opponentCategoryScore(order[i]);
    opponentScore += points;
    judged_.rows[i].opponent = points;
    judged_.opponentTotal = opponentScore;
    eng::refs::setText(oppElements.oppoVoteText, std::to_string(opponentScore));
    co_await eng::waitSeconds(opponentStepWait(i));
  }

  // A challenge's dress code and theme rows come last, into both scores.
  if (ChallengeRound* round = challengeRound()) {
    round->judge(judged_, worn());
    // The verdict below compares the local sums, so they must be read back after the round has
    // changed the totals.
    playerScore = judged_.playerTotal;
    opponentScore = judged_.opponentTotal;
    eng::refs::setText(oppElements.playerVoteText, std::to_string(playerScore));
    eng::refs::setText(oppElements.oppoVoteText, std::to_string(opponentScore));
    co_await eng::waitSeconds(j::kChallengeRowsWait);
  }
  eng::refs::setActive(oppoScorePartical, false);
  eng::refs::setActive(playerScorePartical, false);
  eng::refs::setActive(ScorePanel, false);
  eng::refs::setActive(palayerBot, false);
  eng::refs::setActive(oppElements.BotInJudge, false);
  const bool playerWins = !(playerScore < opponentScore);
  judged_.finish(playerWins);
  eng::refs::play(playerWins ? winSFX : LoseSFX);
  co_await eng::waitSeconds(1);

  // Either figure may be missing. Each use checks for null, and the waits run on regardless, so
  // the results panel still comes up at the same moment.
  MRS_Manager* winner = (playerWins ? CharactorMover : OpponentMover).get();
  MRS_Manager* loser = (playerWins ? OpponentMover : CharactorMover).get();
  // Drawn last among its siblings, the winner stays over the stage.
  if (winner) winner->gameObject().setSiblingIndex(-1);
  co_await eng::waitSeconds(1);
  // The move is started and not awaited: the winner sets off 0.3 s later, while the loser's 0.5 s
  // walk to its own side is still under way.
  if (loser) loser->Move(playerWins ? j::kOpponentOff : j::kPlayerOff, 0.5f, true, false);
  co_await eng::waitSeconds(0.3f);
  if (winner) {
    winner->Move(table().winnerCentre, 0.5f, true, false);
    winner->transform().localScale = {j::kWinnerScale, j::kWinnerScale, j::kWinnerScale};
  }
  co_await eng::waitSeconds(1);
  eng::refs::setActive(Confetti, true);
  co_await eng::waitSeconds(3);
  eng::refs::setActive(uIElements.LevelComplete, true);
  // The results panel names whose win it is.
  if (eng::Text* verdict = labelNamed(WinnerPanel, "Label"))
    verdict->text = playerWins ? eng::N_("You win!") : eng::N_("Rival wins!");
  eng::refs::setActive(WinnerPanel, true);
  eng::refs::setActive(Stage, true);
  if (ChallengeRound* round = challengeRound()) round->finish(judged_);
}

template <class Table>
void DressUpShow<Table>::Play(std::string str) {
  ShowInterStitial();
  eng::refs::setActive(LoadingPanel, true);
  startRoutine(LoadingScene(std::move(str)));
}

// This is a plain function that returns another routine, so str is moved on rather than kept here,
// where it would end with the call.
template <class Table>
eng::Routine DressUpShow<Table>::LoadingScene(std::string str) {
  return FillBarThenLoad(this->engine(), fillBar, show_judging::kLoadingTime, std::move(str));
}

}  // namespace game
