/*
 * Picks one challenge per day by hashing, and keeps stars, streak and paid days in a guarded file.
 * Dates are day counts, so neighbouring days differ by 1. recordChallengeResult compares the
 * result with the day's pick, lets ChallengeProgress::record update the record and work out the
 * payout, then calls store. The record is read on first use by loaded() and shared by the query
 * functions; after a refusal it still changes in memory but is not written until
 * reloadChallengeProgress clears that state.
 */
#include "shows/challenge_progress.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/player_notice_sink.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/guarded_file.h"
#include "platform/io/paths.h"

namespace game {

// ---- dates -------------------------------------------------------------------------------

namespace {
// The date set by setToday; while it is empty, today() reads the system clock.
std::optional<GameDate>& dateSet() {
  static std::optional<GameDate> d;
  return d;
}
}  // namespace

// Counts days from 1970-01-01, which is day 0, so 1970-02-01 gives 31. The date is not checked
// here; parse does that before it calls.
GameDate GameDate::fromCivil(int year, int month, int dayOfMonth) {
  using namespace std::chrono;
  const sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                   std::chrono::day{static_cast<unsigned>(dayOfMonth)}};
  return {static_cast<int>(d.time_since_epoch().count())};
}

std::optional<GameDate> GameDate::parse(std::string_view t) {
  // Only the padded ten-character form goes on: "2024-3-5" is refused.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto digits = [&](std::size_t at, std::size_t n, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      out = out * 10 + (t[i] - '0');
    }
    return true;
  };
  int y = 0, m = 0, d = 0;
  if (!digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d)) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  // ok() refuses days the calendar does not have, such as 2023-02-29. The year limit keeps a
  // parsed day from being negative.
  if (y < 1970 || !ymd.ok()) return std::nullopt;
  return fromCivil(y, m, d);
}

std::string GameDate::text() const {
  // The reverse of fromCivil; the zero padding is what lets parse read the text back.
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

GameDate today() {
  if (dateSet()) return *dateSet();
  const std::time_t now = std::time(nullptr);
  // Local time makes the day change at the player's own midnight.
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return GameDate::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void setToday(std::optional<GameDate> date) { dateSet() = date; }

// ---- the daily pick ------------------------------------------------------------------------

namespace {

// A fixed 64-bit hash (FNV-1a, then a finaliser), the same on every platform and build.
std::uint64_t mix(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  // Bytes are read as unsigned char because a signed char would be sign-extended above 127 and
  // change the hash on some platforms.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

// Each challenge draws a score from (day, show, id) and the highest wins: a show without
// challenges only moves the days its own challenges would have had. The day's best two,
// best first.
std::vector<DailyPick> rank(GameDate date, const std::vector<ShowChallenges>& shows) {
  std::vector<std::pair<std::uint64_t, DailyPick>> best;
  // The bars keep the parts apart: without them day 12 with show "3a" and day 123 with show "a"
  // would hash the same text.
  const std::string day = std::to_string(date.day) + "|";
  for (const ShowChallenges& s : shows) {
    if (!s.ok()) continue;
    for (const Challenge& c : s.challenges) {
      best.push_back({mix(day + s.show + "|" + c.id), {s.show, c.id}});
      // The list is cut back to two after each insertion, so it never holds more than three
      // entries.
      std::sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      if (best.size() > 2) best.pop_back();
    }
  }
  std::vector<DailyPick> out;
  for (auto& b : best) out.push_back(std::move(b.second));
  return out;
}

bool same(const DailyPick& a, const DailyPick& b) { return a.show == b.show && a.id == b.id; }

std::vector<ShowChallenges> assetChallenges() {
  std::vector<ShowChallenges> all;
  for (const std::string& show : showComponents()) all.push_back(showChallenges(show));
  return all;
}

}  // namespace

DailyPick pickDaily(GameDate date, const std::vector<ShowChallenges>& shows) {
  // Walks the week up to the day: each day takes its best challenge, or its second best when
  // the best was the day before's. A week is far longer than a run of such days ever is, so
  // the walk of the next day agrees on this day's pick.
  constexpr int kWalkDays = 7;
  DailyPick pick;
  // The pick starts empty, so the first day of the walk takes its best. If the day before took A
  // and this day ranks A, then B, the pick is B; when A is the only challenge, it repeats.
  for (int back = kWalkDays; back >= 0; --back) {
    const std::vector<DailyPick> top = rank(date.plus(-back), shows);
    // With nothing to rank the pick is empty, which recordChallengeResult detects through valid().
    if (top.empty()) return {};
    pick = top.size() > 1 && same(top[0], pick) ? top[1] : top[0];
  }
  return pick;
}

DailyPick dailyChallenge(GameDate date) { return pickDaily(date, assetChallenges()); }

// The first day of a streak pays nothing. Later days pay by the length of the streak, capped at
// kStreakRewardDays, so the reward stops growing while the streak goes on.
int streakReward(int streakDays) { return streakDays < 2 ? 0 : kStreakRewardPerDay * std::min(streakDays, kStreakRewardDays); }

// ---- the record ----------------------------------------------------------------------------

namespace {
std::string keyOf(std::string_view show, std::string_view id) { return std::string(show) + "/" + std::string(id); }
}  // namespace

// Stars are kept for a result on any date, but payouts need the day's pick and a date not before
// lastSeen. The two payouts are independent: the streak reward goes to the first daily result of a
// day, even a loss, and the bonus to the first one with a star.
ChallengeProgress::Payout ChallengeProgress::record(std::string_view show, std::string_view id, int stars, GameDate date,
                                                    bool daily) {
  Payout pay;
  stars = std::clamp(stars, 0, kMaxStars);
  // A result without stars makes no entry, in line with parse, which refuses star counts below 1.
  if (stars > 0) {
    // The parameter hides the member, hence this->. A new entry starts at 0, and the maximum below
    // keeps a worse replay from lowering the kept stars.
    int& kept = this->stars[keyOf(show, id)];
    kept = std::max(kept, stars);
  }
  // A date before the latest one seen is a clock set back: nothing is paid, the streak stays.
  const bool setBack = lastSeen && date.day < *lastSeen;
  // Moved forward by any result, daily or not, so it has to come before the return for results
  // that are not daily.
  if (!setBack) lastSeen = date.day;
  if (!daily || setBack) return pay;
  // A second daily result on the same day does not enter here, so it neither lengthens the streak
  // nor pays for it again.
  if (!lastPlayed || date.day > *lastPlayed) {
    // With a streak of 4 last played on day 99, day 100 makes it 5 and day 101 starts again at 1.
    streakDays = lastPlayed && date.day == *lastPlayed + 1 ? streakDays + 1 : 1;
    lastPlayed = date.day;
    pay.streakReward = streakReward(streakDays);
  }
  if (stars > 0 && !dailyWon(date)) {
    paidDays.push_back(date.day);
    // dailyWon searches by halves and needs this order; it also puts the oldest days at the front,
    // where the trim removes them.
    std::sort(paidDays.begin(), paidDays.end());
    if (paidDays.size() > kKeptDays) paidDays.erase(paidDays.begin(), paidDays.end() - kKeptDays);
    pay.firstWin = kDailyFirstWinBonus;
  }
  return pay;
}

int ChallengeProgress::starsOf(std::string_view show, std::string_view id) const {
  auto it = stars.find(keyOf(show, id));
  return it == stars.end() ? 0 : it->second;
}

int ChallengeProgress::streakOn(GameDate date) const {
  if (!lastPlayed) return 0;
  // With a streak of 4 last played on day 10, days 10 and 11 give 4, since day 11 can still
  // continue it, and day 12 gives 0.
  return date.day <= *lastPlayed + 1 ? streakDays : 0;
}

// Foretells the streak reward of a daily result on this date without changing the record. It
// repeats the conditions of record, so a change to one has to be made in the other.
int ChallengeProgress::streakRewardOn(GameDate date) const {
  if ((lastSeen && date.day < *lastSeen) || (lastPlayed && date.day <= *lastPlayed)) return 0;
  return streakReward(lastPlayed && date.day == *lastPlayed + 1 ? streakDays + 1 : 1);
}

bool ChallengeProgress::dailyWon(GameDate date) const { return std::binary_search(paidDays.begin(), paidDays.end(), date.day); }

std::string ChallengeProgress::serialize() const {
  eng::Json root = eng::Json::object();
  eng::Json s = eng::Json::object();
  for (const auto& [key, n] : stars) s[key] = n;
  root["stars"] = std::move(s);
  eng::Json days = eng::Json::array();
  for (int d : paidDays) days.push_back(GameDate{d}.text());
  root["dailyWon"] = std::move(days);
  root["streak"] = streakDays;
  // An unset date is left out, because dateMember would report a null as not a date.
  if (lastPlayed) root["lastPlayed"] = GameDate{*lastPlayed}.text();
  if (lastSeen) root["lastSeen"] = GameDate{*lastSeen}.text();
  // The replace handler substitutes invalid UTF-8, where the default one would throw.
  return root.dump(2, ' ', false, eng::Json::error_handler_t::replace);
}

namespace {

// A show's id from "<show>/<id>": a known show and an id of the challenges' own form.
bool validKey(const std::string& key) {
  const auto slash = key.find('/');
  if (slash == std::string::npos) return false;
  const std::string show = key.substr(0, slash), id = key.substr(slash + 1);
  const auto& shows = showComponents();
  if (std::find(shows.begin(), shows.end(), show) == shows.end()) return false;
  // The key was split at its first slash, so a second slash falls into the id and is refused here.
  return !id.empty() && id.size() <= 40 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

std::optional<int> dateMember(const eng::Json& root, const char* field, std::vector<std::string>& w) {
  auto it = root.find(field);
  // A missing field is normal and gives no warning; a field that is present but no date gives one
  // and then counts as missing.
  if (it == root.end()) return std::nullopt;
  std::optional<GameDate> d = it->is_string() ? GameDate::parse(it->get<std::string>()) : std::nullopt;
  if (!d) w.push_back(std::string("\"") + field + "\" is not a date (YYYY-MM-DD)");
  return d ? std::optional<int>(d->day) : std::nullopt;
}

}  // namespace

// Fails only when the text is no JSON object. A value that does not fit is skipped with a warning
// in w and the rest is still read. The reset of out comes first, so a failed read leaves an empty
// record.
bool ChallengeProgress::parse(const std::string& text, ChallengeProgress& out, std::vector<std::string>& w, std::string* why) {
  out = ChallengeProgress{};
  eng::JsonRead read = eng::readJson(text);
  if (std::string problem = eng::notAnObject(read); !problem.empty()) {
    if (why) *why = problem;
    return false;
  }
  const eng::Json& root = *read.value;
  if (auto s = root.find("stars"); s != root.end()) {
    if (!s->is_object()) w.push_back("\"stars\" is not an object");
    // Gives list something to refer to when "stars" has another type, so the loop below runs zero
    // times.
    static const eng::Json kNone = eng::Json::object();
    const eng::Json& list = s->is_object() ? *s : kNone;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (!validKey(it.key())) {
        w.push_back("stars: \"" + it.key() + "\" names no challenge of a show");
      } else if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > kMaxStars) {
        w.push_back("stars: " + it.key() + ": not 1 to " + std::to_string(kMaxStars));
      } else if (out.stars.size() >= kMaxStarEntries) {
        w.push_back("stars: more than " + std::to_string(kMaxStarEntries) + " challenges; " + it.key() + " is skipped");
      } else {
        out.stars[it.key()] = it->get<int>();
      }
    }
  }
  if (auto d = root.find("dailyWon"); d != root.end()) {
    if (!d->is_array()) w.push_back("\"dailyWon\" is not a list");
    const std::size_t n = d->is_array() ? d->size() : 0;
    // Only the latest kept days matter; a longer list is cut to them.
    if (n > kKeptDays * 4) w.push_back("\"dailyWon\" has more than " + std::to_string(kKeptDays * 4) + " days");
    for (std::size_t i = 0; i < std::min(n, kKeptDays * 4); ++i) {
      const eng::Json& e = (*d)[i];
      std::optional<GameDate> g = e.is_string() ? GameDate::parse(e.get<std::string>()) : std::nullopt;
      if (g)
        out.paidDays.push_back(g->day);
      else
        w.push_back("dailyWon: entry " + std::to_string(i) + " is not a date (YYYY-MM-DD)");
    }
    // Sorting comes first: unique drops only neighbouring duplicates, the trim takes the oldest
    // from the front, and dailyWon searches a sorted list. Duplicates left in would use up places
    // among the kept days.
    std::sort(out.paidDays.begin(), out.paidDays.end());
    out.paidDays.erase(std::unique(out.paidDays.begin(), out.paidDays.end()), out.paidDays.end());
    if (out.paidDays.size() > kKeptDays) out.paidDays.erase(out.paidDays.begin(), out.paidDays.end() - kKeptDays);
  }
  if (auto s = root.find("streak"); s != root.end()) {
    if (s->is_number_integer() && s->get<long long>() >= 0 && s->get<long long>() <= 100000)
      out.streakDays = s->get<int>();
    else
      w.push_back("\"streak\" is not a whole number from 0 to 100000");
  }
  out.lastPlayed = dateMember(root, "lastPlayed", w);
  out.lastSeen = dateMember(root, "lastSeen", w);
  // The latest day seen is never before a day played or paid: a file saying so would let a
  // clock set back pay again.
  int latest = out.lastSeen.value_or(0);
  if (out.lastPlayed) latest = std::max(latest, *out.lastPlayed);
  if (!out.paidDays.empty()) latest = std::max(latest, out.paidDays.back());
  // A file without any date keeps lastSeen unset instead of making it day 0.
  if (out.lastSeen || out.lastPlayed || !out.paidDays.empty()) out.lastSeen = latest;
  // Without the day it was last played, a streak can neither continue nor run out.
  if (!out.lastPlayed) out.streakDays = 0;
  if (std::string left = read.leftOut(); !left.empty()) w.push_back(left);
  return true;
}

// ---- the process-wide record, backed by the file --------------------------------------------

namespace {

// The state of this process: an unset progress means the file has not been read yet, and a refusal
// that is not empty stops store from writing.
struct Kept {
  std::optional<ChallengeProgress> progress;
  std::string refusal;  // why the file is not written in this run
};
Kept& kept() {
  static Kept k;
  return k;
}

void refuse(const std::filesystem::path& path, const std::string& reason) {
  kept().refusal = reason;
  ENG_WARN("challenge progress", "The challenges file " + path.string() + " cannot be used (" + reason +
                                     "); it is left as it is and challenge stars are not kept in this run");
  eng::noticePlayer(eng::trf("Challenge stars cannot be kept: {0}", {reason}));
}

ChallengeProgress& loaded() {
  Kept& k = kept();
  if (k.progress) return *k.progress;
  // Made before the read because the callback below parses straight into it. It stays set after a
  // failed read too, so later calls do not read the file again.
  k.progress.emplace();
  k.refusal.clear();
  const std::filesystem::path path = challengeProgressPath();
  std::vector<std::string> warnings;
  using Outcome = eng::GuardedRead::Outcome;
  // The callback's verdict tells readGuarded whether the text is damaged, complete, or readable
  // with some values lost.
  eng::GuardedRead read = eng::readGuarded(path, [&](const std::string& text) {
    std::string why;
    if (!ChallengeProgress::parse(text, *k.progress, warnings, &why)) return eng::TextVerdict::damaged(why);
    std::string lost;
    if (!warnings.empty()) lost = std::to_string(warnings.size()) + " value(s) that do not fit their fields";
    return lost.empty() ? eng::TextVerdict::read() : eng::TextVerdict::readWithLoss(lost);
  });
  for (const auto& w : warnings)
    ENG_WARN("challenge progress", "challenges file " + path.string() + ": " + w + "; that value is skipped");
  switch (read.outcome) {
    case Outcome::Missing:
      break;
    case Outcome::Loaded:
      if (std::string note = read.lossNote(); !note.empty())
        ENG_WARN("challenge progress", "The challenges file " + path.string() + note);
      break;
    // No refusal is set here: the damaged file has been moved away, so the next store can write a
    // new one.
    case Outcome::SetAside:
      *k.progress = ChallengeProgress{};
      ENG_WARN("challenge progress", "The challenges file " + path.string() + " is damaged (" + read.reason +
                                         "); it was kept as " + read.aside.string() +
                                         " and a new one is written at the next result");
      eng::noticePlayer(eng::tr("The challenge stars could not be read and start again; the old file is kept"));
      break;
    // The file is still in its place here and in the Stuck case, so a refusal is set to keep store
    // from writing over it.
    case Outcome::Unreadable:
      *k.progress = ChallengeProgress{};
      refuse(path, "the challenges file cannot be read: " + read.reason);
      break;
    case Outcome::Stuck:
      *k.progress = ChallengeProgress{};
      refuse(path, "the challenges file is damaged (" + read.reason + ") and cannot be moved aside");
      break;
  }
  return *k.progress;
}

void store() {
  Kept& k = kept();
  const std::filesystem::path path = challengeProgressPath();
  if (!k.refusal.empty()) {
    eng::noticePlayer(eng::trf("Challenge stars cannot be kept: {0}", {k.refusal}));
    return;
  }
  std::string error;
  // Needs a loaded record, since progress is used without a check; recordChallengeResult calls
  // loaded() before it stores.
  switch (eng::writeGuarded(path, k.progress->serialize(), &error)) {
    case eng::GuardedWrite::Written:
      return;
    // Sets a lasting refusal, so later calls stop before writing. Failed sets none, and the next
    // result tries again with the whole record.
    case eng::GuardedWrite::NotOwner:
      refuse(path, error);
      return;
    case eng::GuardedWrite::Failed:
      break;
  }
  ENG_WARN("challenge progress", "Challenge stars not kept (the previous challenges file is kept): " + error);
  eng::noticePlayer(eng::trf("Challenge stars cannot be kept: {0}", {eng::failureCause(error)}));
}

}  // namespace

std::filesystem::path challengeProgressPath() { return eng::Paths::persistentDataPath() / ChallengeProgress::kFileName; }

int recordChallengeResult(std::string_view show, std::string_view challengeId, int stars, GameDate date) {
  // Whether the result is the day's pick is worked out from the date here, so callers need not
  // know it.
  const DailyPick daily = dailyChallenge(date);
  const bool isDaily = daily.valid() && daily.show == show && daily.id == challengeId;
  ChallengeProgress::Payout pay = loaded().record(show, challengeId, stars, date, isDaily);
  // Stored even when nothing is paid, because stars or lastSeen may have changed. A failed write
  // does not alter the payout returned.
  store();
  if (pay.total() > 0)
    eng::Log::info("daily challenge " + date.text() + ": first win " + std::to_string(pay.firstWin) + ", streak reward " +
                   std::to_string(pay.streakReward));
  return pay.total();
}

int starsOf(std::string_view show, std::string_view id) { return loaded().starsOf(show, id); }

int streak() { return loaded().streakOn(today()); }

const ChallengeProgress& challengeProgress() { return loaded(); }

// Clears the record and the refusal together, so the next access reads the file again. A reference
// obtained earlier from challengeProgress() is no longer valid afterwards.
void reloadChallengeProgress() { kept() = Kept{}; }

}  // namespace game
