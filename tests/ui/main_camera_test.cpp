// The main camera is looked up once and kept until the object trees change: every change
// that can change the answer is seen at once.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "support/engine_fixture.h"

namespace {

class MainCameraTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": [
      {"name": "First", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Holder", "children": [{"name": "Second", "tag": "MainCamera", "components": [{"type": "Camera"}]}]},
      {"name": "Untagged", "components": [{"type": "Camera"}]}
    ]})");
  }
  eng::Camera* camera(const std::string& path) { return find(path)->getComponent<eng::Camera>(); }
};

TEST_F(MainCameraTest, FollowsActivationEnablingReorderingAndDestruction) {
  EXPECT_EQ(eng::Camera::main(), camera("/First"));
  EXPECT_EQ(eng::Camera::main(), camera("/First"));  // kept

  find("/First")->setActive(false);
  EXPECT_EQ(eng::Camera::main(), camera("/Holder/Second"));
  find("/Holder")->setActive(false);  // an ancestor
  EXPECT_EQ(eng::Camera::main(), nullptr);
  find("/Holder")->setActive(true);
  find("/First")->setActive(true);
  EXPECT_EQ(eng::Camera::main(), camera("/First"));

  camera("/First")->setEnabled(false);
  EXPECT_EQ(eng::Camera::main(), camera("/Holder/Second"));
  camera("/First")->setEnabled(true);
  find("/Holder")->setSiblingIndex(0);  // now first in the hierarchy
  EXPECT_EQ(eng::Camera::main(), camera("/Holder/Second"));

  eng::destroy(find("/Holder"));
  frames(1);  // destroyed at the end of the frame
  EXPECT_EQ(eng::Camera::main(), camera("/First"));
  eng::destroy(camera("/First"));
  frames(1);
  EXPECT_EQ(eng::Camera::main(), nullptr);
  find("/First")->addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(), camera("/First"));
}

TEST_F(MainCameraTest, ActiveInHierarchyFollowsParentsAndMoves) {
  eng::GameObject* second = find("/Holder/Second");
  find("/Holder")->setActive(false);
  EXPECT_FALSE(second->activeInHierarchy());
  second->setParent(find("/Untagged"));  // out from under the inactive parent
  EXPECT_TRUE(second->activeInHierarchy());
  find("/Untagged")->setActive(false);
  EXPECT_FALSE(second->activeInHierarchy());
  second->setParent(nullptr);  // to the root
  EXPECT_TRUE(second->activeInHierarchy());
  second->setParent(find("/Holder"));
  EXPECT_FALSE(second->activeInHierarchy());
}

}  // namespace
