// Kept looks in the real show scene: a look with items locked now keeps what the model
// wears there, a look is kept once, a delete can be undone, and the pictures' folder is
// used only when it is the data folder's own (links refused, numbers read checked, stray
// pictures and temporaries removed at the start).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/sdl_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/notice.h"
#include "shows/colour_swatches.h"
#include "shows/item_info.h"
#include "shows/look_book.h"
#include "shows/looks_file.h"
#include "shows/show_screens.h"
#include "shows/wardrobe_history.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::FancyDressSelectedItem;
using game::LookBook;
using game::LooksFile;
using testing_support::readFile;
using C = FancyDressSelectedItem;

// Creates the parent folder first, since an ofstream does not make folders. Binary mode keeps the
// bytes exactly as given, and an existing file is replaced.
void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// The pieces are pasted in as they are, so the caller passes finished JSON objects separated by
// commas. An empty thumbnail stands for a look without a picture.
std::string oneLook(const std::string& pieces, const std::string& thumbnail = "") {
  return R"({"looks":[{"show":"FancyDressShow","pieces":[)" + pieces + R"(],"thumbnail":")" + thumbnail + R"("}]})";
}

// Tests that need a looks file or pictures on disk write them before open(), because the scene
// reads and tidies them as it starts.
class LookBookTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
  }
  // Opens the show; with `drawing`, on a small drawing backend so that pictures are made.
  void open(bool drawing = false) {
    // The backend has to be in place before the scene loads. Without drawing, tests run faster but
    // cannot expect a picture file.
    if (drawing) engine->setBackend(eng::makeSdlBackend({.window = false, .width = 180, .height = 320}));
    ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
    frames(2);
    show = eng::findObjectOfType<game::FancyDressShow>();
    book = eng::findObjectOfType<LookBook>();
    ASSERT_TRUE(show && book);
  }
  // Opens the category, gives it a frame and then presses the item's own button, so the item goes
  // on the way a player would put it on. Items count from 0.
  void equip(C c, int item) {
    show->SelectedCatagory(static_cast<int>(c));
    frames(1);
    show->items[static_cast<size_t>(c)][static_cast<size_t>(item)]->itemBtn->press();
  }
  // An item of -1 stands for nothing worn in that category.
  bool worn(C c, int item) { return show->worn()[static_cast<size_t>(c)].item == item; }
  eng::GameObject* undoButton() { return find("/Canvas/GamePanel/Wardrobe/LookBook/Panel/Undo"); }
  std::string notice() { return book->noticeText ? book->noticeText->text : ""; }
  static fs::path pictures() { return LooksFile::thumbnailFolder(); }
  // Neither pointer owns its component. Both are set by open() and go stale once the component is
  // destroyed or another scene is loaded.
  game::FancyDressShow* show = nullptr;
  LookBook* book = nullptr;
};

// What the model wears when a kept look meets items locked now.
struct LockedCase {
  // Also becomes the test's name in the report, so it may hold only letters and digits.
  const char* name;
  const char* pieces;  // the kept look's pieces
  // Category and item, counted from 0. The notice counts from 1, so a locked item 2 of Frock reads
  // "Frock 3".
  std::vector<std::pair<C, int>> locked;
  bool wears;                            // WearLook puts it on
  std::vector<std::pair<C, int>> after;  // worn afterwards
  const char* notice;
};
// Lets the test library print a case by its name instead of its raw bytes.
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }

class LockedLookTest : public LookBookTest, public ::testing::WithParamInterface<LockedCase> {};

// The model first puts on frock 1 and hair 1, and only then are items locked, so each case shows
// which of these the kept look replaces. In the first case frock 2 is locked: frock 1 stays and
// hair 2 goes on.
TEST_P(LockedLookTest, KeepsWhatTheModelWearsWhereTheKeptItemIsLocked) {
  const LockedCase& t = GetParam();
  writeFile(LooksFile::filePath(), oneLook(t.pieces));
  open();
  equip(C::Frock, 1);
  equip(C::Hair, 1);
  for (auto [c, i] : t.locked) show->items[static_cast<size_t>(c)][static_cast<size_t>(i)]->isLocked = true;
  const game::WornLook before = show->worn();
  EXPECT_EQ(book->WearLook(0), t.wears);
  for (auto [c, i] : t.after) {
    EXPECT_TRUE(worn(c, i)) << eng::enumName(c) << " " << i;
  }
  // When nothing could be put on, the whole worn state must be as before, not just the pieces
  // listed in the case.
  if (!t.wears) {
    EXPECT_EQ(show->worn(), before);
  }
  EXPECT_EQ(notice(), t.notice);
  // A dress is always on: the model never stands in underwear.
  EXPECT_TRUE(show->IsDressTrue);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, LockedLookTest,
    ::testing::Values(LockedCase{"LockedFrockKeepsTheWornFrock",
                                 R"({"category":"Frock","item":2},{"category":"Hair","item":2})",
                                 {{C::Frock, 2}},
                                 true,
                                 {{C::Frock, 1}, {C::Hair, 2}},
                                 "Locked now: Frock 3"},
                      // The garments exclude one another: a locked top keeps the worn frock, not a half look.
                      LockedCase{"LockedTopKeepsAllWornGarments",
                                 R"({"category":"Top","item":1},{"category":"Lower","item":1},{"category":"Hair","item":2})",
                                 {{C::Top, 1}},
                                 true,
                                 {{C::Frock, 1}, {C::Lower, -1}, {C::Hair, 2}},
                                 "Locked now: Top 2"},
                      LockedCase{"LockedHairKeepsTheWornHair",
                                 R"({"category":"Frock","item":2},{"category":"Hair","item":2})",
                                 {{C::Hair, 2}},
                                 true,
                                 {{C::Frock, 2}, {C::Hair, 1}},
                                 "Locked now: Hair 3"},
                      LockedCase{"NothingUsableIsNotPutOn",
                                 R"({"category":"Frock","item":2},{"category":"Planet","item":0})",
                                 {{C::Frock, 2}},
                                 false,
                                 {{C::Frock, 1}, {C::Hair, 1}},
                                 "Nothing of this look can be worn now"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookBookTest, ALookAlreadyKeptIsNotKeptAgainEvenWhenFull) {
  open();
  equip(C::Frock, 1);
  ASSERT_TRUE(book->SaveLook());
  // Compared after the refused save, to prove that the file was not changed by it.
  const std::string file = readFile(LooksFile::filePath());
  EXPECT_FALSE(book->SaveLook());
  EXPECT_EQ(book->looks.size(), 1u);
  EXPECT_EQ(notice(), "This look is already kept");
  EXPECT_EQ(eng::PlayerNotice::last(), "This look is already kept");
  EXPECT_EQ(readFile(LooksFile::filePath()), file);
  // Another colour is another look.
  auto* swatches = eng::findObjectOfType<game::ColourSwatches>();
  ASSERT_TRUE(swatches->SetColour(2));
  EXPECT_TRUE(book->SaveLook());
  EXPECT_EQ(book->looks.size(), 2u);
}

// Order is free, but the show, the number of pieces and each piece's colour all count. Each
// negative check starts again from an equal look and changes a single thing.
TEST_F(LookBookTest, ADuplicateIsFoundWhateverTheOrderOfItsPieces) {
  game::KeptLook a{}, b{};
  a.show = b.show = "FancyDressShow";
  a.pieces = {{"Frock", 1, 2}, {"Hair", 0, 0}};
  b.pieces = {{"Hair", 0, 0}, {"Frock", 1, 2}};
  EXPECT_TRUE(LookBook::sameLook(a, b));
  b.pieces[1].colour = 3;
  EXPECT_FALSE(LookBook::sameLook(a, b));
  b = a;
  b.show = "CasualLook";
  EXPECT_FALSE(LookBook::sameLook(a, b));
  b = a;
  // A look that is only part of another one is not the same look.
  b.pieces.pop_back();
  EXPECT_FALSE(LookBook::sameLook(a, b));
}

TEST_F(LookBookTest, ADeleteCanBeUndoneUntilThePanelClosesAndThenItsPictureGoes) {
  open(true);
  equip(C::Frock, 1);
  ASSERT_TRUE(book->SaveLook());
  equip(C::Frock, 2);
  ASSERT_TRUE(book->SaveLook());
  const std::string both = readFile(LooksFile::filePath());
  // New looks go to the front of the list, so index 1 is the first look saved, the one with frock
  // 1.
  const std::string picture = book->looks[1].thumbnail;
  ASSERT_FALSE(picture.empty());
  ASSERT_TRUE(book->DeleteLook(1));
  EXPECT_EQ(book->looks.size(), 1u);
  EXPECT_TRUE(undoButton()->activeInHierarchy());
  // The picture has to outlive the delete, because an undo brings back a look that still names it.
  EXPECT_TRUE(fs::exists(pictures() / picture));
  ASSERT_TRUE(book->UndoDelete());
  EXPECT_EQ(readFile(LooksFile::filePath()), both) << "the look comes back at its place";
  EXPECT_FALSE(undoButton()->activeSelf());
  // One delete can be undone once. After that nothing is held back.
  EXPECT_FALSE(book->UndoDelete());
  ASSERT_TRUE(book->DeleteLook(1));
  // Closing ends the chance to undo, and only then is the picture file removed.
  book->ToggleLooks();  // closes the panel
  EXPECT_FALSE(fs::exists(pictures() / picture));
  EXPECT_FALSE(book->UndoDelete());
  EXPECT_EQ(book->looks.size(), 1u);
}

TEST_F(LookBookTest, ALinkedPicturesFolderIsRefusedAndNothingThroughItIsWrittenOrRemoved) {
  testing_support::TempDir elsewhere;
  const fs::path victim = elsewhere.path() / "FancyDressShow_1.png";
  // Has the very name that the kept look gives for its picture, so a write or removal that went
  // through the link would hit this file.
  writeFile(victim, "not the game's");
  // Makes only the parent folder, because the link itself must take the name of the pictures
  // folder.
  fs::create_directories(pictures().parent_path());
  fs::create_directory_symlink(elsewhere.path(), pictures());
  writeFile(LooksFile::filePath(), oneLook(R"({"category":"Frock","item":1})", "FancyDressShow_1.png"));
  open(true);
  EXPECT_TRUE(log->contains("cannot be used (it is a symbolic link)"));
  EXPECT_TRUE(eng::PlayerNotice::last().starts_with("Look pictures cannot be kept"));
  equip(C::Frock, 2);
  ASSERT_TRUE(book->SaveLook()) << "the look is kept without a picture";
  EXPECT_EQ(book->looks[0].thumbnail, "");
  // The new look is at index 0, so this deletes the look from the file, whose picture name matches
  // the file behind the link.
  ASSERT_TRUE(book->DeleteLook(1));
  book->ToggleLooks();
  EXPECT_EQ(readFile(victim), "not the game's");
  // The one entry left is the file written above, so no picture or temporary was made through the
  // link.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
}

TEST_F(LookBookTest, APictureNameThatIsALinkIsNeverFollowedWhenItsLookIsDeleted) {
  testing_support::TempDir elsewhere;
  const fs::path victim = elsewhere.path() / "precious.txt";
  writeFile(victim, "keep me");
  fs::create_directories(pictures());
  // Here the folder is a real one and only the entry inside it is a link, so the check of the
  // folder alone would not catch it.
  fs::create_symlink(victim, pictures() / "FancyDressShow_1.png");
  writeFile(LooksFile::filePath(), oneLook(R"({"category":"Frock","item":1})", "FancyDressShow_1.png"));
  open();
  book->ToggleLooks();  // opens the panel
  ASSERT_TRUE(book->DeleteLook(0));
  book->ToggleLooks();  // closes it: the deleted look's picture goes
  EXPECT_EQ(readFile(victim), "keep me");
  EXPECT_TRUE(log->contains("is not a plain file; it is left as it is"));
}

// The number the next picture takes after a kept look's picture name.
struct NumberCase {
  const char* kept;
  const char* next;
};
class PictureNumberTest : public LookBookTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PictureNumberTest, TheNextPictureTakesACheckedNumber) {
  writeFile(LooksFile::filePath(), oneLook(R"({"category":"Frock","item":1})", GetParam().kept));
  open(true);
  // Must differ from the kept frock 1, or the save would be refused as a look already kept and no
  // picture would be made.
  equip(C::Frock, 2);
  ASSERT_TRUE(book->SaveLook());
  EXPECT_EQ(book->looks[0].thumbnail, GetParam().next);
  EXPECT_TRUE(fs::exists(pictures() / GetParam().next));
}

// Only a plain number within the limit, after this show's own name, is counted on: 7 leads to 8.
// Numbers that are too large, have other characters after them, are absent or belong to another
// show start again at 1.
INSTANTIATE_TEST_SUITE_P(Names, PictureNumberTest,
                         ::testing::Values(NumberCase{"FancyDressShow_7.png", "FancyDressShow_8.png"},
                                           NumberCase{"FancyDressShow_2147483647.png", "FancyDressShow_1.png"},
                                           NumberCase{"FancyDressShow_99999999999999999999.png", "FancyDressShow_1.png"},
                                           NumberCase{"FancyDressShow_999999.png", "FancyDressShow_1.png"},
                                           NumberCase{"FancyDressShow_12x.png", "FancyDressShow_1.png"},
                                           NumberCase{"FancyDressShow_.png", "FancyDressShow_1.png"},
                                           NumberCase{"CasualLook_40.png", "FancyDressShow_1.png"}));

TEST_F(LookBookTest, PicturesNoLookNamesAndStaleTemporariesAreRemovedAtTheStart) {
  writeFile(LooksFile::filePath(), oneLook(R"({"category":"Frock","item":1})", "FancyDressShow_1.png"));
  for (const char* name : {"FancyDressShow_1.png", "FancyDressShow_2.png", "CasualLook_4.png",
                           ".FancyDressShow_3.png.tmp-0123456789abcdef", "notes.txt", "Holiday.png"})
    writeFile(pictures() / name, "x");
  // A folder with a picture's name, to show that the tidying removes plain files only.
  fs::create_directory(pictures() / "BoneFireLook_9.png");
  open();
  EXPECT_TRUE(fs::exists(pictures() / "FancyDressShow_1.png"));
  EXPECT_FALSE(fs::exists(pictures() / "FancyDressShow_2.png"));
  // Removed although another show is open: the tidying covers the picture names of other shows
  // too.
  EXPECT_FALSE(fs::exists(pictures() / "CasualLook_4.png"));
  EXPECT_FALSE(fs::exists(pictures() / ".FancyDressShow_3.png.tmp-0123456789abcdef"));
  // What the game did not name is not its to remove.
  EXPECT_TRUE(fs::exists(pictures() / "notes.txt"));
  EXPECT_TRUE(fs::exists(pictures() / "Holiday.png"));
  EXPECT_TRUE(fs::is_directory(pictures() / "BoneFireLook_9.png"));
}

// With no looks file there is no list to tell kept pictures from stray ones, so pictures stay. A
// temporary is never named by a look and can go.
TEST_F(LookBookTest, WithoutALooksFileOnlyTemporariesAreRemoved) {
  for (const char* name : {"FancyDressShow_2.png", ".FancyDressShow_3.png.tmp-0123456789abcdef"})
    writeFile(pictures() / name, "x");
  open();
  EXPECT_TRUE(fs::exists(pictures() / "FancyDressShow_2.png"));
  EXPECT_FALSE(fs::exists(pictures() / ".FancyDressShow_3.png.tmp-0123456789abcdef"));
}

TEST_F(LookBookTest, TheToolsOutliveTheShowComponentWithoutReachingIt) {
  open();
  equip(C::Frock, 1);
  eng::destroy(show);
  // The component is being destroyed, so the test drops its own pointer to it as well.
  show = nullptr;
  // Gives the tools frames to run without the show before they are called directly.
  frames(2);
  auto* swatches = eng::findObjectOfType<game::ColourSwatches>();
  auto* history = eng::findObjectOfType<game::WardrobeHistory>();
  ASSERT_TRUE(swatches && history);
  EXPECT_FALSE(swatches->SetColour(2));
  EXPECT_FALSE(history->Undo());
  EXPECT_FALSE(book->SaveLook());
  EXPECT_FALSE(book->WearLook(0));
  frames(2);
  // Leaving the scene takes down the remaining tools too, which must also work when the show went
  // first.
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
  frames(2);
}

}  // namespace
