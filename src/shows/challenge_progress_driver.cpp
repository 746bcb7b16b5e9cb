/*
 * Exposes the challenge record and the game's date to automation through one shared object whose
 * members are registered by name. Its calls go to the process-wide functions, and the object
 * itself keeps just the last bonus and streak for reading back. A result counts for the date in
 * force when it is recorded, so SetToday has to come before the Record or FinishDaily it should
 * affect.
 */
#include "shows/challenge_progress_driver.h"

#include <stdexcept>
#include "platform/io/reflection.h"

#include "shows/challenge_progress.h"

namespace game {

ENG_REGISTER_RECORD(DailyChallenges)
void DailyChallenges::reflect(eng::Reflect<DailyChallenges>& r) {
  using T = DailyChallenges;
  r.field("lastBonus", &T::lastBonus).field("streakDays", &T::streakDays);
  r.method("SetToday", &T::SetToday).method("Today", &T::Today).method("Daily", &T::Daily);
  r.method("Record", &T::Record).method("FinishDaily", &T::FinishDaily).method("Stars", &T::Stars).method("Streak", &T::Streak);
  r.method("WonToday", &T::WonToday).method("Reload", &T::Reload);
}

DailyChallenges& DailyChallenges::Instance() {
  static DailyChallenges d;
  return d;
}

void DailyChallenges::SetToday(const std::string& date) {
  if (date.empty()) {
    setToday(std::nullopt);
    return;
  }
  std::optional<GameDate> d = GameDate::parse(date);
  // Thrown before setToday is reached, so a malformed date leaves the current one in force.
  if (!d) throw std::invalid_argument("a date is written YYYY-MM-DD");
  setToday(d);
}

std::string DailyChallenges::Today() { return today().text(); }

std::string DailyChallenges::Daily() {
  const DailyPick pick = dailyChallenge(today());
  return pick.valid() ? pick.show + "/" + pick.id : "";
}

int DailyChallenges::Record(const std::string& show, const std::string& id, int stars) {
  // Both checks come before the record is touched, so a refused call leaves lastBonus and
  // streakDays as they were.
  if (!findChallenge(show, id)) throw std::invalid_argument("there is no challenge " + id + " in " + show);
  if (stars < 0 || stars > ChallengeProgress::kMaxStars) throw std::invalid_argument("stars are 0 to 3");
  lastBonus = recordChallengeResult(show, id, stars, today());
  // Read after recording, since the result may have changed the streak.
  streakDays = streak();
  return lastBonus;
}

int DailyChallenges::FinishDaily(int stars) {
  const DailyPick pick = dailyChallenge(today());
  if (!pick.valid()) throw std::invalid_argument("there is no daily challenge today");
  return Record(pick.show, pick.id, stars);
}

int DailyChallenges::Stars(const std::string& show, const std::string& id) { return starsOf(show, id); }
int DailyChallenges::Streak() { return streakDays = streak(); }
bool DailyChallenges::WonToday() { return challengeProgress().dailyWon(today()); }
void DailyChallenges::Reload() { reloadChallengeProgress(); }

}  // namespace game
