// What the player has earned in challenges: the best stars of every challenge, the daily
// challenge's bonuses already paid and the streak of days played. Kept in "Challenges.json"
// in the data folder with the save file's rules (eng::readGuarded / writeGuarded): a damaged
// or hostile file is set aside with a log line and a notice and a new one is written at the
// next change; one that is there but cannot be read is never overwritten in this run.
//
// The daily challenge is a pure function of the date over every show's valid challenges, so
// every player has the same one on the same day (a new day at local midnight).
//
// A day is "played" when its daily challenge is finished (won or lost). Finishing it on the
// day after the last day played grows the streak; after a gap it starts again at 1. Winning
// it pays the first-win bonus once for that day; a newly played day pays the streak reward.
// The clock can be set back or forward: a day already paid never pays again, and a date
// earlier than the latest one a result was recorded on pays nothing and leaves the streak
// as it is (it neither grows nor breaks).
//
//   GameDate / today / setToday     the game's one date, which the driver can set
//   pickDaily / dailyChallenge      the day's challenge
//   ChallengeProgress               the kept record and its rules, without the file
//   recordChallengeResult, starsOf, streak   the process-wide record, backed by the file
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shows/challenges.h"

namespace game {

// A calendar day: days counted from 1970-01-01.
struct GameDate {
  int day = 0;

  static GameDate fromCivil(int year, int month, int dayOfMonth);
  // "YYYY-MM-DD" of a real calendar day; nothing otherwise.
  static std::optional<GameDate> parse(std::string_view text);
  std::string text() const;  // "YYYY-MM-DD"
  GameDate plus(int days) const { return {day + days}; }
  auto operator<=>(const GameDate&) const = default;
};

// The game's date: the local clock's day (changing at local midnight) unless one was set.
GameDate today();
// Sets the game's date (the driver's "today" command, tests); nothing returns to the clock.
void setToday(std::optional<GameDate> date);

struct DailyPick {
  std::string show;  // the show's component name
  std::string id;    // the challenge's id in that show
  bool valid() const { return !id.empty(); }
};
// The day's challenge among `shows` (a show whose file was bad has no challenges and is
// skipped): the same for the same date and the same challenges; none when there are none.
DailyPick pickDaily(GameDate date, const std::vector<ShowChallenges>& shows);
// pickDaily over every show's challenges from the assets (read once per run).
DailyPick dailyChallenge(GameDate date);

// The coins the daily challenge adds to a challenge's own reward.
inline constexpr int kDailyFirstWinBonus = 50;
// A newly played day pays this many coins per day of the streak, up to kStreakRewardDays days.
inline constexpr int kStreakRewardPerDay = 10;
inline constexpr int kStreakRewardDays = 7;
int streakReward(int streakDays);

class ChallengeProgress {
 public:
  static constexpr const char* kFileName = "Challenges.json";
  // Days paid that are kept (a clock set back further than this still cannot pay: a date
  // before the latest one seen never pays).
  static constexpr std::size_t kKeptDays = 60;
  static constexpr int kMaxStars = 3;
  // Challenges whose stars are read: far above the shows' few dozen, and low enough that
  // the file written back stays within the JSON reader's members per object.
  static constexpr std::size_t kMaxStarEntries = 1000;

  // What one result paid.
  struct Payout {
    int firstWin = 0;
    int streakReward = 0;
    int total() const { return firstWin + streakReward; }
  };

  // Records a finished challenge (stars 0: lost) on `date`; `daily` when it is that date's
  // daily challenge. Keeps the best stars; returns the bonus coins to pay.
  Payout record(std::string_view show, std::string_view id, int stars, GameDate date, bool daily);
  int starsOf(std::string_view show, std::string_view id) const;
  // The streak as shown on `date`: the kept streak while its last day is `date` or the day
  // before (or later, when the clock was set back); 0 once a day was missed.
  int streakOn(GameDate date) const;
  // True when that date's daily challenge was already won (its first-win bonus paid).
  bool dailyWon(GameDate date) const;
  // The streak reward finishing that date's daily challenge would pay now (0 when the day
  // was already played or is before the latest date seen).
  int streakRewardOn(GameDate date) const;

  // The record as JSON text, and back. Values out of range are skipped with a warning;
  // false (with `why`) when the text is not a JSON object.
  std::string serialize() const;
  static bool parse(const std::string& text, ChallengeProgress& out, std::vector<std::string>& warnings,
                    std::string* why = nullptr);

  std::map<std::string, int> stars;  // "<show>/<id>" -> 1..3
  std::vector<int> paidDays;         // days whose first-win bonus was paid, oldest first
  int streakDays = 0;
  std::optional<int> lastPlayed;  // the latest day played
  std::optional<int> lastSeen;    // the latest day a result was recorded on
};

// The process-wide record, read from the data folder at first use and written after each
// change. The bonus coins of a result (0 when nothing is due); the caller pays them with the
// challenge's own reward. `date` is the day the result counts for (normally today()).
int recordChallengeResult(std::string_view show, std::string_view challengeId, int stars, GameDate date);
int starsOf(std::string_view show, std::string_view id);
// The streak shown today.
int streak();
// The process-wide record (read at first use).
const ChallengeProgress& challengeProgress();
// Forgets the record read, so the next use reads the file again (tests, a new data folder).
void reloadChallengeProgress();
std::filesystem::path challengeProgressPath();

}  // namespace game
