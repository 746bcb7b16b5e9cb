// Settings > Credits on the real menu scene: the game's credits and the third-party notices in
// one scrolling column, made line by line as the player scrolls; the version under the
// settings; and notices that are missing or cannot be read safely.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/core/version.h"
#include "platform/io/notices.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "screens/credits_panel.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::CreditsPanel;

// Checks the credits screen from its raw text to the player's taps. Wrapping and the search for a
// notices file are tested on their own, without the engine. The other tests load the real menu
// scene and tap through it, then read the panel's lines, its label objects and the log. Those that
// need certain notices set the path before they open the credits. To judge scrolling, helpers turn
// label positions back into line numbers and work out which lines are in view, so the two can be
// compared.
TEST(CreditsWrap, LinesAreCutAtSpacesWithinTheWidthAndControlsAreDropped) {
  struct Case {
    const char* what;
    std::string text;
    int columns;
    std::vector<std::string> lines;
  };
  // Columns count characters, not bytes. At width 9, "one two three" would need 13, so the line
  // ends after "one two"; "three four" needs 10 and is split as well. At width 8 the twelve
  // letters are cut after "abcdefgh", and the rest, "ijkl xy", fits with 7. The accented case has
  // 12 bytes but 6 characters, so it stays whole.
  const Case cases[] = {
      {"short lines stay, blank lines too", "ab\n\ncd\n", 10, {"ab", "", "cd"}},
      {"a break at the last space", "one two three four", 9, {"one two", "three", "four"}},
      {"a word longer than a line is cut", "abcdefghijkl xy", 8, {"abcdefgh", "ijkl xy"}},
      {"tabs become spaces, indents are kept", "\tx\n  y", 8, {" x", "  y"}},
      {"control bytes and a stray byte vanish",
       std::string("a\rb\x01"
                   "c\x80"
                   "d"),
       8,
       {"abcd"}},
      {"a character of several bytes counts once",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x82\xAC",
       8,
       {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x82\xAC"}},
      {"a space at the edge starts no line with it", "abcdefgh ijk", 8, {"abcdefgh", "ijk"}},
      {"a sequence cut short at the end is dropped", "ab\xE2\x82", 8, {"ab"}},
      {"a lead byte without its continuation keeps what follows",
       "a\xC3"
       "bc",
       8,
       {"abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = CreditsPanel::wrap(c.text, c.columns);
    EXPECT_EQ(lines, c.lines);
    // Limits the bytes too: the longest character in the table takes 3 bytes, so 8 columns allow
    // at most 24.
    for (auto& l : lines) EXPECT_LE(l.size(), static_cast<size_t>(c.columns) * 3);
  }
}

// The build folder's copy comes first, then the installed one; a copy that cannot be read
// safely is passed over for the next.
TEST(NoticesLookup, TheBuildFoldersCopyComesBeforeTheInstalledOne) {
  testing_support::TempDir root;
  // The two folders sit under one root because searchPaths is given just the bin folder and has to
  // find the installed copy from there.
  fs::path bin = root.path() / "bin", doc = root.path() / "share" / "doc" / "dressup";
  fs::create_directories(bin);
  fs::create_directories(doc);
  // Worked out once, before any file exists. The later calls get the same list, so the changing
  // results come from looking at the disk each time.
  auto places = eng::Notices::searchPaths(bin);
  EXPECT_FALSE(eng::Notices::readFirst(places)) << "nothing there yet";
  { std::ofstream(doc / "THIRD_PARTY_NOTICES") << "installed"; }
  EXPECT_EQ(eng::Notices::readFirst(places), "installed");
  fs::create_symlink(doc / "THIRD_PARTY_NOTICES", bin / "THIRD_PARTY_NOTICES");
  EXPECT_EQ(eng::Notices::readFirst(places), "installed") << "a link beside the game is not followed";
  // The link has to go before the next write, since opening it for output would follow it and
  // overwrite the installed copy.
  fs::remove(bin / "THIRD_PARTY_NOTICES");
  { std::ofstream(bin / "THIRD_PARTY_NOTICES") << "built"; }
  EXPECT_EQ(eng::Notices::readFirst(places), "built");
}

class CreditsPanelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
    // Turns the pointer and key input the tests feed in into presses on the scene's objects. The
    // engine takes ownership.
    engine->setInteraction(std::make_unique<eng::EventSystem>());
  }
  void openMenu() {
    ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
    frames(2);
  }
  // Presses and releases at the object's centre, then runs a frame. The first flag marks the
  // press, the second that the pointer is down, the third the release.
  void tap(const std::string& path) {
    eng::GameObject* g = find(path);
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_NE(g, nullptr) << path;
    eng::Vec2 at = centre(*g);
    pointer(at, true, true, false);
    pointer(at, false, false, true);
    frames(1);
  }
  static eng::Vec2 centre(const eng::GameObject& g) {
    // Uses the bounds in canvas space, so the point takes in the placement of the object's parents
    // and not just its local position.
    eng::Rect r = eng::canvasQuadOf(g).bounds();
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
  }
  // Loads the menu afresh each time, so it can be called repeatedly in one test and starts from
  // the scene's initial state.
  void openCredits() {
    openMenu();
    tap("/Canvas/MenuPanel/Settings");
    tap("/Canvas/SettingsPanel/Card/Credits");
    ASSERT_TRUE(find("/Canvas/CreditsPanel")->activeSelf());
  }
  // Looked up on each call, because loading the menu again replaces the scene's objects and a kept
  // pointer would dangle.
  CreditsPanel* panel() { return find("/Canvas/CreditsPanel")->getComponent<CreditsPanel>(); }
  eng::GameObject* content() { return find("/Canvas/CreditsPanel/Card/Text/Content"); }
  // The labels of the column that show now, by line number, checked against the panel's lines.
  std::map<int, std::string> shownLabels() {
    std::map<int, std::string> out;
    CreditsPanel* p = panel();
    for (size_t i = 0; i < content()->childCount(); ++i) {
      eng::GameObject* g = content()->child(i);
      // Labels that are switched off are not on show, and their position and text say nothing
      // about the column.
      if (!g->activeSelf()) continue;
      int k = static_cast<int>(std::lround(-g->transform().localPosition.y / p->lineHeight));
      EXPECT_FLOAT_EQ(g->transform().localPosition.y, -p->lineHeight * k) << g->name;
      out[k] = g->getComponent<eng::Text>()->text;
      // A label outside the range of lines is still recorded, but there is no text to compare it
      // with.
      if (k >= 0 && k < static_cast<int>(p->lines().size())) {
        EXPECT_EQ(out[k], p->lines()[k]) << "line " << k;
      }
    }
    return out;
  }
  // The lines whose rows cross the column's visible rectangle.
  std::pair<int, int> visibleRange() {
    eng::Rect view = eng::canvasQuadOf(*find("/Canvas/CreditsPanel/Card/Text")).bounds();
    float top = eng::canvasQuadOf(*content()).bounds().yMax;
    float h = panel()->lineHeight;
    // Canvas y grows upwards. With rows of 40, the column's top at 1000 and a view from 900 down
    // to 300, the first line is floor(100 / 40) = 2 and the last is ceil(700 / 40) - 1 = 17. The
    // first can be negative when the column is pulled below the view's top, so callers must clamp
    // it.
    return {static_cast<int>(std::floor((top - view.yMax) / h)), static_cast<int>(std::ceil((top - view.yMin) / h)) - 1};
  }
  // The column's lines joined by spaces (undoing the breaks at spaces).
  std::string allText() {
    std::string out;
    // Lets a search find a phrase that was wrapped over two lines. A word cut for being too long
    // stays split by the added space.
    for (auto& l : panel()->lines()) out += l + " ";
    return out;
  }
};

TEST_F(CreditsPanelTest, TheCreditsComeFirstThenTheNoticesInTheColumn) {
  eng::Notices::setPath(testing_support::fixture("notices/THIRD_PARTY_NOTICES"));
  openCredits();
  const auto& lines = panel()->lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Dress-up Show");
  std::string text = allText();
  size_t authors = text.find("The Dress-up Show authors"), licence = text.find("MIT licence");
  size_t notices = text.find("Example Widgets 2.1 (MIT)"), end = text.find("End of the notices.");
  EXPECT_NE(authors, std::string::npos);
  EXPECT_NE(licence, std::string::npos);
  ASSERT_NE(notices, std::string::npos);
  // find gives the first match, so this holds the game's own licence ahead of the first notice.
  EXPECT_LT(licence, notices);
  EXPECT_NE(end, std::string::npos);
  EXPECT_NE(text.find(" Indented with a tab."), std::string::npos);
  EXPECT_EQ(text.find(CreditsPanel::kNoticesMissing), std::string::npos);
  // Compares bytes with columns, which is stricter than the wrapping itself for lines with
  // characters of several bytes.
  for (auto& l : lines) EXPECT_LE(l.size(), static_cast<size_t>(panel()->columns));
  // The whole column is as tall as its lines, and the first lines show from the top.
  EXPECT_FLOAT_EQ(content()->transform().sizeDelta.y, panel()->lineHeight * lines.size());
  auto shown = shownLabels();
  ASSERT_TRUE(shown.count(0));
  EXPECT_EQ(shown[0], "Dress-up Show");
}

// Hundreds of KB of notices open with a few dozen labels, and scrolling to any place shows
// every line in view and moves the same labels along.
TEST_F(CreditsPanelTest, ALongNoticesFileIsShownByAFewLabelsThatFollowTheScroll) {
  testing_support::TempDir dir;
  fs::path file = dir.path() / "THIRD_PARTY_NOTICES";
  {
    std::ofstream out(file);
    // About 40 bytes a line gives roughly 800 KB, well over the size checked below.
    for (int i = 0; i < 20000; ++i) out << "Notice line " << i << " of a long licence text\n";
  }
  ASSERT_GT(fs::file_size(file), 500000u);
  eng::Notices::setPath(file);
  openCredits();
  const size_t total = panel()->lines().size();
  // More than the 20000 lines written, because the game's credits stand above them in the same
  // column.
  ASSERT_GT(total, 20000u);
  // The count right after opening is the reference: later views must manage with exactly these
  // labels.
  const size_t labels = content()->childCount();
  EXPECT_LE(labels, 40u) << "only the lines in view have a label";

  auto checkView = [&](const char* where) {
    SCOPED_TRACE(where);
    auto shown = shownLabels();
    auto [first, last] = visibleRange();
    // Clamped to lines that exist. Labels just outside the view are allowed; a line in view
    // without one is not.
    for (int k = std::max(first, 0); k <= std::min<int>(last, static_cast<int>(total) - 1); ++k)
      EXPECT_TRUE(shown.count(k)) << "line " << k << " is in view but has no label";
    EXPECT_EQ(content()->childCount(), labels) << "no label is made on the way";
  };
  checkView("at the top");

  // Three notches of the mouse wheel over the column.
  engine->input.pointer = centre(*find("/Canvas/CreditsPanel/Card/Text"));
  // A negative wheel value scrolls towards the end, which moves the content up by three steps and
  // makes its local y positive.
  engine->input.wheel = {0, -3};
  frames(1);
  EXPECT_FLOAT_EQ(content()->transform().localPosition.y, 3 * eng::ScrollRect::kWheelStep);
  checkView("after the wheel");

  // The player drags the column up by a few lines.
  eng::Vec2 at = centre(*find("/Canvas/CreditsPanel/Card/Text"));
  pointer(at, true, true, false);
  // Ten moves of 50 add up to the 500 at which the pointer is released.
  for (int i = 1; i <= 10; ++i) pointer(at + eng::Vec2{0, 50.0f * i}, false, true, false);
  pointer(at + eng::Vec2{0, 500}, false, false, true);
  frames(60);
  // Just a lower bound, so the check does not depend on the exact distance the drag and the frames
  // after it give.
  EXPECT_GT(content()->transform().localPosition.y, 400);
  checkView("after a drag");

  find("/Canvas/CreditsPanel/Card/Text")->getComponent<eng::ScrollRect>()->setNormalizedPosition(1);
  frames(2);
  checkView("at the end");
  EXPECT_TRUE(shownLabels().count(static_cast<int>(total) - 1));
  // Numbering starts at 0, so the last of 20000 lines is 19999. The file's final newline must not
  // add an empty line after it.
  EXPECT_EQ(shownLabels()[static_cast<int>(total) - 1], "Notice line 19999 of a long licence text");

  // Closed and opened again: back at the top, with the same labels.
  tap("/Canvas/CreditsPanel/Back");
  EXPECT_FALSE(find("/Canvas/CreditsPanel")->activeSelf());
  tap("/Canvas/SettingsPanel/Card/Credits");
  checkView("opened again");
  // Shows that reopening went back to the top, since the column was at its end when it was closed.
  EXPECT_TRUE(shownLabels().count(0));
}

TEST_F(CreditsPanelTest, NoticesThatCannotBeReadSafelyLeaveTheCreditsAndSaySo) {
  testing_support::TempDir dir;
  // Readable notices, whose text would appear in the column if the link to them were followed.
  fs::path real = dir.path() / "real";
  { std::ofstream(real) << "Example Widgets\n"; }
  struct Case {
    const char* what;
    // A function, so each path is created when its case runs and not while the table is built.
    std::function<fs::path()> make;
    const char* logged;
  };
  const Case cases[] = {
      {"missing", [&] { return dir.path() / "none"; }, "none of the places"},
      {"a symbolic link",
       [&] {
         fs::path p = dir.path() / "link";
         fs::create_symlink(real, p);
         return p;
       },
       "symbolic link"},
      {"a FIFO",
       [&] {
         // Opening a FIFO for reading normally blocks until something writes to it, and nothing
         // does here. A reader that opened it like a plain file would hang the test.
         fs::path p = dir.path() / "fifo";
         ::mkfifo(p.c_str(), 0600);
         return p;
       },
       "FIFO"},
      {"over the cap",
       [&] {
         fs::path p = dir.path() / "large";
         // One byte over the limit, the smallest size that must be refused.
         std::ofstream(p) << std::string(eng::Notices::kMaxNoticesBytes + 1, 'x');
         return p;
       },
       "bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so a warning left by the one before cannot satisfy the check below.
    log->clear();
    eng::Notices::setPath(c.make());
    openCredits();
    std::string text = allText();
    EXPECT_NE(text.find(CreditsPanel::kNoticesMissing), std::string::npos);
    EXPECT_EQ(text.find("Example Widgets"), std::string::npos);
    EXPECT_NE(text.find("The Dress-up Show authors"), std::string::npos) << "the credits still show";
    EXPECT_TRUE(log->contains(c.logged)) << "the warning says why";
    tap("/Canvas/CreditsPanel/Back");
  }
}

TEST_F(CreditsPanelTest, TheBackKeyClosesTheCreditsAndThenTheSettings) {
  eng::Notices::setPath(testing_support::fixture("notices/THIRD_PARTY_NOTICES"));
  openCredits();
  engine->input.back = true;
  // Two frames run on one key press. If it acted again in the second frame, the settings would
  // close as well and the check on them would fail.
  frames(2);
  EXPECT_FALSE(find("/Canvas/CreditsPanel")->activeSelf());
  EXPECT_TRUE(find("/Canvas/SettingsPanel")->activeSelf());
  engine->input.back = true;
  frames(2);
  EXPECT_FALSE(find("/Canvas/SettingsPanel")->activeSelf());
}

TEST_F(CreditsPanelTest, TheSettingsShowTheGamesVersion) {
  openMenu();
  tap("/Canvas/MenuPanel/Settings");
  // Rules out "0.0.0" first, since the label check below compares with gameVersion itself and
  // would pass for that value too.
  EXPECT_STRNE(eng::gameVersion(), "0.0.0") << "the build sets the version";
  EXPECT_EQ(find("/Canvas/SettingsPanel/Card/Version")->getComponent<eng::Text>()->text,
            std::string("Version ") + eng::gameVersion());
}

}  // namespace
