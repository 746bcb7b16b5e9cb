// The challenge record and the game's date as the automation driver reaches them, without a
// screen: `@DailyChallenges.SetToday 2027-01-05` sets the date ("" returns to the clock),
// `Record SHOW ID STARS` (or `FinishDaily STARS` for the day's daily challenge) records a
// finished challenge on that date and answers the bonus coins, and the rest read what the
// main menu's card shows.
#pragma once

#include <string>

#include "platform/core/type_info.h"

namespace game {

class DailyChallenges {
  ENG_RECORD(DailyChallenges)
 public:
  static DailyChallenges& Instance();
  int lastBonus = 0;   // the coins the last Record or FinishDaily answered
  int streakDays = 0;  // the streak shown today, as of the last call
  void SetToday(const std::string& date);
  std::string Today();
  // "<show>/<id>" of the day's challenge, "" when there is none.
  std::string Daily();
  int Record(const std::string& show, const std::string& id, int stars);
  // Records the day's daily challenge finished with `stars`; the bonus coins.
  int FinishDaily(int stars);
  int Stars(const std::string& show, const std::string& id);
  int Streak();
  bool WonToday();
  // Reads the file again, as a new run would.
  void Reload();
};

}  // namespace game
