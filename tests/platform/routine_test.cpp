// Timed sequences and delayed calls against the fixed-step frame loop.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/routine/routine.h"
#include "platform/routine/scheduler.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

std::string stamp(const std::string& what) {
  return what + "@" + std::to_string(eng::Time::frameCount());
}

// Starts sequences on request and counts the delayed calls it receives.
class Sequencer : public eng::Component {
  ENG_COMPONENT(Sequencer)
 public:
  int calls = 0;
  void Ping() { ++calls; events().push_back(stamp("ping")); }

  eng::Routine Waits(float seconds, bool real) {
    events().push_back(stamp("begin"));
    if (real)
      co_await eng::waitRealtime(seconds);
    else
      co_await eng::waitSeconds(seconds);
    events().push_back(stamp("end"));
  }
  eng::Routine Frames() {
    events().push_back(stamp("f0"));
    co_await eng::nextFrame();
    events().push_back(stamp("f1"));
    co_await eng::endOfFrame();
    events().push_back(stamp("eof"));
  }
  eng::Routine DeactivatesItself() {
    events().push_back("before");
    gameObject().setActive(false);
    co_await eng::nextFrame();
    events().push_back("after (must not run)");
  }
  eng::Routine NeverWaits() {
    events().push_back("done");
    co_return;
  }
  eng::Routine Throws() {
    co_await eng::nextFrame();
    throw std::runtime_error("boom");
  }
};
ENG_REGISTER_COMPONENT(Sequencer)
TEST_REGISTER_COMPONENT(Sequencer)
void Sequencer::reflect(eng::Reflect<Sequencer>& r) {
  r.field("calls", &Sequencer::calls);
  r.method("Ping", &Sequencer::Ping);
}

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events().clear();
    loadScene(R"({"objects": [{"name": "S", "components": [{"type": "Sequencer"}]}]})");
    frames(1);  // start runs
    seq = find("/S")->getComponent<Sequencer>();
  }
  Sequencer* seq = nullptr;
};

TEST_F(RoutineTest, SequenceRunsAtOnceUntilItsFirstWaitAndResumesAfterTheWait) {
  int64_t f0 = eng::Time::frameCount();
  seq->startRoutine(seq->Waits(0.5f, false));
  ASSERT_EQ(events().size(), 1u) << "the part before the first wait runs immediately";
  frames(29);
  EXPECT_EQ(events().size(), 1u) << "not after 29 of 30 frames";
  frames(1);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1], "end@" + std::to_string(f0 + 30));
}

TEST_F(RoutineTest, SequenceThatNeverWaitsRunsToItsEndAtOnce) {
  seq->startRoutine(seq->NeverWaits());
  EXPECT_EQ(events(), std::vector<std::string>{"done"});
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealWaitsDoNot) {
  eng::Time::setTimeScale(0);
  seq->startRoutine(seq->Waits(1, false));
  seq->startRoutine(seq->Waits(1, true));
  frames(120);
  EXPECT_EQ(std::count_if(events().begin(), events().end(), [](auto& e) { return e.rfind("end", 0) == 0; }), 1)
      << "only the real-time wait has finished";
  eng::Time::setTimeScale(1);
  frames(60);
  EXPECT_EQ(std::count_if(events().begin(), events().end(), [](auto& e) { return e.rfind("end", 0) == 0; }), 2);
}

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrameNeverTheSame) {
  int64_t f0 = eng::Time::frameCount();
  seq->startRoutine(seq->Waits(0, false));
  frames(1);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1], "end@" + std::to_string(f0 + 1));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameFollowTheFrameOrder) {
  int64_t f0 = eng::Time::frameCount();
  seq->startRoutine(seq->Frames());
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"f0@" + std::to_string(f0), "f1@" + std::to_string(f0 + 1),
                                                 "eof@" + std::to_string(f0 + 1)}))
      << "end of frame comes in the same frame as the step that waited for it";
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsSequencesEvenFromInside) {
  seq->startRoutine(seq->DeactivatesItself());
  frames(3);
  EXPECT_EQ(events(), std::vector<std::string>{"before"});
  EXPECT_EQ(engine->scheduler.runningCount(*seq), 0u);
  seq->gameObject().setActive(true);
  frames(2);
  EXPECT_EQ(events(), std::vector<std::string>{"before"}) << "reactivation does not revive a sequence";
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsSequences) {
  seq->startRoutine(seq->Waits(0.1f, false));
  eng::destroy(&seq->gameObject());
  frames(20);
  EXPECT_EQ(events().size(), 1u);
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, SequenceStartedOnAnInactiveObjectIsRefusedWithAWarning) {
  seq->gameObject().setActive(false);
  seq->startRoutine(seq->Waits(0.1f, false));
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(log->contains("cannot start"));
}

TEST_F(RoutineTest, ExceptionInASequenceIsLoggedAndTheGameGoesOn) {
  seq->startRoutine(seq->Throws());
  frames(3);
  EXPECT_TRUE(log->contains("boom"));
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunByNameOnScaledTimeAndCanBeCancelled) {
  seq->invoke("Ping", 0.5f);
  seq->invoke("Ping", 1.0f);
  frames(30);
  EXPECT_EQ(seq->calls, 1);
  seq->cancelInvoke("Ping");
  frames(60);
  EXPECT_EQ(seq->calls, 1);
  EXPECT_FALSE(seq->isInvoking());
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirRateAndStopWithTheOwner) {
  seq->invokeRepeating("Ping", 1, 5);
  frames(60 * 16);  // calls at 1, 6, 11, 16 s
  EXPECT_EQ(seq->calls, 4);
  eng::destroy(&seq->gameObject());
  frames(60 * 6);
  EXPECT_EQ(events().size(), 4u);
}

TEST_F(RoutineTest, DelayedCallOfAnUnknownMethodIsAnError) {
  seq->invoke("NoSuchMethod", 0.1f);
  EXPECT_TRUE(log->contains("NoSuchMethod"));
  EXPECT_FALSE(seq->isInvoking());
}

}  // namespace
