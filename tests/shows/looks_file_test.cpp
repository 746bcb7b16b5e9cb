// The kept looks' file "Looks.json": hostile and damaged files are set aside or skipped member
// by member, an unreadable one is never overwritten, the save file is never touched, and a
// kept look survives a restart of the game.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"
#include "platform/ui/notice.h"
#include "shows/look_book.h"
#include "shows/looks_file.h"
#include "shows/show_screens.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"
#include "support/without_privilege.h"

namespace {

namespace fs = std::filesystem;
using game::LookBook;
using game::LooksFile;
using testing_support::readFile;

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// The iterator throws when the data folder does not exist, so a test must have created that folder
// before it asks for the copies.
std::vector<fs::path> setAsideCopies() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(eng::Paths::persistentDataPath()))
    if (e.path().filename().string().starts_with("Looks.json.corrupt-")) out.push_back(e.path());
  return out;
}

// Item and colour are both in range, so a load keeps this look without a warning. The same bytes
// serve as the good file, as the start of the oversized one and as the content that an unreadable
// file must still hold at the end.
const std::string kOneLook =
    R"({"looks":[{"show":"FancyDressShow","pieces":[{"category":"Frock","item":1,"colour":3}],"thumbnail":""}]})";

// One planted file and what a load must make of it. The test body is the same for all cases, so a
// new kind of damage needs just a new row in hostileFiles().
struct HostileFile {
  const char* name;
  // Gets the full path of the looks file, whose parent folder exists by then. It may put something
  // other than a file there, such as a folder or a link.
  std::function<void(const fs::path&)> make;
  size_t looks;         // looks read
  bool setAside;        // the file was moved aside
  const char* warning;  // a fragment of the warning logged ("" for none expected)
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileFile. A failure then prints the case's name instead of the raw bytes of the struct.
void PrintTo(const HostileFile& h, std::ostream* os) { *os << h.name; }

// One look more than a show keeps, all of one show: the comma goes before each look but the first,
// and the reader is to keep 12 of the 13.
std::string thirteenLooks() {
  std::string s = R"({"looks":[)";
  for (int i = 0; i < 13; ++i) s += std::string(i ? "," : "") + R"({"show":"CasualLook","pieces":[]})";
  return s + "]}";
}

// Two outcomes are told apart here. When the root is no JSON object, or the path holds no ordinary
// file of allowed size, the whole thing is moved aside and no look is read. When the root is an
// object, the file stays where it is and bad members are dropped one at a time, so {"looks": 5}
// gives 0 looks but no copy.
std::vector<HostileFile> hostileFiles() {
  // The text is captured by value because the returned function runs long after this call has
  // ended.
  auto text = [](std::string t) { return [t](const fs::path& p) { writeFile(p, t); }; };
  return {
      {"not JSON", text("{\"looks\": [tru"), 0, true, "is damaged (it is not a JSON object)"},
      {"a list at the root", text("[1, 2]"), 0, true, "is damaged"},
      {"empty", text(""), 0, true, "is damaged"},
      {"looks is not a list", text(R"({"looks": 5})"), 0, false, "\"looks\" is not a list"},
      {"members of the wrong type",
       text(R"({"looks":[5, {"show":3}, {"show":"FancyDressShow","pieces":[{"category":"Frock","item":"x"},
            {"category":"Hair","item":2,"colour":99}, 7, {"category":"Hair","item":1}, {"item":1},
            {"category":"Maxi","item":-4}]}]})"),
       1, false, "look 0 is not an object"},
      {"a thumbnail outside the picture folder",
       text(R"({"looks":[{"show":"FancyDressShow","pieces":[],"thumbnail":"../SavedGame.json"}]})"), 1, false,
       "the thumbnail is not a plain picture name"},
      {"more looks than a show keeps", text(thirteenLooks()), 12, false, "more than 12 looks of CasualLook"},
      {"over the size limit",
       [](const fs::path& p) {
         // Seeking past the end and writing one byte makes a file of kMaxDataFileBytes + 11 bytes
         // without writing them all; the gap reads as zeros. The good look at its start must not
         // be picked up.
         std::ofstream out(p, std::ios::binary);
         out << kOneLook;
         out.seekp(static_cast<std::streamoff>(eng::kMaxDataFileBytes) + 10);
         out << ' ';
       },
       0, true, "is damaged"},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, 0, true, "is damaged"},
      {"a link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere.json", p); }, 0, true, "is damaged"},
      {"a good file", text(kOneLook), 1, false, ""},
  };
}

class HostileLooksFileTest : public testing_support::EngineTest, public ::testing::WithParamInterface<HostileFile> {};

// Loads the planted file, checks what was kept, then adds a look, saves and loads again with a
// second object. Both halves matter: a damaged file must neither stop the game from reading nor
// block later saves.
TEST_P(HostileLooksFileTest, IsReadMemberByMemberOrSetAsideAndReplacedAtTheNextChange) {
  const fs::path path = LooksFile::filePath();
  fs::create_directories(path.parent_path());
  GetParam().make(path);
  LooksFile file;
  file.load();
  EXPECT_EQ(file.looks.size(), GetParam().looks);
  // Refusal is kept for a file that cannot be read. A damaged one that was moved aside, or read in
  // part, must leave saving open, or the save below would fail.
  EXPECT_FALSE(file.refused());
  EXPECT_EQ(setAsideCopies().size(), GetParam().setAside ? 1u : 0u);
  // An empty fragment skips the check; it does not assert that the log is free of warnings.
  if (*GetParam().warning) {
    EXPECT_TRUE(log->contains(GetParam().warning)) << testing::PrintToString(log->warnings);
  }
  for (const auto& look : file.looks) {
    // Whatever the file said, looks in memory hold an empty or plain thumbnail name, items from 0
    // up and colours below kSwatchCount, so code that uses them can rely on these ranges.
    EXPECT_TRUE(look.thumbnail.empty() || LooksFile::validThumbnailName(look.thumbnail));
    for (const auto& p : look.pieces) {
      EXPECT_GE(p.item, 0);
      EXPECT_TRUE(p.colour >= 0 && p.colour < game::kSwatchCount);
    }
  }
  // The next change writes a good file in its place.
  file.looks.insert(file.looks.begin(), game::KeptLook{});
  // A show other than the one that is full in the thirteen-look case: 12 looks of CasualLook plus
  // this one make 13 in the file, and all of them load again because the limit counts per show.
  file.looks.front().show = "BoneFireLook";
  ASSERT_TRUE(file.save());
  // symlink_status does not follow links, so this fails if the save wrote through a link instead
  // of putting a regular file in its place.
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
  LooksFile again;
  again.load();
  ASSERT_EQ(again.looks.size(), GetParam().looks + 1);
  EXPECT_EQ(again.looks.front().show, "BoneFireLook");
}

// The index names each test because the case names hold spaces, which GoogleTest does not accept
// in test names.
INSTANTIATE_TEST_SUITE_P(Files, HostileLooksFileTest, ::testing::ValuesIn(hostileFiles()),
                         [](const auto& info) { return std::to_string(info.index); });

class LooksFileTest : public testing_support::EngineTest {};

// Uses parse() on a string, without a file, to pin down which pieces survive and how many warnings
// they cause.
TEST_F(LooksFileTest, BadPiecesAreSkippedAndTheGoodOnesKept) {
  std::vector<game::KeptLook> looks;
  std::vector<std::string> warnings;
  // Bad pieces do not make parse() fail: it returns true here and reports each of them through the
  // warnings.
  ASSERT_TRUE(LooksFile::parse(
      R"({"looks":[{"show":"FancyDressShow","pieces":[{"category":"Frock","item":"x"},
          {"category":"Hair","item":2,"colour":99}, 7, {"category":"Hair","item":1}, {"item":1},
          {"category":"Maxi","item":-4}, {"category":"Top","item":3,"colour":2}]}]})",
      looks, warnings));
  ASSERT_EQ(looks.size(), 1u);
  // Hair comes first and Top second, in the order of the text. The later Hair piece is dropped, as
  // a category takes one piece and the first one wins.
  ASSERT_EQ(looks[0].pieces.size(), 2u);
  EXPECT_EQ(looks[0].pieces[0].category, "Hair");
  EXPECT_EQ(looks[0].pieces[0].item, 2);
  EXPECT_EQ(looks[0].pieces[0].colour, 0) << "a colour that does not exist falls back to the item's own";
  EXPECT_EQ(looks[0].pieces[1].category, "Top");
  EXPECT_EQ(looks[0].pieces[1].colour, 2);
  // One warning each for the item "x", the colour 99, the bare 7, the second Hair, the piece
  // without a category and the item -4. The colour 99 costs a warning but not the piece, so seven
  // entries give two pieces and six warnings.
  EXPECT_EQ(warnings.size(), 6u) << testing::PrintToString(warnings);
}

TEST_F(LooksFileTest, TheFileReadsBackAsItWasWritten) {
  LooksFile file;
  game::KeptLook look;
  look.show = "CasualLook";
  look.pieces = {{"Dress", 2, 4}, {"Hair", 0, 0}};
  look.thumbnail = "CasualLook_3.png";
  file.looks = {look, look};
  file.looks[1].show = "FancyDressShow";
  ASSERT_TRUE(file.save());
  const std::string first = readFile(LooksFile::filePath());
  LooksFile again;
  again.load();
  ASSERT_TRUE(again.save());
  // Comparing bytes after save, load and save again catches a field that is lost, reordered or
  // written differently on the second pass.
  EXPECT_EQ(readFile(LooksFile::filePath()), first);
  ASSERT_EQ(again.looks.size(), 2u);
  EXPECT_EQ(again.looks[0].pieces[0].colour, 4);
  EXPECT_EQ(again.looks[1].show, "FancyDressShow");
}

using testing_support::withoutPrivilege;

// Root can read a file whatever its mode, so the load runs through withoutPrivilege. The body
// answers with a number: 10 means the file could be opened after all, 11 that the load did not
// refuse, 12 that a save went through, 13 that the player was not told. 100 is tested for as the
// helper's own failure.
TEST_F(LooksFileTest, AnUnreadableFileIsNeverOverwritten) {
  const fs::path path = LooksFile::filePath();
  fs::create_directories(path.parent_path());
  writeFile(path, kOneLook);
  fs::permissions(path, fs::perms::none);
  // The folder would take a new file from anyone: only the game's own refusal keeps it.
  fs::permissions(path.parent_path(), fs::perms::all);
  int code = withoutPrivilege([&] {
    if (::open(path.c_str(), O_RDONLY) >= 0) return 10;  // the case would prove nothing
    LooksFile file;
    file.load();
    if (!file.refused() || !file.looks.empty()) return 11;
    file.looks.push_back({});
    // Two saves in a row, because the refusal has to last: a first failed attempt must not clear
    // it and let the second one overwrite the file.
    if (file.save() || file.save()) return 12;
    // rfind with position 0 tests for a prefix, so the reason that follows it is left open.
    if (eng::PlayerNotice::showing().rfind("Looks cannot be kept: ", 0) != 0) return 13;
    return 0;
  });
  ASSERT_NE(code, 100) << "could not become an unprivileged user";
  ASSERT_NE(code, 10) << "this process can read any file; the case proves nothing";
  EXPECT_EQ(code, 0);
  // Read access has to come back before the comparison, or an ordinary user running the tests
  // could not read the file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(path), kOneLook);
  // Unreadable is not the same as damaged: the file must stay under its own name and not be moved
  // aside.
  EXPECT_TRUE(setAsideCopies().empty());
}

// In the real show scene.
class LookBookSceneTest : public testing_support::EngineTest {
 protected:
  // Makes the real scenes available but loads none, so a test can first plant a looks file for the
  // book to find.
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
  }
  // Looks the book up on each call, since it belongs to the loaded scene. Load a scene before
  // calling this.
  LookBook& book() {
    auto* b = eng::findObjectOfType<LookBook>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  game::FancyDressShow& show() { return *eng::findObjectOfType<game::FancyDressShow>(); }
  // Dresses the model in the i-th of a run of different looks: the ball dress in another
  // swatch each time, then another hair (the first two are free).
  void wearVariant(int i) {
    // The colour is i % kSwatchCount and the hair i / kSwatchCount, so no two values of i give the
    // same pair. Keep i below twice kSwatchCount: from there on the hair would be item 2, beyond
    // the two free ones.
    game::WornLook look = show().worn();
    look[static_cast<size_t>(game::FancyDressSelectedItem::BallDress)] = {0, i % game::kSwatchCount};
    look[static_cast<size_t>(game::FancyDressSelectedItem::Hair)].item = i / game::kSwatchCount;
    show().dress(look);
  }
};

TEST_F(LookBookSceneTest, KeepingLooksLeavesTheSaveFileAsItWas) {
  ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
  frames(2);
  // Taken after the scene has loaded, so writes made while loading do not count. It must not be
  // empty, or the comparison at the end could pass on two empty strings.
  const std::string save = readFile(game::Zarn_SaveLoad::filePath());
  ASSERT_FALSE(save.empty());
  ASSERT_TRUE(book().SaveLook());
  wearVariant(1);
  ASSERT_TRUE(book().SaveLook());
  ASSERT_TRUE(book().DeleteLook(1));
  // Gives a write that was put off to a later frame the chance to show up.
  frames(2);
  EXPECT_EQ(readFile(game::Zarn_SaveLoad::filePath()), save);
  EXPECT_EQ(book().looks.size(), 1u);
}

TEST_F(LookBookSceneTest, TheThirteenthLookAsksAndReplacesTheOldestOnlyWhenConfirmed) {
  ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
  frames(2);
  LookBook& b = book();
  for (int i = 0; i < LooksFile::kMaxPerShow; ++i) {
    wearVariant(i);
    ASSERT_TRUE(b.SaveLook()) << i;
  }
  // The file with all places taken. Asking and then cancelling must leave it the same to the byte.
  const std::string full = readFile(LooksFile::filePath());
  wearVariant(LooksFile::kMaxPerShow);
  EXPECT_FALSE(b.SaveLook());
  EXPECT_TRUE(b.replacePending);
  EXPECT_TRUE(find("/Canvas/ReplaceLook")->activeInHierarchy());
  b.CancelReplace();
  EXPECT_EQ(readFile(LooksFile::filePath()), full);
  EXPECT_FALSE(find("/Canvas/ReplaceLook")->activeInHierarchy());
  // Cancelling ended the first request, so the save has to be asked for again before there is
  // anything to confirm.
  ASSERT_FALSE(b.SaveLook());
  ASSERT_TRUE(b.ConfirmReplace());
  // One look went out and one came in, so the count stays at the limit.
  EXPECT_EQ(b.looks.size(), static_cast<size_t>(LooksFile::kMaxPerShow));
  EXPECT_FALSE(b.replacePending);
}

TEST_F(LookBookSceneTest, DeletingALookWithAHostileThumbnailNameRemovesNothingOutsideItsFolder) {
  fs::create_directories(LooksFile::filePath().parent_path());
  writeFile(LooksFile::filePath(), R"({"looks":[{"show":"FancyDressShow","pieces":[],"thumbnail":"../SavedGame.json"}]})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
  frames(2);
  // The look itself survives its bad thumbnail name, which is why there is an entry at index 0 to
  // delete.
  ASSERT_EQ(book().looks.size(), 1u);
  ASSERT_TRUE(book().DeleteLook(0));
  // Pictures lie in a subfolder of the data folder, so a "../" followed from there would reach
  // files next to Looks.json.
  EXPECT_TRUE(fs::exists(game::Zarn_SaveLoad::filePath()));
}

TEST_F(LookBookSceneTest, ALookWithAnItemLockedNowWearsTheRestAndNamesTheLockedItem) {
  fs::create_directories(LooksFile::filePath().parent_path());
  // Frock 4 is bought with coins: locked in a new game.
  writeFile(LooksFile::filePath(), R"({"looks":[{"show":"FancyDressShow","pieces":[
      {"category":"Frock","item":3,"colour":2},{"category":"Hair","item":2,"colour":0},
      {"category":"Planet","item":0}]}]})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
  frames(2);
  // True even though just part of the look can be worn.
  ASSERT_TRUE(book().WearLook(0));
  const auto& pieces = book().wearing.pieces;
  auto has = [&](const std::string& c, int i) {
    for (const auto& p : pieces)
      if (p.category == c && p.item == i) return true;
    return false;
  };
  EXPECT_TRUE(has("Hair", 2));
  EXPECT_FALSE(has("Frock", 3));
  // The locked frock leaves the dress the model wore on: she never stands in underwear.
  EXPECT_TRUE(has("BallDress", 0));
  EXPECT_TRUE(show().uIElements.layer[static_cast<size_t>(game::FancyDressSelectedItem::BallDress)]->gameObject().activeSelf());
  auto* notice = find("/Canvas/GamePanel/Wardrobe/LookBook/Panel/Notice")->getComponent<eng::Text>();
  ASSERT_NE(notice, nullptr);
  // Items count from 0 in the file and from 1 for the player: item 3 reads as "Frock 4". The exact
  // match also shows that the unknown category is left out of the notice; it goes to the log
  // instead, as "Planet 1" for item 0.
  EXPECT_EQ(notice->text, "Locked now: Frock 4");
  EXPECT_TRUE(log->contains("Planet 1 is not in this wardrobe"));
}

// The game run twice on one data folder: the look kept in the first run is worn in the second.
int runGame(const fs::path& work, const std::string& script) {
  const fs::path file = fs::path(DRESSUP_TEST_FIXTURES).parent_path() / "shows" / "scripts" / script;
  const fs::path out = work / (script + ".answers"), err = work / (script + ".log");
  // Empties the stdio buffers so the child does not start with a copy of the parent's pending
  // output.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(o, 1);
    ::dup2(e, 2);
    // argv points into these two strings, so they must live until execv has run.
    std::string data = (work / "data").string(), f = file.string();
    const char* argv[] = {DRESSUP_BINARY, "--headless", "--data-dir", data.c_str(), "--seed", "1",
                          "--script",     f.c_str(),    nullptr};
    ::execv(DRESSUP_BINARY, const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Gives the game's exit code, 127 if it could not be started, or -1 if a signal ended it.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each run is a process of its own and shares just the work folder with the other, so the look can
// pass between them through files alone. What the second run wears is judged by its script; this
// test sees the exit code.
TEST(LooksRestartTest, ALookKeptInOneRunIsWornInTheNext) {
  testing_support::TempDir work;
  ASSERT_EQ(runGame(work.path(), "looks_first_run.txt"), 0) << readFile(work.path() / "looks_first_run.txt.answers");
  const fs::path data = work.path() / "data";
  eng::Json kept = eng::Json::parse(readFile(data / "Looks.json"));
  ASSERT_EQ(kept["looks"].size(), 1u);
  const std::string thumb = kept["looks"][0]["thumbnail"];
  // A PNG file starts with the byte 0x89 and the letters PNG. The hex escape ends before the P,
  // which is no hex digit, so the literal is four bytes long.
  EXPECT_EQ(readFile(data / "looks" / thumb).substr(0, 4), "\x89PNG");
  ASSERT_EQ(runGame(work.path(), "looks_second_run.txt"), 0) << readFile(work.path() / "looks_second_run.txt.answers");
}

}  // namespace
