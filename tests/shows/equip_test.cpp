// Putting items on: each show's equip rules (layers hidden and shown, the readiness flag, the
// rank written), the garment combinations and the ready button.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

// One rule per category, giving the whole visible effect of a press. A layer that a row does not
// hide is expected to be shown, the category's own layer included.
struct EquipRow {
  const char* category;
  // Matched against the layer names in the show's table, so an entry here must be spelled as the
  // table spells it.
  std::set<std::string> hides;  // model layers
  // The press must turn this layer on itself. The test hides it beforehand, otherwise a press that
  // did nothing would pass.
  const char* alsoShows;        // model layer, or nullptr
  // With nullptr the press must leave all of kFlags down.
  const char* flag;             // readiness flag, or nullptr
  // With nullptr, as for BackGround, no rank in the show may change.
  const char* rank;             // rank field, or nullptr
};

// The equip rules of the three shows, as the players see them.
const std::map<std::string, std::vector<EquipRow>> kEquip = {
    {"FancyDressShow",
     {
         {"BallDress", {"MaxiImage", "FrockImage", "TopImage", "LowerImage"}, nullptr, "IsDressTrue", "ballDressRank"},
         {"Frock", {"MaxiImage", "BallDressImage", "TopImage", "LowerImage"}, nullptr, "IsDressTrue", "FrockRank"},
         {"Maxi", {"BallDressImage", "FrockImage", "TopImage", "LowerImage"}, nullptr, "IsDressTrue", "MaxiRank"},
         {"Top", {"MaxiImage", "FrockImage", "BallDressImage"}, "LowerImage", "IsDressTrue", "TopRank"},
         {"Lower", {"MaxiImage", "FrockImage", "BallDressImage"}, "TopImage", nullptr, "LowerRank"},
         {"Hair", {}, nullptr, "IsHairTrue", "HairRank"},
         {"EyeShades", {}, nullptr, nullptr, "EyeShadesRank"},
         {"BlushOn", {}, nullptr, nullptr, "BlushOnRank"},
         {"Lipstick", {}, nullptr, nullptr, "LipstickRank"},
         {"Bangels", {}, nullptr, "IsBangleTrue", "BangelsRank"},
         {"NeckLace", {}, nullptr, "IsNecklacetrue", "NeckLaceRank"},
         {"EarRings", {}, nullptr, nullptr, "EarRingsRank"},
         {"Juice", {}, nullptr, nullptr, "JuiceRank"},
         {"Shoes", {}, nullptr, nullptr, "ShoesRank"},
         {"BackGround", {}, nullptr, nullptr, nullptr},
     }},
    {"CasualLook",
     {
         {"Dress", {"ShalwarQameezImage"}, nullptr, "IsDressTrue", "DressRank"},
         {"ShalwarQameez", {"DressImage"}, nullptr, "IsDressTrue", "ShalwarQameezRank"},
         {"Hair", {}, nullptr, "IsHairTrue", "HairRank"},
         {"EyeShades", {}, nullptr, nullptr, "EyeShadesRank"},
         {"BlushOn", {}, nullptr, nullptr, "BlushOnRank"},
         {"Lipstick", {}, nullptr, nullptr, "LipstickRank"},
         {"Bangels", {}, nullptr, "IsBangleTrue", "BangelsRank"},
         {"NeckLace", {}, nullptr, "IsNecklacetrue", "NeckLaceRank"},
         {"Flower", {"ClutchImage"}, nullptr, nullptr, "FlowerRank"},
         {"EarRings", {}, nullptr, nullptr, "EarRingsRank"},
         {"Clutch", {"FlowerImage"}, nullptr, nullptr, "ClutchRank"},
         {"Shoes", {}, nullptr, nullptr, "ShoesRank"},
         {"BackGround", {}, nullptr, nullptr, nullptr},
     }},
    {"BoneFireLook",
     {
         {"Dress", {"MaxiImage", "ShortDressImage"}, nullptr, "IsDressTrue", "DressRank"},
         {"ShortDress", {"MaxiImage", "DressImage"}, nullptr, "IsDressTrue", "ShortDressRank"},
         {"Maxi", {"DressImage", "ShortDressImage"}, nullptr, "IsDressTrue", "MaxiRank"},
         {"Hair", {}, nullptr, "IsHairTrue", "HairRank"},
         {"EyeShades", {}, nullptr, nullptr, "EyeShadesRank"},
         {"BlushOn", {}, nullptr, nullptr, "BlushOnRank"},
         {"Lipstick", {}, nullptr, nullptr, "LipstickRank"},
         {"Bangels", {}, nullptr, "IsBangleTrue", "BangelsRank"},
         {"NeckLace", {}, nullptr, "IsNecklacetrue", "NeckLaceRank"},
         {"EarRings", {}, nullptr, nullptr, "EarRingsRank"},
         {"Clutch", {}, nullptr, nullptr, "ClutchRank"},
         {"Shoes", {}, nullptr, nullptr, "ShoesRank"},
         {"BackGround", {}, nullptr, nullptr, nullptr},
     }},
};

// The flags that are cleared and read around each press. A flag named in a rule but absent here
// would go unchecked, and each show needs all of these fields, since they are looked up by name.
const char* const kFlags[] = {"IsDressTrue", "IsHairTrue", "IsBangleTrue", "IsNecklacetrue"};

template <class S>
class EquipTest : public ShowFixture<S> {
 protected:
  // Takes the names from the show's own table rather than from kEquip, so a press that writes
  // another category's rank is noticed too. Categories without a rank field are skipped.
  std::vector<std::string> rankNames() {
    std::vector<std::string> names;
    for (auto& row : this->table().categories)
      if (row.rank) names.push_back(row.rank);
    return names;
  }
};
TYPED_TEST_SUITE(EquipTest, ShowTypes);

// Resets layers and flags before each rule, so no press can pass on what an earlier one left
// behind. For Top in FancyDressShow the press must hide the maxi, frock and ball dress, bring back
// the lower, raise IsDressTrue and write 3 to TopRank.
TYPED_TEST(EquipTest, EachCategoryHidesShowsFlagsAndRanksAsItsRuleSays) {
  this->loadAndStart();
  auto& show = this->show();
  const auto& rules = kEquip.at(show.typeName());
  // A category added to the show without a rule in kEquip, or the reverse, stops the test here
  // instead of being silently left out.
  ASSERT_EQ(rules.size(), this->table().categories.size());
  for (const EquipRow& rule : rules) {
    SCOPED_TRACE(rule.category);
    auto c = this->category(rule.category);
    // Every layer shown, the one shown besides hidden, flags down: then item 2 of 7.
    for (auto& row : this->table().categories) this->layer(row.category)->setActive(true);
    // Has to follow the loop that shows every layer, which would otherwise turn this one on again.
    if (rule.alsoShows) this->find(kModel + "/" + rule.alsoShows)->setActive(false);
    for (const char* f : kFlags) boolField(show, f) = false;
    // Ranks are not reset between rules. They are recorded anew each time, and only the pressed
    // category's rank may differ from this record.
    std::map<std::string, int> before;
    for (auto& name : this->rankNames()) before[name] = intField(show, name);

    this->press(c, 2);

    for (auto& row : this->table().categories) {
      const std::string name = row.layer;
      // The layer named in alsoShows is in no hides set of its own row, so this check also proves
      // that the press brought it back.
      bool expected = !rule.hides.count(name);
      EXPECT_EQ(this->layer(row.category)->activeSelf(), expected) << name;
    }
    auto* layer = this->layer(c)->template getComponent<eng::Image>();
    // Stops before the next check, which reads through the sprite.
    ASSERT_TRUE(layer->sprite);
    EXPECT_EQ(layer->sprite->path, show.sprites[static_cast<size_t>(c)][2]->path);
    // The null test comes first because a std::string must not be built from nullptr. A rule
    // without a flag therefore expects false for each name.
    for (const char* f : kFlags) EXPECT_EQ(boolField(show, f), rule.flag && std::string(rule.flag) == f) << f;
    // Index 2 is the third of 7 items, hence rank 3. Every other rank must still hold the value
    // recorded before the press.
    for (auto& [name, value] : before) EXPECT_EQ(intField(show, name), rule.rank && name == rule.rank ? 3 : value) << name;
  }
}

// Checks the rank function by itself, then through a press, to show that the same number reaches
// the show's rank field.
TYPED_TEST(EquipTest, RanksFollowTheItemsPlaceInItsCategory) {
  // Position rank: 7 items give 1 to 7, 25 items give 10 to items 19 and 24, 100 items i / 10 + 1.
  struct Case {
    int count, index, rank;
  };
  // The rows for 25 items fit index / 2 + 1 in whole numbers, held at 10: index 1 gives 1, index
  // 18 gives 10, and index 24 would give 13 without the limit.
  const Case cases[] = {{7, 0, 1},    {7, 3, 4},    {7, 6, 7},   {25, 0, 1},  {25, 1, 1},   {25, 18, 10},
                        {25, 19, 10}, {25, 24, 10}, {100, 0, 1}, {100, 9, 1}, {100, 10, 2}, {100, 99, 10}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.index << " of " << k.count);
    EXPECT_EQ(game::PositionRank(k.index, k.count), k.rank);
  }
  for (int i = 0; i < 100; ++i) EXPECT_EQ(game::PositionRank(i, 100), i / 10 + 1);
  // The same through a real press, in a category of 25 items.
  auto hair = this->category("Hair");
  // The count is part of the fixture's options, so it has to be given when the scene is loaded.
  this->loadAndStart(FixtureOptions().withCounts({{"Hair", 25}}));
  // Item 1 comes last on purpose: the rank must fall from 10 back to 1, so it follows the latest
  // press and not the best one.
  for (const Case& k : {Case{25, 19, 10}, Case{25, 24, 10}, Case{25, 1, 1}}) {
    this->press(hair, k.index);
    EXPECT_EQ(this->rankOf(hair), k.rank) << k.index;
  }
}

TYPED_TEST(EquipTest, OnlyGarmentsHairBanglesAndNecklaceTogetherShowTheReadyButton) {
  this->loadAndStart();
  eng::GameObject* ready = this->find("/Canvas/Ready");
  const auto& rules = kEquip.at(this->show().typeName());
  std::string garment;
  // The loop has no break, so the last matching row wins: Top, ShalwarQameez or Maxi, depending on
  // the show.
  for (auto& r : rules)
    if (r.flag && std::string(r.flag) == "IsDressTrue") garment = r.category;
  // Everything except the necklace, in any order, with the bangles taken off again.
  this->press(this->category("Bangels"), 0);
  // Acts on the category pressed last, so it must directly follow the bangles. The button still
  // appears at the end, which shows that taking them off does not lower their flag.
  this->show().UneuipItem();
  this->press(this->category(garment), 1);
  this->press(this->category("Hair"), 3);
  EXPECT_FALSE(ready->activeSelf());
  // Earrings raise no flag, so a press on them must not stand in for the missing necklace.
  this->press(this->category("EarRings"), 0);
  EXPECT_FALSE(ready->activeSelf());
  this->press(this->category("NeckLace"), 2);
  EXPECT_TRUE(ready->activeSelf());
}

using FancyEquipTest = ShowFixture<game::FancyDressShow>;

// Each garment replaces the one before it. The ball dress and the frock both hide the lower layer,
// and the top must bring it back.
TEST_F(FancyEquipTest, BallDressThenFrockThenTopEndsInTopWithLower) {
  loadAndStart();
  using C = game::FancyDressSelectedItem;
  press(C::BallDress, 4);
  press(C::Frock, 2);
  press(C::Top, 6);
  EXPECT_FALSE(layer(C::BallDress)->activeSelf());
  EXPECT_FALSE(layer(C::Frock)->activeSelf());
  EXPECT_FALSE(layer(C::Maxi)->activeSelf());
  EXPECT_TRUE(layer(C::Top)->activeSelf());
  EXPECT_TRUE(layer(C::Lower)->activeSelf());
  // The lower comes back with the sprite it had (the scene's), not a new one.
  EXPECT_EQ(layer(C::Lower)->getComponent<eng::Image>()->sprite, nullptr);
  // Ranks of garments no longer worn stay as they were written: items 4, 2 and 6 of 7 give 5, 3
  // and 7.
  EXPECT_EQ(rankOf(C::BallDress), 5);
  EXPECT_EQ(rankOf(C::Frock), 3);
  EXPECT_EQ(rankOf(C::Top), 7);
  EXPECT_TRUE(show().IsDressTrue);
}

TEST_F(FancyEquipTest, OnlyALowerNeverCountsAsAGarment) {
  loadAndStart();
  using C = game::FancyDressSelectedItem;
  // Goes through all seven lowers, so that no single item of the category can raise the dress
  // flag.
  for (int i = 0; i < 7; ++i) press(C::Lower, i);
  press(C::Hair, 0);
  press(C::Bangels, 0);
  press(C::NeckLace, 0);
  EXPECT_FALSE(show().IsDressTrue);
  EXPECT_FALSE(find("/Canvas/Ready")->activeSelf());
  EXPECT_TRUE(layer(C::Top)->activeSelf());  // the lower brings the top layer back
  // Hair, bangles and necklace already have their flags, so the garment is the last condition and
  // this one press shows the button.
  press(C::Top, 0);
  EXPECT_TRUE(find("/Canvas/Ready")->activeSelf());
}

TEST_F(FancyEquipTest, TakeOffActsOnFiveCategoriesAndKeepsRanksAndFlags) {
  loadAndStart();
  using C = game::FancyDressSelectedItem;
  for (C c : {C::EyeShades, C::Bangels, C::NeckLace, C::EarRings, C::Shoes}) {
    press(c, 1);
    show().UneuipItem();
    EXPECT_FALSE(layer(c)->activeSelf()) << eng::enumName(c);
    // Item 1 gave rank 2, and hiding the layer must not clear it.
    EXPECT_EQ(rankOf(c), 2);
  }
  EXPECT_TRUE(show().IsBangleTrue);
  EXPECT_TRUE(show().IsNecklacetrue);
  // For these categories the call has no effect: the layer just put on stays visible.
  for (C c : {C::Hair, C::BallDress, C::Lipstick, C::Juice}) {
    press(c, 1);
    show().UneuipItem();
    EXPECT_TRUE(layer(c)->activeSelf()) << eng::enumName(c);
  }
}

TEST_F(FancyEquipTest, AnItemWithoutPictureOrLayerPutsNothingOn) {
  using C = game::FancyDressSelectedItem;
  load();
  // The hair list keeps only three pictures: items 3 to 6 have none.
  show().sprites[static_cast<size_t>(C::Hair)].resize(3);
  // The show starts in this frame, after its hair list was cut, so it never starts with the full
  // list.
  frames(1);
  int before = rankOf(C::Hair);
  // Item 5 is within the category's count but past the end of the shortened picture list, so
  // neither rank nor flag may change.
  press(C::Hair, 5);
  EXPECT_EQ(rankOf(C::Hair), before);
  EXPECT_FALSE(show().IsHairTrue);
  // Out of range presses from a bad index change nothing and read nothing.
  show().selectedIndex = -3;
  // The field and the argument carry the same bad value, so neither of them offers a valid index
  // to fall back on. The hair rank is watched because hair was the category pressed last.
  show().SelectItem(-3);
  show().selectedIndex = 99;
  show().SelectItem(99);
  EXPECT_EQ(rankOf(C::Hair), before);
}

}  // namespace
}  // namespace show_testing
