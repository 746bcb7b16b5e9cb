// Undo, redo and the colour swatches in the real show scenes: the history walks at least 50
// steps of a visit, a new step forgets what could be redone, purchases stay bought, and a
// colour tints only the player's garment and changes no judged value.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "shows/colour_swatches.h"
#include "shows/item_info.h"
#include "shows/look_book.h"
#include "shows/show_screens.h"
#include "shows/wardrobe_history.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

using game::FancyDressSelectedItem;
using game::FancyDressShow;

// Plays the FancyDressShow scene as a player would and checks what the undo history, the colour
// swatches and the look book do to the look. SetUp loads the scene, lets it start and finds the
// three objects the cases share. The cases then put items on through equip, which presses the real
// item button so that purchase, look, rank and history all follow from one press. Results are read
// from the history's step counters, from worn() and rank, and from the colours of the player's and
// the opponent's layers.
class WardrobeToolsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
    ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
    // The show's item lists, which equip indexes, are filled when the screen starts, so frames
    // must pass first.
    frames(2);
    show = eng::findObjectOfType<FancyDressShow>();
    history = eng::findObjectOfType<game::WardrobeHistory>();
    swatches = eng::findObjectOfType<game::ColourSwatches>();
    // A fatal failure here keeps the case's body from running, so the cases may use the three
    // pointers unchecked.
    ASSERT_TRUE(show && history && swatches);
  }
  // Opens the category before pressing, as a player must. Opening it adds no history step; the
  // press does, if it changes the look. The item index must lie within the category's list.
  void equip(FancyDressSelectedItem c, int item) {
    show->SelectedCatagory(static_cast<int>(c));
    frames(1);
    show->items[static_cast<size_t>(c)][static_cast<size_t>(item)]->itemBtn->press();
  }
  eng::Image& layer(FancyDressSelectedItem c) { return *show->uIElements.layer[static_cast<size_t>(c)].get(); }
  eng::Image& oppoLayer(FancyDressSelectedItem c) { return *show->oppElements.layer[static_cast<size_t>(c)].get(); }
  FancyDressShow* show = nullptr;
  game::WardrobeHistory* history = nullptr;
  game::ColourSwatches* swatches = nullptr;
};

TEST_F(WardrobeToolsTest, SixtyStepsAreUndoneBackToTheFirstLookAndRedoneToTheLast) {
  const game::WornLook first = show->worn();
  // Even steps press Frock and odd ones Hair, with items 0, 1, 2 in turn: Frock gets 0, 2, 1 and
  // Hair 1, 0, 2. No category gets the same item twice running, so all 60 presses count as steps.
  for (int i = 0; i < 60; ++i) equip(i % 2 ? FancyDressSelectedItem::Hair : FancyDressSelectedItem::Frock, i % 3);
  const game::WornLook last = show->worn();
  EXPECT_EQ(history->undoSteps, 60);
  int undone = 0;
  while (history->Undo()) ++undone;
  EXPECT_EQ(undone, 60);
  EXPECT_EQ(show->worn(), first);
  int redone = 0;
  while (history->Redo()) ++redone;
  EXPECT_EQ(redone, 60);
  EXPECT_EQ(show->worn(), last);
}

TEST_F(WardrobeToolsTest, ANewStepAfterUndoingForgetsTheRedo) {
  equip(FancyDressSelectedItem::Frock, 1);
  equip(FancyDressSelectedItem::Frock, 2);
  ASSERT_TRUE(history->Undo());
  EXPECT_EQ(history->redoSteps, 1);
  // The step need not be in the category that was undone: putting on a maxi also drops the frock
  // waiting to be redone.
  equip(FancyDressSelectedItem::Maxi, 0);
  EXPECT_EQ(history->redoSteps, 0);
  EXPECT_FALSE(history->Redo());
  EXPECT_FALSE(history->redoButton->interactable);
}

TEST_F(WardrobeToolsTest, PressingTheWornItemAgainIsNoStep) {
  equip(FancyDressSelectedItem::Frock, 1);
  equip(FancyDressSelectedItem::Frock, 1);
  EXPECT_EQ(history->undoSteps, 1);
}

TEST_F(WardrobeToolsTest, UndoingAPurchaseKeepsTheItemBoughtAndTheCoinsSpent) {
  game::SaveData& save = game::SaveData::Instance();
  save.Coins = 1000;
  auto* item = show->items[static_cast<size_t>(FancyDressSelectedItem::Frock)][3].get();
  // The case needs an item that is still locked and sold for coins; any other would prove nothing
  // about purchases.
  ASSERT_TRUE(item->isLocked && item->coinsUnlock);
  equip(FancyDressSelectedItem::Frock, 3);
  ASSERT_EQ(save.Coins, 1000 - item->requiredCoins);
  EXPECT_EQ(history->undoSteps, 1) << "buying and putting on is one step";
  ASSERT_TRUE(history->Undo());
  // Undo takes back the look only: the price is not refunded, and the lock stays open in both the
  // item and the saved record.
  EXPECT_EQ(save.Coins, 1000 - item->requiredCoins);
  EXPECT_FALSE(item->isLocked);
  EXPECT_FALSE(save.fancyElements.frockLocked[3]);
  EXPECT_FALSE(layer(FancyDressSelectedItem::Frock).gameObject().activeSelf());
  ASSERT_TRUE(history->Redo());
  // Redo puts the item on again without charging a second time.
  EXPECT_EQ(save.Coins, 1000 - item->requiredCoins);
  EXPECT_TRUE(layer(FancyDressSelectedItem::Frock).gameObject().activeSelf());
}

TEST_F(WardrobeToolsTest, AColourTintsThePlayersGarmentOnlyAndChangesNoRank) {
  equip(FancyDressSelectedItem::Frock, 2);
  const auto ranks = show->rank;
  // Copied before the tint, since oppoLayer returns a reference to the live image.
  const eng::Color opponentBefore = oppoLayer(FancyDressSelectedItem::Frock).color;
  ASSERT_TRUE(swatches->SetColour(4));
  EXPECT_EQ(layer(FancyDressSelectedItem::Frock).color, game::swatchColours()[4]);
  EXPECT_EQ(oppoLayer(FancyDressSelectedItem::Frock).color, opponentBefore);
  EXPECT_EQ(show->rank, ranks);
  // Undo takes the colour back.
  ASSERT_TRUE(history->Undo());
  // Swatch 0 stands for the garment's own colours, so undoing the first tint leads back to it.
  EXPECT_EQ(layer(FancyDressSelectedItem::Frock).color, game::swatchColours()[0]);
  EXPECT_EQ(swatches->selected, 0);
}

TEST_F(WardrobeToolsTest, AColourStaysWithTheItemItWasChosenForAndItsButtonShowsIt) {
  using C = FancyDressSelectedItem;
  auto icon = [&](C c, int i) { return show->items[static_cast<size_t>(c)][static_cast<size_t>(i)]->itemIcon->color; };
  equip(C::Frock, 2);
  ASSERT_TRUE(swatches->SetColour(6));
  EXPECT_EQ(icon(C::Frock, 2), game::swatchColours()[6]);
  EXPECT_EQ(icon(C::Frock, 1), game::swatchColours()[0]);
  // The next frock comes in its own colours; the tinted one keeps its tint when it comes back.
  equip(C::Frock, 1);
  EXPECT_EQ(layer(C::Frock).color, game::swatchColours()[0]);
  EXPECT_EQ(swatches->selected, 0);
  equip(C::Frock, 2);
  EXPECT_EQ(layer(C::Frock).color, game::swatchColours()[6]);
  EXPECT_EQ(swatches->selected, 6);
  // Another garment category is not tinted by it either.
  equip(C::Maxi, 0);
  EXPECT_EQ(layer(C::Maxi).color, game::swatchColours()[0]);
  // Back to the own colours: the button shows them again.
  equip(C::Frock, 2);
  ASSERT_TRUE(swatches->SetColour(0));
  EXPECT_EQ(icon(C::Frock, 2), game::swatchColours()[0]);
}

TEST_F(WardrobeToolsTest, AKeptLooksSlotShowsTheTintedGarment) {
  equip(FancyDressSelectedItem::Frock, 2);
  ASSERT_TRUE(swatches->SetColour(3));
  auto* book = eng::findObjectOfType<game::LookBook>();
  ASSERT_TRUE(book->SaveLook());
  // The first look saved is expected in the slot Look01.
  auto* frock = find("/Canvas/GamePanel/Wardrobe/LookBook/Panel/Strip/Content/Look01/Figure/FrockImage");
  ASSERT_NE(frock, nullptr);
  EXPECT_TRUE(frock->activeSelf());
  EXPECT_EQ(frock->getComponent<eng::Image>()->color, game::swatchColours()[3]);
}

// After the look is submitted (the wardrobe hidden) nothing changes what is judged.
TEST_F(WardrobeToolsTest, TheToolsChangeNothingOnceTheWardrobeIsClosed) {
  equip(FancyDressSelectedItem::Frock, 1);
  auto* book = eng::findObjectOfType<game::LookBook>();
  // Saved while the wardrobe is still open, so that WearLook(0) below has a look it could put on.
  ASSERT_TRUE(book->SaveLook());
  // Differs from the saved look and leaves steps to undo, so a tool that still worked would change
  // the submitted look.
  equip(FancyDressSelectedItem::Frock, 2);
  const game::WornLook submitted = show->worn();
  const auto ranks = show->rank;
  find("/Canvas/GamePanel/Wardrobe")->setActive(false);
  EXPECT_FALSE(history->Undo());
  EXPECT_FALSE(book->WearLook(0));
  EXPECT_FALSE(swatches->SetColour(3));
  EXPECT_EQ(show->worn(), submitted);
  EXPECT_EQ(show->rank, ranks);
}

TEST_F(WardrobeToolsTest, ColoursAreRefusedOutsideTheGarmentsAndOutsideTheSwatches) {
  show->SelectedCatagory(static_cast<int>(FancyDressSelectedItem::Hair));
  frames(1);
  EXPECT_FALSE(swatches->SetColour(2));
  EXPECT_FALSE(swatches->row->activeSelf());
  const eng::Color hair = layer(FancyDressSelectedItem::Hair).color;
  // White leaves an image's own colours as they are, so the refused swatch left no tint.
  EXPECT_EQ(hair, (eng::Color{1, 1, 1, 1}));
  show->SelectedCatagory(static_cast<int>(FancyDressSelectedItem::Maxi));
  frames(1);
  EXPECT_TRUE(swatches->row->activeSelf());
  // Valid swatches run from 0 to kSwatchCount - 1; this is the first one past the end.
  EXPECT_FALSE(swatches->SetColour(game::kSwatchCount));
  EXPECT_FALSE(swatches->SetColour(-1));
  // Neither the refused colours nor the category changes were recorded as steps.
  EXPECT_EQ(history->undoSteps, 0);
  EXPECT_TRUE(log->contains("there is no swatch"));
}

}  // namespace
