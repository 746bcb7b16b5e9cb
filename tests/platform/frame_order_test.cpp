// The eight steps of a frame happen in their documented order.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

namespace {

// Records what happens in a frame as a list of labels and compares that list with the expected
// order. A backend and an interaction system that just append labels are put into the engine,
// while two scene components add theirs from start, update, a sequence and onDestroy. All of them
// write to this one static list, so recordScene must set up the scene and empty the list before
// the frames under test run.
std::vector<std::string>& steps() {
  static std::vector<std::string> s;
  return s;
}

class RecordingBackend final : public eng::Backend {
 public:
  std::string name() const override { return "recording"; }
  void pollEvents(eng::Input&) override { steps().push_back("1 input"); }
  void render(eng::SceneManager&) override { steps().push_back("6 render"); }
  void present() override { steps().push_back("present"); }
};

class RecordingInteraction final : public eng::InteractionSystem {
 public:
  void step(eng::SceneManager&, eng::Input&) override { steps().push_back("1 interaction"); }
};

class Stepper : public eng::Component {
  ENG_COMPONENT(Stepper)
 public:
  bool started = false;
  void start() override { steps().push_back("2 start"); }
  void update() override {
    steps().push_back("3 update");
    // Limits the sequence and the destroy to the first update; without the flag frame 2 would
    // start a second sequence and look for a child that is already gone.
    if (!started) {
      started = true;
      startRoutine(Waits());
      eng::destroy(gameObject().find("Doomed"));
    }
  }
  // Begins inside frame 1's update and stops at once at its first wait, so labels 4 and 7 appear
  // in frame 2, while the destroy requested beside it shows as label 8 in frame 1.
  eng::Routine Waits() {
    co_await eng::nextFrame();
    steps().push_back("4 sequence");
    co_await eng::endOfFrame();
    steps().push_back("7 end of frame");
  }
};
ENG_REGISTER_COMPONENT(Stepper)
TEST_REGISTER_COMPONENT(Stepper)
void Stepper::reflect(eng::Reflect<Stepper>&) {}

class Doomed : public eng::Component {
  ENG_COMPONENT(Doomed)
 public:
  void onDestroy() override { steps().push_back("8 destroy"); }
};
ENG_REGISTER_COMPONENT(Doomed)
TEST_REGISTER_COMPONENT(Doomed)
void Doomed::reflect(eng::Reflect<Doomed>&) {}

class FrameOrder : public testing_support::EngineTest {
 protected:
  // A recording backend and interaction, and a scene that steps through every part of a frame.
  void recordScene() {
    engine->setBackend(std::make_unique<RecordingBackend>());
    engine->setInteraction(std::make_unique<RecordingInteraction>());
    loadScene(R"({"objects": [{"name": "S", "components": [{"type": "Stepper"}],
                                "children": [{"name": "Doomed", "components": [{"type": "Doomed"}]}]}]})");
    // The list outlives a test, so labels from an earlier test or from loading are dropped here.
    steps().clear();
  }
};

TEST_F(FrameOrder, FrameStepsRunInTheDocumentedOrder) {
  recordScene();
  frames(2);
  EXPECT_EQ(steps(), (std::vector<std::string>{
                         "1 input", "1 interaction", "2 start", "3 update", "6 render", "8 destroy", "present",  // frame 1
                         "1 input", "1 interaction", "3 update", "4 sequence", "6 render", "7 end of frame", "present"}));
}

// A window's pacer waits once a frame, after everything is drawn and destroyed and before the
// frame is presented.
TEST_F(FrameOrder, ThePacerWaitsBetweenTheFinishedFrameAndItsPresent) {
  recordScene();
  engine->paceBeforePresent([] { steps().push_back("pace"); });
  frames(1);
  // A null pacer removes the wait: the second frame below has no "pace" label.
  engine->paceBeforePresent(nullptr);
  frames(1);
  EXPECT_EQ(steps(), (std::vector<std::string>{"1 input", "1 interaction", "2 start", "3 update", "6 render", "8 destroy", "pace",
                                               "present", "1 input", "1 interaction", "3 update", "4 sequence", "6 render",
                                               "7 end of frame", "present"}));
}

}  // namespace
