// The challenge record: the daily challenge's bonuses across sequences of dates (the same day
// twice, the next day, a gap, a clock set back or forward), the day's pick, and
// "Challenges.json" against damaged and hostile files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/io/atomic_file.h"
#include "platform/ui/notice.h"
#include "shows/challenge_progress.h"
#include "support/engine_fixture.h"
#include "support/without_privilege.h"

namespace {

namespace fs = std::filesystem;
using game::ChallengeProgress;
using game::GameDate;

// Checks the challenge record at three levels: GameDate's arithmetic, ChallengeProgress as a plain
// value, and the game:: functions that keep one shared record backed by a file. Date sequences and
// hostile files are tables fed to parameterised tests. Dates are offsets from the day below, not
// from today. A file test puts its file in place before the first question, because the shared
// record is read on first use; reloadChallengeProgress drops it, so the next call reads the disk
// as a new run would.
const GameDate kDay0 = GameDate::fromCivil(2027, 1, 4);

// ---- dates ---------------------------------------------------------------------------------

TEST(GameDateTest, TextsReadBackAndOnlyRealDaysAreRead) {
  EXPECT_EQ(GameDate::fromCivil(1970, 1, 1).day, 0);
  // 57 years of 365 days are 20805, the leap days from 1972 to 2024 add 14, and 4 January is 3
  // days after the 1st: 20822.
  EXPECT_EQ(kDay0.day, 20822);
  // Includes the day numbered zero, a leap day in 2000, and a date just after February in 2100,
  // which is not a leap year.
  for (const char* text : {"1970-01-01", "2000-02-29", "2027-01-04", "2027-12-31", "2100-03-01"}) {
    std::optional<GameDate> d = GameDate::parse(text);
    ASSERT_TRUE(d) << text;
    EXPECT_EQ(d->text(), text);
  }
  EXPECT_EQ(GameDate::parse("2027-01-04")->plus(28).text(), "2027-02-01");
  // Some of these have the right length and fail on content alone: "27-01-04xx", and "+027-01-04",
  // whose sign a lenient number reader would accept. 1969-12-31 is a real day but lies before day
  // zero.
  for (const char* text : {"", "2027-02-29", "2027-13-01", "2027-00-10", "2027-1-04", "2027/01/04", "27-01-04xx", "1969-12-31",
                           "2027-01-04 ", "+027-01-04", "２０２7-01-04"})
    EXPECT_FALSE(GameDate::parse(text)) << text;
}

// ---- the record across dates ------------------------------------------------------------------

struct Step {
  int day;                     // from kDay0
  bool daily;                  // the day's daily challenge (else another challenge)
  int stars;                   // 0: lost
  int firstWin, streakReward;  // what the step pays
  int streakAfter;             // the streak as shown on that day afterwards
};
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};
// GoogleTest finds this by the argument's type and prints the row's name in failures instead of
// its raw bytes.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

const int kFirst = game::kDailyFirstWinBonus;
int reward(int days) { return game::streakReward(days); }

// A row reads in Step's order. {1, true, 0, 0, reward(2), 2} is the day after kDay0 with its daily
// challenge lost: no first-win bonus, but the reward for a streak of two days, and a streak of 2
// shown afterwards. A streak of 1 pays no streak reward, and an eighth day pays the same as a
// seventh.
std::vector<Sequence> sequences() {
  // A day earlier than the latest one seen pays nothing and leaves the streak alone. In "set
  // forward, then back", day 5 comes after a gap and starts again at 1, day 1 is then in the past
  // and pays 0, day 5 is already paid, and day 6 follows day 5, so the streak becomes 2. Any
  // challenge moves the latest day seen, not just the daily one: that is why day 1 pays nothing
  // after another challenge on day 3.
  return {
      {"the same day twice", {{0, true, 2, kFirst, 0, 1}, {0, true, 3, 0, 0, 1}}},
      {"lost, then won the same day", {{0, true, 0, 0, 0, 1}, {0, true, 1, kFirst, 0, 1}, {0, true, 3, 0, 0, 1}}},
      {"the next day", {{0, true, 1, kFirst, 0, 1}, {1, true, 1, kFirst, reward(2), 2}, {2, true, 2, kFirst, reward(3), 3}}},
      {"a lost day still counts as played", {{0, true, 1, kFirst, 0, 1}, {1, true, 0, 0, reward(2), 2}}},
      {"a gap starts the streak again",
       {{0, true, 1, kFirst, 0, 1}, {1, true, 1, kFirst, reward(2), 2}, {3, true, 1, kFirst, 0, 1}}},
      {"the clock set back",
       {{0, true, 1, kFirst, 0, 1},
        {1, true, 1, kFirst, reward(2), 2},
        {0, true, 3, 0, 0, 2},
        {-5, true, 2, 0, 0, 2},
        {2, true, 1, kFirst, reward(3), 3}}},
      {"set forward, then back",
       {{0, true, 1, kFirst, 0, 1},
        {5, true, 1, kFirst, 0, 1},
        {1, true, 1, 0, 0, 1},
        {5, true, 2, 0, 0, 1},
        {6, true, 1, kFirst, reward(2), 2}}},
      {"another challenge on a later day counts as seen",
       {{0, true, 1, kFirst, 0, 1}, {3, false, 2, 0, 0, 0}, {1, true, 1, 0, 0, 1}}},
      {"other challenges pay nothing", {{0, false, 3, 0, 0, 0}, {1, false, 3, 0, 0, 0}}},
      {"a long streak's reward stops growing",
       {{0, true, 1, kFirst, 0, 1},
        {1, true, 1, kFirst, reward(2), 2},
        {2, true, 1, kFirst, reward(3), 3},
        {3, true, 1, kFirst, reward(4), 4},
        {4, true, 1, kFirst, reward(5), 5},
        {5, true, 1, kFirst, reward(6), 6},
        {6, true, 1, kFirst, reward(7), 7},
        {7, true, 1, kFirst, reward(7), 8}}},
  };
}

class DateSequenceTest : public ::testing::TestWithParam<Sequence> {};

// Each sequence is played twice: in one record, and written and read back between steps as
// separate runs of the game would.
TEST_P(DateSequenceTest, PaysEachDayOnceAndKeepsTheStreak) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "read back between steps" : "in one record");
    ChallengeProgress p;
    // The test's own list of the days that paid a first-win bonus, kept apart from the record so
    // the two can be compared.
    std::set<int> paid;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
      const Step& s = GetParam().steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      if (restart) {
        // Reads into a fresh record, so a field that serialize left out would be lost here and
        // show up in a later step. This also runs before the first step, on an empty record.
        ChallengeProgress again;
        std::vector<std::string> warnings;
        ASSERT_TRUE(ChallengeProgress::parse(p.serialize(), again, warnings));
        EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
        p = again;
      }
      const GameDate date = kDay0.plus(s.day);
      // Has to be asked before record, which counts the day as played and so changes the answer.
      const int before = p.streakRewardOn(date);
      const ChallengeProgress::Payout pay =
          p.record("FancyDressShow", s.daily ? "rose-waltz" : "first-dance", s.stars, date, s.daily);
      EXPECT_EQ(pay.firstWin, s.firstWin);
      EXPECT_EQ(pay.streakReward, s.streakReward);
      // The promise concerns the daily challenge only; another challenge pays no streak reward,
      // whatever the day offers.
      if (s.daily) {
        EXPECT_EQ(before, s.streakReward) << "the card promises what the result pays";
      }
      EXPECT_EQ(p.streakOn(date), s.streakAfter);
      if (pay.firstWin > 0) paid.insert(s.day);
      // Winning is not enough: in "set forward, then back" day 1 is won with one star after day 5
      // was seen, pays nothing, and must not count as won.
      EXPECT_EQ(p.dailyWon(date), paid.count(s.day) == 1) << "a day is won once it paid its bonus";
    }
  }
}

// Cases are named by index because GoogleTest allows only letters, digits and underscores in test
// names, and the rows' names contain spaces.
INSTANTIATE_TEST_SUITE_P(Dates, DateSequenceTest, ::testing::ValuesIn(sequences()),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(ChallengeProgressTest, KeepsTheBestStarsAndTheStreakFadesAfterAMissedDay) {
  ChallengeProgress p;
  p.record("CasualLook", "bazaar-day", 3, kDay0, false);
  p.record("CasualLook", "bazaar-day", 1, kDay0, false);
  p.record("CasualLook", "spring-garden", 0, kDay0, false);
  EXPECT_EQ(p.starsOf("CasualLook", "bazaar-day"), 3);
  EXPECT_EQ(p.starsOf("CasualLook", "spring-garden"), 0);
  EXPECT_EQ(p.starsOf("BoneFireLook", "bazaar-day"), 0) << "stars belong to one show";
  EXPECT_EQ(p.stars.size(), 1u) << "a lost challenge keeps no entry";
  p.record("CasualLook", "bazaar-day", 2, kDay0, true);
  // Daily results on two days in a row make a streak of 2, last played on kDay0 + 1; the checks
  // below ask for it from dates on either side of that day.
  p.record("CasualLook", "bazaar-day", 2, kDay0.plus(1), true);
  EXPECT_EQ(p.streakOn(kDay0.plus(1)), 2);
  EXPECT_EQ(p.streakOn(kDay0.plus(2)), 2) << "still alive the next day, before it is played";
  EXPECT_EQ(p.streakOn(kDay0.plus(3)), 0) << "a missed day ends it";
  EXPECT_EQ(p.streakOn(kDay0), 2) << "a clock set back shows the kept streak";
}

TEST(ChallengeProgressTest, KeepsOnlyTheLatestPaidDays) {
  ChallengeProgress p;
  // Plays 20 days more than are kept. Counting from 0, the last is kKeptDays + 19, and the first
  // 20 drop out of the list, kDay0 among them.
  for (int d = 0; d < static_cast<int>(ChallengeProgress::kKeptDays) + 20; ++d)
    p.record("CasualLook", "a", 1, kDay0.plus(d), true);
  EXPECT_EQ(p.paidDays.size(), ChallengeProgress::kKeptDays);
  EXPECT_EQ(p.paidDays.back(), kDay0.plus(ChallengeProgress::kKeptDays + 19).day);
  // kDay0 is no longer among the paid days, so only the latest day seen can stop it from paying a
  // second time.
  EXPECT_EQ(p.record("CasualLook", "a", 1, kDay0, true).total(), 0) << "a day forgotten is still before the latest seen";
}

// ---- the day's pick ---------------------------------------------------------------------------

game::ShowChallenges showOf(const std::string& show, int n) {
  game::ShowChallenges s;
  s.show = show;
  for (int i = 0; i < n; ++i) {
    game::Challenge c;
    // The show's name is part of the id, so ids differ between shows and the tests can compare
    // picks by id alone.
    c.id = show + "-" + std::to_string(i);
    s.challenges.push_back(c);
  }
  return s;
}

TEST(DailyPickTest, TheSameDayGivesTheSamePickAndABadShowOnlyMovesItsOwnDays) {
  const std::vector<game::ShowChallenges> all = {showOf("a", 10), showOf("b", 10), showOf("c", 10)};
  std::vector<game::ShowChallenges> withoutB = all;
  // The show keeps its place in the list but has an error and no challenges, so the pick has to
  // pass over it, not just work on a shorter list.
  withoutB[1].challenges.clear();
  withoutB[1].error = "b.json: challenge 1: id: missing";
  std::set<std::string> shows;
  int moved = 0, bDays = 0;
  for (int d = 0; d < 365; ++d) {
    const GameDate date = kDay0.plus(d);
    const game::DailyPick pick = game::pickDaily(date, all);
    ASSERT_TRUE(pick.valid());
    EXPECT_EQ(game::pickDaily(date, all).id, pick.id);
    EXPECT_NE(pick.id, game::pickDaily(date.plus(-1), all).id) << date.text() << ": yesterday's challenge again";
    shows.insert(pick.show);
    const game::DailyPick other = game::pickDaily(date, withoutB);
    EXPECT_NE(other.show, "b");
    bDays += pick.show == "b" ? 1 : 0;
    // Counts the days whose pick changes when b is lost. All of b's days must, since b can no
    // longer be picked.
    moved += other.id != pick.id ? 1 : 0;
  }
  EXPECT_EQ(shows.size(), 3u);
  // b's own days move, and now and then the day after one (when it would repeat).
  EXPECT_GE(moved, bDays);
  // 365 / 20 is 18 in whole numbers. A pick that simply counted through all challenges together
  // would shift on many days of a and c as well, and go far beyond this.
  EXPECT_LE(moved, bDays + 365 / 20) << "a bad show moved more than its own days";
  EXPECT_FALSE(game::pickDaily(kDay0, {}).valid());
  EXPECT_EQ(game::pickDaily(kDay0, {showOf("a", 1)}).id, "a-0") << "one challenge is every day's";
}

TEST(DailyPickTest, TheShippedChallengesGiveAChallengeEveryDay) {
  std::set<std::string> shows;
  for (int d = 0; d < 60; ++d) {
    const game::DailyPick pick = game::dailyChallenge(kDay0.plus(d));
    ASSERT_TRUE(pick.valid());
    EXPECT_NE(game::findChallenge(pick.show, pick.id), nullptr) << pick.show << "/" << pick.id;
    shows.insert(pick.show);
  }
  // Every show has to get at least one day within the 60, so none is left out of the rotation.
  EXPECT_EQ(shows.size(), game::showComponents().size());
}

// ---- the file ----------------------------------------------------------------------------------

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Matches by prefix, as the rest of a copy's name varies. The folder must exist before the call,
// because directory_iterator throws on a missing one.
std::vector<fs::path> setAsideCopies() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(game::challengeProgressPath().parent_path()))
    if (e.path().filename().string().starts_with("Challenges.json.corrupt-")) out.push_back(e.path());
  return out;
}

// Holds 2 stars and a streak of 4, values an empty record would not give, so a test can tell a
// file that was read from one that was dropped.
const std::string kGood = R"({"stars":{"CasualLook/bazaar-day":2},"dailyWon":["2027-01-04"],"streak":4,
  "lastPlayed":"2027-01-04","lastSeen":"2027-01-04"})";

struct HostileFile {
  const char* name;
  // Puts the case's file, folder or link at the given path; the test creates the parent folder
  // first.
  std::function<void(const fs::path&)> make;
  int bazaarStars;      // CasualLook/bazaar-day's stars read
  int streakOnDay0;     // the streak shown on kDay0
  bool setAside;        // moved aside (or, read with loss, a copy kept)
  const char* warning;  // a fragment of the warning logged ("" for none)
};
void PrintTo(const HostileFile& h, std::ostream* os) { *os << h.name; }

// Stars of `n` challenges of CasualLook, bazaar-day first.
std::string manyStars(int n) {
  // Writes n entries in all, so 1500 passes the limit of 1000. "bazaar-day" is first as written
  // and also sorts before the "c" names, so it stays within the part that is read.
  std::string s = R"({"stars":{"CasualLook/bazaar-day":2)";
  for (int i = 1; i < n; ++i) s += ",\"CasualLook/c" + std::to_string(i) + "\":1";
  return s + "}}";
}

std::vector<HostileFile> hostileFiles() {
  // The text is captured by value, because the returned function is called long after this
  // parameter is gone.
  auto text = [](std::string t) { return [t](const fs::path& p) { writeFile(p, t); }; };
  // Rows marked "is damaged" lose everything and read as 0 stars and no streak. The others are
  // read value by value: among the wrong types, the 2 stars of bazaar-day survive while 9 stars,
  // an unknown show and a path-like key are dropped. In the row with bad dates the streak of 2 was
  // last played on 3 January, the day before kDay0, so it still shows as 2.
  return {
      {"not JSON", text(R"({"stars": {"CasualLook/bazaar-day": 2)"), 0, 0, true, "is damaged"},
      {"a list at the root", text("[1, 2]"), 0, 0, true, "is damaged"},
      {"empty", text(""), 0, 0, true, "is damaged"},
      {"nested past the reader's limit", text(std::string(5000, '[') + std::string(5000, ']')), 0, 0, true, "is damaged"},
      {"over the size limit",
       [](const fs::path& p) {
         std::ofstream out(p, std::ios::binary);
         out << kGood;
         // Seeking past the end and writing one byte makes the file 11 bytes larger than the limit
         // without writing out its whole length.
         out.seekp(static_cast<std::streamoff>(eng::kMaxDataFileBytes) + 10);
         out << ' ';
       },
       0, 0, true, "is damaged"},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, 0, 0, true, "is damaged"},
      {"a link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere.json", p); }, 0, 0, true, "is damaged"},
      {"members of the wrong type",
       text(R"({"stars":{"CasualLook/bazaar-day":2,"CasualLook/x":9,"../../SavedGame":1,"Nowhere/a":1,
                "CasualLook/Upper":1,"CasualLook/y":"3"},"dailyWon":"2027-01-04","streak":-3,"lastPlayed":7})"),
       2, 0, true, "names no challenge of a show"},
      {"dates that are not days", text(R"({"dailyWon":["2027-02-30","yesterday",20822],"streak":2,"lastPlayed":"2027-01-03",
                "lastSeen":"soon"})"),
       0, 2, true, "is not a date"},
      {"more challenges than the shows have", text(manyStars(1500)), 2, 0, true, "more than 1000 challenges"},
      {"a good file", text(kGood), 2, 4, false, ""},
  };
}

// Adds the parameter through WithParamInterface, since EngineTest already brings GoogleTest's Test
// base. The shared record outlives a test, so it is dropped on both sides: what one test read must
// not show in the next.
class HostileChallengesFileTest : public testing_support::EngineTest, public ::testing::WithParamInterface<HostileFile> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::reloadChallengeProgress();
  }
  void TearDown() override {
    game::reloadChallengeProgress();
    EngineTest::TearDown();
  }
};

TEST_P(HostileChallengesFileTest, IsReadValueByValueOrSetAsideAndReplacedAtTheNextResult) {
  const fs::path path = game::challengeProgressPath();
  fs::create_directories(path.parent_path());
  GetParam().make(path);
  // The first use since SetUp dropped the record, so the file is read here. The reference is not
  // used again after the result is recorded below.
  const ChallengeProgress& p = game::challengeProgress();
  EXPECT_EQ(p.starsOf("CasualLook", "bazaar-day"), GetParam().bazaarStars);
  EXPECT_EQ(p.streakOn(kDay0), GetParam().streakOnDay0);
  for (const auto& [key, n] : p.stars) EXPECT_TRUE(n >= 1 && n <= 3) << key;
  EXPECT_EQ(setAsideCopies().size(), GetParam().setAside ? 1u : 0u);
  if (*GetParam().warning) {
    EXPECT_TRUE(log->contains(GetParam().warning)) << testing::PrintToString(log->warnings);
  }
  // The next result writes a good file in its place, which a new run reads.
  game::recordChallengeResult("BoneFireLook", "first-sparks", 3, kDay0.plus(1));
  // Does not follow links, so the link and folder rows pass only if a real file now stands at the
  // path.
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
  game::reloadChallengeProgress();
  EXPECT_EQ(game::starsOf("BoneFireLook", "first-sparks"), 3);
  // What was saved from a partly bad file has to be written back together with the new result, not
  // just held in memory.
  EXPECT_EQ(game::starsOf("CasualLook", "bazaar-day"), GetParam().bazaarStars);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileChallengesFileTest, ::testing::ValuesIn(hostileFiles()),
                         [](const auto& info) { return std::to_string(info.index); });

// Takes over only the set-up and tear-down. These tests use TEST_F and have no parameter, so
// GetParam must not be called in them.
class ChallengesFileTest : public HostileChallengesFileTest {};

TEST_F(ChallengesFileTest, ADamagedFileIsToldToThePlayer) {
  const fs::path path = game::challengeProgressPath();
  fs::create_directories(path.parent_path());
  writeFile(path, "{not json");
  // Asking for the streak is what makes the file be read, and the notice comes from that reading.
  EXPECT_EQ(game::streak(), 0);
  EXPECT_NE(eng::PlayerNotice::last().find("challenge stars could not be read"), std::string::npos) << eng::PlayerNotice::last();
}

TEST_F(ChallengesFileTest, AFileClaimingAnEarlierLastDayCannotPayAgain) {
  const fs::path path = game::challengeProgressPath();
  fs::create_directories(path.parent_path());
  // Edited so the latest day seen is before the day already paid.
  writeFile(path, R"({"dailyWon":["2027-01-04"],"streak":1,"lastPlayed":"2027-01-04","lastSeen":"2026-12-01"})");
  // The latest day seen is raised to the latest paid day, whatever the file claims.
  EXPECT_EQ(game::challengeProgress().lastSeen, kDay0.day);
  // Uses the earlier day's own daily challenge, so the 0 below comes from the date and not from a
  // wrong challenge.
  const game::DailyPick pick = game::dailyChallenge(kDay0.plus(-1));
  EXPECT_EQ(game::recordChallengeResult(pick.show, pick.id, 3, kDay0.plus(-1)), 0);
}

TEST_F(ChallengesFileTest, OnlyTheDaysDailyChallengePaysAndTheFileKeepsIt) {
  const game::DailyPick pick = game::dailyChallenge(kDay0);
  ASSERT_TRUE(pick.valid());
  // recordChallengeResult is not told whether a result is the daily one; it has to work that out
  // from the date. Recording tomorrow's challenge today also marks today as seen, which must not
  // stop today's own bonus on the next line.
  const game::DailyPick tomorrow = game::dailyChallenge(kDay0.plus(1));
  EXPECT_EQ(game::recordChallengeResult(tomorrow.show, tomorrow.id, 3, kDay0), 0) << "tomorrow's is not today's";
  EXPECT_EQ(game::recordChallengeResult(pick.show, pick.id, 2, kDay0), game::kDailyFirstWinBonus);
  game::reloadChallengeProgress();
  EXPECT_EQ(game::recordChallengeResult(pick.show, pick.id, 3, kDay0), 0) << "a new run does not pay the day again";
  EXPECT_EQ(game::starsOf(pick.show, pick.id), 3);
  // kDay0's daily was played, so this is the second day in a row and pays the streak reward for 2
  // on top of the bonus.
  EXPECT_EQ(game::recordChallengeResult(tomorrow.show, tomorrow.id, 1, kDay0.plus(1)),
            game::kDailyFirstWinBonus + game::streakReward(2));
}

TEST_F(ChallengesFileTest, AnUnreadableFileIsNeverOverwritten) {
  const fs::path path = game::challengeProgressPath();
  fs::create_directories(path.parent_path());
  writeFile(path, kGood);
  fs::permissions(path, fs::perms::none);
  // The folder is opened to everyone, so the unprivileged user could replace the file. If it
  // survives, that is the game's decision and not the folder's permissions.
  fs::permissions(path.parent_path(), fs::perms::all);
  // Permission bits do not stop root, so the body runs without privilege. It reports through its
  // return code, which is checked afterwards: 10 means the file could be opened after all, 11 that
  // stars were read, 13 that the player was not told.
  int code = testing_support::withoutPrivilege([&] {
    if (::open(path.c_str(), O_RDONLY) >= 0) return 10;  // the case would prove nothing
    game::reloadChallengeProgress();
    if (game::starsOf("CasualLook", "bazaar-day") != 0) return 11;
    const game::DailyPick pick = game::dailyChallenge(kDay0);
    game::recordChallengeResult(pick.show, pick.id, 3, kDay0);
    if (eng::PlayerNotice::last().rfind("Challenge stars cannot be kept: ", 0) != 0) return 13;
    return 0;
  });
  ASSERT_NE(code, 100) << "could not become an unprivileged user";
  ASSERT_NE(code, 10) << "this process can read any file; the case proves nothing";
  EXPECT_EQ(code, 0);
  // Readable again, so its content can be compared byte for byte. No copy may exist either: a file
  // that cannot be read is not treated as a damaged one.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(testing_support::readFile(path), kGood);
  EXPECT_TRUE(setAsideCopies().empty());
}

}  // namespace
