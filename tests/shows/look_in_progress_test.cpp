// The look a player leaves a show with comes back on the next visit: per show, for the run,
// and without putting on a piece that is locked now.
#include <gtest/gtest.h>

#include "shows/look_in_progress.h"
#include "support/engine_fixture.h"

namespace {

using game::WornLook;

// A wardrobe of three categories with four items each; `locked` items cannot be worn.
class FakeWardrobe : public game::WardrobeModel {
 public:
  explicit FakeWardrobe(std::string name) : name_(std::move(name)), look_(3) {}
  std::string showName() const override { return name_; }
  int categoryCount() const override { return 3; }
  std::string categoryName(int c) const override { return "C" + std::to_string(c); }
  std::string layerName(int c) const override { return "L" + std::to_string(c); }
  bool isGarment(int) const override { return true; }
  int currentCategory() const override { return 0; }
  int itemCount(int) const override { return 4; }
  bool itemLocked(int c, int item) const override { return c == lockedCategory && item == lockedItem; }
  std::shared_ptr<eng::Sprite> itemSprite(int, int) const override { return nullptr; }
  eng::GameObject* modelFigure() const override { return nullptr; }
  int backdropCategory() const override { return -1; }
  eng::GameObject* layerObject(int) const override { return nullptr; }
  WornLook worn() const override { return look_; }
  void dress(const WornLook& look) override { look_ = look; }
  int lockedCategory = -1, lockedItem = -1;

 private:
  std::string name_;
  WornLook look_;
};

class LookInProgressTest : public testing_support::EngineTest {};

TEST_F(LookInProgressTest, TheLookLeftInAShowIsWornOnTheNextVisitOfThatShowOnly) {
  FakeWardrobe left("FancyDressShow");
  left.dress({{1, 2}, {3, 0}, {-1, 0}});
  game::look_in_progress::keep(left);

  FakeWardrobe again("FancyDressShow");
  EXPECT_TRUE(game::look_in_progress::restore(again));
  EXPECT_EQ(again.worn(), left.worn());

  FakeWardrobe other("CasualLook");
  EXPECT_FALSE(game::look_in_progress::restore(other)) << "another show has its own look";
  EXPECT_EQ(other.worn(), WornLook(3));
}

TEST_F(LookInProgressTest, APieceLockedNowOrUnknownLeavesItsCategoryAsItIs) {
  FakeWardrobe left("BoneFireLook");
  left.dress({{1, 0}, {2, 4}, {9, 0}});  // the last item is beyond the wardrobe's four
  game::look_in_progress::keep(left);
  FakeWardrobe again("BoneFireLook");
  again.dress({{0, 0}, {0, 0}, {0, 0}});
  again.lockedCategory = 1;
  again.lockedItem = 2;
  EXPECT_TRUE(game::look_in_progress::restore(again));
  EXPECT_EQ(again.worn(), (WornLook{{1, 0}, {0, 0}, {0, 0}}));
}

}  // namespace
