// Drag (press, drag, release, indicators, triggers, deactivation) and MyEnemySpawner.
#include <gtest/gtest.h>

#include "motion/drag.h"
#include "motion/my_enemy_spawner.h"
#include "motion/scale_ping_pong.h"
#include "platform/core/engine.h"
#include "platform/ui/collider.h"
#include "platform/ui/graphic.h"
#include "platform/ui/renderers.h"
#include "support/engine_fixture.h"

namespace {

// Tests call the pointer and trigger handlers directly instead of simulating input, so they fix
// the exact order of events. The object pointers stay null until load() or the test itself fills
// them.
class DragTest : public testing_support::EngineTest {
 protected:
  // The indicators and particles start inactive and the sprite starts at order 1, so the switches
  // and the orders 10 and 2 seen later must come from Drag. dragFields is spliced in after the
  // last Drag field, so any text passed has to begin with a comma.
  void load(const std::string& dragFields = "") {
    loadScene(R"({"objects": [
      {"name": "Other", "transform": {"position": [-400, 0]}, "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
      {"name": "Down", "active": false, "components": [{"type": "Image"}]},
      {"name": "Up", "active": false, "children": [{"name": "Glow", "components": [{"type": "Image"}]}]},
      {"name": "Sparks", "active": false, "components": [{"type": "ParticleSystem"}]},
      {"name": "Toy", "transform": {"position": [100, 200, 0]},
       "components": [{"type": "BoxCollider2D"}, {"type": "ScalePingPong"}, {"type": "SpriteRenderer", "sortingOrder": 1},
         {"type": "Drag", "MouseDownIndicator": "/Down", "MouseUpIndicator": "/Up", "triggerParticles": "/Sparks",
          "downSortingOrder": 10, "upSortinggOrder": 2)" +
              dragFields + R"(}],
       "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer"}]}]}
    ]})");
    toy = find("/Toy");
    drag = toy->getComponent<game::Drag>();
    down = find("/Down");
    up = find("/Up");
    drag->MouseDown.addListener([this] { ++presses; });
    drag->MouseUp.addListener([this] { ++releases; });
    frames(1);  // start
  }
  static eng::PointerEvent at(float x, float y) { return {{x, y}, {x, y}}; }
  eng::Vec3& pos() { return toy->transform().localPosition; }
  int order() const { return toy->getComponent<eng::SpriteRenderer>()->sortingOrder; }
  eng::GameObject* toy = nullptr;
  eng::GameObject* down = nullptr;
  eng::GameObject* up = nullptr;
  game::Drag* drag = nullptr;
  int presses = 0, releases = 0;
};

TEST_F(DragTest, PressDragAndReleaseFollowThePointerAndJumpBack) {
  load();
  EXPECT_TRUE(up->activeSelf()) << "the rest indicator shows from the start";
  // The pointer lands at (+10, -10) from the toy's (100, 200), so the grip offset to keep is (-10,
  // +10).
  drag->onPointerDown(at(110, 190));
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(down->activeSelf());
  EXPECT_FALSE(up->activeSelf());
  EXPECT_TRUE(find("/Sparks")->activeSelf());
  EXPECT_EQ(order(), 10);
  EXPECT_EQ(toy->find("Shadow")->getComponent<eng::SpriteRenderer>()->sortingOrder, 10);
  EXPECT_FALSE(toy->getComponent<game::ScalePingPong>()->enabled()) << "no pulse while held";

  drag->onDrag(at(300, 300));
  EXPECT_EQ(pos(), (eng::Vec3{290, 310, 0})) << "keeps the grip offset";
  // The position comes from the current pointer plus the grip offset and is not summed over drags:
  // (-50 - 10, 20 + 10) gives (-60, 30).
  drag->onDrag(at(-50, 20));
  EXPECT_EQ(pos(), (eng::Vec3{-60, 30, 0}));

  drag->onPointerUp(at(-50, 20));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(pos(), (eng::Vec3{100, 200, 0}));
  EXPECT_FALSE(down->activeSelf());
  EXPECT_TRUE(up->activeSelf());
  EXPECT_FALSE(find("/Sparks")->activeSelf());
  // Release applies an order of its own, 2, and does not restore the 1 that the scene gave.
  EXPECT_EQ(order(), 2);
  EXPECT_TRUE(toy->getComponent<game::ScalePingPong>()->enabled());
}

// The return position is recorded at the first press and kept for later ones. The second press at
// (500, -500) must not overwrite (100, 200), or the toy would come to rest wherever something else
// had moved it.
TEST_F(DragTest, EveryReleaseReturnsToTheFirstPressedPosition) {
  load();
  drag->onPointerDown(at(100, 200));
  drag->onPointerUp(at(100, 200));
  pos() = {500, -500, 0};  // moved by something else
  drag->onPointerDown(at(500, -500));
  drag->onDrag(at(0, 0));
  drag->onPointerUp(at(0, 0));
  EXPECT_EQ(pos(), (eng::Vec3{100, 200, 0})) << "not where the second drag started";
  EXPECT_EQ(drag->initialPosition(), (eng::Vec2{100, 200}));
}

// The parent's shift of 1000 separates world from local coordinates. The toy starts at world
// (1050, 60) and is gripped at (1040, 70), an offset of (10, -10), so the pointer at (1140, 170)
// puts it at world (1150, 160), which is local (150, 160).
TEST_F(DragTest, CanvasRuleMovesTheWorldPositionWithThePointer) {
  loadScene(R"({"objects": [{"name": "Parent", "transform": {"position": [1000, 0, 0]}, "children": [
      {"name": "Toy", "transform": {"position": [50, 60, 0]},
       "components": [{"type": "BoxCollider2D"}, {"type": "Drag", "isCanvasObject": true}]}]}]})");
  toy = find("/Parent/Toy");
  drag = toy->getComponent<game::Drag>();
  frames(1);
  drag->onPointerDown(at(1040, 70));
  drag->onDrag(at(1140, 170));
  EXPECT_EQ(toy->transform().position(), (eng::Vec3{1150, 160, 0}));
  EXPECT_EQ(pos(), (eng::Vec3{150, 160, 0}));
  drag->onPointerUp(at(1140, 170));
  EXPECT_EQ(pos(), (eng::Vec3{50, 60, 0}));
}

// Being inside a trigger hides the held indicator without ending the press, so leaving the trigger
// brings it back with no new press.
TEST_F(DragTest, TriggerStayHidesTheHeldIndicatorAndExitShowsItAgain) {
  load();
  auto* other = find("/Other")->getComponent<eng::BoxCollider2D>();
  drag->onPointerDown(at(100, 200));
  drag->onTriggerStay2D(*other);
  EXPECT_TRUE(drag->isInTrigger());
  EXPECT_FALSE(down->activeSelf());
  drag->onTriggerExit2D(*other);
  EXPECT_FALSE(drag->isInTrigger());
  EXPECT_TRUE(down->activeSelf());
}

// No onPointerUp comes here, so Drag has to undo the drag when it is deactivated. It also disables
// the toy's collider and the images on or below both indicators, and reactivation has to enable
// those components again.
TEST_F(DragTest, DeactivationPutsTheObjectBackAndTurnsItsPartsOff) {
  load();
  drag->onPointerDown(at(100, 200));
  drag->onDrag(at(400, 400));
  toy->setActive(false);
  EXPECT_EQ(pos(), (eng::Vec3{100, 200, 0}));
  EXPECT_FALSE(toy->getComponent<eng::BoxCollider2D>()->enabled());
  EXPECT_FALSE(down->activeSelf());
  EXPECT_FALSE(up->activeSelf());
  EXPECT_FALSE(down->getComponent<eng::Image>()->enabled());
  EXPECT_FALSE(find("/Up/Glow")->getComponent<eng::Image>()->enabled()) << "the image below the indicator";
  toy->setActive(true);
  EXPECT_TRUE(toy->getComponent<eng::BoxCollider2D>()->enabled());
  EXPECT_TRUE(down->getComponent<eng::Image>()->enabled());
  EXPECT_TRUE(find("/Up/Glow")->getComponent<eng::Image>()->enabled());
}

// The toy's own collider is exempt from this switch, unlike on deactivation, where it is disabled.
TEST_F(DragTest, ColliderManagerSwitchesEveryOtherCollider) {
  load();
  auto* other = find("/Other")->getComponent<eng::BoxCollider2D>();
  auto* own = toy->getComponent<eng::BoxCollider2D>();
  drag->ColliderManager(false);
  EXPECT_FALSE(other->enabled());
  EXPECT_TRUE(own->enabled());
  drag->ColliderManager(true);
  EXPECT_TRUE(other->enabled());
}

// No start position has been recorded yet, so the release must not send the toy to an unset one.
// MouseUp still fires, because it does not depend on an earlier press.
TEST_F(DragTest, ReleaseWithoutAPressLeavesTheObjectWhereItIs) {
  load();
  drag->onPointerUp(at(0, 0));
  EXPECT_EQ(pos(), (eng::Vec3{100, 200, 0}));
  EXPECT_EQ(releases, 1);
}

// The toy has no collider, renderer, indicators or particles. Pressing at (5, 5) with the toy at
// the origin gives the offset (-5, -5), hence (20, 0) for the pointer at (25, 5). The log check
// catches trouble that is reported there without failing an expectation.
TEST_F(DragTest, WithoutOptionalPartsNothingBreaks) {
  loadScene(R"({"objects": [{"name": "Toy", "components": [{"type": "Drag"}]}]})");
  toy = find("/Toy");
  drag = toy->getComponent<game::Drag>();
  frames(1);
  drag->onPointerDown(at(5, 5));
  drag->onDrag(at(25, 5));
  EXPECT_EQ(pos(), (eng::Vec3{20, 0, 0}));
  drag->onPointerUp(at(25, 5));
  toy->setActive(false);
  toy->setActive(true);
  frames(1);
  EXPECT_EQ(pos(), (eng::Vec3{0, 0, 0}));
  EXPECT_FALSE(log->contains("error"));
}

// ------------------------------------------------------------------ spawner

class SpawnerTest : public testing_support::EngineTest {
 protected:
  // The parent's rotation of 10 and P2's own 20 add up to 30, so a copy given a point's local
  // rotation instead of its world rotation would match no point.
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": [
      {"name": "Templates", "children": [
        {"name": "Robot1"}, {"name": "Robot2"}, {"name": "Animal1"}, {"name": "Animal2"},
        {"name": "Car", "transform": {"position": [7, 8, 0]}}]},
      {"name": "Points", "transform": {"position": [1000, 0, 0], "rotation": [0, 0, 10]}, "children": [
        {"name": "P1", "transform": {"position": [0, 100, 0]}},
        {"name": "P2", "transform": {"position": [0, 200, 0], "rotation": [0, 0, 20]}},
        {"name": "P3", "transform": {"position": [0, 300, 0]}},
        {"name": "P4", "transform": {"position": [0, 400, 0]}}]},
      {"name": "Spawner", "components": [{"type": "MyEnemySpawner",
        "robotPrefabs": ["/Templates/Robot1", "/Templates/Robot2"], "vehiclePrefabs": ["/Templates/Car"],
        "animalPrefabs": ["/Templates/Animal1", "/Templates/Animal2"],
        "spawnPoint": ["/Points/P1", "/Points/P2", "/Points/P3", "/Points/P4"]}]}
    ]})");
    spawner = find("/Spawner")->getComponent<game::MyEnemySpawner>();
  }
  // "name@point" for each copy made.
  std::vector<std::string> placed() {
    std::vector<std::string> out;
    for (auto& ref : spawner->spawned()) {
      eng::GameObject* copy = ref.get();
      std::string at = "-";
      for (int i = 1; i <= 4; ++i) {
        eng::GameObject* p = find("/Points/P" + std::to_string(i));
        // Position and angle are compared exactly, which works only while the spawner passes on
        // the point's world values unchanged. The copy's local angle stands in for its world
        // angle, so a copy placed under a rotated parent would read as "-".
        if (copy->transform().position() == p->transform().position() &&
            copy->transform().localEulerAngles.z == p->transform().worldRotationZ())
          at = "P" + std::to_string(i);
      }
      std::string name = copy->name.substr(0, copy->name.find("(Clone)"));
      out.push_back(name + "@" + at);
    }
    return out;
  }
  game::MyEnemySpawner* spawner = nullptr;
};

// Three robots over two templates go 1, 2, 1. Robots and animals share one point index, so five
// copies over four points wrap round and the fifth lands on P1.
TEST_F(SpawnerTest, RobotsAndAnimalsTakeThePointsInTurn) {
  spawner->Spawn(3, 0, 2);
  EXPECT_EQ(placed(), (std::vector<std::string>{"Robot1@P1", "Robot2@P2", "Robot1@P3", "Animal1@P4", "Animal2@P1"}));
  // The point index carries over to the next call; each list starts again with its first template.
  spawner->Spawn(1, 1, 0);
  auto all = placed();
  // The two new copies are added to the five from the first call. The assertion guards the indexes
  // 5 and 6 used below.
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(all[5], "Robot1@P2");
  EXPECT_EQ(all[6], "Car@-");
  EXPECT_EQ(spawner->spawned()[6]->transform().position(), (eng::Vec3{7, 8, 0})) << "vehicles stay where they were";
}

TEST_F(SpawnerTest, NothingIsMadeForZeroOrNegativeCountsOrMissingTemplates) {
  spawner->Spawn(0, -3, 0);
  EXPECT_TRUE(spawner->spawned().empty());
  // The second template is valid, yet no copy of it is made either: the spawner does not skip past
  // an empty first entry.
  spawner->robotPrefabs = {eng::Ref<eng::GameObject>(), spawner->robotPrefabs[1]};
  spawner->Spawn(2, 0, 0);
  EXPECT_TRUE(spawner->spawned().empty()) << "a missing first template blocks its list";
  spawner->vehiclePrefabs.clear();
  spawner->Spawn(0, 2, 0);
  EXPECT_TRUE(spawner->spawned().empty());
}

TEST_F(SpawnerTest, SpawnIsCallableByNameFromSceneBindings) {
  eng::callMethod(*spawner, "Spawn", {1, 0, 1});
  EXPECT_EQ(placed(), (std::vector<std::string>{"Robot1@P1", "Animal1@P2"}));
}

}  // namespace
