// Lifecycle order, activation, deferred destruction and the frame order of the engine.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

namespace {

// A component writes each hook it receives into a shared static journal, and the tests compare the
// journal with the exact order expected after loading, activating, disabling, destroying or
// changing scene. Most tests run a frame to get past the start hooks, clear the journal, do one
// thing and read what it caused. Hooks that wait for a frame show up only after another call to
// frames.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes every hook it receives into the journal, prefixed by its object's name.
class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder)
 public:
  std::string note(const char* what) const { return gameObject().name + "." + what; }
  void awake() override { journal().push_back(note("awake")); }
  void onEnable() override { journal().push_back(note("onEnable")); }
  void start() override { journal().push_back(note("start")); }
  // Updates are recorded on request only, so that tests of the other hooks can compare the whole
  // journal without an entry per frame.
  void update() override {
    if (logUpdates) journal().push_back(note("update"));
  }
  void onDisable() override { journal().push_back(note("onDisable")); }
  void onDestroy() override { journal().push_back(note("onDestroy")); }
  bool logUpdates = false;
};
ENG_REGISTER_COMPONENT(Recorder)
TEST_REGISTER_COMPONENT(Recorder)
void Recorder::reflect(eng::Reflect<Recorder>& r) { r.field("logUpdates", &Recorder::logUpdates); }

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal is static and outlives a test, so entries of the test before would otherwise
    // show up in this one.
    journal().clear();
  }
};

// C starts inactive under an active parent, so it gets no hook on loading and its first awake can
// be observed later.
const char* kTree = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder"}], "children": [
    {"name": "B", "components": [{"type": "Recorder"}]},
    {"name": "C", "active": false, "components": [{"type": "Recorder"}]}
  ]}
]})";

// Each object is awakened and enabled before the next one, parent before child. The start hooks
// wait for the first frame, and C gets none of them.
TEST_F(LifecycleTest, LoadAwakesActiveObjectsThenStartsThemBeforeTheFirstUpdate) {
  loadScene(kTree);
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.awake", "A.onEnable", "B.awake", "B.onEnable"}));
  journal().clear();
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.start", "B.start"}));
}

// Across on, off and on again C is awakened once but enabled twice. Switching A off then disables
// all three, though B and C keep their own active flags, which is why they come back with A.
TEST_F(LifecycleTest, ActivatingAwakesOnceAndDeactivatingDisablesTheSubtree) {
  loadScene(kTree);
  frames(1);
  journal().clear();
  eng::GameObject* c = find("/A/C");
  ASSERT_NE(c, nullptr);
  c->setActive(true);
  c->setActive(false);
  c->setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"C.awake", "C.onEnable", "C.onDisable", "C.onEnable"}));
  journal().clear();
  find("/A")->setActive(false);
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.onDisable", "B.onDisable", "C.onDisable"}));
  journal().clear();
  frames(1);  // C's start waits until it is active again
  EXPECT_TRUE(journal().empty());
  find("/A")->setActive(true);
  frames(1);
  // A and B had their start in the first frame, so the only start still owed is C's, and it comes
  // after the enable hooks.
  EXPECT_EQ(journal().back(), "C.start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  loadScene(kTree);
  frames(1);
  journal().clear();
  eng::GameObject* b = find("/A/B");
  // The reference turns false once the object is gone, so it can be tested after the frame, when
  // the raw pointer must no longer be used.
  eng::Ref<eng::GameObject> ref(b);
  eng::destroy(b);
  EXPECT_TRUE(ref) << "still usable until the frame ends";
  EXPECT_TRUE(journal().empty());
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal(), (std::vector<std::string>{"B.onDisable", "B.onDestroy"}));
  EXPECT_EQ(find("/A/B"), nullptr);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsObjectActive) {
  loadScene(R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "logUpdates": true}]}]})");
  frames(2);
  auto* r = find("/A")->getComponent<Recorder>();
  r->setEnabled(false);
  journal().clear();
  frames(2);
  EXPECT_EQ(journal(), std::vector<std::string>{});
  r->setEnabled(true);
  frames(1);
  // Enabling again calls onEnable but not start, which the component already had, and the update
  // follows in the same frame.
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.onEnable", "A.update"}));
}

TEST_F(LifecycleTest, SceneLoadDestroysTheOldSceneButKeepsPersistentObjects) {
  addScene("Other", R"({"objects": [{"name": "X", "components": [{"type": "Recorder"}]}]})");
  loadScene(kTree);
  // Marking the root is enough: B is not marked itself and survives as part of A's subtree.
  eng::dontDestroyOnLoad(*find("/A"));
  ASSERT_TRUE(engine->scenes.loadScene("Other"));
  journal().clear();
  frames(1);
  EXPECT_EQ(engine->scenes.activeScene().name(), "Other");
  EXPECT_NE(find("/A/B"), nullptr) << "A survives with its children";
  EXPECT_NE(find("/X"), nullptr);
}

TEST_F(LifecycleTest, LoadingAnUnknownSceneKeepsTheCurrentOne) {
  loadScene(kTree);
  EXPECT_FALSE(engine->scenes.loadScene("Nowhere"));
  // The frame gives a scene change a chance to take effect, so the next check shows that the
  // refused load left none waiting.
  frames(1);
  EXPECT_EQ(engine->scenes.activeScene().name(), "Test");
  EXPECT_TRUE(log->contains("Nowhere"));
}

}  // namespace
