// Activating a subtree while its own hooks rearrange it: every object that ends up active is
// woken exactly once, wherever a hook moved it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string>& wakes() {
  static std::vector<std::string> w;
  return w;
}

// On awake, rearranges the object named `target`: "front" moves it to the first place among
// its siblings, "under" makes it a child of `other`, "on" activates it, "off" deactivates it.
class Rearranger : public eng::Component {
  ENG_COMPONENT(Rearranger)
 public:
  std::string action, target, other;
  void awake() override {
    wakes().push_back(gameObject().name);
    eng::GameObject* t = target.empty() ? nullptr : eng::findByPath(target);
    if (!t) return;
    if (action == "front") t->setSiblingIndex(0);
    if (action == "under") t->setParent(eng::findByPath(other));
    if (action == "on") t->setActive(true);
    if (action == "off") t->setActive(false);
  }
};
ENG_REGISTER_COMPONENT(Rearranger)
TEST_REGISTER_COMPONENT(Rearranger)
void Rearranger::reflect(eng::Reflect<Rearranger>& r) {
  r.field("action", &Rearranger::action);
  r.field("target", &Rearranger::target);
  r.field("other", &Rearranger::other);
}

struct Case {
  const char* name;
  const char* action;
  const char* target;
  const char* other;
  std::vector<std::string> awake;  // objects woken, in any order, each once
};

// P holds A (which rearranges), B, C and D (inactive); Q is an inactive root elsewhere.
std::string sceneFor(const Case& c, bool rootActive) {
  auto plain = [](const char* n, bool active = true) {
    return std::string(R"({"name": ")") + n + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "Rearranger"}]})";
  };
  return std::string(R"({"objects": [{"name": "P", "active": )") + (rootActive ? "true" : "false") +
         R"(, "components": [{"type": "Rearranger"}], "children": [)" +
         R"({"name": "A", "components": [{"type": "Rearranger", "action": ")" + c.action + R"(", "target": ")" + c.target +
         R"(", "other": ")" + c.other + R"("}]},)" + plain("B") + "," + plain("C") + "," + plain("D", false) + "]}, " +
         plain("Q", false) + "]}";
}

class ActivationWalkTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    wakes().clear();
  }
  void expectWoken(const std::vector<std::string>& expected) {
    std::vector<std::string> got = wakes(), want = expected;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    for (const auto& n : want) {
      const Rearranger* r = nullptr;
      for (Rearranger* each : eng::findObjectsOfType<Rearranger>(true))
        if (each->gameObject().name == n) r = each;
      ASSERT_NE(r, nullptr) << n;
      EXPECT_TRUE(r->gameObject().activeInHierarchy()) << n << " was woken, so it must be active";
    }
  }
};

TEST_P(ActivationWalkTest, DuringTheSceneLoad) {
  loadScene(sceneFor(GetParam(), true));
  expectWoken(GetParam().awake);
  frames(2);
}

TEST_P(ActivationWalkTest, WhenTheSubtreeIsActivatedLater) {
  loadScene(sceneFor(GetParam(), false));
  EXPECT_TRUE(wakes().empty());
  find("/P")->setActive(true);
  expectWoken(GetParam().awake);
  frames(2);
}

INSTANTIATE_TEST_SUITE_P(Rearrangements, ActivationWalkTest,
                         ::testing::Values(Case{"LaterSiblingToTheFront", "front", "/P/C", "", {"P", "A", "B", "C"}},
                                           Case{"LaterSiblingUnderAnEarlierOne", "under", "/P/C", "/P/A", {"P", "A", "B", "C"}},
                                           Case{"EarlierSiblingUnderALaterOne", "under", "/P/A", "/P/C", {"P", "A", "B", "C"}},
                                           Case{"LaterSiblingOutToAnInactiveRoot", "under", "/P/B", "/Q", {"P", "A", "C"}},
                                           Case{"InactiveSiblingSwitchedOn", "on", "/P/D", "", {"P", "A", "B", "C", "D"}},
                                           Case{"LaterSiblingSwitchedOff", "off", "/P/B", "", {"P", "A", "C"}}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
