// The screen start: the catalogue and the saved lock lists, the first category, the camera,
// category changes and the zoom buttons, item badges and highlight.
#include <gtest/gtest.h>

#include "motion/mrs_manager.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

// Runs its cases once for each show type in ShowTypes and walks the show's own category table, so
// the same checks fit shows with different categories. A case describes its scene through
// FixtureOptions and starts it, either with loadAndStart or with load and a separate frame where
// the record or the camera must be set before the start runs. It then acts through
// SelectedCatagory, the zoom calls or item presses and reads the results from the scene objects.
// The lock lists of the progress record are shared state: the start merges them with the scene's
// items and saves the result.
template <class S>
class WardrobeTest : public ShowFixture<S> {
 protected:
  // Each category's saved lock list, in the progress record.
  std::vector<bool>& saved(typename ShowFixture<S>::Category c) { return this->show().lockList(c); }
  // Parses the file as it stands on disk, so a check on it proves what was written and not just
  // what memory holds; text that is no JSON throws and fails the case.
  eng::Json savedFile() { return eng::Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath())); }
};
TYPED_TEST_SUITE(WardrobeTest, ShowTypes);

TYPED_TEST(WardrobeTest, ANewRecordGrowsEveryLockListFromTheSceneAndSavesIt) {
  // Item 1 of each category locked, the rest free.
  this->loadAndStart(FixtureOptions().withItem([](const std::string&, int i, Json& info) { info["isLocked"] = i == 1; }));
  eng::Json file = this->savedFile();
  for (const auto& row : this->table().categories) {
    SCOPED_TRACE(eng::enumName(row.category));
    // The strips hold seven items here and the rule i == 1 locks the second alone, hence a single
    // true at index 1.
    std::vector<bool> expected = {false, true, false, false, false, false, false};
    EXPECT_EQ(this->saved(row.category), expected);
    EXPECT_EQ(this->show().items[static_cast<size_t>(row.category)].size(), 7u);
    EXPECT_TRUE(this->show().items[static_cast<size_t>(row.category)][1]->isLocked);
  }
  // The file holds the grown lists at once.
  EXPECT_EQ(testing_support::readFile(game::Zarn_SaveLoad::filePath()), game::Zarn_SaveLoad::SerializeRecord());
  // The file keeps the lists of the shows under separate members, so the one to read is picked by
  // the show type under test; a type other than the first two falls through to the third name.
  const char* record = std::is_same_v<TypeParam, game::FancyDressShow> ? "fancyElements"
                       : std::is_same_v<TypeParam, game::CasualLook>   ? "casualElements"
                                                                       : "boneFireElements";
  for (auto& [name, list] : file[record].items()) EXPECT_EQ(list.size(), 7u) << name;
}

// The merged list is as long as the longer of the two sides: hair goes from 3 saved entries to 5,
// the background stays at 9 although the scene has 4 items.
TYPED_TEST(WardrobeTest, SavedEntriesWinNewItemsAreAppendedAndLongerListsKeepTheirExtras) {
  auto hair = this->category("Hair");
  auto bg = this->category("BackGround");
  game::GameManager::Instance().Initialized = true;  // the record below is the loaded one
  // Hair: 3 saved entries, 5 items in the scene (all locked there). Background: 9 saved, 4 items.
  this->load(FixtureOptions().withCounts({{"Hair", 5}, {"BackGround", 4}}).withItem([](const std::string&, int, Json& info) {
    info["isLocked"] = true;
  }));
  // The lists are set after the scene is loaded but before its first frame, because the merge
  // happens in that frame.
  this->saved(hair) = {false, true, false};
  this->saved(bg) = {false, false, true, true, false, true, true, true, true};
  this->frames(1);
  // Entries 0 to 2 come from the record although the scene locks all five items; 3 and 4 had no
  // saved entry and take the scene's lock.
  EXPECT_EQ(this->saved(hair), (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(this->saved(bg), (std::vector<bool>{false, false, true, true, false, true, true, true, true}));
  const auto& hairItems = this->show().items[static_cast<size_t>(hair)];
  std::vector<bool> locks;
  for (auto& i : hairItems) locks.push_back(i->isLocked);
  EXPECT_EQ(locks, (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(this->show().items[static_cast<size_t>(bg)][2]->isLocked, true);
  // The scene locks this item and the record frees it, so a false here shows that the saved entry
  // reached the item.
  EXPECT_EQ(this->show().items[static_cast<size_t>(bg)][1]->isLocked, false);
  EXPECT_EQ(testing_support::readFile(game::Zarn_SaveLoad::filePath()), game::Zarn_SaveLoad::SerializeRecord());
}

TYPED_TEST(WardrobeTest, TheStartShowsTheFirstCategoryInPerspectiveAndWritesTheStartRanks) {
  auto hidden = this->category("Hair");
  this->load(FixtureOptions().withHiddenScrollers({"Hair"}));
  // Set the wrong way round first, so that the check below proves that the start changes it.
  eng::Camera::main()->orthographic = true;
  this->frames(1);
  auto& show = this->show();
  EXPECT_FALSE(eng::Camera::main()->orthographic);
  EXPECT_EQ(static_cast<int>(show.selectedItem), 0);
  for (const auto& row : this->table().categories)
    EXPECT_EQ(this->scroller(row.category)->activeSelf(), static_cast<int>(row.category) == 0) << eng::enumName(row.category);
  // A strip hidden at the start yields no items.
  EXPECT_TRUE(show.items[static_cast<size_t>(hidden)].empty());
  EXPECT_EQ(eng::findByPath("/Canvas/Coins")->template getComponent<eng::Text>()->text, "2000");
  // Dress, hair and lipstick count as worn with rank 1; top, juice and clutch stay at 0.
  for (const auto& row : this->table().categories) {
    // A category without a rank field has nothing to look up and is passed over.
    if (!row.rank) continue;
    const std::string n = eng::enumName(row.category);
    // A ranked category that is named in neither group is expected at -1.
    int expected = (n == "BallDress" || n == "Dress" || n == "Hair" || n == "Lipstick") ? 1
                   : (n == "Top" || n == "Juice" || n == "Clutch")                      ? 0
                                                                                        : -1;
    EXPECT_EQ(intField(show, row.rank), expected) << row.rank;
  }
  EXPECT_FALSE(this->find("/Canvas/Compare")->activeSelf());  // not in competition mode
}

TYPED_TEST(WardrobeTest, CategoriesMoveTheCameraKeepTheSelectedIndexAndLeaveTheZoomButtons) {
  auto hair = this->category("Hair");
  this->loadAndStart(FixtureOptions().withCounts({{"Hair", 3}}));
  auto& show = this->show();
  auto* model = this->find(kModel);
  eng::GameObject* zoomIn = this->find("/Canvas/ZoomIn");
  eng::GameObject* zoomOut = this->find("/Canvas/ZoomOut");
  for (const auto& row : this->table().categories) {
    show.SelectedCatagory(static_cast<int>(row.category));
    // The move takes time, and the position is compared exactly below, so it must have ended by
    // then.
    this->seconds(0.55f);
    const std::string n = eng::enumName(row.category);
    // Six categories bring the model close; the others share the far position.
    bool close = n == "Hair" || n == "EyeShades" || n == "BlushOn" || n == "Lipstick" || n == "NeckLace" || n == "EarRings";
    const eng::Vec3 expected = close ? eng::Vec3{0, -500, -900} : eng::Vec3{0, -50, 200};
    EXPECT_EQ(model->transform().localPosition, expected) << n;
    // A category change leaves the buttons alone even when it brings the model close: only zoomIn
    // and zoomOut swap them.
    EXPECT_TRUE(zoomIn->activeSelf());
    EXPECT_FALSE(zoomOut->activeSelf());
    for (const auto& other : this->table().categories)
      EXPECT_EQ(this->scroller(other.category)->activeSelf(), other.category == row.category);
  }
  // Item 5 of the first category, then a category of only three items: nothing highlighted.
  this->press(Category0<TypeParam>(), 5);
  EXPECT_EQ(show.selectedIndex, 5);
  show.SelectedCatagory(static_cast<int>(hair));
  EXPECT_EQ(show.selectedIndex, 5);
  // The kept index 5 matches none of the items 0 to 2, so no highlight may appear and no item past
  // the end may be touched.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(this->item(hair, i)->template getComponent<eng::Image>()->sprite, show.selectionDefaultSprite);
  show.SelectedCatagory(0);
  // Back in the first category the kept index applies again, so item 5 is highlighted without a
  // new press.
  EXPECT_EQ(this->item(Category0<TypeParam>(), 5)->template getComponent<eng::Image>()->sprite, show.selectionSelectedSprite);
  EXPECT_EQ(this->item(Category0<TypeParam>(), 4)->template getComponent<eng::Image>()->sprite, show.selectionDefaultSprite);
  // Zooming in and out swaps the buttons and moves the model.
  show.zoomIn();
  this->seconds(0.55f);
  EXPECT_EQ(model->transform().localPosition, (eng::Vec3{0, -500, -900}));
  EXPECT_FALSE(zoomIn->activeSelf());
  EXPECT_TRUE(zoomOut->activeSelf());
  show.zoomOut();
  this->seconds(0.55f);
  EXPECT_EQ(model->transform().localPosition, (eng::Vec3{0, -50, 200}));
  EXPECT_TRUE(zoomIn->activeSelf());
  EXPECT_FALSE(zoomOut->activeSelf());
}

TYPED_TEST(WardrobeTest, ACategoryOutsideTheShowHidesTheStripsAndRefreshesTheCurrentOne) {
  this->loadAndStart();
  auto& show = this->show();
  show.SelectedCatagory(2);
  const auto current = show.selectedItem;
  int selected = 1;
  // One value below the range, the first value past the last category, and one far above it.
  for (int bad : {-1, TypeParam::Base::kCount, 99}) {
    SCOPED_TRACE(bad);
    // Stopped first, so that a playing sound further down can only come from this call.
    show.CategorySFX->stop();
    // The three passes use 2, 3 and 4. A new index each time makes the refresh visible: the new
    // item must gain the highlight and the one before it must lose it.
    show.selectedIndex = ++selected;  // what the refresh must show
    show.SelectedCatagory(bad);
    EXPECT_EQ(show.selectedItem, current) << "the category stays";
    for (int c = 0; c < TypeParam::Base::kCount; ++c)
      EXPECT_FALSE(this->scroller(static_cast<typename TypeParam::Base::Category>(c))->activeSelf()) << "strip " << c;
    EXPECT_TRUE(show.CategorySFX->isPlaying());
    EXPECT_EQ(this->item(current, selected)->template getComponent<eng::Image>()->sprite, show.selectionSelectedSprite)
        << "the current category's items are refreshed";
    EXPECT_EQ(this->item(current, selected - 1)->template getComponent<eng::Image>()->sprite, show.selectionDefaultSprite);
    EXPECT_TRUE(this->log->contains("there is no category " + std::to_string(bad)));
  }
}

TYPED_TEST(WardrobeTest, BadgesFollowTheLockAndTheUnlockRoute) {
  // 0 free, 1 video, 2 coins 300, 3 both routes, 4 coins without a price label, 5 no route.
  this->loadAndStart(FixtureOptions().withItem([](const std::string&, int i, Json& info) {
    // Items 1 to 5 are locked, and 5 gets neither route below; 0 and 6 stay free.
    info["isLocked"] = i >= 1 && i <= 5;
    if (i == 1 || i == 3) info["videoUnlock"] = true;
    if (i == 2 || i == 3 || i == 4) info["coinsUnlock"] = true;
    info["requiredCoins"] = 300;
    // Unlinks the price label, so the start has to dress this item's coin badge without one.
    if (i == 4) info["unlockCoins"] = nullptr;
  }));
  auto c = Category0<TypeParam>();
  // The pair holds the video badge first and the coin badge second.
  auto badges = [&](int i) {
    return std::make_pair(
        this->find(kStrips + "/" + this->table().row(c).scroller + "/Item" + std::to_string(i) + "/Video")->activeSelf(),
        this->find(kStrips + "/" + this->table().row(c).scroller + "/Item" + std::to_string(i) + "/Coin")->activeSelf());
  };
  auto price = [&](int i) {
    return this->find(kStrips + "/" + this->table().row(c).scroller + "/Item" + std::to_string(i) + "/Coin/Price")
        ->template getComponent<eng::Text>()
        ->text;
  };
  EXPECT_EQ(badges(0), std::make_pair(false, false));
  EXPECT_EQ(badges(1), std::make_pair(true, false));
  EXPECT_EQ(badges(2), std::make_pair(false, true));
  EXPECT_EQ(price(2), "300");
  // With both routes open the video badge wins and the coin badge stays hidden.
  EXPECT_EQ(badges(3), std::make_pair(true, false));
  EXPECT_EQ(badges(4), std::make_pair(false, true));
  // The price of 300 is set for this item too, but without a linked label its text stays empty.
  EXPECT_EQ(price(4), "");
  EXPECT_EQ(badges(5), std::make_pair(false, false));  // as the scene left them
}

}  // namespace
}  // namespace show_testing
