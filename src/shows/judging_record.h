// What the judging of a competition gave: each judged category's points for the player and
// the opponent in the judging's order, and the two totals the score labels showed. The
// judging fills it as it goes; the score card only reads it.
#pragma once

#include <string>
#include <vector>

#include "shows/challenge_judging.h"

namespace game {

struct JudgedCategory {
  int category = 0;  // the category's value in its show
  std::string name;  // the category's enumeration name
  int player = 0;
  int opponent = 0;
  bool gainedMost = false;  // among the categories where the look led the opponent by most
};

struct JudgingRecord {
  std::vector<JudgedCategory> rows;  // in the judging's order
  // In a challenge, its dress code and theme rows after the categories (in the totals).
  std::vector<ChallengeScoreRow> challengeRows;
  int playerTotal = 0;
  int opponentTotal = 0;
  bool complete = false;  // both passes are done and the verdict is given
  bool playerWon = false;

  // Starts a new judging: every category of the order with no points yet.
  void begin(std::vector<JudgedCategory> order);
  // Ends it with the verdict and marks the categories where the look gained most: those where
  // the player's lead over the opponent is largest (none when it never leads).
  void finish(bool playerWins);
};

// A show screen that keeps the record of its last judging.
class JudgedShow {
 public:
  virtual ~JudgedShow() = default;
  virtual const JudgingRecord& judgingRecord() const = 0;
};

}  // namespace game
