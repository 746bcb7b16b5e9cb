/*
 * Clears a judging's rows and totals at its start; at its end stores the verdict and marks the
 * leading rows.
 */
#include "shows/judging_record.h"

#include <algorithm>
#include <climits>

namespace game {

void JudgingRecord::begin(std::vector<JudgedCategory> order) {
  rows = std::move(order);
  challengeRows.clear();
  for (auto& row : rows) {
    row.player = row.opponent = 0;
    row.gainedMost = false;
  }
  playerTotal = opponentTotal = 0;
  complete = playerWon = false;
}

void JudgingRecord::finish(bool playerWins) {
  long best = LONG_MIN;
  for (const auto& row : rows) best = std::max(best, static_cast<long>(row.player) - row.opponent);
  // Ties are all marked: leads of 3, 5 and 5 flag both fives.
  for (auto& row : rows) row.gainedMost = best > 0 && static_cast<long>(row.player) - row.opponent == best;
  playerWon = playerWins;
  complete = true;
}

}  // namespace game
