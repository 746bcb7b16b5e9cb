// Warnings name who logged them and where: the type and object of a component, an object's
// path, or a part's name, then the source file and line, after the message itself.
#include <gtest/gtest.h>

#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

namespace {

class Grumbler : public eng::Component {
  ENG_COMPONENT(Grumbler)
 public:
  int line = 0;
  void grumble() {
    line = __LINE__ + 1;
    ENG_WARN(this, "the soup is cold");
  }
  // Returns -1 (and warns) for a negative input, else the input.
  int checked(int v) {
    ENG_FAIL_IF(v < 0, this, "no negative portions", -1);
    return v;
  }
};
ENG_REGISTER_COMPONENT(Grumbler)
void Grumbler::reflect(eng::Reflect<Grumbler>&) {}
TEST_REGISTER_COMPONENT(Grumbler)

class WarnTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": [{"name": "Kitchen", "children": [{"name": "Cook", "components": [{"type": "Grumbler"}]}]}]})");
    cook = find("/Kitchen/Cook")->getComponent<Grumbler>();
  }
  Grumbler* cook = nullptr;
};

TEST_F(WarnTest, AComponentsWarningNamesItsTypeItsObjectAndTheSourceLine) {
  cook->grumble();
  ASSERT_EQ(log->warnings.size(), 1u);
  EXPECT_EQ(log->warnings[0], "the soup is cold [Grumbler at /Kitchen/Cook; warn_test.cpp:" + std::to_string(cook->line) + "]");
}

TEST_F(WarnTest, ObjectsAndPartsAreNamedTooAndAFailedCheckReturnsItsValue) {
  ENG_WARN(find("/Kitchen"), "too warm");
  ENG_WARN("pantry", "out of flour");
  EXPECT_EQ(cook->checked(3), 3);
  EXPECT_EQ(cook->checked(-2), -1);
  ASSERT_EQ(log->warnings.size(), 3u);
  EXPECT_EQ(log->warnings[0].rfind("too warm [/Kitchen; warn_test.cpp:", 0), 0u) << log->warnings[0];
  EXPECT_EQ(log->warnings[1].rfind("out of flour [pantry; warn_test.cpp:", 0), 0u) << log->warnings[1];
  EXPECT_EQ(log->warnings[2].rfind("no negative portions [Grumbler at /Kitchen/Cook; ", 0), 0u) << log->warnings[2];
}

}  // namespace
