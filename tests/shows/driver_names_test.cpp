// The show screens read through the automation driver under their own field names: list
// entries, per-category ranks and scrollers, enums, and operations called by name.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "show_fixture.h"

namespace show_testing {
namespace {

// Sends text commands to the driver against the real game scenes and compares the JSON answers, so
// that scripts which address fields by name keep working. A path starting with @ finds a component
// by its type and a path starting with / finds an object in the scene; both then go on through
// field names and list indexes. The last test skips the driver and checks the reflected type
// descriptions themselves. Renaming or reordering a reflected field breaks these tests.
class DriverNamesTest : public testing_support::EngineTest {
 protected:
  // Fails the test when the answer is not ok, quoting the command and the whole answer. A command
  // that should be refused must therefore go through d.run directly.
  eng::Json run(app::Driver& d, const std::string& line) {
    eng::Json answer = d.run(line);
    EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
    // Calls without a result have no value entry, so they give an empty Json instead of a failed
    // lookup.
    return answer.contains("value") ? answer["value"] : eng::Json();
  }
};

TEST_F(DriverNamesTest, ScenesAndTheDriverReachEveryShowFieldByItsName) {
  useGameScenes();
  app::Driver d(*engine, step);
  run(d, "load FancyDressShow");
  run(d, "frames 2");
  EXPECT_TRUE(run(d, "get @FancyDressShow.ballDressList[3].itemBtn").is_object());
  EXPECT_EQ(run(d, "get @FancyDressShow.ballDressList[3].requiredCoins"), 150);
  EXPECT_EQ(run(d, "get @FancyDressShow.uIElements.hairScrolleer")["name"], "hairScrolleer");
  EXPECT_EQ(run(d, "get @FancyDressShow.selectedItem"), "BallDress");
  // Enum arguments are passed as numbers and read back as names: 5 goes in and Hair comes out.
  run(d, "call @FancyDressShow.SelectedCatagory 5");
  EXPECT_EQ(run(d, "get @FancyDressShow.selectedItem"), "Hair");
  EXPECT_EQ(run(d, "get @FancyDressShow.ballDressRank"), 1);
  EXPECT_EQ(run(d, "get @FancyDressShow.oppoTopRank"), 0);
  EXPECT_EQ(run(d, "get @FancyDressShow.rewardType"), "none");
  // Arguments are split at spaces. Index 19 in a list of 25 has rank 10, the same result the equip
  // tests expect from PositionRank.
  EXPECT_EQ(run(d, "call @FancyDressShow.GetRank 19 25"), 10);
  EXPECT_EQ(run(d, "get @SaveData.fancyElements.balldressLocked").size(), 13u);

  run(d, "load CasualCulture");
  run(d, "frames 2");
  EXPECT_EQ(run(d, "get @CasualLook.DressRank"), 1);
  // Starting ranks are not uniform: Dress begins at 1 and Clutch at 0, and ShortDress in the
  // bonfire show at -1. A default applied to all of them would fail here.
  EXPECT_EQ(run(d, "get @CasualLook.ClutchRank"), 0);
  EXPECT_EQ(run(d, "get @CasualLook.uIElements.ShalwarQameezScroller")["name"], "ShalwarQameezScroller");
  EXPECT_EQ(run(d, "get @CasualLook.oppElements.oppoFlowerImage.raycastTarget"), false);

  run(d, "load BoneFireDressUp");
  run(d, "frames 2");
  EXPECT_EQ(run(d, "get @BoneFireLook.ShortDressRank"), -1);
  // The field exists but has no object assigned. The driver must answer null with ok true, since
  // run would fail on an error answer.
  EXPECT_EQ(run(d, "get @BoneFireLook.uIElements.ConSilot"), nullptr);
  EXPECT_EQ(run(d, "get @SaveData.boneFireElements.LongdressLocked").size(), 13u);
  // A bad category from the driver changes nothing and is answered, not crashed on.
  run(d, "call @BoneFireLook.SelectedCatagory 40");
  // Category 40 is outside the enum, so the selection stays at the Dress it had after loading.
  EXPECT_EQ(run(d, "get @BoneFireLook.selectedItem"), "Dress");
}

// The transform is read and written through its reflected description, under the field names
// a scene file's short names stand for.
TEST_F(DriverNamesTest, TheDriverReadsAndSetsAnObjectsTransform) {
  useGameScenes();
  app::Driver d(*engine, step);
  run(d, "load FancyDressShow");
  run(d, "frames 2");
  EXPECT_EQ(run(d, "get /Canvas/StageArea/Model.Transform.localPosition"), eng::Json::parse("[0, -50, 200]"));
  EXPECT_EQ(run(d, "get /Canvas/StageArea/Model.Transform.sizeDelta"), eng::Json::parse("[600, 1400]"));
  EXPECT_EQ(run(d, "get /Canvas/StageArea/Model.Transform")["localScale"], eng::Json::parse("[1, 1, 1]"));
  run(d, "set /Canvas/StageArea/Model.Transform.localPosition [5, 6, 7]");
  // The object is looked up without the driver, so the check shows that the command changed the
  // real transform and not just the driver's view of it.
  eng::GameObject* model = eng::findByPath("/Canvas/StageArea/Model");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().localPosition.y, 6);
  // Sent without the run helper because that helper treats a refused command as a failure.
  eng::Json wrong = d.run("get /Canvas/StageArea/Model.Transform.position");
  EXPECT_EQ(wrong["ok"], false) << "the driver uses the field names, not the scene file's short names";
}

TEST(ShowReflection, FieldsComeInTheirDeclarationOrder) {
  // Lists the field names in the order the type description gives them, which the comparisons
  // below rely on.
  auto names = [](const eng::TypeInfo& t) {
    std::vector<std::string> out;
    for (auto* f : t.allFields()) out.push_back(f->name);
    return out;
  };
  auto fancy = names(game::FancyDressShow::staticType());
  auto pos = [&](const std::string& n) { return std::find(fancy.begin(), fancy.end(), n) - fancy.begin(); };
  // Sprite lists, item lists and ranks each follow their own order.
  EXPECT_LT(pos("ballDressSprites"), pos("MaxiSprites"));
  EXPECT_LT(pos("BlushOnSprites"), pos("LowerSprites"));
  EXPECT_LT(pos("LowerList"), pos("BlushOnList"));
  EXPECT_LT(pos("JuiceRank"), pos("TopRank"));
  EXPECT_LT(pos("TopRank"), pos("oppoballDressRank"));
  EXPECT_EQ(fancy.front(), "botname");
  EXPECT_EQ(fancy.back(), "rewardType");
  auto ui = names(game::BoneFireUiElements::staticType());
  // Indexes 3 and 4 are exact positions, so a field added before DressScroller moves both and
  // fails here.
  EXPECT_EQ(ui[3], "DressScroller");
  EXPECT_EQ(ui[4], "MaxiScroller");
  EXPECT_NE(std::find(ui.begin(), ui.end(), "ConSilot"), ui.end());
  auto bonfire = names(game::BoneFireLook::staticType());
  EXPECT_LT(std::find(bonfire.begin(), bonfire.end(), "ZoominBtn"), std::find(bonfire.begin(), bonfire.end(), "ZoomOutBtn"));
}

}  // namespace
}  // namespace show_testing
