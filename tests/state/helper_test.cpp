// Dressing a character: only "_Body" materials of active renderers get the new skin.
#include <gtest/gtest.h>

#include "platform/io/assets.h"
#include "platform/ui/renderers.h"
#include "state/helper.h"
#include "support/engine_fixture.h"

namespace {

// Needs nothing beyond the engine fixture, since each scene is given as text.
class HelperTest : public testing_support::EngineTest {};

// Five materials cover the rule: a match at the end of a name, another part, wrong case, a match
// in the middle of a name on a child, and a match on an inactive child. All start with the same
// texture, so a changed one stands out.
TEST_F(HelperTest, SetTexturesChangesOnlyBodyMaterialsOfActiveRenderers) {
  loadScene(R"({"objects": [{"name": "Char", "components": [{"type": "SkinnedMeshRenderer", "materials": [
      {"name": "Char_Body", "mainTexture": "old.svg"}, {"name": "Char_Hair", "mainTexture": "old.svg"},
      {"name": "char_body", "mainTexture": "old.svg"}]}],
    "children": [
      {"name": "Arm", "components": [{"type": "MeshRenderer", "materials": [{"name": "Arm_Body_L", "mainTexture": "old.svg"}]}]},
      {"name": "Leg", "active": false, "components": [{"type": "MeshRenderer", "materials": [{"name": "Leg_Body", "mainTexture": "old.svg"}]}]}
    ]}]})");
  auto skin = eng::Assets::texture("skin2.svg");
  // One call on the parent has to reach the children as well, through both renderer types.
  game::Helper::SetTextures(find("/Char"), skin);
  // Indices follow the order in the scene text: Char_Body, Char_Hair, char_body.
  auto& body = find("/Char")->getComponent<eng::SkinnedMeshRenderer>()->materials;
  EXPECT_EQ(body[0].mainTexture, skin) << "a name containing _Body";
  EXPECT_NE(body[1].mainTexture, skin) << "another material";
  EXPECT_NE(body[2].mainTexture, skin) << "the test is case-sensitive";
  EXPECT_EQ(find("/Char/Arm")->getComponent<eng::MeshRenderer>()->materials[0].mainTexture, skin) << "plain mesh too";
  EXPECT_NE(find("/Char/Leg")->getComponent<eng::MeshRenderer>()->materials[0].mainTexture, skin) << "inactive";
  game::Helper::SetTextures(nullptr, skin);  // no object: nothing happens
}

}  // namespace
